// The options' captions keep clear of the next option's button on their row, at any scale.
#include <QGroupBox>
#include <algorithm>

#include "tests/ui/support/window_fixture.h"

namespace rivantix::test {
namespace {

class OptionCaptionTest : public WindowTest {
 protected:
  // The first and last columns of an option's drawing, in its frame's pixels: the left edge of
  // its button and the right edge of its caption.
  static std::pair<double, double> InkColumns(QRadioButton* option) {
    const QImage image = option->grab().toImage();
    const double ratio = image.devicePixelRatio();
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        if (pixel.alpha() == 0 || pixel.rgb() == kWindowColour.rgb()) continue;
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
    return {option->x() + first / ratio, option->x() + (last + 1) / ratio};
  }
};

TEST_F(OptionCaptionTest, CaptionsKeepTwoPixelsToTheNextButton) {
  int pairs = 0;
  for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
    QList<QRadioButton*> options = frame->findChildren<QRadioButton*>();
    std::sort(options.begin(), options.end(), [](QRadioButton* a, QRadioButton* b) {
      return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (qsizetype i = 1; i < options.size(); ++i) {
      if (options[i]->y() != options[i - 1]->y()) continue;
      const double captionEnd = InkColumns(options[i - 1]).second;
      const double buttonStart = InkColumns(options[i]).first;
      EXPECT_GE(buttonStart - captionEnd, 2.0)
          << options[i - 1]->text().toStdString() << " " << options[i]->text().toStdString();
      ++pairs;
    }
  }
  EXPECT_EQ(pairs, 7);  // three units and mode pairs, three sensors in the first row, one below
}

}  // namespace
}  // namespace rivantix::test
