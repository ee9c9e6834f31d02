#pragma once

#include <QObject>

class QMenuBar;

namespace rivantix {

// Lets the menu's shortcuts win over a watched widget's own key bindings: a line edit claims the
// keys it edits with before any shortcut sees them, and some desktops bind Ctrl+E (end of line)
// there. A key the menu bar has a shortcut for is left to the menu.
class MenuShortcutsFirst : public QObject {
 public:
  MenuShortcutsFirst(const QMenuBar& menus, QObject* parent);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const QMenuBar& menus_;
};

}  // namespace rivantix
