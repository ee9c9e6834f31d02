#pragma once

#include <QAction>
#include <QMenuBar>

#include "tests/ui/support/window_fixture.h"

namespace rivantix::test {

// The window with its menu's commands by their texts and a typical calculation.
class MenuTest : public WindowTest {
 protected:
  QAction* Command(const QString& text) const {
    for (QAction* action : window->Menus()->findChildren<QAction*>()) {
      if (action->text().remove('&') == text) return action;
    }
    ADD_FAILURE() << "No command " << text.toStdString();
    return nullptr;
  }

  // 5 m/s at the sensor PW25 in a pipe of 100 mm, 3 bar and 20 °C.
  void TypicalRun() {
    Type("txtvbp", "5");
    Type("txtDurchmesser", "100");
    Type("txtBetriebsdruck", "3");
    Type("txtBetriebstemperatur", "20");
    Click(Find("cmdBerechnen"));
  }

  // "Rohrmaß…" (Ctrl+D) and the pipe it offers first, DN 100 of EN 10220, taken over with Return;
  // the window is active again after it. The diameter is written with the locale's separator.
  void TakeTheFirstPipeOffer() {
    watchdog.AllowDialog("dlgRohrmass");
    Press(Qt::Key_D, Qt::ControlModifier);
    QWidget* dialog = Find("dlgRohrmass");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    ASSERT_TRUE(
        QTest::qWaitFor([dialog] { return dialog->isAncestorOf(QApplication::focusWidget()); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(Text("txtDurchmesser"), QLocale().decimalPoint() == "," ? "107,1" : "107.1");
    // The offscreen platform has no window manager that gives the window back its activation.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // A key with modifiers, pressed where the focus is.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
};

}  // namespace rivantix::test
