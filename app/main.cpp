#include <QApplication>
#include <cstdio>

#include "app/application_identity.h"
#include "app/batch_files.h"
#include "app/command_line.h"
#include "app/display.h"
#include "app/german_translation.h"
#include "ui/files/point_file_commands.h"
#include "ui/window/frm_rivantix.h"

int main(int argc, char* argv[]) {
  rivantix::DescribeApplication();
  if (rivantix::AsksForHelpOrVersion(argc, argv)) {
    const QCoreApplication core(argc, argv);
    rivantix::ShowHelpOrVersion(core);
  }
  if (const std::string error = rivantix::CommandLineError(argc, argv); !error.empty()) {
    std::fputs(error.c_str(), stderr);
    return rivantix::CommandLineErrorStatus(argc, argv);
  }
  // The batch needs no display and no application object.
  if (const auto batch = rivantix::BatchRequestOf(argc, argv))
    return rivantix::RunBatchFiles(*batch);
  if (!rivantix::DisplayAvailable(argc, argv)) {
    std::fputs(rivantix::kNoDisplayMessage, stderr);
    return 1;
  }
  QApplication application(argc, argv);
  QApplication::setWindowIcon(rivantix::ApplicationIcon());
  if (!rivantix::InstallGermanTranslation(application)) {
    std::fputs("Qt's German translation (qtbase_de.qm) is missing; buttons stay in English.\n",
               stderr);
  }
  rivantix::FrmRivantix window;
  window.show();
  if (const QString file = rivantix::FileToOpen(argc, argv); !file.isEmpty()) {
    window.Files()->OpenFile(file);
  }
  return application.exec();
}
