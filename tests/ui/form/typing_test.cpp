// Typing into a flow field counts like a click into it: every change the user makes to its text
// empties the other five flow fields. Real key events, with a decimal comma and a decimal point.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <array>
#include <vector>

#include "core/form/messages.h"
#include "tests/ui/support/window_fixture.h"

namespace rivantix::test {
namespace {

// The six flow fields and the mass flow, which empty each other.
const std::array<QString, 7> kFlowFields{"txtvbp", "txtvbm", "txtVb",         "txtvnp",
                                         "txtvnm", "txtVn",  "txtMassenstrom"};

class Typing : public WindowTest, public ::testing::WithParamInterface<QLocale::Language> {
 protected:
  void SetUp() override {
    Open(GetParam() == QLocale::German ? QLocale(QLocale::German, QLocale::Germany)
                                       : QLocale(QLocale::English, QLocale::UnitedStates));
  }
  // A number text with the locale's separator: Num("1,5") is "1,5" or "1.5".
  static QString Num(QString text) { return text.replace(',', QLocale().decimalPoint()); }
  // Program writes into all six flow fields and the mass flow.
  void FillFlowFields(const QString& text) const {
    for (const QString& name : kFlowFields) Box(name)->setText(text);
  }
  // Every flow field but `kept` is empty; `kept` shows `text`.
  void ExpectOnly(const QString& kept, const QString& text) const {
    for (const QString& name : kFlowFields) {
      EXPECT_EQ(Text(name), name == kept ? text : QString()) << name.toStdString();
    }
  }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  // Gives a box the focus by keys: Tab, or Shift+Tab, until it has it; Tab selects its text.
  void TabTo(const QString& name, Qt::Key tab) const {
    const Qt::KeyboardModifiers modifiers =
        tab == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    for (int i = 0; i < 40 && FocusName() != name; ++i) Key(tab, modifiers);
    ASSERT_EQ(FocusName(), name);
  }
  // Alt+R, and the wait until the command has come up again and so clicked.
  void PressRechnen() const {
    Key(Qt::Key_R, Qt::AltModifier);
    auto* command = Find<QPushButton>("cmdBerechnen");
    EXPECT_TRUE(QTest::qWaitFor([command] { return !command->isDown(); }));
  }
  // The standard point velocity takes input.
  void SelectHD10() const { Click(Option("optHD10")); }
  // A click into a box, Ctrl+A and the new text typed over the old.
  void Retype(const QString& name, const QString& text) const {
    Click(Box(name));
    Key(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Box(name), text);
  }
};

TEST_P(Typing, EachKeyInAFlowFieldOrTheMassFlowEmptiesTheOthers) {
  SelectHD10();
  // A program write raises nothing.
  FillFlowFields(Num("1,5"));
  for (const QString& name : kFlowFields) EXPECT_EQ(Text(name), Num("1,5"));

  for (const QString& name : kFlowFields) {
    // The point velocity of the field's condition takes input.
    if (name == "txtvbp") Click(Option("optPW25"));
    if (name == "txtvnp") SelectHD10();
    FillFlowFields(Num("1,5"));
    Box(name)->setFocus();
    Box(name)->end(false);
    Key(Qt::Key_Backspace);
    ExpectOnly(name, Num("1,"));
    FillFlowFields("7");
    Type(name, Num("2,5"));
    ExpectOnly(name, Num("72,5"));
  }
}

TEST_P(Typing, PasteCutAndUndoEmptyTheOthers) {
  QGuiApplication::clipboard()->setText(Num("3,25"));
  FillFlowFields("9");
  Box("txtvbm")->setFocus();
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_V, Qt::ControlModifier);
  ExpectOnly("txtvbm", Num("3,25"));

  FillFlowFields("9");
  Box("txtVn")->setFocus();
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_X, Qt::ControlModifier);
  ExpectOnly("txtVn", "");

  Type("txtVb", "4");
  for (const QString& name : kFlowFields) {
    if (name != "txtVb") Box(name)->setText("9");
  }
  Box("txtVb")->setFocus();
  Key(Qt::Key_Z, Qt::ControlModifier);
  ExpectOnly("txtVb", "");
}

