#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include "app/german_translation.h"
#include "ui/window/application_style.h"

namespace {

// The offscreen platform warns about every window it cannot size by hints; the rest passes on.
QtMessageHandler defaultHandler = nullptr;
void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  if (message.contains(QLatin1String("propagateSizeHints"))) return;
  defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
  defaultHandler = qInstallMessageHandler(DropSizeHintWarnings);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The points the sessions save go into the list of recent files in a settings folder of the
  // run's own, not the user's.
  const QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setStyle(new rivantix::ApplicationStyle);  // as the program's main() does
  rivantix::InstallGermanTranslation(application);
  return RUN_ALL_TESTS();
}
