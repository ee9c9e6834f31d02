#include "ui/widgets/control_style.h"

#include <QPainter>
#include <QStyleOption>

#include "ui/widgets/readable_colours.h"

namespace rivantix {
namespace {

constexpr int kOptionLabelSpacing = 2;
constexpr qreal kRingWidth = 1.5;
constexpr int kFocusRingWidth = 2;

}  // namespace

int ControlStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
  if (metric == PM_RadioButtonLabelSpacing) return kOptionLabelSpacing;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

void ControlStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
  if (element != PE_IndicatorRadioButton) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const bool enabled = option->state & State_Enabled;
  const QColor ink =
      option->palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
  const qreal side = qMin(option->rect.width(), option->rect.height()) - 1;
  QRectF circle(0, 0, side, side);
  circle.moveCenter(QRectF(option->rect).center());
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(ink, kRingWidth));
  // Pressed, the disc greys a little, as the toolkit's does.
  painter->setBrush(option->state & State_Sunken ? QColor(225, 225, 225) : QColor(Qt::white));
  painter->drawEllipse(
      circle.adjusted(kRingWidth / 2, kRingWidth / 2, -kRingWidth / 2, -kRingWidth / 2));
  if (option->state & State_On) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(ink);
    const qreal dot = side * 0.27;
    painter->drawEllipse(circle.center(), dot, dot);
  }
  painter->restore();
}

void ControlStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
  const QColor face = option->palette.color(QPalette::Button);
  const QColor ring = ContrastRatio(face, Qt::black) >= ContrastRatio(face, Qt::white)
                          ? QColor(Qt::black)
                          : QColor(Qt::white);
  painter->save();
  painter->setPen(QPen(ring, kFocusRingWidth));
  painter->setBrush(Qt::NoBrush);
  const int inset = 2 + kFocusRingWidth / 2;
  painter->drawRect(option->rect.adjusted(inset, inset, -inset - 1, -inset - 1));
  painter->restore();
}

}  // namespace rivantix
