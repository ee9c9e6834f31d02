// The commands and settings: unit switches, clearing, the digits setting, the exit question, the
// access keys, the calculation run from the window and the Tab key.
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <map>
#include <utility>

#include "core/form/messages.h"
#include "tests/ui/support/window_fixture.h"

namespace rivantix::test {
namespace {

class CommandsTest : public WindowTest {
 protected:
  void SetText(const QString& name, const QString& text) {
    Box(name)->clear();
    Type(name, text);
  }
  // Types a flow quantity and a diameter as a user does and presses "Rechnen".
  void Calculate(const QString& pointVelocity, const QString& diameter) {
    Click(Box("txtvbp"));
    Type("txtvbp", pointVelocity);
    Click(Box("txtDurchmesser"));
    Type("txtDurchmesser", diameter);
    Click(Find("cmdBerechnen"));
  }
};

TEST_F(CommandsTest, UnitSwitchConvertsTheVolumeFlowTextInPlace) {
  struct Case {
    const char* field;
    const char* unit;
    const char* before;
    const char* after;
  };
  const std::vector<Case> cases{
      {"txtVb", "optEinheitlmin1", "100", "1666,66666666667"},
      {"txtVb", "optEinheitlmin1", "-100", "-1666,66666666667"},
      {"txtVb", "optEinheitlmin1", "", ""},
      {"txtVb", "optEinheitlmin1", "abc", "abc"},
      {"txtVb", "optEinheitlmin1", "1E+308", "1E+308"},  // beyond the double range
      {"txtVb", "optEinheitm3h1", "100", "100"},         // the selected unit
      {"txtVn", "optEinheitlmin2", "100", "1666,66666666667"},
      {"txtVn", "optEinheitlmin2", "1,5E-20", "2,5E-19"},
      {"txtVn", "optEinheitm3h2", "100", "100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.unit) + " " + c.before);
    Open(QLocale(QLocale::German, QLocale::Germany));
    // Written as a run leaves them: typing into one would empty the others.
    for (const char* field : {"txtVb", "txtVn"}) Box(field)->setText(c.before);
    Box("txtvbm")->setText("5");
    Click(Option(c.unit));
    EXPECT_TRUE(Option(c.unit)->isChecked());
    EXPECT_EQ(Text(c.field), c.after);
    EXPECT_EQ(Text(c.field == QString("txtVb") ? "txtVn" : "txtVb"), c.before);
    EXPECT_EQ(Text("txtvbm"), "5");
  }
}

TEST_F(CommandsTest, UnitSwitchBackRestoresTheNumber) {
  SetText("txtVb", "100");
  Click(Option("optEinheitlmin1"));
  Click(Option("optEinheitm3h1"));
  EXPECT_EQ(Text("txtVb"), "100");

  // The arrow keys select the other unit too.
  SetText("txtVn", "100");
  Option("optEinheitm3h2")->setFocus();
  QTest::keyClick(Option("optEinheitm3h2"), Qt::Key_Right);
  EXPECT_TRUE(Option("optEinheitlmin2")->isChecked());
  EXPECT_EQ(Text("txtVn"), "1666,66666666667");
  QTest::keyClick(Option("optEinheitlmin2"), Qt::Key_Left);
  EXPECT_EQ(Text("txtVn"), "100");
}

TEST_F(CommandsTest, ClearKeepsOnlySensibleStandardPressureAndTemperature) {
  struct Case {
    const char* pressure;
    const char* temperature;
    bool keepsPressure;
    bool keepsTemperature;
  };
  const std::vector<Case> cases{
      {"1,013", "0", true, true},      {"1,014", "20", true, true},  {"1,0130", "21", false, true},
      {"1.013", "20,0", false, false}, {"1,013", "15", true, false}, {"", "", true, true},
  };
  const QStringList others{"txtvbp",
                           "txtvbm",
                           "txtVb",
                           "txtvnm",
                           "txtVn",
                           "txtDurchmesser",
                           "txtProfilfaktor",
                           "txtBetriebsdruck",
                           "txtBetriebstemperatur"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pressure) + " " + c.temperature);
    for (const QString& field : others) SetText(field, "1");
    SetText("txtNormdruck", c.pressure);
    SetText("txtNormtemperatur", c.temperature);
    Click(Find("cmdPurgeAll"));
    for (const QString& field : others) EXPECT_EQ(Text(field), "") << field.toStdString();
    EXPECT_EQ(Text("txtNormdruck"), c.keepsPressure ? c.pressure : "");
    EXPECT_EQ(Text("txtNormtemperatur"), c.keepsTemperature ? c.temperature : "");
  }
}

TEST_F(CommandsTest, ClearComparesWithTheLocalesDecimalPoint) {
  Open(QLocale(QLocale::English, QLocale::UnitedStates));
  ASSERT_EQ(Text("txtNormdruck"), "1.013");
  Click(Find("cmdPurgeAll"));
  EXPECT_EQ(Text("txtNormdruck"), "1.013");
  SetText("txtNormdruck", "1,013");
  Click(Find("cmdPurgeAll"));
  EXPECT_EQ(Text("txtNormdruck"), "");
}

TEST_F(CommandsTest, ClearKeepsSelectionsAndStates) {
  Click(Option("optHD10"));
  Click(Option("optEinheitlmin1"));
  QTest::keyClick(Find("hscrollStellen"), Qt::Key_Left);
  Click(Find("cmdPurgeAll"));
  EXPECT_TRUE(Option("optHD10")->isChecked());
  EXPECT_TRUE(Option("optEinheitlmin1")->isChecked());
  EXPECT_TRUE(Option("optPfBerechnen")->isChecked());
  EXPECT_TRUE(Find("fraSensortyp")->isVisible());
  EXPECT_FALSE(Box("txtvbp")->isEnabled());
  EXPECT_EQ(ShownColour("txtvbp"), kInactiveTitleBar);
  EXPECT_EQ(Find<QScrollBar>("hscrollStellen")->value(), 7);
  EXPECT_EQ(Text("txtStellen"), "7");
}

TEST_F(CommandsTest, DigitsDisplayFollowsTheScrollBarAlsoWhileDragging) {
  auto* digits = Find<QScrollBar>("hscrollStellen");
  QStyleOptionSlider option;
  option.initFrom(digits);
  option.orientation = Qt::Horizontal;
  option.state |= QStyle::State_Horizontal;
  option.minimum = digits->minimum();
  option.maximum = digits->maximum();
  option.sliderPosition = digits->value();
  option.sliderValue = digits->value();
  option.singleStep = digits->singleStep();
  option.pageStep = digits->pageStep();
  option.subControls = QStyle::SC_All;
  const auto place = [&](QStyle::SubControl control) {
    return digits->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, digits);
  };

