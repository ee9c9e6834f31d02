// "Rohrmaß…": the pipe dialog driven with the keyboard and the mouse, in German and English
// regional settings; what it writes, and how long the window names the pipe.
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <map>

#include "tests/ui/support/locale_setting.h"
#include "tests/ui/support/menu_fixture.h"
#include "ui/pipe/pipe_dialog.h"

namespace rivantix::test {
namespace {

class PipeDialogTest : public MenuTest, public ::testing::WithParamInterface<Setting> {
 protected:
  void SetUp() override {
    Open(GetParam().locale);
    watchdog.AllowDialog("dlgRohrmass");
  }

  // A number text with the setting's separator: Num("1,5") is "1,5" or "1.5".
  static QString Num(QString text) { return text.replace(',', GetParam().separator); }

  // Every text field of the window by its name.
  std::map<QString, QString> Fields() const {
    std::map<QString, QString> texts;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
      if (box->objectName().startsWith("txt") && box->window() == window.get()) {
        texts[box->objectName()] = box->text();
      }
    }
    return texts;
  }

  // The dialog, shown and active, after Ctrl+D from wherever the focus is.
  PipeDialog* OpenWithCtrlD() {
    Press(Qt::Key_D, Qt::ControlModifier);
    return Shown();
  }
  PipeDialog* Shown() const {
    auto* dialog = window->findChild<PipeDialog*>("dlgRohrmass");
    EXPECT_NE(dialog, nullptr);
    if (dialog == nullptr) return nullptr;
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    EXPECT_TRUE(
        QTest::qWaitFor([dialog] { return dialog->isAncestorOf(QApplication::focusWidget()); }));
    EXPECT_TRUE(dialog->isModal());
    return dialog;
  }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  QString Shown(PipeDialog* dialog, const char* name) const {
    return dialog->findChild<QLabel*>(name)->text();
  }
  QString Current(PipeDialog* dialog, const char* name) const {
    return dialog->findChild<QComboBox*>(name)->currentText();
  }
};

// The known case 2" schedule 40: 60.3 - 2 x 3.91 = 52.48 mm, chosen with the access keys and the
// arrow keys, taken over with Return; no other field changes and no run starts.
TEST_P(PipeDialogTest, KeyboardChoosesAnAsmePipeAndReturnWritesOnlyItsBore) {
  Type("txtvbp", "5");
  Type("txtBetriebsdruck", "3");
  std::map<QString, QString> expected = Fields();
  PipeDialog* dialog = OpenWithCtrlD();
  ASSERT_NE(dialog, nullptr);
  // The first offer: EN 10220, DN 100 with its normal wall.
  EXPECT_EQ(Current(dialog, "cboNorm"), "EN 10220 / ISO 4200 (Stahlrohr)");
  EXPECT_EQ(Current(dialog, "cboNennweite"), Num("DN 100 – 114,3 mm"));
  EXPECT_EQ(Current(dialog, "cboWanddicke"), Num("3,6 mm – normale Wanddicke"));
  EXPECT_EQ(Shown(dialog, "lblInnendurchmesser"), Num("107,1 mm"));

  Key(Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(FocusName(), "cboNorm");
  Key(Qt::Key_Down, Qt::NoModifier, 2);
  EXPECT_EQ(Current(dialog, "cboNorm"), "ASME B36.10M (Stahl)");
  // The size nearest the one shown before: NPS 4, 114.3 mm; four up is NPS 2.
  EXPECT_EQ(Current(dialog, "cboNennweite"), Num("DN 100 (4\") – 114,3 mm"));
  Key(Qt::Key_W, Qt::AltModifier);
  EXPECT_EQ(FocusName(), "cboNennweite");
  Key(Qt::Key_Up, Qt::NoModifier, 4);
  EXPECT_EQ(Current(dialog, "cboNennweite"), Num("DN 50 (2\") – 60,3 mm"));
  EXPECT_EQ(Current(dialog, "cboWanddicke"), Num("3,91 mm – Sch 40 / STD"));
  EXPECT_EQ(Shown(dialog, "lblAussendurchmesser"), Num("60,3 mm"));
  EXPECT_EQ(Shown(dialog, "lblWanddicke"), Num("3,91 mm"));
  EXPECT_EQ(Shown(dialog, "lblInnendurchmesser"), Num("52,48 mm"));
  EXPECT_EQ(dialog->findChild<QLabel*>("lblInnendurchmesser")->accessibleName(),
            Num("Innendurchmesser 52,48 mm"));

  Key(Qt::Key_Return);
  EXPECT_FALSE(dialog->isVisible());
  expected["txtDurchmesser"] = Num("52,48");
  EXPECT_EQ(Fields(), expected);
  EXPECT_FALSE(Command("Protokoll drucken…")->isEnabled()) << "no run";
  EXPECT_TRUE(Find<QLabel>("lblReynolds")
                  ->text()
                  .startsWith(QString("Rohr: ASME B36.10M, %1 × %2 mm, DN 50 (2\"), Sch 40 / STD")
                                  .arg(Num("60,3"), Num("3,91"))));
}

// Own dimensions typed after mouse clicks into their boxes: a wall of half the outside diameter
// or more makes no pipe and cannot be taken over; "Übernehmen" clicked with the mouse.
TEST_P(PipeDialogTest, OwnDimensionsAreTakenOverByAClickOnlyWithABore) {
  const std::map<QString, QString> before = Fields();
  PipeDialog* dialog = OpenWithCtrlD();
  ASSERT_NE(dialog, nullptr);
  Key(Qt::Key_N, Qt::AltModifier);
  Key(Qt::Key_End);
  EXPECT_EQ(Current(dialog, "cboNorm"), "Eigene Maße");
  EXPECT_FALSE(dialog->findChild<QComboBox*>("cboNennweite")->isVisible());
  auto* outside = dialog->findChild<QLineEdit*>("txtAussendurchmesser");
  auto* wall = dialog->findChild<QLineEdit*>("txtWanddicke");
  auto* take = dialog->findChild<QPushButton*>("cmdUebernehmen");
  ASSERT_TRUE(outside->isVisible() && wall->isVisible());
  EXPECT_FALSE(take->isEnabled());

  Click(outside);
  QTest::keyClicks(outside, "60");
  Click(wall);
  QTest::keyClicks(wall, "30");
  EXPECT_EQ(Shown(dialog, "lblInnendurchmesser"), "–");
  EXPECT_FALSE(take->isEnabled());
  Click(take);  // a disabled button takes no click
  EXPECT_TRUE(dialog->isVisible());

  wall->clear();
  QTest::keyClicks(wall, Num("2,5"));
  EXPECT_EQ(Shown(dialog, "lblInnendurchmesser"), "55 mm");
  EXPECT_TRUE(take->isEnabled());
  Click(take);
  EXPECT_FALSE(dialog->isVisible());
  std::map<QString, QString> expected = before;
  expected["txtDurchmesser"] = "55";
  EXPECT_EQ(Fields(), expected);
}

// While the own dimensions make no pipe, a line under the fields says why, and the fields and the
// disabled button carry it as their description for a screen reader; the captions give their
// unit in brackets.
TEST_P(PipeDialogTest, OwnDimensionsThatMakeNoPipeSayWhyUnderTheFields) {
  PipeDialog* dialog = OpenWithCtrlD();
  ASSERT_NE(dialog, nullptr);
  Key(Qt::Key_N, Qt::AltModifier);
  Key(Qt::Key_End);
  auto* outside = dialog->findChild<QLineEdit*>("txtAussendurchmesser");
  auto* wall = dialog->findChild<QLineEdit*>("txtWanddicke");
  auto* take = dialog->findChild<QPushButton*>("cmdUebernehmen");
  auto* why = dialog->findChild<QLabel*>("lblEigeneMasseHinweis");
  ASSERT_TRUE(why != nullptr && why->isVisible());
  auto* form = dialog->findChild<QFormLayout*>();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(qobject_cast<QLabel*>(form->labelForField(outside))->text(), "Außendurch&messer [mm]:");
  EXPECT_EQ(qobject_cast<QLabel*>(form->labelForField(wall))->text(), "Wanddic&ke [mm]:");
  EXPECT_EQ(outside->accessibleName(), "Außendurchmesser [mm]");
  EXPECT_EQ(wall->accessibleName(), "Wanddicke [mm]");

  const struct {
    const char* outside;
    const char* wall;
    const char* why;
  } cases[]{
      {"", "", "Bitte den Außendurchmesser eingeben!"},
      {"60", "", "Bitte die Wanddicke eingeben!"},
      {"6o", "2", "Bitte den Außendurchmesser als Zahl eingeben!"},
      {"60", "2,5,", "Bitte die Wanddicke als Zahl eingeben!"},
      {"0", "2", "Bitte einen Außendurchmesser über 0 mm eingeben!"},
      {"-60", "2", "Bitte einen Außendurchmesser über 0 mm eingeben!"},
      {"60", "0", "Bitte eine Wanddicke über 0 mm eingeben!"},
      {"60", "30", "Die Wanddicke muss unter dem halben Außendurchmesser (30 mm) liegen!"},
      {"60,3", "45", "Die Wanddicke muss unter dem halben Außendurchmesser (30,15 mm) liegen!"},
      {"60,3", "3,91", ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.outside) + " / " + test.wall);
    outside->clear();
    wall->clear();
    QTest::keyClicks(outside, Num(test.outside));
    QTest::keyClicks(wall, Num(test.wall));
    const QString expected = Num(test.why);
    EXPECT_EQ(why->text(), expected);
    EXPECT_EQ(take->isEnabled(), expected.isEmpty());
    for (QWidget* described : {static_cast<QWidget*>(outside), static_cast<QWidget*>(wall),
                               static_cast<QWidget*>(take)}) {
      EXPECT_EQ(described->accessibleDescription(), expected)
          << described->objectName().toStdString();
    }
  }
  EXPECT_EQ(Shown(dialog, "lblInnendurchmesser"), Num("52,48 mm"));
  // A standard's pipe has no own dimensions to explain.
  Key(Qt::Key_N, Qt::AltModifier);
  Key(Qt::Key_Home);
  EXPECT_FALSE(why->isVisible());
  EXPECT_TRUE(take->isEnabled());
  EXPECT_EQ(take->accessibleDescription(), "");
}

// Escape, or "Abbrechen", leaves the field as it was.
TEST_P(PipeDialogTest, CancelWritesNothing) {
  Type("txtDurchmesser", "80");
  const std::map<QString, QString> before = Fields();
  PipeDialog* dialog = OpenWithCtrlD();
  ASSERT_NE(dialog, nullptr);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(Fields(), before);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  ASSERT_NE(OpenWithCtrlD(), nullptr);
  Click(dialog->findChild<QPushButton*>("cmdAbbrechen"));
  EXPECT_EQ(Fields(), before);
}

INSTANTIATE_TEST_SUITE_P(Locales, PipeDialogTest, kBothSettings, SettingName);

class RememberedPipeTest : public MenuTest {
 protected:
  static QStringList CopiedLines() {
    QApplication::clipboard()->clear();
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    return QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
  }
};

// The context menu of the diameter field offers the dialog too.
TEST_F(RememberedPipeTest, TheDiameterFieldsContextMenuOffersTheDialog) {
  QStringList offered;
  QTimer::singleShot(50, [&offered] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      for (QAction* action : popup->actions()) {
        if (!action->isSeparator()) offered << action->text().remove('&').section('\t', 0, 0);
      }
      popup->close();
    }
  });
  QLineEdit* diameter = Box("txtDurchmesser");
  QContextMenuEvent click(QContextMenuEvent::Mouse, diameter->rect().center(),
                          diameter->mapToGlobal(diameter->rect().center()));
  QApplication::sendEvent(diameter, &click);
  ASSERT_FALSE(offered.isEmpty());
  EXPECT_EQ(offered.back(), "Rohrmaß…");
  EXPECT_TRUE(offered.contains("Alles auswählen") || offered.contains("Select All"))
      << "the line edit's own entries stay: " << offered.join(", ").toStdString();
}