// A paste gives a field what a one-line number field holds: the text without the white space
// around it (a spreadsheet cell's line break), each control character inside it one blank.
TEST_P(Typing, APasteIsOneLineWithoutTheWhiteSpaceAroundIt) {
  struct Case {
    QString clipboard;
    QString shown;
  };
  const std::vector<Case> cases{
      {"5\n", "5"},
      {Num(" \t2,5\r\n"), Num("2,5")},
      {"1\t000\n", "1 000"},
      {"7\x7f\x01"
       "8",
       "7  8"},
      {"\n", ""},
  };
  Click(Box("txtDurchmesser"));
  for (const Case& c : cases) {
    QGuiApplication::clipboard()->setText(c.clipboard);
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text("txtDurchmesser"), c.shown) << c.clipboard.toStdString();
  }
  // Pasted where the cursor is, the paste keeps the text around it.
  Box("txtDurchmesser")->setText("10");
  Box("txtDurchmesser")->setCursorPosition(1);
  QGuiApplication::clipboard()->setText(" 5\n");
  Key(Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(Text("txtDurchmesser"), "150");
  // A text dropped on a field is pasted so too.
  QMimeData dropped;
  dropped.setText("42\r\n");
  Box("txtDurchmesser")->clear();
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Box("txtDurchmesser"), &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Box("txtDurchmesser"), &drop);
  EXPECT_EQ(Text("txtDurchmesser"), "42");
  // So does "Einfügen" in the field's context menu.
  QGuiApplication::clipboard()->setText("\t8\n");
  Box("txtDurchmesser")->selectAll();
  QString pasteCommand;
  QTimer::singleShot(50, [&pasteCommand] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
      if (action->text().remove('&').startsWith("Einfügen")) {
        pasteCommand = action->text();
        action->trigger();
      }
    }
    menu->close();
  });
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                              Box("txtDurchmesser")->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(Box("txtDurchmesser"), &menuEvent);
  EXPECT_FALSE(pasteCommand.isEmpty());
  EXPECT_EQ(Text("txtDurchmesser"), "8");
}

TEST_P(Typing, OtherFieldsKeepTheFlowFields) {
  FillFlowFields("9");
  for (const char* name : {"txtDurchmesser", "txtBetriebsdruck", "txtNormtemperatur"}) {
    Type(name, "1");
  }
  for (const QString& name : kFlowFields) EXPECT_EQ(Text(name), "9") << name.toStdString();
}

// With the keyboard alone: after a run from the standard point velocity 3, Shift+Tab back into it
// and 6 typed; the run derives from 6, not from the operating result of the earlier run.
TEST_P(Typing, KeyboardSessionDerivesFromTheNewValue) {
  SelectHD10();
  Type("txtDurchmesser", "30");
  Type("txtBetriebstemperatur", "0");
  Type("txtBetriebsdruck", Num("2,026"));
  Box("txtvnp")->setFocus();
  QTest::keyClicks(QApplication::focusWidget(), "3");
  Key(Qt::Key_Tab);
  PressRechnen();
  ASSERT_EQ(Text("txtvnp"), "3");
  ASSERT_EQ(Text("txtvbp"), Num("1,5"));

  TabTo("txtvnp", Qt::Key_Backtab);
  QTest::keyClicks(QApplication::focusWidget(), "6");
  EXPECT_EQ(Text("txtvbp"), "");
  PressRechnen();
  EXPECT_EQ(Text("txtvnp"), "6");
  EXPECT_EQ(Text("txtvbp"), "3");
  EXPECT_TRUE(watchdog.Seen().empty());
}

// The user's value leads the next run: after a run has filled all six flow fields, a change of the
// conditions and "Rechnen" again derive from the standard volume flow the user typed, not from the
// operating point velocity that the first run wrote into the first field.
TEST_P(Typing, TheUsersValueLeadsTheNextRun) {
  Type("txtVn", "500");
  Type("txtDurchmesser", "100");
  Type("txtBetriebsdruck", "3");
  Type("txtBetriebstemperatur", "20");
  PressRechnen();
  ASSERT_EQ(Text("txtVb"), Num("181,19528"));
  ASSERT_FALSE(Text("txtvbp").isEmpty());

  Retype("txtBetriebsdruck", "4");
  PressRechnen();
  EXPECT_EQ(Text("txtVn"), "500");
  EXPECT_EQ(Text("txtVb"), Num("135,89646"));  // 500 * 1,013 / 4 * 293,15 / 273,15
  EXPECT_TRUE(watchdog.Seen().empty());
}

