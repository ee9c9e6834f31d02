// The operating cases in the measuring point file: an optional key, written only where the cases
// differ from the start's, read back the same with either separator, and refused with the file's
// message where they break the rules of the cases.
#include <gtest/gtest.h>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/point/point_file.h"

namespace rivantix {
namespace {

using Json = nlohmann::ordered_json;

MeasuringPoint PointWithCases(char separator) {
  MeasuringPoint point;
  point.decimalSeparator = separator;
  point.form = FormSnapshot(separator);
  const std::string comma(1, separator);
  point.form.SetText(Field::txtDurchmesser, "100");
  OperatingCase low{"min", {}, {}};
  low.Text(Field::txtVn) = "200";
  low.Text(Field::txtBetriebsdruck) = "6";
  low.Text(Field::txtBetriebstemperatur) = "20";
  OperatingCase high{"max Sommer", {}, "45" + comma + "5"};
  high.Text(Field::txtvbp) = "12" + comma + "5";
  high.Text(Field::txtBetriebsdruck) = "8";
  high.Text(Field::txtBetriebstemperatur) = "40";
  // A case the run refuses is kept as the user typed it.
  OperatingCase typo{"Tippfehler", {}, {}};
  typo.Text(Field::txtVb) = "1" + comma + "5" + comma + "0";
  typo.Text(Field::txtVn) = "3";
  point.cases = {low, high, typo};
  return point;
}

TEST(OperatingCaseFile, CasesReadBackTheSameWithEitherSeparator) {
  for (const char separator : {',', '.'}) {
    const MeasuringPoint point = PointWithCases(separator);
    const std::string text = WritePointFile(point);
    const PointFileReading reading = ReadPointFile(text);
    ASSERT_TRUE(reading.point) << reading.fault;
    EXPECT_EQ(reading.point->cases, point.cases) << text;
    EXPECT_TRUE(reading.point->SameInputsAs(point));
    EXPECT_EQ(WritePointFile(*reading.point), text);
  }
  // No case at all is a choice too, and differs from the start's three.
  MeasuringPoint none = PointWithCases(',');
  none.cases.clear();
  EXPECT_TRUE(ReadPointFile(WritePointFile(none)).point->cases.empty());
  EXPECT_FALSE(none.SameInputsAs(PointWithCases(',')));
}

// The start's three cases are not written; a file without the key, as every version 1 file,
// opens with them.
TEST(OperatingCaseFile, TheStartCasesAreNotWrittenAndAFileWithoutThemGetsThem) {
  MeasuringPoint point;
  std::string text = WritePointFile(point);
  EXPECT_EQ(text.find("Betriebsfälle"), std::string::npos);
  EXPECT_EQ(ReadPointFile(text).point->cases, StartCases());
  const std::size_t version = text.find("\"Formatversion\": 2,");
  ASSERT_NE(version, std::string::npos);
  text.replace(version, 18, "\"Formatversion\": 1");
  EXPECT_EQ(ReadPointFile(text).point->cases, StartCases());
  EXPECT_NE(WritePointFile(PointWithCases(',')).find("\"Formatversion\": 2,"), std::string::npos);
}

TEST(OperatingCaseFile, CasesTheirSeparatorChangesWithThePoint) {
  const MeasuringPoint english = WithSeparator(PointWithCases(','), '.');
  EXPECT_EQ(english.cases[1].Text(Field::txtvbp), "12.5");
  EXPECT_EQ(english.cases[1].humidity, "45.5");
  EXPECT_EQ(english.cases[2].Text(Field::txtVb), "1,5,0");  // no number either way
}

TEST(OperatingCaseFile, RefusesCasesThatBreakTheRules) {
  struct Case {
    const char* what;
    std::function<void(Json&)> change;
    const char* fault;
  };
  const Json file = Json::parse(WritePointFile(PointWithCases(',')));
  const std::vector<Case> cases{
      {"not a list", [](Json& j) { j["Betriebsfälle"] = "min"; },
       "„Betriebsfälle“ muss eine Liste sein."},
      {"a ninth case",
       [](Json& j) {
         for (int i = 4; i <= 9; ++i) {
           j["Betriebsfälle"].push_back({{"Name", "Fall " + std::to_string(i)}});
         }
       },
       "„Betriebsfälle“ hat mehr als 8 Fälle."},
      {"a case no object", [](Json& j) { j["Betriebsfälle"][0] = 3; },
       "Ein Fall in „Betriebsfälle“ muss ein Objekt sein."},
      {"no name", [](Json& j) { j["Betriebsfälle"][0].erase("Name"); },
       "Der Schlüssel „Name“ in „Betriebsfälle“ fehlt."},
      {"an empty name", [](Json& j) { j["Betriebsfälle"][0]["Name"] = " "; },
       "„Betriebsfälle“: Ein Fall braucht einen Namen."},
      {"a name twice", [](Json& j) { j["Betriebsfälle"][1]["Name"] = "min"; },
       "„Betriebsfälle“: Einen Fall „min“ gibt es schon."},
      {"a name too long", [](Json& j) { j["Betriebsfälle"][1]["Name"] = std::string(41, 'x'); },
       "ist länger als 40 Zeichen"},
      {"a field that is no case's",
       [](Json& j) { j["Betriebsfälle"][0]["Felder"]["Rohrinnendurchmesser"] = "80"; },
       "Der Schlüssel „Rohrinnendurchmesser“ in „Betriebsfälle“ ist unbekannt."},
      {"a number for a text",
       [](Json& j) { j["Betriebsfälle"][0]["Felder"]["Normvolumenstrom"] = 3; },
       "„Normvolumenstrom“ in „Betriebsfälle“ muss ein Text sein."},
      {"a line break", [](Json& j) { j["Betriebsfälle"][0]["relative Feuchte [%]"] = "4\n5"; },
       "enthält ein Steuerzeichen"},
      {"an unknown key", [](Json& j) { j["Betriebsfälle"][0]["Farbe"] = "rot"; },
       "Der Schlüssel „Farbe“ in „Betriebsfälle“ ist unbekannt."},
  };
  for (const Case& c : cases) {
    Json changed = file;
    c.change(changed);
    const PointFileReading reading = ReadPointFile(changed.dump());
    EXPECT_FALSE(reading.point) << c.what;
    EXPECT_NE(reading.fault.find(c.fault), std::string::npos) << c.what << ": " << reading.fault;
  }
}

}  // namespace
}  // namespace rivantix