// The copy names the pipe while the field holds its bore; an edit by hand forgets it, even one
// that leaves the same number.
TEST_F(RememberedPipeTest, TheCopyNamesThePipeUntilTheDiameterIsTypedByHand) {
  ASSERT_NO_FATAL_FAILURE(TakeTheFirstPipeOffer());
  QStringList lines = CopiedLines();
  const qsizetype diameter = lines.indexOf("Rohrinnendurchmesser Di\t107,1\tmm");
  ASSERT_GE(diameter, 0);
  EXPECT_EQ(lines.value(diameter + 1), "Rohr\tEN 10220, 114,3 × 3,6 mm, DN 100\t");

  Type("txtDurchmesser", "0");
  QTest::keyClick(Box("txtDurchmesser"), Qt::Key_Backspace);
  ASSERT_EQ(Text("txtDurchmesser"), "107,1");
  lines = CopiedLines();
  EXPECT_FALSE(lines.join('\n').contains("Rohr\t")) << lines.join('\n').toStdString();
}

// "Löschen" empties the diameter, and with it the pipe is gone.
TEST_F(RememberedPipeTest, ClearingTheDiameterForgetsThePipe) {
  ASSERT_NO_FATAL_FAILURE(TakeTheFirstPipeOffer());
  Click(Find("cmdPurgeAll"));
  Type("txtDurchmesser", "107,1");
  EXPECT_FALSE(CopiedLines().join('\n').contains("Rohr\t"));
}

}  // namespace
}  // namespace rivantix::test