// The same with a thermal sensor, whose measured standard point velocity is typed.
TEST_P(Typing, TheMeasuredStandardPointVelocityLeadsTheNextRun) {
  SelectHD10();
  Type("txtvnp", "10");
  Type("txtDurchmesser", "40");
  Type("txtBetriebsdruck", "2");
  Type("txtBetriebstemperatur", "20");
  PressRechnen();
  ASSERT_EQ(Text("txtvbp"), Num("5,4358585"));

  Retype("txtBetriebsdruck", "3");
  Retype("txtBetriebstemperatur", "40");
  PressRechnen();
  EXPECT_EQ(Text("txtvnp"), "10");
  EXPECT_EQ(Text("txtvbp"), Num("3,8711447"));
}

// The leading value is kept as typed: at one digit 2,5 m3/h stays 2,5 and the next run still
// derives from it; "5,0" is written as any number is, "5".
TEST_P(Typing, TheTypedValueIsKeptAndARunAgainChangesNothing) {
  Click(Option("optPfEingabe"));
  Type("txtProfilfaktor", Num("0,8"));
  Type("txtDurchmesser", "100");
  Find("hscrollStellen")->setFocus();
  for (int i = 0; i < 7; ++i) Key(Qt::Key_Left);
  ASSERT_EQ(Text("txtStellen"), "1");
  Type("txtVb", Num("2,5"));
  PressRechnen();
  EXPECT_EQ(Text("txtVb"), Num("2,5"));
  EXPECT_EQ(Text("txtvbm"), Num("0,09"));  // 0,0884 m/s
  PressRechnen();
  EXPECT_EQ(Text("txtVb"), Num("2,5"));
  EXPECT_EQ(Text("txtvbm"), Num("0,09"));

  Retype("txtVb", Num("5,0"));
  PressRechnen();
  EXPECT_EQ(Text("txtVb"), "5");

  // At 8 digits with both conditions, pressing "Rechnen" again changes no field.
  Find("hscrollStellen")->setFocus();
  for (int i = 0; i < 7; ++i) Key(Qt::Key_Right);
  Type("txtBetriebsdruck", Num("3,7"));
  Type("txtBetriebstemperatur", Num("21,3"));
  Retype("txtvnp", Num("1,3012762"));
  PressRechnen();
  QStringList first;
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) first << box->text();
  PressRechnen();
  QStringList second;
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) second << box->text();
  EXPECT_EQ(second, first);
  EXPECT_EQ(Text("txtvnp"), Num("1,3012762"));
}

// A decimal separator the locale does not use makes no number, and the run says so.
TEST_P(Typing, OtherSeparatorGetsTheNotice) {
  const QString other = QLocale().decimalPoint() == "," ? "5.5" : "5,5";
  Type("txtvbp", other);
  Type("txtDurchmesser", "100");
  watchdog.Expect(QMessageBox::Ok);
  Click(Find<QPushButton>("cmdBerechnen"));
  EXPECT_EQ(watchdog.SeenTexts(), QStringList{messages::kOnlyPositive});
  EXPECT_EQ(Text("txtvbm"), "");
}

TEST_P(Typing, EveryTextFieldTakesAtMostOneHundredCharacters) {
  QGuiApplication::clipboard()->setText(QString(300, '7'));
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
    if (box->isReadOnly() || !box->isEnabled()) continue;
    box->setFocus();
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QString(100, '7')) << box->objectName().toStdString();
  }
}

// Edits do not pile up in the undo history from one run to the next; the cursor stays.
TEST_P(Typing, ARunEndsTheUndoHistory) {
  Type("txtDurchmesser", "100");
  Type("txtBetriebstemperatur", "20");
  Box("txtBetriebstemperatur")->setCursorPosition(1);
  Click(Find<QPushButton>("cmdBerechnen"));
  EXPECT_EQ(Box("txtBetriebstemperatur")->cursorPosition(), 1);
  Box("txtBetriebstemperatur")->setFocus();
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text("txtBetriebstemperatur"), "20");
}

std::string LocaleName(const ::testing::TestParamInfo<QLocale::Language>& param) {
  return param.param == QLocale::German ? "German" : "English";
}
INSTANTIATE_TEST_SUITE_P(Locales, Typing, ::testing::Values(QLocale::German, QLocale::English),
                         LocaleName);

}  // namespace
}  // namespace rivantix::test
