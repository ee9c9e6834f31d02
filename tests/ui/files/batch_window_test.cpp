// The batch computes each point as the window does: for a table of points, the batch's results and
// messages equal, text for text, what the window shows after the same inputs made by mouse and
// keyboard, in both locales.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "app/batch/batch.h"
#include "core/number/number_text.h"
#include "core/point/measuring_point.h"
#include "tests/ui/support/menu_fixture.h"
#include "ui/files/point_file_commands.h"

namespace rivantix::test {
namespace {

using Inputs = std::vector<std::pair<std::string, std::string>>;  // column, German text

// Points with each leading quantity (the mass flow too), both sensor kinds, entry mode, both units,
// other digits, a gas, a gas state, a warning and refusals.
const std::vector<Inputs> kPoints{
    {{"punktuelle Betriebsgeschwindigkeit", "5"},
     {"Rohrinnendurchmesser", "100"},
     {"Betriebsdruck", "3"},
     {"Betriebstemperatur", "20"}},
    {{"Sensor", "HD10"},
     {"Stellen", "4"},
     {"punktuelle Normgeschwindigkeit", "12,5"},
     {"Rohrinnendurchmesser", "80"},
     {"Betriebsdruck", "2"},
     {"Betriebstemperatur", "40"}},
    {{"Einheit Betriebsvolumenstrom", "l/min"},
     {"Einheit Normvolumenstrom", "Nl/min"},
     {"Profilfaktor aus", "Eingabe"},
     {"Gas", "Methan"},
     {"mittlere Betriebsgeschwindigkeit", "3,3"},
     {"Rohrinnendurchmesser", "150"},
     {"Profilfaktor", "0,82"},
     {"Betriebsdruck", "1,2"},
     {"Betriebstemperatur", "15"},
     {"Normtemperatur", "20"}},
    {{"Sensor", "PW16"},
     {"Einheit Normvolumenstrom", "Nl/min"},
     {"Stellen", "12"},
     {"Normvolumenstrom", "2500"},
     {"Rohrinnendurchmesser", "50"},
     {"Betriebsdruck", "4"},
     {"Betriebstemperatur", "60"},
     {"Normdruck", "1,01325"}},
    {{"Gas", "Methan"},
     {"Betriebsdruck als", "Überdruck"},
     {"Luftdruck aus", "Höhe"},
     {"Höhe [m]", "500"},
     {"relative Feuchte [%]", "60"},
     {"Realgasfaktor", "ja"},
     {"Betriebsvolumenstrom", "400"},
     {"Rohrinnendurchmesser", "100"},
     {"Betriebsdruck", "3,5"},
     {"Betriebstemperatur", "20"}},
    // Too warm for PW25: results and a warning.
    {{"punktuelle Betriebsgeschwindigkeit", "2"},
     {"Rohrinnendurchmesser", "200"},
     {"Betriebsdruck", "1"},
     {"Betriebstemperatur", "600"}},
    // The mass flow leads, as the ideal gas, and named as "Ausgangswert" beside a volume flow with
    // every correction of the gas state in force.
    {{"Massenstrom", "500"},
     {"Rohrinnendurchmesser", "100"},
     {"Betriebsdruck", "3"},
     {"Betriebstemperatur", "20"}},
    {{"Gas", "Methan"},
     {"Betriebsdruck als", "Überdruck"},
     {"Luftdruck aus", "Höhe"},
     {"Höhe [m]", "500"},
     {"relative Feuchte [%]", "60"},
     {"Realgasfaktor", "ja"},
     {"Betriebsvolumenstrom", "400"},
     {"Massenstrom", "250,5"},
     {"Ausgangswert", "Massenstrom"},
     {"Rohrinnendurchmesser", "100"},
     {"Betriebsdruck", "3,5"},
     {"Betriebstemperatur", "20"}},
    // Refused: a mass flow without the operating pressure, a zero diameter, a pressure that is no
    // number.
    {{"Massenstrom", "100"}, {"Rohrinnendurchmesser", "100"}, {"Betriebstemperatur", "20"}},
    {{"punktuelle Betriebsgeschwindigkeit", "5"}, {"Rohrinnendurchmesser", "0"}},
    {{"mittlere Betriebsgeschwindigkeit", "5"},
     {"Rohrinnendurchmesser", "100"},
     {"Betriebsdruck", "abc"},
     {"Betriebstemperatur", "20"}},
    // A pipe by its standard, size and wall, as "Rohrmaß…" gives it: a schedule, a wall in mm.
    {{"Rohrnorm", "ASME B36.10M"},
     {"Nennweite", "DN 80"},
     {"Wanddicke", "Sch 80"},
     {"punktuelle Betriebsgeschwindigkeit", "5"},
     {"Betriebsdruck", "3"},
     {"Betriebstemperatur", "20"}},
    {{"Rohrnorm", "EN 10220"},
     {"Nennweite", "DN 150"},
     {"Wanddicke", "5,6"},
     {"Normvolumenstrom", "800"},
     {"Betriebsdruck", "6"},
     {"Betriebstemperatur", "40"}},
};

struct Locale {
  const char* name;
  QLocale locale;
  BatchOptions options;
};

class BatchWindowTest : public MenuTest, public ::testing::WithParamInterface<Locale> {
 protected:
  void SetUp() override { Open(GetParam().locale); }

