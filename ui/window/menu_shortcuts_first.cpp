#include "ui/window/menu_shortcuts_first.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>

namespace rivantix {

MenuShortcutsFirst::MenuShortcutsFirst(const QMenuBar& menus, QObject* parent)
    : QObject(parent), menus_(menus) {}

bool MenuShortcutsFirst::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
  const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
  for (const QAction* action : menus_.findChildren<QAction*>()) {
    // Not delivered, so not claimed: the shortcut takes the key.
    if (action->isEnabled() && action->shortcut() == pressed) return true;
  }
  return false;
}

}  // namespace rivantix