  QTest::mouseClick(digits, Qt::LeftButton, {}, place(QStyle::SC_ScrollBarAddLine).center());
  EXPECT_EQ(Text("txtStellen"), "9");
  QTest::mouseClick(digits, Qt::LeftButton, {}, place(QStyle::SC_ScrollBarSubPage).center());
  EXPECT_EQ(Text("txtStellen"), "8");

  const QRect thumb = place(QStyle::SC_ScrollBarSlider);
  QTest::mousePress(digits, Qt::LeftButton, {}, thumb.center());
  QTest::mouseMove(digits, place(QStyle::SC_ScrollBarAddLine).topLeft() - QPoint(2, 0));
  ASSERT_TRUE(digits->isSliderDown());
  EXPECT_EQ(digits->value(), 15);
  EXPECT_EQ(Text("txtStellen"), "15");
  QTest::mouseRelease(digits, Qt::LeftButton, {}, place(QStyle::SC_ScrollBarAddLine).topLeft());
  EXPECT_EQ(Text("txtStellen"), "15");
}

TEST_F(CommandsTest, ExitQuestionAnsweredNoChangesNothing) {
  Type("txtvbp", "5");
  watchdog.Expect(QMessageBox::No);
  Click(Find("cmdExit"));
  ASSERT_EQ(watchdog.Seen().size(), 1u);
  const SeenBox& box = watchdog.Seen().front();
  EXPECT_EQ(box.title, "Vestrano Rivantix 2.2");
  EXPECT_EQ(box.text, "Wollen Sie Rivantix wirklich verlassen?");
  EXPECT_EQ(box.icon, QMessageBox::Question);
  EXPECT_EQ(QSet<QString>(box.buttons.begin(), box.buttons.end()), QSet<QString>({"Ja", "Nein"}));
  EXPECT_EQ(box.defaultButton, "Ja");
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(Text("txtvbp"), "5");
}

TEST_F(CommandsTest, ExitQuestionAnsweredYesClosesTheWindow) {
  watchdog.ExpectReturnKey();
  Click(Find("cmdExit"));
  EXPECT_FALSE(window->isVisible());
}

TEST_F(CommandsTest, AccessKeysPressTheCommands) {
  watchdog.Expect(QMessageBox::Ok);
  QTest::keyClick(window.get(), Qt::Key_R, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen().size() == 1; }));
  EXPECT_EQ(watchdog.Seen().back().text, messages::kM2NoDiameter);
  // The offscreen platform, unlike a desktop, does not activate the window again by itself.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

  Type("txtvbp", "5");
  QTest::keyClick(window.get(), Qt::Key_L, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Text("txtvbp").isEmpty(); }));

  watchdog.Expect(QMessageBox::No);
  QTest::keyClick(window.get(), Qt::Key_B, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen().size() == 2; }));
  EXPECT_EQ(watchdog.Seen().back().text, messages::kExitQuestion);
}

