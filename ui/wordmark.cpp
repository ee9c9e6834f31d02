#include "wordmark.h"

#include <QPainter>

namespace rivantix {
namespace {

// The picture is drawn on a canvas of this size and stretched to the widget.
constexpr QSize kCanvas(225, 42);
const QColor kInk(0, 61, 122);

}  // namespace

Wordmark::Wordmark(QWidget* parent) : QWidget(parent) {
  setAccessibleName("Vestrano");
}

void Wordmark::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(double(width()) / kCanvas.width(), double(height()) / kCanvas.height());

  const QRectF canvas(QPointF(0, 0), QSizeF(kCanvas));
  painter.fillRect(canvas, Qt::white);
  painter.setPen(QPen(kInk, 2));
  painter.drawRect(canvas.adjusted(1, 1, -1, -1));

  // A band on the left, then the name in spaced capitals.
  painter.fillRect(QRectF(6, 6, 10, 30), kInk);
  QFont font = painter.font();
  font.setPixelSize(24);
  font.setBold(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
  painter.setFont(font);
  painter.drawText(canvas.adjusted(24, 0, -6, 0), Qt::AlignVCenter | Qt::AlignHCenter, "VESTRANO");
}

}  // namespace rivantix
