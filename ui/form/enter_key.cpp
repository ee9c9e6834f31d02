#include "ui/form/enter_key.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace rivantix {
namespace {

bool IsEnter(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

}  // namespace

EnterKey::EnterKey(QWidget& window, QPushButton& defaultCommand)
    : QObject(&window), window_(window), defaultCommand_(defaultCommand) {
  window.installEventFilter(this);
}

bool EnterKey::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_ || !IsEnter(*event)) return false;
  auto* focusedCommand = qobject_cast<QPushButton*>(window_.focusWidget());
  (focusedCommand != nullptr ? *focusedCommand : defaultCommand_).click();
  return true;
}

}  // namespace rivantix
