#include <QApplication>
#include <QThreadPool>
#include <cstdio>

#include "app/application_identity.h"
#include "app/batch/batch_files.h"
#include "app/command_line.h"
#include "app/console_text.h"
#include "app/display.h"
#include "app/german_translation.h"
#include "ui/files/point_file_commands.h"
#include "ui/window/application_style.h"
#include "ui/window/frm_rivantix.h"

int main(int argc, char* argv[]) {
  rivantix::DescribeApplication();
  if (rivantix::AsksForHelpOrVersion(argc, argv)) {
    const QCoreApplication core(argc, argv);
    rivantix::ShowHelpOrVersion(core);
  }
  if (const auto error = rivantix::CommandLineError(argc, argv)) {
    std::fputs(rivantix::ConsoleLine(*error).c_str(), stderr);
    return rivantix::kCommandLineError;
  }
  // The batch needs no display and no application object.
  if (const auto batch = rivantix::BatchRequestOf(argc, argv))
    return rivantix::RunBatchFiles(*batch);
  // Read before Qt's translation is installed: the parser's help texts would ask it at start.
  const QString file = rivantix::FileToOpen(argc, argv);
  if (!rivantix::DisplayAvailable(argc, argv)) {
    std::fputs(rivantix::ConsoleLine(rivantix::kNoDisplay).c_str(), stderr);
    return 1;
  }
  QApplication application(argc, argv);
  QApplication::setStyle(new rivantix::ApplicationStyle);
  // Qt's painter hands long runs of antialiased spans to the global thread pool in parts; for the
  // window's first frame (lines of the digits scroll bar) that started as many threads as the
  // machine has cores, and the frame waited for them. One thread paints the same and is started
  // sooner; the program has no work of its own for the pool.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  QApplication::setWindowIcon(rivantix::ApplicationIcon());
  if (!rivantix::InstallGermanTranslation(application)) {
    std::fputs(
        rivantix::ConsoleLine({"Qts deutsche Übersetzung (qtbase_de.qm) fehlt; Schaltflächen "
                               "bleiben englisch.",
                               "Qt's German translation (qtbase_de.qm) is missing; buttons "
                               "stay in English."})
            .c_str(),
        stderr);
  }
  rivantix::FrmRivantix window;
  window.show();
  if (!file.isEmpty()) window.Files()->OpenFile(file);
  return application.exec();
}
