#pragma once

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "tests/ui/support/menu_fixture.h"
#include "ui/cases/cases_window.h"

namespace rivantix::test {

// The window with the cases window "Betriebsfälle" opened beside it, its table's rows by their
// labels and its cells typed into as a user does.
class CasesTest : public MenuTest {
 protected:
  // Ctrl+B in the calculator: the cases window opens active beside it.
  void OpenCases() {
    Press(Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(window->Cases()->isVisible());
    // The offscreen platform activates a window only once it is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->Cases()));
    window->Cases()->activateWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return QApplication::activeWindow() == window->Cases(); }));
  }
  QTableWidget* Table() const {
    return window->Cases()->findChild<QTableWidget*>("tblBetriebsfaelle");
  }
  // The row whose label starts so ("Betriebsdruck", "Normvolumenstrom").
  int Row(const QString& label, int from = 0) const {
    for (int row = from; row < Table()->rowCount(); ++row) {
      if (Table()->verticalHeaderItem(row)->text().startsWith(label)) return row;
    }
    ADD_FAILURE() << "No row " << label.toStdString();
    return 0;
  }
  // The same row among the results.
  int ResultRow(const QString& label) const { return Row(label, Row("Ergebnisse")); }
  QString Cell(int row, int column) const { return Table()->item(row, column)->text(); }
  QString Result(const QString& label, int column) const { return Cell(ResultRow(label), column); }
  // Types into a cell with the keyboard, as a user does: the cell chosen, F2, the text typed over
  // what it held, Return; the cell then shows it unless the window refuses it.
  void TypeCell(int row, int column, const QString& text, bool taken = true) {
    Table()->setFocus();
    Table()->setCurrentCell(row, column);
    QTest::keyClick(Table(), Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(Table()->isAncestorOf(editor));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view takes the editor's text once the event loop turns.
    ASSERT_TRUE(QTest::qWaitFor(
        [editor = QPointer(editor)] { return editor.isNull() || !editor->isVisible(); }));
    QCoreApplication::processEvents();
    if (taken) {
      EXPECT_EQ(Cell(row, column), text);
    }
  }
  void Push(const char* name) const { Click(window->Cases()->findChild<QPushButton*>(name)); }
  QString Said() const { return window->Cases()->findChild<QLabel*>("lblFallMeldung")->text(); }
  void BackToCalculator() const {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
  }
};

}  // namespace rivantix::test
