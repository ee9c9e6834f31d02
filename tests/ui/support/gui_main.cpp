#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include "app/german_translation.h"
#include "ui/window/application_style.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The list of recent files goes into a settings folder of the test run's own, not the user's.
  const QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setStyle(new rivantix::ApplicationStyle);  // as the program's main() does
  // Without it the tests of the message boxes' buttons fail.
  rivantix::InstallGermanTranslation(application);
  return RUN_ALL_TESTS();
}
