#include "ui/widgets/readable_colours.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>

#include "ui/widgets/palette_colours.h"

namespace rivantix {
namespace {

// x to the power 2.4, for x from 0.09 to 1: x² times the fifth root of x², the root by Newton's
// method from 1, which approaches it from above until a step no longer lowers it (at most ten
// steps). It is within three units of the last digit of std::pow, in arithmetic alone: std::pow's
// tables lie in a part of the maths library that nothing else touches at start, and the first
// call at start put about a quarter of a megabyte of it into the program's memory.
double PowerTwoPointFour(double x) {
  const double square = x * x;
  double root = 1;
  while (true) {
    const double next = (4 * root + square / (root * root * root * root)) / 5;
    if (!(next < root)) return square * root;
    root = next;
  }
}

// One sRGB channel, 0 to 1, made linear.
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : PowerTwoPointFour((channel + 0.055) / 1.055);
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableText(const QColor& back, const QColor& preferred) {
  if (ContrastRatio(back, preferred) >= kReadableContrast) return preferred;
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return ContrastRatio(back, black) >= ContrastRatio(back, white) ? black : white;
}

GroupColours ThemeColours(QPalette::ColorRole role) {
  const QPalette palette = QGuiApplication::palette();
  return {palette.color(QPalette::Active, role), palette.color(QPalette::Inactive, role),
          palette.color(QPalette::Disabled, role)};
}

void SetReadableColours(QWidget& widget, QPalette::ColorRole backRole, const QColor& back,
                        QPalette::ColorRole textRole, const GroupColours& preferredText) {
  QPalette palette = widget.palette();
  SetInAllGroups(palette, backRole, back);
  for (const auto& [group, text] : {std::pair{QPalette::Active, preferredText.active},
                                    std::pair{QPalette::Inactive, preferredText.inactive},
                                    std::pair{QPalette::Disabled, preferredText.disabled}}) {
    palette.setColor(group, textRole, ReadableText(back, text));
  }
  widget.setPalette(palette);
}

}  // namespace rivantix
