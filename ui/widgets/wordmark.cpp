#include "ui/widgets/wordmark.h"

#include <QImageReader>
#include <QPainter>

#include "ui/widgets/pixel_picture.h"

namespace rivantix {

// The picture for scale factor 1, as pixels (ui/CMakeLists.txt).
extern const PixelPicture* const kWordmarkPixels[];

namespace {

const QColor kInk(0, 61, 122);

}  // namespace

Wordmark::Wordmark(QWidget* parent) : QWidget(parent) {
  setAccessibleName("Vestrano");
}

void Wordmark::Draw(QPainter& painter, QSizeF size) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size.width() / kSize.width(), size.height() / kSize.height());

  const QRectF canvas(QPointF(0, 0), QSizeF(kSize));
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
  painter.restore();
}

QImage Wordmark::Picture(qreal devicePixelRatio) {
  if (devicePixelRatio == 1) return kWordmarkPixels[0]->Image();
  if (devicePixelRatio != 2) return {};
  // Only the built-in PNG reader: looking for image format plugins would cost more than the
  // picture saves.
  QImageReader reader(":/rivantix/wordmark@2x.png", "png");
  reader.setAutoDetectImageFormat(false);
  QImage picture = reader.read();
  picture.setDevicePixelRatio(devicePixelRatio);
  return picture;
}

void Wordmark::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (size() != kSize) {
    Draw(painter, size());
    return;
  }
  if (picture_.isNull() || picture_.devicePixelRatio() != devicePixelRatio()) {
    picture_ = Picture(devicePixelRatio());
  }
  if (picture_.isNull()) {
    Draw(painter, size());
  } else {
    painter.drawImage(QPoint(0, 0), picture_);
  }
}

}  // namespace rivantix
