#include "ui/widgets/window_font.h"

#include <QFontInfo>
#include <QStringList>

namespace rivantix {

QFont WindowFont(int pixelSize) {
  QFont font;
  font.setFamily("Liberation Sans");
  font.setPixelSize(pixelSize);
  if (QFontInfo(font).family() != font.family()) {
    font.setFamilies({"Arial", "Nimbus Sans", "Helvetica"});
  }
  return font;
}

}  // namespace rivantix
