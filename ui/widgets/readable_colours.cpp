#include "ui/widgets/readable_colours.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/widgets/palette_colours.h"

namespace rivantix {
namespace {

// One sRGB channel, 0 to 1, made linear.
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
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