  static std::string N(std::string german) {
    if (GetParam().options.decimalSeparator == '.')
      std::replace(german.begin(), german.end(), ',', '.');
    return german;
  }

  // The table of the points as a spreadsheet in this locale writes it.
  static std::string Table() {
    std::vector<std::string> columns;
    for (const Inputs& point : kPoints) {
      for (const auto& [column, text] : point) {
        if (std::find(columns.begin(), columns.end(), column) == columns.end())
          columns.push_back(column);
      }
    }
    const char delimiter = GetParam().options.delimiter;
    std::string table;
    for (std::size_t i = 0; i < columns.size(); ++i)
      table += (i ? std::string(1, delimiter) : "") + columns[i];
    table += "\n";
    for (const Inputs& point : kPoints) {
      for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) table += delimiter;
        for (const auto& [column, text] : point) {
          if (column == columns[i]) table += N(text);
        }
      }
      table += "\n";
    }
    return table;
  }

  void Set(const QString& box, const std::string& text) {
    Box(box)->selectAll();
    Type(box, QString::fromStdString(N(text)));
  }

  // "Rohrmaß…" with the standard, the size by its DN and the wall by its series or in mm,
  // taken over.
  void TakePipe(const std::string& standard, const std::string& size, const std::string& wall) {
    watchdog.AllowDialog("dlgRohrmass");
    Command("Rohrmaß…")->trigger();
    QWidget* dialog = Find("dlgRohrmass");
    ASSERT_NE(dialog, nullptr);
    const auto choose = [dialog](const char* list, const std::string& text, Qt::MatchFlag how) {
      auto* box = dialog->findChild<QComboBox*>(list);
      const int index = box->findText(QString::fromStdString(text), how);
      ASSERT_GE(index, 0) << text;
      box->setCurrentIndex(index);
    };
    choose("cboNorm", standard, Qt::MatchStartsWith);
    choose("cboNennweite", size + " ", Qt::MatchStartsWith);
    if (NumberOrNone(N(wall), GetParam().options.decimalSeparator)) {
      choose("cboWanddicke", N(wall) + " mm", Qt::MatchStartsWith);
    } else {
      choose("cboWanddicke", wall, Qt::MatchContains);
    }
    Click(dialog->findChild<QPushButton*>("cmdUebernehmen"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // The inputs as a user makes them: the options, the gas and its state, the digits, the pipe,
  // then the fields, a flow field entered by a click.
  void Enter(const Inputs& point) {
    std::map<std::string, std::string> in(point.begin(), point.end());
    if (in.count("Einheit Betriebsvolumenstrom")) Click(Option("optEinheitlmin1"));
    if (in.count("Einheit Normvolumenstrom")) Click(Option("optEinheitlmin2"));
    if (in.count("Sensor")) Click(Option(QString::fromStdString("opt" + in["Sensor"])));
    if (in.count("Profilfaktor aus")) Click(Option("optPfEingabe"));
    if (in.count("Gas")) Command(QString::fromStdString(in["Gas"]))->trigger();
    if (in.count("Betriebsdruck als")) {
      // By the menu's command: the shortcut reaches the window only while it is active, which a
      // dialog that was open before may have left otherwise.
      Command("Gaszustand…")->trigger();
      Click(Option("optUeberdruck"));
      Click(Option("optHoehe"));
      Set("txtHoehe", in["Höhe [m]"]);
      Set("txtFeuchte", in["relative Feuchte [%]"]);
      Click(Find<QCheckBox>("chkRealgas"));
      Click(Find("dlgGaszustand")->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    }
    if (in.count("Stellen")) Find<QScrollBar>("hscrollStellen")->setValue(std::stoi(in["Stellen"]));
    if (in.count("Rohrnorm")) TakePipe(in["Rohrnorm"], in["Nennweite"], in["Wanddicke"]);
    for (const auto& [column, text] : point) {
      const std::optional<Field> field = PointFieldNamed(column);
      if (!field) continue;
      if (IsFlowField(*field)) Click(Box(FieldName(*field)));
      Set(FieldName(*field), text);
    }
  }
};

TEST_P(BatchWindowTest, TheBatchGivesWhatTheWindowShows) {
  BatchOptions options = GetParam().options;
  options.format = BatchFormat::Json;
  const BatchOutcome outcome = RunBatch(Table(), options);
  ASSERT_EQ(outcome.status, kBatchWithMessages) << outcome.error.english;
  std::istringstream lines(outcome.output);
  std::vector<nlohmann::json> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(rows.size(), kPoints.size());

  const char separator = options.decimalSeparator;
  for (std::size_t i = 0; i < kPoints.size(); ++i) {
    SCOPED_TRACE("point " + std::to_string(i + 1));
    const nlohmann::json& row = rows[i];
    window->Files()->New();
    Enter(kPoints[i]);
    const std::size_t seen = watchdog.SeenTexts().size();
    for (std::size_t m = 0; m < row["Meldungen"].size(); ++m) watchdog.Expect(QMessageBox::Ok);
    Click(Find("cmdBerechnen"));
    QStringList messages;
    for (const auto& message : row["Meldungen"])
      messages << QString::fromStdString(message.get<std::string>());
    EXPECT_EQ(watchdog.SeenTexts().mid(static_cast<qsizetype>(seen)), messages);

    if (row["Ergebnisse"].is_null()) {
      EXPECT_TRUE(Find<QLabel>("lblReynolds")->text().startsWith("Reynolds-Zahl: keine"));
      continue;
    }
    const nlohmann::json& results = row["Ergebnisse"];
    for (Field field : kFlowFields) {
      EXPECT_EQ(Text(FieldName(field)).toStdString(), results[PointFieldName(field)])
          << FieldName(field);
    }
    EXPECT_EQ(Text("txtProfilfaktor").toStdString(), results["Profilfaktor"]);
    const QString reynolds = Find<QLabel>("lblReynolds")->text();
    const std::string number = results["Reynolds-Zahl"];
    if (!number.empty()) {
      EXPECT_TRUE(
          reynolds.startsWith(QString::fromStdString("Re = " + GroupThousands(number, separator))))
          << reynolds.toStdString() << " / " << number;
    }
    EXPECT_TRUE(
        reynolds.contains(QString::fromStdString(results["Strömungsform"].get<std::string>())))
        << reynolds.toStdString();
    if (results.contains("Massenstrom [kg/h]")) {
      const QString mass = Find<QLabel>("lblMassenstrom")->text();
      EXPECT_TRUE(mass.contains(QString::fromStdString(
          GroupThousands(results["Massenstrom [kg/h]"].get<std::string>(), separator))))
          << mass.toStdString();
      // The field shows the mass flow the run led with or worked out, as the batch gives it.
      EXPECT_EQ(Text("txtMassenstrom").toStdString(), results["Massenstrom [kg/h]"]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, BatchWindowTest,
    ::testing::Values(Locale{"German", QLocale(QLocale::German), {';', ',', BatchFormat::Csv}},
                      Locale{"English",
                             QLocale(QLocale::English, QLocale::UnitedStates),
                             {',', '.', BatchFormat::Csv}}),
    [](const auto& locale) { return std::string(locale.param.name); });

}  // namespace
}  // namespace rivantix::test
