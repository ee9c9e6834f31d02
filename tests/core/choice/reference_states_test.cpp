// The reference-state presets: the texts they write, which one the fields hold, what the record
// calls it, how "Löschen" keeps it, and a run after each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/choice/reference_states.h"
#include "core/form/form_handlers.h"
#include "core/form/memory_form.h"
#include "core/run/calculation.h"
#include "tests/core/print_field.h"

namespace rivantix {
namespace {

struct Written {
  const char* pressure;
  const char* temperature;
};

// The presets in the menu's order, with a decimal comma.
const std::vector<Written> kPresets{{"1,01325", "0"}, {"1,01325", "15"},      {"1,01325", "20"},
                                    {"1", "20"},      {"1,01325", "15,5556"}, {"1,013", "0"}};

std::string Dotted(std::string text) {
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  return text;
}

TEST(ReferenceStates, EachWritesExactlyItsTextsWithTheUsersSeparator) {
  ASSERT_EQ(ReferenceStates().size(), kPresets.size());
  for (char separator : {',', '.'}) {
    for (std::size_t i = 0; i < kPresets.size(); ++i) {
      SCOPED_TRACE(std::string(1, separator) + " " + ReferenceStates()[i].menuText);
      MemoryForm form(separator);
      ChooseReferenceState(form, ReferenceStates()[i], separator);
      const std::string pressure = kPresets[i].pressure;
      const std::string temperature = kPresets[i].temperature;
      EXPECT_EQ(form.Text(Field::txtNormdruck), separator == ',' ? pressure : Dotted(pressure));
      EXPECT_EQ(form.Text(Field::txtNormtemperatur),
                separator == ',' ? temperature : Dotted(temperature));
      EXPECT_EQ(form.writes, (std::vector<Field>{Field::txtNormdruck, Field::txtNormtemperatur}));
      EXPECT_EQ(ActiveReferenceState(form, separator), &ReferenceStates()[i]);
    }
  }
}

TEST(ReferenceStates, OnlyTheExactTextsOfAPresetMakeItActive) {
  struct Case {
    const char* pressure;
    const char* temperature;
    const char* active;  // the menu text, or none
  };
  const std::vector<Case> cases{
      {"1,01325", "0", "&DIN 1343 (0 °C; 1,01325 bar)"},
      {"1", "20", "IS&O 1217 (20 °C; 1 bar)"},
      {"1,013", "0", "&1,013 bar; 0 °C"},
      {"1,013250", "0", nullptr},
      {"1,01325", "0,0", nullptr},
      {"1.01325", "0", nullptr},  // the other separator
      {" 1", "20", nullptr},
      {"1,014", "0", nullptr},
      {"1,01325", "", nullptr},
  };
  for (const Case& c : cases) {
    MemoryForm form(',');
    form.SetText(Field::txtNormdruck, c.pressure);
    form.SetText(Field::txtNormtemperatur, c.temperature);
    const ReferenceState* active = ActiveReferenceState(form, ',');
    EXPECT_EQ(active == nullptr ? "" : std::string(active->menuText),
              c.active == nullptr ? "" : c.active)
        << c.pressure << " " << c.temperature;
  }
}

TEST(ReferenceStates, TheRecordNamesANamedStateAndCallsTheRestOwn) {
  struct Case {
    char separator;
    const char* pressure;
    const char* temperature;
    const char* text;
  };
  const std::vector<Case> cases{
      {',', "1,01325", "0", "DIN 1343, 0 °C, 1,01325 bar"},
      {'.', "1.01325", "15", "ISO 13443, 15 °C, 1.01325 bar"},
      {',', "1", "20", "ISO 1217, 20 °C, 1 bar"},
      {'.', "1.01325", "15.5556", "US 60 °F; 14.696 psia, 15.5556 °C, 1.01325 bar"},
      {',', "1,013", "0", "1,013 bar, 0 °C (eigene Angabe)"},
      {',', "1,01325", "20", "1,01325 bar, 20 °C (eigene Angabe)"},
      {',', "0,98", "5", "0,98 bar, 5 °C (eigene Angabe)"},
      {',', "", "0", "nicht angegeben"},
  };
  for (const Case& c : cases) {
    MemoryForm form(c.separator);
    form.SetText(Field::txtNormdruck, c.pressure);
    form.SetText(Field::txtNormtemperatur, c.temperature);
    EXPECT_EQ(ReferenceStateText(form, c.separator), c.text);
  }
}

// "Löschen" keeps a preset whole; any other pair falls to the old rule, which keeps 1,013 or
// 1,014 and 0, 20 or 21 each on its own.
TEST(ReferenceStates, ClearKeepsAPresetWholeAndTheOldRuleOtherwise) {
  struct Case {
    const char* pressure;
    const char* temperature;
    const char* keptPressure;
    const char* keptTemperature;
  };
  std::vector<Case> cases;
  for (const Written& preset : kPresets) {
    cases.push_back({preset.pressure, preset.temperature, preset.pressure, preset.temperature});
  }
  cases.insert(cases.end(), {
                                {"1", "15", "", ""},
                                {"1,01325", "21", "", "21"},
                                {"1,014", "15", "1,014", ""},
                                {"1", "0", "", "0"},
                                {"1,01325", "15,556", "", ""},
                            });
  for (char separator : {',', '.'}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(1, separator) + " " + c.pressure + " " + c.temperature);
      const auto local = [separator](const char* text) {
        return separator == ',' ? std::string(text) : Dotted(text);
      };
      MemoryForm form(separator);
      for (int i = 0; i < kFieldCount; ++i) form.SetText(static_cast<Field>(i), "1");
      form.SetText(Field::txtNormdruck, local(c.pressure));
      form.SetText(Field::txtNormtemperatur, local(c.temperature));
      FlowLead lead;
      FormHandlers(form, separator, lead, [] {}).cmdPurgeAll_Click();
      EXPECT_EQ(form.Text(Field::txtNormdruck), local(c.keptPressure));
      EXPECT_EQ(form.Text(Field::txtNormtemperatur), local(c.keptTemperature));
      for (int i = 0; i < kFieldCount; ++i) {
        const auto field = static_cast<Field>(i);
        if (field == Field::txtNormdruck || field == Field::txtNormtemperatur) continue;
        EXPECT_EQ(form.Text(field), field == Field::txtStellen ? "1" : "") << FieldName(field);
      }
    }
  }
}

