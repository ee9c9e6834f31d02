#pragma once

#include <QWidget>

namespace rivantix {

// The maker's wordmark "Vestrano", drawn by the program and stretched to the widget's size.
class Wordmark : public QWidget {
 public:
  explicit Wordmark(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace rivantix
