#include <gtest/gtest.h>
#include <QApplication>

#include "app/german_translation.h"
#include "ui/window/application_style.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setStyle(new rivantix::ApplicationStyle);  // as the program's main() does
  // Without it the tests of the message boxes' buttons fail.
  rivantix::InstallGermanTranslation(application);
  return RUN_ALL_TESTS();
}
