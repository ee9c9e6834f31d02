#pragma once

#include <QScrollBar>

namespace rivantix {

// A scroll bar that shows when it has the keyboard focus, which the toolkit's styles do not: a
// frame in the window's text colour around it, lined with the window's colour, so that it shows
// on a light and on a dark scroll bar alike.
class FocusScrollBar : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace rivantix
