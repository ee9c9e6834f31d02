// The field interlocks: profile factor mode, sensor choice, the profile factor field, the flow
// field clicks and the events of the text boxes, all through mouse clicks and keys.
#include <QGroupBox>

#include "tests/ui/support/window_fixture.h"
#include "ui/widgets/text_box.h"

namespace rivantix::test {
namespace {

const QStringList kFlowFields{"txtvbp", "txtvbm", "txtVb", "txtvnp", "txtvnm", "txtVn"};

class InterlockTest : public WindowTest {
 protected:
  void ExpectSensorFrameVisible(bool visible) {
    for (const char* name : {"fraSensortyp", "Line22", "Line23", "Line24"}) {
      EXPECT_EQ(Find(name)->isVisible(), visible) << name;
    }
  }
  // Enabled and white, or disabled, empty and the inactive title bar's colour.
  void ExpectTakesInput(const QString& name, bool takesInput) {
    EXPECT_EQ(Box(name)->isEnabled(), takesInput) << name.toStdString();
    EXPECT_EQ(ShownColour(name), takesInput ? kWhite : kInactiveTitleBar) << name.toStdString();
    if (!takesInput) {
      EXPECT_EQ(Text(name), "") << name.toStdString();
    }
  }
  void SetText(const QString& name, const QString& text) {
    Box(name)->clear();
    Type(name, text);
  }
};

// From calculation mode with any kind of sensor (the default PW25 untouched among them) into
// entry mode, both point velocities typed, and back by mouse or by arrow key: always PW25 and the
// operating point velocity alone.
TEST_F(InterlockTest, BackToCalculationModeIsAlwaysPW25WithTheOperatingPointVelocity) {
  struct Case {
    const char* sensor;  // clicked before entry mode; none keeps the start's PW25
    bool entryByProfileFactor;
    bool backByArrowKey;
  };
  const std::vector<Case> cases{
      {nullptr, false, false},  {nullptr, true, true},    {"optPW25", true, false},
      {"optPW16", false, true}, {"optWX", false, false},  {"optWX", true, true},
      {"optHD10", true, false}, {"optHD10", false, true}, {"optHD20", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sensor ? c.sensor : "start") +
                 (c.entryByProfileFactor ? ", profile factor" : ", Eingabe") +
                 (c.backByArrowKey ? ", arrow key" : ", mouse"));
    Open(QLocale(QLocale::German, QLocale::Germany));
    if (c.sensor != nullptr) Click(Option(c.sensor));
    const bool thermal = QString(c.sensor).startsWith("optHD");
    const QString typed = thermal ? "txtvnp" : "txtvbp";
    SetText(typed, "7");
    SetText("txtProfilfaktor", "0,9");

    Click(c.entryByProfileFactor ? static_cast<QWidget*>(Box("txtProfilfaktor"))
                                 : Option("optPfEingabe"));
    EXPECT_TRUE(Option("optPfEingabe")->isChecked());
    ExpectSensorFrameVisible(false);
    EXPECT_EQ(Text("txtProfilfaktor"), "");
    EXPECT_EQ(ShownColour("txtProfilfaktor"), kWhite);
    ExpectTakesInput("txtvbp", true);
    ExpectTakesInput("txtvnp", true);
    EXPECT_TRUE(Option(c.sensor ? c.sensor : "optPW25")->isChecked());
    EXPECT_EQ(Text(typed), "7");
    EXPECT_EQ(Text(thermal ? "txtvbp" : "txtvnp"), "");
    // Written, not typed: both point velocities filled at once.
    Box("txtvbp")->setText("4");
    Box("txtvnp")->setText("3");

    if (c.backByArrowKey) {
      Option("optPfEingabe")->setFocus(Qt::TabFocusReason);
      QTest::keyClick(Option("optPfEingabe"), Qt::Key_Right);
    } else {
      Click(Option("optPfBerechnen"));
    }
    ASSERT_TRUE(Option("optPfBerechnen")->isChecked());
    ExpectSensorFrameVisible(true);
    EXPECT_TRUE(Option("optPW25")->isChecked());
    ExpectTakesInput("txtvbp", true);
    ExpectTakesInput("txtvnp", false);
    EXPECT_EQ(Text("txtvbp"), "4");
    EXPECT_EQ(Text("txtProfilfaktor"), "");
    // The button face, not the dark grey of the start.
    EXPECT_EQ(ShownColour("txtProfilfaktor"), QApplication::palette().color(QPalette::Button));
    EXPECT_NE(ShownColour("txtProfilfaktor"), kDarkGrey);
  }
}

TEST_F(InterlockTest, SensorDecidesWhichPointVelocityTakesInput) {
  struct Step {
    const char* sensor;
    bool standard;  // the standard point velocity takes input
  };
  const std::vector<Step> steps{{"optHD10", true},  {"optWX", false},  {"optPW16", false},
                                {"optHD20", true},  {"optHD10", true}, {"optPW18", false},
                                {"optPW30", false}, {"optHD20", true}, {"optPW25", false}};
  bool standard = false;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.sensor);
    SetText(standard ? "txtvnp" : "txtvbp", "7");
    Click(Option(step.sensor));
    EXPECT_TRUE(Option(step.sensor)->isChecked());
    const QString input = step.standard ? "txtvnp" : "txtvbp";
    ExpectTakesInput(input, true);
    ExpectTakesInput(step.standard ? "txtvbp" : "txtvnp", false);
    // The field that took input before keeps its text when it still does.
    EXPECT_EQ(Text(input), step.standard == standard ? "7" : "");
    standard = step.standard;
  }
}

