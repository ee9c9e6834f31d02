#pragma once

#include <QProxyStyle>

namespace rivantix {

// The application's style: the toolkit's own, but for the icon of the button that a menu bar shows
// when its titles do not fit, which is drawn here when the button is shown. The toolkit reads that
// icon from picture files as the menu bar is built, and that made Qt look through its image format
// plugins and load every one (Qt SVG with one of them) at every start, for a button that the
// window, never narrower than its menu titles, does not show. Set it before the window is built:
//   QApplication::setStyle(new ApplicationStyle);
class ApplicationStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                     const QWidget* widget) const override;
};

}  // namespace rivantix
