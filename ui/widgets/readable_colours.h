#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace rivantix {

// The least contrast ratio between a text and its background that reads well (WCAG 2, level AA).
inline constexpr double kReadableContrast = 4.5;

// The relative luminance of a colour: 0 for black, 1 for white (WCAG 2, sRGB).
double RelativeLuminance(const QColor& colour);
// The contrast ratio of two colours, from 1 (the same luminance) to 21 (black and white).
double ContrastRatio(const QColor& first, const QColor& second);

// The preferred text colour where it reads well on the back colour, otherwise black or white,
// whichever contrasts more with it.
QColor ReadableText(const QColor& back, const QColor& preferred);

// A text colour for each colour group.
struct GroupColours {
  QColor active;
  QColor inactive;
  QColor disabled;
};

// The application palette's colours of a role, as the desktop's colour scheme gives them.
GroupColours ThemeColours(QPalette::ColorRole role);

// Gives the widget the back colour in every colour group and, in each group, the text colour
// that reads well on it, preferring the given one.
void SetReadableColours(QWidget& widget, QPalette::ColorRole backRole, const QColor& back,
                        QPalette::ColorRole textRole, const GroupColours& preferredText);

}  // namespace rivantix
