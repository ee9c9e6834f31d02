#include "app/application_identity.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include "core/version.h"

namespace rivantix {

namespace {

// One picture per size, each in a folder named after its size (":/rivantix/icons/16x16/...").
// Read with the built-in PNG reader only: looking for image format plugins would cost more at
// start-up than reading the pictures.
QIcon BuiltInIcon() {
  QIcon icon;
  const QDir sizes(":/rivantix/icons");
  for (const QString& size : sizes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QImageReader reader(sizes.filePath(size + "/rivantix.png"), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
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
  // The built-in pictures are read only where the theme has no icon.
  const QIcon themed = QIcon::fromTheme(kApplicationId);
  return themed.availableSizes().isEmpty() ? BuiltInIcon() : themed;
}

}  // namespace rivantix