TEST_F(InterlockTest, TabIntoProfileFactorSwitchesToEntryMode) {
  Type("txtvbp", "5");
  Type("txtDurchmesser", "100");
  Click(Find("cmdBerechnen"));
  ASSERT_EQ(Text("txtProfilfaktor"), "0,849");

  Click(Box("txtDurchmesser"));
  PressTab();
  EXPECT_EQ(FocusName(), "txtProfilfaktor");
  EXPECT_TRUE(Option("optPfEingabe")->isChecked());
  EXPECT_EQ(Text("txtProfilfaktor"), "");
  EXPECT_EQ(ShownColour("txtProfilfaktor"), kWhite);
  ExpectSensorFrameVisible(false);
  ExpectTakesInput("txtvbp", true);
  ExpectTakesInput("txtvnp", true);
}

TEST_F(InterlockTest, ClickIntoProfileFactorEmptiesItOnlyWhenLeavingCalculationMode) {
  Click(Option("optHD10"));
  SetText("txtProfilfaktor", "0,5");
  Click(Box("txtProfilfaktor"));
  EXPECT_TRUE(Option("optPfEingabe")->isChecked());
  EXPECT_EQ(Text("txtProfilfaktor"), "");
  ExpectSensorFrameVisible(false);
  ExpectTakesInput("txtvbp", true);
  ExpectTakesInput("txtvnp", true);

  Type("txtProfilfaktor", "0,9");
  Click(Box("txtProfilfaktor"));  // it has the focus
  EXPECT_EQ(Text("txtProfilfaktor"), "0,9");
  Click(Box("txtDurchmesser"));
  Click(Box("txtProfilfaktor"));
  EXPECT_EQ(Text("txtProfilfaktor"), "0,9");
}

TEST_F(InterlockTest, ClickIntoFlowFieldEmptiesTheOtherFive) {
  Click(Option("optPfEingabe"));  // both point velocities take input
  for (const QString& clicked : kFlowFields) {
    SCOPED_TRACE(clicked.toStdString());
    // The second click finds the field with the focus already.
    for (int click = 0; click < 2; ++click) {
      for (const QString& field : kFlowFields) Box(field)->setText(field);
      Click(Box(clicked));
      ASSERT_EQ(FocusName(), clicked);
      for (const QString& field : kFlowFields) {
        EXPECT_EQ(Text(field), field == clicked ? clicked : "") << field.toStdString();
      }
    }
  }
}

TEST_F(InterlockTest, DisabledFieldRaisesNothing) {
  Type("txtvbm", "5");
  Click(Box("txtvnp"));
  EXPECT_EQ(Text("txtvbm"), "5");
}

// A click into a box without focus gives the focus event first and the click second; a click
// into the focused box gives the click only; Tab gives the focus event; a program's text, a
// disabled box and the window becoming active again give nothing.
TEST_F(InterlockTest, TextBoxRaisesFocusAndClickInOrder) {
  QStringList events;
  for (const char* name : {"txtvbm", "txtvnp"}) {
    auto* box = Find<TextBox>(name);
    QObject::connect(box, &TextBox::gotFocus,
                     [&events, name] { events << QString(name) + " focus"; });
    QObject::connect(box, &TextBox::clicked,
                     [&events, name] { events << QString(name) + " click"; });
  }
  Click(Box("txtvbm"));
  EXPECT_EQ(events, QStringList({"txtvbm focus", "txtvbm click"}));
  events.clear();
  Click(Box("txtvbm"));
  EXPECT_EQ(events, QStringList{"txtvbm click"});
  events.clear();

  PressTab();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(FocusName(), "txtvbm");
  EXPECT_EQ(events, QStringList{"txtvbm focus"});
  events.clear();

  Box("txtvbm")->setText("1");
  Click(Box("txtvnp"));
  QWidget other;
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(FocusName(), "txtvbm");
  EXPECT_TRUE(events.isEmpty()) << events.join(", ").toStdString();
}

}  // namespace
}  // namespace rivantix::test
