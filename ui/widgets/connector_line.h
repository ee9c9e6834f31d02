#pragma once

#include <QLine>
#include <QWidget>

namespace rivantix {

// A horizontal or vertical line drawn in the window's fore colour, from one end point to the
// other (both included), `width` pixels thick. It only shows the grouping of the controls and
// handles no input.
class ConnectorLine : public QWidget {
 public:
  ConnectorLine(const QLine& line, int width, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace rivantix
