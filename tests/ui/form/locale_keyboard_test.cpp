// The window as a desktop session starts it: the decimal separator from the user's regional
// settings, and the keyboard alone (access keys, the Tab order, every control).
//
// The regional settings reach the program through the environment (LANG, LC_NUMERIC, LC_ALL),
// never through QLocale::setDefault. ctest starts this program once per setting with the
// environment set and a filter for the matching suite: German/* with a decimal comma, English/*
// with a decimal point (see locale_tests.cmake).
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest/QTest>
#include <algorithm>
#include <clocale>
#include <memory>
#include <ostream>

#include "tests/ui/support/modal_watchdog.h"
#include "ui/window/frm_rivantix.h"

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace rivantix::test {
namespace {

class KeyboardWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<FrmRivantix>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    watchdog.AllowDialog("dlgRohrmass");
  }
  void TearDown() override {
    EXPECT_EQ(watchdog.Pending(), 0u) << "An announced message box did not open";
  }

  template <class Widget = QWidget>
  Widget* Find(const QString& name) const {
    auto* widget = window->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << "No control " << name.toStdString();
    return widget;
  }
  QString Text(const QString& name) const { return Find<QLineEdit>(name)->text(); }
  bool Checked(const QString& name) const { return Find<QRadioButton>(name)->isChecked(); }

  // Keys go where a user's keys go: to the control that has the focus.
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
  }
  // Alt with a command's access key. The button shows itself pressed for a moment and is
  // clicked when it comes up again, as with the mouse.
  void PressAccessKey(Qt::Key key) const {
    Key(key, Qt::AltModifier);
    const QList<QPushButton*> commands = window->findChildren<QPushButton*>();
    const bool released = QTest::qWaitFor([&] {
      return std::none_of(commands.begin(), commands.end(),
                          [](const QPushButton* command) { return command->isDown(); });
    });
    EXPECT_TRUE(released) << "A command stays pressed";
  }
  static void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  static QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
  }
  // Moves the focus with Tab (or Shift+Tab) to the named control and types there, as a user
  // does; Tab into a box selects its text.
  void TabToAndType(const QString& name, const QString& text, Qt::Key tab = Qt::Key_Tab) {
    const Qt::KeyboardModifiers modifiers =
        tab == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    for (int i = 0; i < 40 && FocusName() != name; ++i) Key(tab, modifiers);
    ASSERT_EQ(FocusName(), name);
    Type(text);
  }

  ModalWatchdog watchdog;
  std::unique_ptr<FrmRivantix> window;
};

// ---- Regional settings -------------------------------------------------------------------------

struct RegionalSetting {
  QString locale;  // the numeric locale the environment hands over, without its codeset
  QString separator;
};
void PrintTo(const RegionalSetting& setting, std::ostream* out) {
  *out << setting.locale.toStdString();
}

class RegionalSettings : public KeyboardWindow,
                         public ::testing::WithParamInterface<RegionalSetting> {
 protected:
  // A number text with the setting's separator: Num("1,5") is "1,5" or "1.5".
  QString Num(QString text) const { return text.replace(',', GetParam().separator); }
};

TEST_P(RegionalSettings, ReachTheProgramAndItsStartTexts) {
  // The setting came through the environment, to the C library as to Qt.
  const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
  EXPECT_TRUE(QString(numeric).startsWith(GetParam().locale)) << numeric;

  EXPECT_EQ(Text("txtNormdruck"), Num("1,013"));
  EXPECT_EQ(Text("txtNormtemperatur"), "0");
}

// Sensor PW25, profile factor 0.849 for 100 mm; standard point velocity
// 5 m/s × (1.5 / 1.013) × (273.15 / 293.15) = 6.8986343 m/s.
TEST_P(RegionalSettings, RunWithTheFourPressureAndTemperatureValuesConverts) {
  TabToAndType("txtvbp", "5");
  TabToAndType("txtDurchmesser", "100");
  // Backwards, past the start, so that the profile factor box stays in calculation mode.
  TabToAndType("txtBetriebstemperatur", "20", Qt::Key_Backtab);
  TabToAndType("txtBetriebsdruck", Num("1,5"), Qt::Key_Backtab);
  PressAccessKey(Qt::Key_R);

  const std::vector<std::pair<QString, QString>> results{
      {"txtProfilfaktor", "0,849"}, {"txtvbp", "5"},           {"txtvbm", "4,245"},
      {"txtVb", "120,02455"},       {"txtvnp", "6,8986343"},   {"txtvnm", "5,8569405"},
      {"txtVn", "165,60109"},       {"txtNormdruck", "1,013"}, {"txtBetriebsdruck", "1,5"},
  };
  for (const auto& [name, text] : results) {
    EXPECT_EQ(Text(name), Num(text)) << name.toStdString();
  }
  EXPECT_TRUE(watchdog.Seen().empty());
}

