#pragma once

#include <QObject>

class QPushButton;
class QWidget;

namespace rivantix {

// Return and Enter anywhere in a window click its default command, and the focus stays where it
// is. On a command button that has the focus they click that button instead. The keys reach the
// window only where the focused control does not use them itself; the window's message boxes are
// windows of their own and keep their keys.
class EnterKey : public QObject {
 public:
  EnterKey(QWidget& window, QPushButton& defaultCommand);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  QPushButton& defaultCommand_;
};

}  // namespace rivantix
