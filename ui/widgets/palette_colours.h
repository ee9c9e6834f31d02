#pragma once

#include <QColor>
#include <QPalette>

namespace rivantix {

// The window's own colour, red 190, green 196, blue 197: the form's background, the digit count's
// box and the plain status line.
inline const QColor kWindowColour(190, 196, 197);

// Sets a colour in every colour group that can show: active, inactive (another window has the
// focus) and disabled.
inline void SetInAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, role, colour);
  }
}

}  // namespace rivantix