// 100 m3/h at 3 bar abs. and 20 °C, five digits: Vn = 100 x (3 / pn) x (273.15 + Tn) / 293.15.
TEST(ReferenceStates, ARunConvertsToEachPresetsStandardState) {
  const std::vector<const char*> standardFlows{
      "275,88",  // DIN 1343: 100 x 3 / 1.01325 x 273.15 / 293.15 = 275.877
      "291,03",  // ISO 13443: x 288.15 / 293.15 = 291.027
      "296,08",  // 20 °C, 1.01325 bar: 100 x 3 / 1.01325 = 296.077
      "300",     // ISO 1217: 100 x 3 / 1
      "291,59",  // US 60 °F: x 288.7056 / 293.15 = 291.588
      "275,95",  // the start values: 100 x 3 / 1.013 x 273.15 / 293.15 = 275.945
  };
  for (std::size_t i = 0; i < standardFlows.size(); ++i) {
    SCOPED_TRACE(ReferenceStates()[i].menuText);
    MemoryForm form(',');
    form.SetDigitsPosition(5);
    form.SetText(Field::txtVb, "100");
    form.SetText(Field::txtDurchmesser, "100");
    form.SetText(Field::txtBetriebsdruck, "3");
    form.SetText(Field::txtBetriebstemperatur, "20");
    ChooseReferenceState(form, ReferenceStates()[i], ',');
    Calculation(form, ',').cmdBerechnen_Click();
    EXPECT_TRUE(form.messages.empty());
    EXPECT_EQ(form.Text(Field::txtVn), standardFlows[i]);
  }
}

}  // namespace
}  // namespace rivantix
