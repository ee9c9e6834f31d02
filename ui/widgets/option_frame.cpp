#include "ui/widgets/option_frame.h"

#include <QPainter>

namespace rivantix {
namespace {

constexpr int kCaptionIndent = 7;
constexpr int kCaptionPadding = 2;

}  // namespace

OptionFrame::OptionFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void OptionFrame::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QFontMetrics metrics = fontMetrics();

  // An etched border: a dark line with a light one beside it, its top through the caption.
  const int top = metrics.ascent() / 2;
  const QRect border = rect().adjusted(0, top, -1, -1);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(border.translated(1, 1).adjusted(0, 0, -1, -1));
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(border.adjusted(0, 0, -1, -1));

  const QRect caption(kCaptionIndent, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding,
                      metrics.height());
  painter.fillRect(caption, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(caption, Qt::AlignCenter, title());
}

}  // namespace rivantix
