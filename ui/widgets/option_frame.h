#pragma once

#include <QGroupBox>
#include <QProxyStyle>

namespace rivantix {

// A frame that groups option buttons, with its caption in the top border. Its options are
// placed relative to the frame's top left corner.
class OptionFrame : public QGroupBox {
 public:
  OptionFrame(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The toolkit's style with the narrow gap between an option's button and its caption that the
// options' places were made for: the sensor options side by side then keep two pixels between
// one caption and the next option's button.
class OptionStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
};

}  // namespace rivantix
