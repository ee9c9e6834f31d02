#include "ui/widgets/connector_line.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace rivantix {

ConnectorLine::ConnectorLine(const QLine& line, int width, QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  const bool horizontal = line.y1() == line.y2();
  const int length = std::abs(horizontal ? line.dx() : line.dy()) + 1;
  const QPoint start(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2()));
  setGeometry(QRect(start, horizontal ? QSize(length, width) : QSize(width, length)));
}

void ConnectorLine::paintEvent(QPaintEvent* /*event*/) {
  QPainter(this).fillRect(rect(), palette().color(QPalette::WindowText));
}

}  // namespace rivantix