// Alt+M enters the mass flow; 120,4068147 kg/h of air at 1,01325 bar and 20 °C (1,2040681474 kg/m³
// as an ideal gas) lead to 100 m³/h, written with the setting's separator; the field keeps the
// mass flow as typed, the line under the form shows it with the run's 8 digits.
TEST_P(RegionalSettings, MassFlowByItsAccessKeyLeadsTheRun) {
  TabToAndType("txtvbp", "5");
  TabToAndType("txtDurchmesser", "100");
  TabToAndType("txtBetriebstemperatur", "20", Qt::Key_Backtab);
  TabToAndType("txtBetriebsdruck", Num("1,01325"), Qt::Key_Backtab);
  Key(Qt::Key_M, Qt::AltModifier);
  ASSERT_EQ(FocusName(), "txtMassenstrom");
  Type(Num("120,4068147"));
  EXPECT_EQ(Text("txtvbp"), "");
  PressAccessKey(Qt::Key_R);

  EXPECT_EQ(Text("txtMassenstrom"), Num("120,4068147"));
  EXPECT_EQ(Text("txtVb"), "100");
  EXPECT_FALSE(Text("txtVn").isEmpty());
  EXPECT_TRUE(Find<QLabel>("lblMassenstrom")->text().startsWith(Num("Massenstrom 120,40681 kg/h")))
      << Find<QLabel>("lblMassenstrom")->text().toStdString();
  EXPECT_TRUE(watchdog.Seen().empty());
}

// The separator of the other setting makes no number: the run refuses it and skips the conversion.
TEST_P(RegionalSettings, OtherSeparatorIsNoNumber) {
  const QString other = GetParam().separator == "," ? "." : ",";
  TabToAndType("txtvbp", "5");
  TabToAndType("txtDurchmesser", "100");
  TabToAndType("txtBetriebstemperatur", "20", Qt::Key_Backtab);
  TabToAndType("txtBetriebsdruck", "1" + other + "5", Qt::Key_Backtab);
  watchdog.Expect(QMessageBox::Ok);
  PressAccessKey(Qt::Key_R);

  EXPECT_EQ(Text("txtvbm"), Num("4,245"));
  EXPECT_EQ(Text("txtvnp"), "");
  EXPECT_EQ(Text("txtVn"), "");
}

// "Löschen" keeps a sensible standard pressure, as written with the user's separator.
TEST_P(RegionalSettings, ClearKeepsTheStandardPressureOfTheSetting) {
  TabToAndType("txtvbp", "5");
  PressAccessKey(Qt::Key_L);
  EXPECT_EQ(Text("txtvbp"), "");
  EXPECT_EQ(Text("txtNormdruck"), Num("1,013"));

  TabToAndType("txtNormdruck", Num("1,014"), Qt::Key_Backtab);
  PressAccessKey(Qt::Key_L);
  EXPECT_EQ(Text("txtNormdruck"), Num("1,014"));
}

// Ctrl+D, the standard and size chosen with the keys, Return: the known case NPS 1 schedule 80,
// 33.4 - 2 x 4.55 = 24.3 mm, written with the setting's separator. Alt+N and D choose DIN 1343.
// Nothing else changes, and no run starts.
TEST_P(RegionalSettings, PipeDialogAndReferenceStateWriteWithTheSettingsSeparator) {
  TabToAndType("txtvbp", "5");
  QStringList before;
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) before << box->text();

  Key(Qt::Key_D, Qt::ControlModifier);
  QWidget* dialog = Find("dlgRohrmass");
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  ASSERT_TRUE(
      QTest::qWaitFor([dialog] { return dialog->isAncestorOf(QApplication::focusWidget()); }));
  Key(Qt::Key_Down);  // EN 10255
  Key(Qt::Key_Down);  // ASME B36.10M, NPS 4 as the size nearest DN 100
  Key(Qt::Key_W, Qt::AltModifier);
  for (int i = 0; i < 7; ++i) Key(Qt::Key_Up);  // NPS 1
  Key(Qt::Key_D, Qt::AltModifier);
  Key(Qt::Key_Down);  // schedule 80 / XS after 40 / STD
  Key(Qt::Key_Return);
  EXPECT_FALSE(dialog->isVisible());
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(Text("txtDurchmesser"), Num("24,3"));

  Key(Qt::Key_N, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D);
  EXPECT_EQ(Text("txtNormdruck"), Num("1,01325"));
  EXPECT_EQ(Text("txtNormtemperatur"), "0");

  QStringList after;
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) after << box->text();
  const QStringList changed{Num("24,3"), Num("1,01325")};
  for (qsizetype i = 0; i < before.size(); ++i) {
    if (before[i] != after[i]) {
      EXPECT_TRUE(changed.contains(after[i])) << after[i].toStdString();
    }
  }
  EXPECT_EQ(Text("txtvbm"), "") << "no run";
  EXPECT_TRUE(watchdog.Seen().empty());
}

