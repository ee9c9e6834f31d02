#pragma once

#include "ui/widgets/one_line_edit.h"

namespace rivantix {

// A text box that reports every left mouse click into it, also when it has the focus, and its
// taking the focus by mouse or keyboard. A click into a box without focus reports the focus
// first and the click second (at the release of the button). Hidden and disabled boxes report
// nothing; neither does a text written by the program, nor the window becoming active again.
// A double-click selects the whole text: a number, or the web address, is one word.
// It holds a number: a paste loses the white space around it and its control characters
// (OneLinePaste), and it takes at most kMaxLength characters; a longer paste is cut there. Its
// context menu is the line edit's own, with the commands added by AddContextAction below a
// separator.
class TextBox : public OneLineEdit {
  Q_OBJECT

 public:
  static constexpr int kMaxLength = 100;

  explicit TextBox(QWidget* parent);

  void AddContextAction(QAction* action);

 signals:
  void clicked();
  void gotFocus();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool pressed_ = false;
  QList<QAction*> contextActions_;
};

}  // namespace rivantix
