#pragma once

#include <QProxyStyle>

namespace rivantix {

// The toolkit's style, with what the form's options and commands need on the form's fixed light
// background under any colour scheme:
// - the narrow gap between an option's button and its caption that the options' places were made
//   for (the sensor options side by side keep two pixels between one caption and the next button);
// - an option's circle drawn as a white disc with a ring and, when selected, a dot in the
//   window's text colour, so that ring and dot keep 3:1 against the form whatever the scheme
//   (the toolkit's ring is a shade of the window's colour, too faint on it, and its disc takes
//   the scheme's base colour, which makes an unselected option look selected under a dark one);
// - a command with the focus framed by a ring that keeps 3:1 against its face.
class ControlStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

}  // namespace rivantix
