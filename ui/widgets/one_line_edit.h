#pragma once

#include <QClipboard>
#include <QLineEdit>

class QMenu;

namespace rivantix {

// What a paste puts into a one-line field: every control character (a line break, a tab) one
// blank, as a field holds one line; a number first loses the white space around it, so that a
// spreadsheet cell's "5\n" is 5.
enum class PasteAs { Text, Number };
QString OneLinePaste(const QString& text, PasteAs as);

// A line edit into which every paste puts what it can hold (OneLinePaste): by the keys (Ctrl+V,
// Shift+Ins), its context menu, the middle button and a drop.
class OneLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  OneLineEdit(PasteAs as, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // The line edit's own context menu, its paste command pasting as the keys do.
  QMenu* CreateContextMenu();

 private:
  void Paste(QClipboard::Mode mode);

  PasteAs as_;
};

}  // namespace rivantix
