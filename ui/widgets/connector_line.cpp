#include "ui/widgets/connector_line.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "ui/form/twips.h"

namespace rivantix {

ConnectorLine::ConnectorLine(const design::LineDesign& line, QWidget* parent) : QWidget(parent) {
  setObjectName(line.name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  const bool horizontal = line.y1 == line.y2;
  const int length = Pixels(std::abs(horizontal ? line.x2 - line.x1 : line.y2 - line.y1)) + 1;
  const QPoint start(Pixels(std::min(line.x1, line.x2)), Pixels(std::min(line.y1, line.y2)));
  setGeometry(QRect(start, horizontal ? QSize(length, line.width) : QSize(line.width, length)));
}

void ConnectorLine::paintEvent(QPaintEvent* /*event*/) {
  QPainter(this).fillRect(rect(), palette().color(QPalette::WindowText));
}

}  // namespace rivantix
