// The menu "Normzustand": its entries in German and English regional settings, the texts they
// write, the check mark that follows the fields, "Löschen" and a run after a preset.
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include "tests/ui/support/locale_setting.h"
#include "tests/ui/support/menu_fixture.h"

namespace rivantix::test {
namespace {

class ReferenceStateTest : public MenuTest, public ::testing::WithParamInterface<Setting> {
 protected:
  void SetUp() override { Open(GetParam().locale); }

  static QString Num(QString text) { return text.replace(',', GetParam().separator); }

  QList<QAction*> Entries() const {
    return window->Menus()->findChild<QMenu*>("mnuNormzustand")->actions();
  }
  // The texts of the checked entries, without their access keys.
  QStringList Checked() const {
    QStringList checked;
    for (QAction* entry : Entries()) {
      if (entry->isChecked()) checked << entry->text().remove('&');
    }
    return checked;
  }
  std::map<QString, QString> Fields() const {
    std::map<QString, QString> texts;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
      if (box->objectName().startsWith("txt")) texts[box->objectName()] = box->text();
    }
    return texts;
  }
};

TEST_P(ReferenceStateTest, EachEntryWritesItsTextsAndIsCheckedAlone) {
  struct Preset {
    const char* entry;
    const char* pressure;
    const char* temperature;
  };
  const std::vector<Preset> presets{
      {"DIN 1343 (0 °C; 1,01325 bar)", "1,01325", "0"},
      {"ISO 13443 (15 °C; 1,01325 bar)", "1,01325", "15"},
      {"20 °C; 1,01325 bar", "1,01325", "20"},
      {"ISO 1217 (20 °C; 1 bar)", "1", "20"},
      {"US 60 °F; 14,696 psia", "1,01325", "15,5556"},
      {"1,013 bar; 0 °C", "1,013", "0"},
  };
  ASSERT_EQ(Entries().size(), static_cast<qsizetype>(presets.size()));
  // The start values are the last entry's.
  EXPECT_EQ(Checked(), QStringList{Num("1,013 bar; 0 °C")});

  Type("txtvbp", "5");
  Type("txtDurchmesser", "100");
  for (std::size_t i = 0; i < presets.size(); ++i) {
    SCOPED_TRACE(presets[i].entry);
    QAction* entry = Entries()[static_cast<qsizetype>(i)];
    EXPECT_EQ(entry->text().remove('&'), Num(presets[i].entry));
    std::map<QString, QString> expected = Fields();
    expected["txtNormdruck"] = Num(presets[i].pressure);
    expected["txtNormtemperatur"] = Num(presets[i].temperature);
    entry->trigger();
    EXPECT_EQ(Fields(), expected);
    EXPECT_EQ(Checked(), QStringList{Num(presets[i].entry)});
    // Triggered again, it stays checked: the mark shows what the fields hold.
    entry->trigger();
    EXPECT_EQ(Checked(), QStringList{Num(presets[i].entry)});
  }
  EXPECT_FALSE(Command("Protokoll drucken…")->isEnabled()) << "no run";
}

TEST_P(ReferenceStateTest, TheCheckMarkFollowsWhatIsTyped) {
  Entries()[1]->trigger();  // ISO 13443
  Type("txtNormtemperatur", "0");
  EXPECT_EQ(Text("txtNormtemperatur"), "150");
  EXPECT_TRUE(Checked().isEmpty());
  QTest::keyClick(Box("txtNormtemperatur"), Qt::Key_Backspace);
  EXPECT_EQ(Checked(), QStringList{Num("ISO 13443 (15 °C; 1,01325 bar)")});
  // Typed by hand, the texts of a preset check it as well.
  Box("txtNormdruck")->clear();
  Box("txtNormtemperatur")->clear();
  EXPECT_TRUE(Checked().isEmpty());
  Type("txtNormdruck", "1");
  Type("txtNormtemperatur", "20");
  EXPECT_EQ(Checked(), QStringList{"ISO 1217 (20 °C; 1 bar)"});
}

// "Löschen" keeps a preset whole, and the check mark with it; the rest is emptied as before.
TEST_P(ReferenceStateTest, ClearKeepsThePreset) {
  Entries()[4]->trigger();  // US 60 °F
  for (const char* field :
       {"txtvbp", "txtDurchmesser", "txtBetriebsdruck", "txtBetriebstemperatur"}) {
    Type(field, "1");
  }
  Click(Find("cmdPurgeAll"));
  for (const char* field :
       {"txtvbp", "txtDurchmesser", "txtBetriebsdruck", "txtBetriebstemperatur"}) {
    EXPECT_EQ(Text(field), "") << field;
  }
  EXPECT_EQ(Text("txtNormdruck"), Num("1,01325"));
  EXPECT_EQ(Text("txtNormtemperatur"), Num("15,5556"));
  EXPECT_EQ(Checked(), QStringList{Num("US 60 °F; 14,696 psia")});
}

// 100 m3/h at 3 bar abs. and 20 °C is 275.88 m3/h at DIN 1343 (five digits), and the copy names
// the state.
TEST_P(ReferenceStateTest, ARunAfterAPresetConvertsToItAndTheCopyNamesIt) {
  Entries()[0]->trigger();
  Type("txtVb", "100");
  Type("txtDurchmesser", "100");
  Type("txtBetriebsdruck", "3");
  Type("txtBetriebstemperatur", "20");
  Find<QScrollBar>("hscrollStellen")->setValue(5);
  Click(Find("cmdBerechnen"));
  EXPECT_EQ(Text("txtVn"), Num("275,88"));
  Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(QApplication::clipboard()->text().contains("Normzustand\tDIN 1343, 0 °C, " +
                                                         Num("1,01325") + " bar\t\n"))
      << QApplication::clipboard()->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, ReferenceStateTest, kBothSettings, SettingName);

}  // namespace
}  // namespace rivantix::test
