#include "ui/widgets/one_line_edit.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <memory>

namespace rivantix {

QString OneLinePaste(const QString& text, PasteAs as) {
  QString line = as == PasteAs::Number ? text.trimmed() : text;
  // The characters that a measuring point file refuses in a text.
  for (QChar& c : line) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = u' ';
  }
  return line;
}

OneLineEdit::OneLineEdit(PasteAs as, QWidget* parent) : QLineEdit(parent), as_(as) {}

void OneLineEdit::Paste(QClipboard::Mode mode) {
  const QString text = OneLinePaste(QGuiApplication::clipboard()->text(mode), as_);
  // As the line edit's own paste: nothing to paste over no selection changes nothing.
  if (!text.isEmpty() || hasSelectedText()) insert(text);
}

void OneLineEdit::keyPressEvent(QKeyEvent* event) {
  if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
    Paste(QClipboard::Clipboard);
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// Where the system has a selection clipboard, the middle button pastes it.
void OneLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (!isReadOnly() && event->button() == Qt::MiddleButton &&
      QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    Paste(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void OneLineEdit::dropEvent(QDropEvent* event) {
  if (isReadOnly() || !event->mimeData()->hasText()) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData oneLine;
  oneLine.setText(OneLinePaste(event->mimeData()->text(), as_));
  QDropEvent drop(event->position(), event->possibleActions(), &oneLine, event->buttons(),
                  event->modifiers());
  drop.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&drop);
  event->setDropAction(drop.dropAction());
  event->setAccepted(drop.isAccepted());
}

void OneLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(CreateContextMenu());
  menu->exec(event->globalPos());
}

QMenu* OneLineEdit::CreateContextMenu() {
  QMenu* menu = createStandardContextMenu();
  // The line edit names its paste command by its translated text only.
  const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction* action : menu->actions()) {
    if (!action->text().startsWith(paste)) continue;
    // Its one connection to the line edit is the line edit's own paste.
    disconnect(action, nullptr, this, nullptr);
    connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
  }
  return menu;
}

}  // namespace rivantix
