#include "app/application_identity.h"

#include <QGuiApplication>
#include <QPixmap>
#include "core/version.h"
#include "ui/widgets/pixel_picture.h"

namespace rivantix {

// One picture per size, as pixels (app/CMakeLists.txt).
extern const PixelPicture* const kApplicationIconPixels[];

namespace {

QIcon BuiltInIcon() {
  QIcon icon;
  for (const PixelPicture* const* picture = kApplicationIconPixels; *picture != nullptr;
       ++picture) {
    icon.addPixmap(QPixmap::fromImage((*picture)->Image()));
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
