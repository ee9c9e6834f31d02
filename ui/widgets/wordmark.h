#pragma once

#include <QImage>
#include <QWidget>

class QPainter;

namespace rivantix {

// The maker's wordmark "Vestrano": a framed white box with a band on the left and the name in
// spaced bold capitals. The window shows a stored picture of it, drawn once with Draw by
// wordmark_picture, so that start-up needs no bold font face; at a scale for which no picture is
// stored, or at a size other than the design's, it is drawn with the font.
class Wordmark : public QWidget {
 public:
  explicit Wordmark(QWidget* parent);

  // The design's size in device-independent pixels.
  static constexpr QSize kSize{225, 42};

  // Draws the wordmark stretched to size.
  static void Draw(QPainter& painter, QSizeF size);
  // The stored picture for a device pixel ratio (1 or 2), otherwise a null image.
  static QImage Picture(qreal devicePixelRatio);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;  // the stored picture for the present device pixel ratio, read once
};

}  // namespace rivantix
