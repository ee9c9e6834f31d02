// "Sensorwahl…": the table of the sensors in the window, following the calculator's inputs, and
// a row chosen selects its sensor in the calculator.
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QWindow>

#include "tests/ui/support/menu_fixture.h"
#include "ui/sensor_choice/sensor_choice_window.h"

namespace rivantix::test {
namespace {

class SensorChoiceWindowTest : public MenuTest {
 protected:
  // Opens the window with Ctrl+E, worked out for the inputs of TypicalRun.
  QTableWidget* OpenChoice() {
    TypicalRun();
    Press(Qt::Key_E, Qt::ControlModifier);
    choice = window->findChild<SensorChoiceWindow*>("wndSensorwahl");
    if (choice == nullptr) return nullptr;
    EXPECT_TRUE(QTest::qWaitForWindowActive(choice));
    return choice->Table();
  }
  QString Cell(int row, const QString& head) const {
    QTableWidget* table = choice->Table();
    for (int column = 0; column < table->columnCount(); ++column) {
      if (table->horizontalHeaderItem(column)->text().replace('\n', ' ') == head) {
        return table->item(row, column)->text();
      }
    }
    ADD_FAILURE() << "No column " << head.toStdString();
    return {};
  }
  // Waits for the recompute that follows a change of the calculator's inputs.
  static void Settle() { QTest::qWait(20); }

  SensorChoiceWindow* choice = nullptr;
};

TEST_F(SensorChoiceWindowTest, ShowsTheSevenSensorsForThePipeAndTheWindowsCase) {
  QTableWidget* table = OpenChoice();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(choice->windowType(), Qt::Tool);
  EXPECT_EQ(choice->windowHandle()->transientParent(), window->windowHandle());
  EXPECT_EQ(Command("Sensorwahl…")->shortcut(), QKeySequence("Ctrl+E"));
  ASSERT_EQ(table->rowCount(), 7);
  QStringList heads;
  for (int column = 0; column < table->columnCount(); ++column) {
    heads << table->horizontalHeaderItem(column)->text().replace('\n', ' ');
  }
  EXPECT_EQ(heads, (QStringList{"Sensor", "Profilfaktor", "kleinster Innendurchmesser [mm]",
                                "Rohr groß genug", "tiefste Temperatur [°C]",
                                "höchste Temperatur [°C]", "höchster Druck [bar abs.]",
                                "Punktgeschwindigkeit", "Fall Fenster", "Urteil"}));
  // PW25 in 100 mm, as the window shows it; HD20 measures the standard point velocity.
  EXPECT_EQ(Cell(2, "Sensor"), "PW25");
  EXPECT_EQ(Cell(2, "Profilfaktor"), Text("txtProfilfaktor"));
  EXPECT_EQ(Cell(2, "Fall Fenster"), Text("txtvbp"));
  EXPECT_EQ(Cell(2, "Urteil"), "geeignet");
  EXPECT_EQ(Cell(6, "Punktgeschwindigkeit"), "Norm [Nm/s]");
  EXPECT_EQ(Cell(5, "Profilfaktor"), "0,84");

  // The table follows the calculator: a pipe of 60 mm is too small for the PW30 and a
  // temperature of 150 °C too hot for the HD10.
  Box("txtDurchmesser")->selectAll();
  Type("txtDurchmesser", "60");
  Box("txtBetriebstemperatur")->selectAll();
  Type("txtBetriebstemperatur", "150");
  Settle();
  EXPECT_EQ(Cell(3, "Rohr groß genug"), "nein");
  EXPECT_EQ(Cell(3, "Profilfaktor"), "–");
  EXPECT_EQ(Cell(3, "Urteil"), "Rohr zu klein: kleinster Innendurchmesser 80 mm");
  EXPECT_EQ(Cell(5, "Urteil"), "Fall Fenster: 150 °C über 140 °C");
  EXPECT_EQ(table->item(3, 8)->text(), "–");
  EXPECT_FALSE(table->item(3, 8)->toolTip().isEmpty());
}

TEST_F(SensorChoiceWindowTest, ChoosingARowSelectsItsSensorAsAClickOnItsOption) {
  QTableWidget* table = OpenChoice();
  ASSERT_NE(table, nullptr);
  // Enter on the HD20's row: the standard point velocity takes the input, as after a click.
  table->setCurrentCell(6, 0);
  QTest::keyClick(table, Qt::Key_Return);
  EXPECT_TRUE(Option("optHD20")->isChecked());
  EXPECT_TRUE(Box("txtvnp")->isEnabled());
  EXPECT_FALSE(Box("txtvbp")->isEnabled());

  // A double click on the WX's row.
  const QRect wx = table->visualRect(table->model()->index(4, 0));
  // A double click: a click, then the second press as the window system reports it.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, wx.center());
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, wx.center());
  EXPECT_TRUE(Option("optWX")->isChecked());

  // "Übernehmen" with the profile factor typed: calculation mode again, with the PW18.
  Click(Option("optPfEingabe"));
  ASSERT_FALSE(Option("optPW18")->isVisible());
  table->setCurrentCell(1, 3);
  Click(choice->findChild<QPushButton*>("cmdUebernehmen"));
  EXPECT_TRUE(Option("optPfBerechnen")->isChecked());
  EXPECT_TRUE(Option("optPW18")->isChecked());
  EXPECT_TRUE(Option("optPW18")->isVisible());
}

}  // namespace
}  // namespace rivantix::test
