#include "application_identity.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>

namespace rivantix {

namespace {

// One picture per size, each in a folder named after its size (":/rivantix/icons/16x16/...").
QIcon BuiltInIcon() {
  QIcon icon;
  const QDir sizes(":/rivantix/icons");
  for (const QString& size : sizes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString path = sizes.filePath(size + "/rivantix.png");
    // With its size given, a picture is only decoded when a window asks for that size.
    icon.addFile(path, QImageReader(path).size());
  }
  return icon;
}

}  // namespace

void DescribeApplication() {
  QCoreApplication::setApplicationName("rivantix");
  QCoreApplication::setApplicationVersion(RIVANTIX_VERSION);
  QGuiApplication::setDesktopFileName(kApplicationId);
}

QIcon ApplicationIcon() {
  return QIcon::fromTheme(kApplicationId, BuiltInIcon());
}

}  // namespace rivantix
