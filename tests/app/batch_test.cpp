// The batch mode's table: one point per row, the results and messages added, refused rows kept
// with their messages, both spreadsheet conventions, JSON, and the tables it cannot read.
#include "app/batch.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/messages.h"

namespace rivantix {
namespace {

constexpr BatchOptions kGerman{';', ',', BatchFormat::Csv};
constexpr BatchOptions kEnglish{',', '.', BatchFormat::Csv};

// The lines of a table as written (CRLF between records).
std::vector<std::string> Lines(const std::string& table) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = table.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(table.substr(start, end - start));
  }
  EXPECT_EQ(start, table.size()) << "the table does not end with CRLF";
  return lines;
}

// Four points: the typical one with PW25, one too warm for the sensor (results and a warning), a
// zero diameter (refused by the run) and a sensor that does not exist (refused before the run).
const std::string kGermanTable =
    "Messstelle;punktuelle Betriebsgeschwindigkeit;Rohrinnendurchmesser;Betriebsdruck;"
    "Betriebstemperatur;Sensor\n"
    "FT-101;5;100;3;20;PW25\n"
    "\"FT-102; \"\"heiß\"\"\";2,5;80;1,5;600;\n"
    "FT-103;5;0;3;20;\n"
    "FT-104;5;100;3;20;PW99\n";

TEST(Batch, AddsResultsAndMessagesToEveryRowAndGoesOnAfterARefusedOne) {
  const BatchOutcome outcome = RunBatch(kGermanTable, kGerman);
  EXPECT_EQ(outcome.status, kBatchWithMessages);
  const std::vector<std::string> lines = Lines(outcome.output);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0],
            "Messstelle;punktuelle Betriebsgeschwindigkeit;Rohrinnendurchmesser;Betriebsdruck;"
            "Betriebstemperatur;Sensor;Ergebnis punktuelle Betriebsgeschwindigkeit;"
            "Ergebnis mittlere Betriebsgeschwindigkeit;Ergebnis Betriebsvolumenstrom;"
            "Ergebnis punktuelle Normgeschwindigkeit;Ergebnis mittlere Normgeschwindigkeit;"
            "Ergebnis Normvolumenstrom;Ergebnis Profilfaktor;Reynolds-Zahl;Strömungsform;"
            "Dichte im Betriebszustand [kg/m³];Dichte im Normzustand [kg/m³];Massenstrom [kg/h];"
            "Meldungen");
  // The typical point: every quantity on both sides, Re as the status line shows it, the
  // densities of air (p M / (R T), M = 28.964 g/mol) and the mass flow with every correction off.
  EXPECT_EQ(lines[1],
            "FT-101;5;100;3;20;PW25;5;4,245;120,02455;13,797269;11,713881;331,20218;"
            "0,849;83400;turbulent;3,5649686;1,291911;427,88375;");
  // A warning leaves the results; the quoted cell comes back quoted.
  EXPECT_TRUE(lines[2].starts_with("\"FT-102; \"\"heiß\"\"\";2,5;80;1,5;600;;2,5;")) << lines[2];
  EXPECT_TRUE(lines[2].ends_with(std::string(";Übergangsbereich;0,59844846;1,291911;21,848049;") +
                                 messages::kM3Temperature))
      << lines[2];
  // Refused: the inputs, no results, the message.
  EXPECT_EQ(lines[3], std::string("FT-103;5;0;3;20;;;;;;;;;;;;;;") + messages::kOnlyPositive);
  EXPECT_EQ(lines[4],
            "FT-104;5;100;3;20;PW99;;;;;;;;;;;;;„Sensor“: „PW99“ gibt es nicht (möglich: "
            "PW16, PW18, PW25, PW30, WX, HD10, HD20).");
}

// A row whose results leave the range of numbers gets the run's message, no results and no text
// in a results column, and the batch ends with status 1.
TEST(Batch, ResultsBeyondTheRangeOfNumbersAreAMessageOfTheRow) {
  const BatchOutcome outcome = RunBatch(
      "Messstelle;punktuelle Betriebsgeschwindigkeit;Rohrinnendurchmesser;Betriebsdruck;"
      "Betriebstemperatur;Sensor\n"
      "FT-114;5;1e200;3;20;PW25\n"
      "FT-111;1e308;100;3;20;PW25\n",
      kGerman);
  EXPECT_EQ(outcome.status, kBatchWithMessages);
  const std::vector<std::string> lines = Lines(outcome.output);
  ASSERT_EQ(lines.size(), 3u);
  // Before: the volume flows empty beside "9,43E+202;turbulent", and "außerhalb des
  // Zahlenbereichs" as the flow regime, both with status 0.
  EXPECT_EQ(lines[1], std::string("FT-114;5;1e200;3;20;PW25;;;;;;;;;;;;;") + messages::kOutOfRange);
  EXPECT_EQ(lines[2],
            std::string("FT-111;1e308;100;3;20;PW25;;;;;;;;;;;;;") + messages::kOutOfRange);
}