TEST_F(CommandsTest, CalculationTypedIntoTheWindow) {
  Calculate("5", "100");
  EXPECT_TRUE(watchdog.Seen().empty());
  EXPECT_EQ(Text("txtProfilfaktor"), "0,849");
  EXPECT_EQ(Text("txtvbp"), "5");
  EXPECT_EQ(Text("txtvbm"), "4,245");
  EXPECT_EQ(Text("txtVb"), "120,02455");
  EXPECT_EQ(Text("txtvnp"), "");  // no pressure and temperature, no conversion

  // With the operating conditions the standard quantities follow, rounded to 3 digits:
  // 5 m/s × (2 / 1.013) × (273.15 / 293.15) = 9.19818 m/s; × 0.849 = 7.80925 m/s;
  // × 0.0009 × π × 100² = 220.801 Nm3/h.
  for (int step = 8; step > 3; --step) QTest::keyClick(Find("hscrollStellen"), Qt::Key_Left);
  Type("txtBetriebsdruck", "2");
  Type("txtBetriebstemperatur", "20");
  Click(Find("cmdBerechnen"));
  const std::vector<std::pair<QString, QString>> results{
      {"txtProfilfaktor", "0,849"},
      {"txtvbp", "5"},
      {"txtvbm", "4,25"},
      {"txtVb", "120"},
      {"txtvnp", "9,2"},
      {"txtvnm", "7,81"},
      {"txtVn", "221"},
  };
  for (const auto& [name, text] : results) EXPECT_EQ(Text(name), text) << name.toStdString();

  // Selecting the selected sensor raises nothing; another one empties the standard point velocity.
  Click(Option("optPW25"));
  EXPECT_EQ(Text("txtvnp"), "9,2");
  Click(Option("optPW16"));
  EXPECT_EQ(Text("txtvnp"), "");
}

// Of two filled flow fields the one earlier in the order vbp, vbm, Vb, vnp, vnm, Vn leads. The
// leader 2 with the profile factor 0.5 and 100 mm gives its condition's other velocity 1 or 4, or
// from a volume flow the mean velocity 2 / (0.0009 × π × 100²) = 0.0707355303 m/s.
TEST_F(CommandsTest, FirstFilledFlowFieldLeads) {
  const QStringList order{"txtvbp", "txtvbm", "txtVb", "txtvnp", "txtvnm", "txtVn"};
  const std::map<QString, std::pair<QString, QString>> derived{
      {"txtvbp", {"txtvbm", "1"}}, {"txtvbm", {"txtvbp", "4"}}, {"txtVb", {"txtvbm", "0,07073553"}},
      {"txtvnp", {"txtvnm", "1"}}, {"txtvnm", {"txtvnp", "4"}}, {"txtVn", {"txtvnm", "0,07073553"}},
  };
  Click(Option("optPfEingabe"));
  Box("txtProfilfaktor")->setText("0,5");
  Box("txtDurchmesser")->setText("100");
  for (qsizetype first = 0; first < order.size(); ++first) {
    for (qsizetype later = first + 1; later < order.size(); ++later) {
      SCOPED_TRACE((order[first] + " before " + order[later]).toStdString());
      for (const QString& field : order) Box(field)->setText("");
      Box(order[first])->setText("2");
      Box(order[later])->setText("8");
      Click(Find("cmdBerechnen"));
      const auto& [field, text] = derived.at(order[first]);
      EXPECT_EQ(Text(order[first]), "2");
      EXPECT_EQ(Text(field), text) << field.toStdString();
    }
  }
  EXPECT_TRUE(watchdog.Seen().empty());
}

TEST_F(CommandsTest, CalculationShowsItsNoticesInOrder) {
  for (int notice = 0; notice < 3; ++notice) watchdog.Expect(QMessageBox::Ok);
  Type("txtBetriebsdruck", "12");
  Type("txtBetriebstemperatur", "600");
  Calculate("5", "30");  // a pipe too small for PW25, too hot and at too high a pressure
  EXPECT_EQ(watchdog.SeenTexts(), QStringList({messages::kSensorTooLarge, messages::kM3Temperature,
                                               messages::kM4Pressure}));
  for (const SeenBox& box : watchdog.Seen()) {
    EXPECT_EQ(box.title, "Rivantix");
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
  }
}

TEST_F(CommandsTest, TabKeyFollowsTheFocusOrder) {
  // Tabbing into the profile factor field switches to entry mode: "Eingabe" is then the selected
  // option of its group, and the sensor options are hidden.
  const QStringList order{"txtvbm",
                          "txtVb",
                          "txtvnm",
                          "txtVn",
                          "txtMassenstrom",
                          "txtDurchmesser",
                          "txtProfilfaktor",
                          "txtBetriebsdruck",
                          "txtBetriebstemperatur",
                          "txtNormdruck",
                          "txtNormtemperatur",
                          "cmdBerechnen",
                          "cmdPurgeAll",
                          "cmdExit",
                          "hscrollStellen",
                          "optEinheitm3h1",
                          "optEinheitm3h2",
                          "optPfEingabe",
                          "txtvbp",
                          "txtvbm"};
  ASSERT_EQ(FocusName(), "txtvbp");
  for (const QString& expected : order) {
    PressTab();
    EXPECT_EQ(FocusName(), expected);
  }

  // In calculation mode the sensor group follows, entered at its selected option; a disabled
  // field is skipped.
  Click(Option("optPfBerechnen"));
  Click(Option("optHD10"));
  Click(Option("optPfBerechnen"));
  PressTab();
  EXPECT_EQ(FocusName(), "optHD10");
  PressTab();
  EXPECT_EQ(FocusName(), "txtvbm");
}

}  // namespace
}  // namespace rivantix::test
