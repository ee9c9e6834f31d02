#include "ui/chart/chart_place.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace rivantix {
namespace {

// The widths of a window's frame, none where the window system has not framed it yet.
QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inside = window.geometry();
  return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
          frame.bottom() - inside.bottom()};
}

}  // namespace

QRect ChartPlace(const QRect& available, const QRect& calculator, QSize frame, QSize least) {
  const QSize size = frame.boundedTo(available.size()).expandedTo(least);
  if (size.width() > available.width() || size.height() > available.height()) {
    return {available.topLeft(), size};
  }
  const int top =
      std::clamp(calculator.top(), available.top(), available.bottom() - size.height() + 1);
  if (available.right() - calculator.right() >= size.width()) {
    return {QPoint(calculator.right() + 1, top), size};
  }
  if (calculator.left() - available.left() >= size.width()) {
    return {QPoint(calculator.left() - size.width(), top), size};
  }
  return {available.bottomRight() - QPoint(size.width(), size.height()) + QPoint(1, 1), size};
}

void PlaceBesideCalculator(QWidget& window, const QWidget& calculator) {
  // Before it was first shown the window has no frame yet; the calculator's is as good a guess, as
  // the window system frames both alike.
  QMargins frame = FrameMargins(window);
  if (frame.isNull()) frame = FrameMargins(calculator);
  if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();  // the size it opens with
  const QRect place =
      ChartPlace(calculator.screen()->availableGeometry(), calculator.frameGeometry(),
                 window.size().grownBy(frame), window.minimumSize().grownBy(frame));
  // Set as the window's inside: a position that includes the frame is taken as the inside's
  // by some window managers before the window is first shown.
  window.setGeometry(place.marginsRemoved(frame));
}

}  // namespace rivantix
