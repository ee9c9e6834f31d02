#pragma once

#include <QGroupBox>

namespace rivantix {

// A frame that groups option buttons, with its caption in the top border. Its options are
// placed relative to the frame's top left corner.
class OptionFrame : public QGroupBox {
 public:
  OptionFrame(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace rivantix