// The same table as an English spreadsheet writes it gives the same results, with points.
TEST(Batch, AnEnglishTableGivesTheSameResultsWithPoints) {
  std::string english;
  for (const char c : kGermanTable) english += c == ',' ? '.' : c == ';' ? ',' : c;
  const std::string german = RunBatch(kGermanTable, kGerman).output;
  std::string expected;
  for (const char c : german) expected += c == ',' ? '.' : c == ';' ? ',' : c;
  // Only the messages' own punctuation differs from a plain exchange of the characters.
  const BatchOutcome outcome = RunBatch(english, kEnglish);
  EXPECT_EQ(outcome.status, kBatchWithMessages);
  EXPECT_EQ(Lines(outcome.output)[1], Lines(expected)[1]);
  EXPECT_EQ(Lines(outcome.output)[0], Lines(expected)[0]);
}

TEST(Batch, WritesOneJsonObjectPerRow) {
  const BatchOutcome outcome = RunBatch(kGermanTable, {';', ',', BatchFormat::Json});
  EXPECT_EQ(outcome.status, kBatchWithMessages);
  std::istringstream lines(outcome.output);
  std::vector<nlohmann::json> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]["Zeile"], 2);
  EXPECT_EQ(rows[0]["Eingaben"]["Messstelle"], "FT-101");
  EXPECT_EQ(rows[0]["Ergebnisse"]["mittlere Betriebsgeschwindigkeit"], "4,245");
  EXPECT_EQ(rows[0]["Ergebnisse"]["Reynolds-Zahl"], "83400");
  EXPECT_EQ(rows[0]["Meldungen"], nlohmann::json::array());
  EXPECT_EQ(rows[1]["Eingaben"]["Messstelle"], "FT-102; \"heiß\"");
  EXPECT_EQ(rows[1]["Meldungen"], nlohmann::json::array({messages::kM3Temperature}));
  EXPECT_TRUE(rows[2]["Ergebnisse"].is_null());
  EXPECT_EQ(rows[2]["Meldungen"], nlohmann::json::array({messages::kOnlyPositive}));
}

TEST(Batch, TakesEveryInputOfTheFileAndStartValuesForEmptyCells) {
  // Litres per minute on both sides, entry mode, 4 digits, the standard volume flow leading
  // although the mean velocity comes first, methane with a gauge pressure, 50 % and Z.
  const std::string table =
      "Normvolumenstrom;mittlere Betriebsgeschwindigkeit;Rohrinnendurchmesser;Profilfaktor;"
      "Betriebsdruck;Betriebstemperatur;Normdruck;Normtemperatur;Einheit Betriebsvolumenstrom;"
      "Einheit Normvolumenstrom;Profilfaktor aus;Stellen;Ausgangswert;Gas;Betriebsdruck als;"
      "Luftdruck aus;Luftdruck [hPa];Höhe [m];relative Feuchte [%];Realgasfaktor\n"
      "1000;7;100;0,8;2;20;;;l/min;Nl/min;Eingabe;4;Normvolumenstrom;Methan;Überdruck;Höhe;;"
      "500;50;ja\n";
  const BatchOutcome outcome = RunBatch(table, {';', ',', BatchFormat::Json});
  EXPECT_EQ(outcome.status, kBatchAllClean) << outcome.output;
  const nlohmann::json row = nlohmann::json::parse(outcome.output);
  const nlohmann::json& results = row["Ergebnisse"];
  EXPECT_EQ(results["Normvolumenstrom"], "1000");
  EXPECT_EQ(results["Profilfaktor"], "0,8");
  // Both sides derived from the standard volume flow, in litres per minute, to 4 digits.
  EXPECT_EQ(results["mittlere Betriebsgeschwindigkeit"].get<std::string>().size() <= 6, true);
  EXPECT_NE(results["Betriebsvolumenstrom"], "");
  // The gas state's values come with a table that sets one.
  EXPECT_EQ(results["Realgasfaktor Z_b"].get<std::string>().substr(0, 3), "0,9");
  EXPECT_NE(results["Massenstrom [kg/h]"], "");
  EXPECT_NE(results["Partialdruck des Wasserdampfs [bar]"], "");
}

