#include "ui/widgets/focus_scroll_bar.h"

#include <QPainter>

namespace rivantix {
namespace {

// A dark ring that stands out against the window, and inside it a ring of the window's colour that
// stands out against a dark scroll bar.
constexpr int kOuterRing = 2;
constexpr int kInnerRing = 1;

void DrawRing(QPainter& painter, const QRect& outside, int width, const QColor& colour) {
  painter.fillRect(QRect(outside.left(), outside.top(), outside.width(), width), colour);
  painter.fillRect(QRect(outside.left(), outside.bottom() - width + 1, outside.width(), width),
                   colour);
  painter.fillRect(QRect(outside.left(), outside.top(), width, outside.height()), colour);
  painter.fillRect(QRect(outside.right() - width + 1, outside.top(), width, outside.height()),
                   colour);
}

}  // namespace

void FocusScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  DrawRing(painter, rect(), kOuterRing, palette().color(QPalette::WindowText));
  DrawRing(painter, rect().adjusted(kOuterRing, kOuterRing, -kOuterRing, -kOuterRing), kInnerRing,
           palette().color(QPalette::Window));
}

}  // namespace rivantix
