#pragma once

#include <QWidget>

#include "ui/form/form_design.h"

namespace rivantix {

// A horizontal or vertical line drawn in the window's fore colour. It only shows the grouping of
// the controls and handles no input.
class ConnectorLine : public QWidget {
 public:
  ConnectorLine(const design::LineDesign& line, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace rivantix