TEST(Batch, ATableWithoutMessagesEndsWithStatusZero) {
  const BatchOutcome outcome =
      RunBatch("mittlere Betriebsgeschwindigkeit,Rohrinnendurchmesser\r\n2.5,50\r\n", kEnglish);
  EXPECT_EQ(outcome.status, kBatchAllClean);
  // PW25's profile factor at 50 mm; without the standard conditions' velocity Re says what is
  // missing.
  EXPECT_EQ(Lines(outcome.output)[1],
            "2.5,50,3.4013605,2.5,17.671459,,,,0.735,,mittlere Normgeschwindigkeit fehlt,,,,");
}

TEST(Batch, RowsWithInputsTheWindowWouldNotTakeGetMessages) {
  const std::string table =
      "Rohrinnendurchmesser;Stellen;Realgasfaktor;relative Feuchte [%];Ausgangswert\n" +
      std::string(101, '1') + ";;;;\n" + "100;16;;;\n" + "100;;vielleicht;;\n" + "100;;;120;\n" +
      "100;;;x;Rohrinnendurchmesser\n" + "100;;;;;zu viel\n";
  const BatchOutcome outcome = RunBatch(table, kGerman);
  EXPECT_EQ(outcome.status, kBatchWithMessages);
  const std::vector<std::string> lines = Lines(outcome.output);
  ASSERT_EQ(lines.size(), 7u);
  const std::vector<std::string> endings{
      "„Rohrinnendurchmesser“ ist länger als 100 Zeichen.",
      "„Stellen“: „16“ ist keine ganze Zahl von 1 bis 15.",
      "„Realgasfaktor“: „vielleicht“ gibt es nicht (möglich: nein, ja).",
      messages::kHumidityRange,
      "„relative Feuchte [%]“: „x“ ist keine Zahl.\n„Ausgangswert“: „Rohrinnendurchmesser“ gibt es "
      "nicht (möglich: punktuelle Betriebsgeschwindigkeit, mittlere Betriebsgeschwindigkeit, "
      "Betriebsvolumenstrom, punktuelle Normgeschwindigkeit, mittlere Normgeschwindigkeit, "
      "Normvolumenstrom).\"",
      "Die Zeile hat 6 Werte, die Kopfzeile 5 Spalten."};
  for (std::size_t i = 0; i < endings.size(); ++i) {
    EXPECT_TRUE(lines[i + 1].ends_with(endings[i])) << lines[i + 1];
  }
}

TEST(Batch, ReadsWhatSpreadsheetsWrite) {
  // A byte order mark, Windows-1252 (ö as 0xf6) and a line break inside a quoted cell.
  const std::string table =
      "\xef\xbb\xbfMessstelle;mittlere Betriebsgeschwindigkeit;Rohrinnendurchmesser\r\n"
      "\"Zeile 1\nZeile 2\";1;50\r\n";
  EXPECT_EQ(RunBatch(table, kGerman).status, kBatchAllClean);
  const std::string windows =
      "H\xf6he [m];Rohrinnendurchmesser;mittlere Betriebsgeschwindigkeit\n"
      ";50;1\n";
  const BatchOutcome outcome = RunBatch(windows, kGerman);
  EXPECT_EQ(outcome.status, kBatchAllClean) << outcome.error;
  EXPECT_TRUE(outcome.output.starts_with("Höhe [m];")) << outcome.output;
}

TEST(Batch, TablesItCannotReadAreUsageErrors) {
  struct Case {
    std::string table;
    BatchOptions options;
    std::string error;
  };
  const std::vector<Case> cases{
      {"", kGerman, "the input has no header row"},
      {"Rohrinnendurchmesser;Farbe\n", kGerman,
       "unknown column 'Farbe'; rivantix --help lists the columns"},
      {"Rohrinnendurchmesser,Profilfaktor\n100,0.8\n", kGerman,
       "unknown column 'Rohrinnendurchmesser,Profilfaktor' (the columns seem to be separated by "
       "','; see --delimiter); rivantix --help lists the columns"},
      {"Gas;Sensor;Gas\n", kGerman, "the column 'Gas' stands twice in the header"},
      {"Rohrinnendurchmesser;Messstelle\n100;\"FT\"x\n", kGerman,
       "the input breaks CSV's quoting (RFC 4180) in row 2"},
  };
  for (const Case& c : cases) {
    const BatchOutcome outcome = RunBatch(c.table, c.options);
    EXPECT_EQ(outcome.status, kBatchUsageError) << c.table;
    EXPECT_TRUE(outcome.error.starts_with(c.error)) << outcome.error;
    EXPECT_EQ(outcome.output, "");
  }
}

}  // namespace
}  // namespace rivantix
