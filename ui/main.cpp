#include <QApplication>
#include <cstdio>

#include "frm_rivantix.h"
#include "german_translation.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (!rivantix::InstallGermanTranslation(application)) {
    std::fputs("Qt's German translation (qtbase_de.qm) is missing; buttons stay in English.\n",
               stderr);
  }
  rivantix::FrmRivantix window;
  window.show();
  return application.exec();
}
