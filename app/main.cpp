#include <QApplication>
#include <cstdio>

#include "app/application_identity.h"
#include "app/command_line.h"
#include "app/german_translation.h"
#include "ui/window/application_style.h"
#include "ui/window/frm_rivantix.h"

int main(int argc, char* argv[]) {
  rivantix::DescribeApplication();
  if (rivantix::AsksForHelpOrVersion(argc, argv)) {
    const QCoreApplication core(argc, argv);
    rivantix::ProcessCommandLine(core);  // prints the help or the version and ends the program
  }
  if (!rivantix::DisplayConfigured(argc, argv)) {
    std::fputs(rivantix::kNoDisplayMessage, stderr);
    return 1;
  }
  QApplication application(argc, argv);
  rivantix::ProcessCommandLine(application);
  QApplication::setStyle(new rivantix::ApplicationStyle);
  QApplication::setWindowIcon(rivantix::ApplicationIcon());
  if (!rivantix::InstallGermanTranslation(application)) {
    std::fputs("Qt's German translation (qtbase_de.qm) is missing; buttons stay in English.\n",
               stderr);
  }
  rivantix::FrmRivantix window;
  window.show();
  return application.exec();
}