INSTANTIATE_TEST_SUITE_P(German, RegionalSettings,
                         ::testing::Values(RegionalSetting{"de_DE", ","}));
INSTANTIATE_TEST_SUITE_P(English, RegionalSettings,
                         ::testing::Values(RegionalSetting{"en_US", "."}));

// ---- Keyboard ----------------------------------------------------------------------------------

using Keyboard = KeyboardWindow;

// PW25 at 100 mm: 0.849; 5 m/s × 0.849 = 4.245 m/s; 4.245 × 0.0009 × π × 100² = 120.024547 m3/h.
TEST_F(Keyboard, AltRCalculates) {
  Type("5");
  TabToAndType("txtDurchmesser", "100");
  PressAccessKey(Qt::Key_R);
  EXPECT_EQ(Text("txtProfilfaktor"), "0,849");
  EXPECT_EQ(Text("txtvbp"), "5");
  EXPECT_EQ(Text("txtvbm"), "4,245");
  EXPECT_EQ(Text("txtVb"), "120,02455");
  EXPECT_EQ(Text("txtvnp"), "");
  EXPECT_TRUE(watchdog.Seen().empty());
}

TEST_F(Keyboard, AltLClears) {
  Type("5");
  TabToAndType("txtDurchmesser", "100");
  PressAccessKey(Qt::Key_L);
  EXPECT_EQ(Text("txtvbp"), "");
  EXPECT_EQ(Text("txtDurchmesser"), "");
}

TEST_F(Keyboard, AltBAsksAndEndsOnlyOnYes) {
  watchdog.Expect(QMessageBox::No);
  PressAccessKey(Qt::Key_B);
  ASSERT_EQ(watchdog.Seen().size(), 1u);
  EXPECT_TRUE(window->isVisible());
  // The offscreen platform has no window manager that gives the window back its activation.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

  watchdog.Expect(QMessageBox::Yes);
  PressAccessKey(Qt::Key_B);
  ASSERT_EQ(watchdog.Seen().size(), 2u);
  EXPECT_FALSE(window->isVisible());
}

// Backwards from the start state the sensor group is the first stop, entered at its selected
// option; entering the profile factor switches to entry mode. (Forwards: the commands' tests.)
TEST_F(Keyboard, ShiftTabFollowsTheFocusOrderBackwards) {
  const QStringList backward{
      "txtvbp",           "optPW25",           "optPfBerechnen", "optEinheitm3h2",
      "optEinheitm3h1",   "hscrollStellen",    "cmdExit",        "cmdPurgeAll",
      "cmdBerechnen",     "txtNormtemperatur", "txtNormdruck",   "txtBetriebstemperatur",
      "txtBetriebsdruck", "txtProfilfaktor"};
  QStringList seen{FocusName()};
  for (qsizetype i = 1; i < backward.size(); ++i) {
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    seen << FocusName();
  }
  EXPECT_EQ(seen, backward);
}

// What the mouse does, the keys do: arrows choose among the options of a group and move the
// digits setting, the space bar presses the focused command.
TEST_F(Keyboard, EveryControlWorksWithoutTheMouse) {
  Type("5");
  TabToAndType("txtDurchmesser", "100");
  // Backwards, so that the profile factor box keeps its mode.
  TabToAndType("cmdBerechnen", "", Qt::Key_Backtab);
  Key(Qt::Key_Space);
  EXPECT_EQ(Text("txtvbm"), "4,245");

  TabToAndType("hscrollStellen", "");
  Key(Qt::Key_Right);
  EXPECT_EQ(Find<QScrollBar>("hscrollStellen")->value(), 9);
  EXPECT_EQ(Text("txtStellen"), "9");

  TabToAndType("optEinheitm3h1", "");
  Key(Qt::Key_Right);
  EXPECT_EQ(FocusName(), "optEinheitlmin1");
  EXPECT_TRUE(Checked("optEinheitlmin1"));
}

// Every sensor can be chosen with the arrow keys, starting from the selected one.
TEST_F(Keyboard, ArrowKeysReachEverySensor) {
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(FocusName(), "optPW25");
  QStringList chosen;
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Down,
                      Qt::Key_Down, Qt::Key_Right}) {
    Key(key);
    chosen << FocusName();
    EXPECT_TRUE(Checked(chosen.back())) << chosen.back().toStdString();
  }
  for (const char* sensor :
       {"optPW16", "optPW18", "optPW25", "optPW30", "optWX", "optHD10", "optHD20"}) {
    EXPECT_TRUE(chosen.contains(sensor))
        << sensor << " not reached: " << chosen.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace rivantix::test
