#include "ui/chart/chart_place.h"

#include <algorithm>

namespace rivantix {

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

}  // namespace rivantix
