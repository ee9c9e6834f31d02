#include "focus_scroll_bar.h"

#include <QPainter>

namespace rivantix {
namespace {

constexpr int kFrameWidth = 2;

}  // namespace

void FocusScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  const QColor colour = palette().color(QPalette::WindowText);
  const QRect all = rect();
  painter.fillRect(QRect(all.left(), all.top(), all.width(), kFrameWidth), colour);
  painter.fillRect(QRect(all.left(), all.bottom() - kFrameWidth + 1, all.width(), kFrameWidth),
                   colour);
  painter.fillRect(QRect(all.left(), all.top(), kFrameWidth, all.height()), colour);
  painter.fillRect(QRect(all.right() - kFrameWidth + 1, all.top(), kFrameWidth, all.height()),
                   colour);
}

}  // namespace rivantix
