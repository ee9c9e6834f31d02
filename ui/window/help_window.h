#pragma once

#include <QDialog>

namespace rivantix {

// "Bedienung": a short German how-to in a window of its own, not modal.
class HelpWindow : public QDialog {
 public:
  explicit HelpWindow(QWidget* parent);
};

// "Über Rivantix": version, licence and the Qt version the program runs on.
QString AboutText();

}  // namespace rivantix
