// Everyday use with mouse and keyboard: double-click selections, the Enter key, a visible focus on
// every control of the Tab order, and the window's least size.
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>

#include "core/form/messages.h"
#include "tests/ui/support/window_fixture.h"

namespace rivantix::test {
namespace {

class EverydayTest : public WindowTest {
 protected:
  // A point velocity and a diameter that "Rechnen" turns into a mean velocity of 4,245.
  void TypeACalculation() {
    Type("txtvbp", "5");
    Type("txtDurchmesser", "100");
  }
  bool Calculated() const { return Text("txtvbm") == "4,245"; }

  // The number of pixels in which two pictures of the same control differ.
  static int DifferingPixels(const QImage& first, const QImage& second) {
    EXPECT_EQ(first.size(), second.size());
    int differing = 0;
    for (int y = 0; y < first.height(); ++y) {
      for (int x = 0; x < first.width(); ++x) {
        if (first.pixel(x, y) != second.pixel(x, y)) ++differing;
      }
    }
    return differing;
  }
};

TEST_F(EverydayTest, DoubleClickSelectsTheWholeText) {
  struct Case {
    const char* box;
    const char* text;
  };
  for (const Case& test :
       {Case{"txtvbm", "331,20219"}, Case{"txtNormdruck", "1,013"},
        Case{"txtBetriebstemperatur", "-1,5e-7"}, Case{"Text1", "www.vestrano.example"}}) {
    QLineEdit* box = Box(test.box);
    box->setText(test.text);
    // Into the last digits, or into the address's last word.
    const QPoint place(box->fontMetrics().horizontalAdvance(test.text) - 2, box->height() / 2);
    box->setCursorPosition(0);
    QTest::mouseDClick(box, Qt::LeftButton, {}, place);
    EXPECT_EQ(box->selectedText(), test.text) << test.box;
    EXPECT_EQ(box->text(), test.text) << test.box;
  }
}

TEST_F(EverydayTest, EnterCalculatesWhereverTheFocusIs) {
  for (const char* focus : {"txtvbp", "txtvbm", "txtNormtemperatur", "Text1", "cmdBerechnen",
                            "hscrollStellen", "optEinheitm3h1", "optPfBerechnen", "optPW25"}) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      for (const char* box : {"txtvbp", "txtvbm", "txtVb", "txtDurchmesser", "txtProfilfaktor"}) {
        Box(box)->clear();
      }
      TypeACalculation();
      Find(focus)->setFocus(Qt::TabFocusReason);
      ASSERT_EQ(FocusName(), focus);

      const Qt::KeyboardModifiers keypad =
          key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
      QTest::keyClick(QApplication::focusWidget(), key, keypad);
      EXPECT_TRUE(Calculated()) << focus << " " << key;
      EXPECT_EQ(FocusName(), focus) << key;
    }
  }
  EXPECT_TRUE(watchdog.Seen().empty());
}

TEST_F(EverydayTest, EnterOnClearOrExitPressesThatCommand) {
  TypeACalculation();
  Find("cmdPurgeAll")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Find("cmdPurgeAll"), Qt::Key_Return);
  EXPECT_EQ(Text("txtvbp"), "");
  EXPECT_EQ(Text("txtvbm"), "");

  TypeACalculation();
  Find("cmdExit")->setFocus(Qt::TabFocusReason);
  watchdog.Expect(QMessageBox::No);
  QTest::keyClick(Find("cmdExit"), Qt::Key_Enter, Qt::KeypadModifier);
  ASSERT_EQ(watchdog.SeenTexts(), QStringList{messages::kExitQuestion});
  EXPECT_FALSE(Calculated());
  EXPECT_EQ(window->focusWidget()->objectName(), "cmdExit");
}

// Return in a notice closes it and starts no second calculation.
TEST_F(EverydayTest, ReturnInANoticeOnlyClosesIt) {
  Type("txtvbp", "5");
  Type("txtDurchmesser", "30");  // too small a pipe for PW25
  Box("txtDurchmesser")->setFocus(Qt::TabFocusReason);
  watchdog.ExpectReturnKey();
  QTest::keyClick(Box("txtDurchmesser"), Qt::Key_Return);
  EXPECT_EQ(watchdog.SeenTexts(), QStringList{messages::kSensorTooLarge});
  EXPECT_EQ(window->focusWidget()->objectName(), "txtDurchmesser");
}

// Each control in the Tab order looks different with the focus, in more pixels than a text
// cursor covers, also at a scale factor of 2.
TEST_F(EverydayTest, EveryControlInTheTabOrderShowsItsFocus) {
  const auto expectFocusShown = [] {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    const QImage focused = focus->grab().toImage();
    focus->clearFocus();
    const QImage unfocused = focus->grab().toImage();
    focus->setFocus(Qt::TabFocusReason);
    EXPECT_GE(DifferingPixels(focused, unfocused), focused.width() + focused.height())
        << focus->objectName().toStdString();
  };
  QStringList shown;
  do {
    expectFocusShown();
    shown << FocusName();
    PressTab();
  } while (FocusName() != "txtvbp" && shown.size() < 30);
  // Tabbing into the profile factor hid the sensors; back in calculation mode they follow.
  Click(Option("optPfBerechnen"));
  PressTab();
  expectFocusShown();
  shown << FocusName();
  // The order itself is CommandsTest.TabKeyFollowsTheFocusOrder's; here every stop counts.
  EXPECT_LT(shown.size(), 30) << "the Tab key did not come round to the first field";
  EXPECT_EQ(shown.size(), 20) << shown.join(", ").toStdString();
  EXPECT_EQ(shown.back(), "optPW25");
}

TEST_F(EverydayTest, RestoredWindowCannotBeMadeSmallerThanItsClientArea) {
  window->showNormal();
  // The form and the mass flow's row with the menu bar above and the status line below.
  const QSize client(707,
                     575 + window->Menus()->sizeHint().height() + Find("statusLine")->height());
  EXPECT_EQ(window->minimumSize(), client);
  EXPECT_EQ(window->windowHandle()->minimumSize(), client);  // what the desktop is told
  window->resize(300, 200);
  EXPECT_EQ(window->size(), client);
  window->resize(800, 700);
  EXPECT_EQ(window->size(), QSize(800, 700));
}

}  // namespace
}  // namespace rivantix::test
