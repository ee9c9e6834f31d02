#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/form/memory_form.h"
#include "core/form/messages.h"
#include "core/run/calculation.h"
#include "tests/core/print_field.h"

namespace rivantix {
namespace {

using Messages = std::vector<std::string>;
using Texts = std::map<Field, std::string>;

const std::string kPositive = messages::kOnlyPositive;
const std::string kM1 = messages::kM1NoProfileFactor;
const std::string kM2 = messages::kM2NoDiameter;
const std::string kM3 = messages::kM3Temperature;
const std::string kM4 = messages::kM4Pressure;
const std::string kTooLarge = messages::kSensorTooLarge;
const std::string kOutOfRange = messages::kOutOfRange;

class RunTest : public ::testing::Test {
 protected:
  void Fill(const Texts& texts) {
    for (const auto& [field, text] : texts) form.SetText(field, text);
  }
  // Runs once and hands back the messages of this run.
  Messages Run() {
    form.messages.clear();
    calc.cmdBerechnen_Click();
    return form.messages;
  }
  std::string Text(Field field) const { return form.Text(field); }
  void EntryMode(const std::string& profileFactor) {
    form.Select(Option::optPfEingabe);
    form.SetText(Field::txtProfilfaktor, profileFactor);
  }

  // One run on a new form and a new calculation state: input, the old outcome that was wrong,
  // the messages and the field texts now.
  struct RunCase {
    bool entryMode;
    Texts input;
    const char* before;
    Messages messages;
    Texts after;
  };
  void RunFresh(const RunCase& c) {
    form = MemoryForm();
    calc.State() = CalcState();
    calc.Lead().Forget();
    if (c.entryMode) form.Select(Option::optPfEingabe);
    Fill(c.input);
    const std::string where = "case with the old outcome: " + std::string(c.before);
    EXPECT_EQ(Run(), c.messages) << where;
    for (const auto& [field, text] : c.after) {
      EXPECT_EQ(Text(field), text) << where << ", field " << FieldName(field);
    }
  }

  MemoryForm form;
  Calculation calc{form, ','};
};

using F = Field;

TEST_F(RunTest, TypicalRequestWithSensorPW25) {
  Fill({{Field::txtvbp, "5"}, {Field::txtDurchmesser, "100"}});
  EXPECT_TRUE(Run().empty());
  EXPECT_EQ(Text(Field::txtProfilfaktor), "0,849");
  EXPECT_EQ(Text(Field::txtvbp), "5");
  EXPECT_EQ(Text(Field::txtvbm), "4,245");
  EXPECT_EQ(Text(Field::txtDurchmesser), "100");
  EXPECT_EQ(Text(Field::txtVb), "120,02455");
  for (Field f : {Field::txtvnp, Field::txtvnm, Field::txtVn}) EXPECT_EQ(Text(f), "");
  EXPECT_EQ(calc.State().SensorNr.Value(), 2);
  EXPECT_EQ(calc.State().tbmin.Value(), -40);
  EXPECT_EQ(calc.State().tbmax, 550);
  EXPECT_EQ(calc.State().pbmax.Value(), 11);
}

// Each leading field with and without the diameter and the four conditions; entry mode with a
// profile factor of 0.5 and a conversion factor of 2 (twice the standard pressure).
TEST_F(RunTest, EachLeadingFieldDerivesItsConditionAndWithAllValuesTheOther) {
  struct Case {
    Field lead;
    bool diameter;
    bool conditions;
    Texts expected;  // "" for a field left empty
  };
  const Texts none = {{F::txtvbp, ""}, {F::txtvbm, ""}, {F::txtVb, ""},
                      {F::txtvnp, ""}, {F::txtvnm, ""}, {F::txtVn, ""}};
  auto with = [&](Texts texts) {
    Texts all = none;
    for (const auto& [f, t] : texts) all[f] = t;
    return all;
  };
  // 4 m/s point velocity, 2 m/s mean velocity, at 100 mm 56.548668 m3/h.
  const Texts operating = {{F::txtvbp, "4"}, {F::txtvbm, "2"}, {F::txtVb, "56,548668"}};
  const Texts standard = {{F::txtvnp, "8"}, {F::txtvnm, "4"}, {F::txtVn, "113,09734"}};
  Texts both = with(operating);
  for (const auto& [f, t] : standard) both[f] = t;
  // A volume flow typed with 8 digits gives velocities that are no longer whole; the other
  // condition's volume flow, converted exactly, gives them whole again.
  const Texts fromVn = {{F::txtvbp, "4,0000002"}, {F::txtvbm, "2,0000001"},
                        {F::txtVb, "56,54867"},   {F::txtvnp, "8,0000003"},
                        {F::txtvnm, "4,0000002"}, {F::txtVn, "113,09734"}};
  const Case cases[] = {
      {F::txtvbp, false, true, with({{F::txtvbp, "4"}, {F::txtvbm, "2"}})},
      {F::txtvbp, true, false, with(operating)},
      {F::txtvbp, true, true, both},
      {F::txtvbm, false, true, with({{F::txtvbp, "4"}, {F::txtvbm, "2"}})},
      {F::txtvbm, true, true, both},
      {F::txtVb, false, true, with({{F::txtVb, "56,548668"}})},
      {F::txtVb, true, false, with(operating)},
      {F::txtVb, true, true, both},
      {F::txtvnp, false, true, with({{F::txtvnp, "8"}, {F::txtvnm, "4"}})},
      {F::txtvnp, true, false, with(standard)},
      {F::txtvnp, true, true, both},
      {F::txtvnm, true, true, both},
      {F::txtVn, false, true, with({{F::txtVn, "113,09734"}})},
      {F::txtVn, true, true, fromVn},
  };
  for (const Case& c : cases) {
    form = MemoryForm();
    EntryMode("0,5");
    const std::string leadText = c.expected.at(c.lead);
    Fill({{c.lead, leadText}, {F::txtDurchmesser, c.diameter ? "100" : ""}});
    if (c.conditions) {
      Fill({{F::txtBetriebsdruck, "2,026"}, {F::txtBetriebstemperatur, "0"}});
    } else {
      Fill({{F::txtBetriebsdruck, "2,026"}});  // operating temperature empty: no conversion
    }
    EXPECT_TRUE(Run().empty());
    for (const auto& [field, text] : c.expected) {
      EXPECT_EQ(Text(field), text)
          << "lead " << FieldName(c.lead) << " diameter " << c.diameter << " conditions "
          << c.conditions << " field " << FieldName(field);
    }
    EXPECT_EQ(Text(F::txtProfilfaktor), "0,5");
  }
}

TEST_F(RunTest, LitresPerMinuteOnBothSides) {
  form.Select(Option::optEinheitlmin1);
  form.Select(Option::optEinheitlmin2);
  EntryMode("0,5");
  Fill({{Field::txtvbp, "4"},
        {Field::txtDurchmesser, "100"},
        {Field::txtBetriebsdruck, "2,026"},
        {Field::txtBetriebstemperatur, "0"}});
  Run();
  EXPECT_EQ(Text(Field::txtVb), "942,4778");
  EXPECT_EQ(Text(Field::txtVn), "1884,9556");
}

TEST_F(RunTest, HandOverWithOneDigitDerivesFromTheExactConvertedValue) {
  form.SetDigitsPosition(1);
  EntryMode("0,6");
  Fill({{Field::txtvbp, "1,234"},
        {Field::txtDurchmesser, "100"},
        {Field::txtBetriebsdruck, "2,026"},
        {Field::txtBetriebstemperatur, "0"}});
  Run();
  EXPECT_EQ(Text(Field::txtvbp), "1,234");  // the typed value stays as it was typed
  EXPECT_EQ(Text(Field::txtvbm), "0,7");
  EXPECT_EQ(Text(Field::txtvnp), "2");
  EXPECT_EQ(Text(Field::txtvnm), "1");
  EXPECT_EQ(Text(Field::txtVn), "40");  // 41.87; from the rounded 2 m/s it was 30
}

TEST_F(RunTest, DigitsAreTakenAfreshAtEveryRun) {
  // 1.23456789 m/s at the sensor, PW25 in 100 mm: 1.04814813861 m/s mean velocity.
  Fill({{Field::txtvbp, "1,23456789"}, {Field::txtDurchmesser, "100"}});
  Run();
  EXPECT_EQ(Text(Field::txtvbm), "1,0481481");
  form.SetDigitsPosition(3);
  EXPECT_EQ(Text(Field::txtvbm), "1,0481481");
  Run();
  EXPECT_EQ(Text(Field::txtvbp), "1,23456789");
  EXPECT_EQ(Text(Field::txtvbm), "1,05");
  EXPECT_EQ(Text(Field::txtProfilfaktor), "0,849");
  EXPECT_EQ(calc.State().Stellen, 3);
}

// Where the run ends without a profile factor of its own: nothing is derived.
TEST_F(RunTest, ProfileFactorMessagesEndTheRun) {
  const RunCase cases[] = {
      {true,
       {{F::txtvbp, "2"}},
       "M1, then derived with an earlier factor",
       {kM1},
       {{F::txtvbm, ""}}},
      {false,
       {{F::txtProfilfaktor, "0,7"}, {F::txtvbp, "2"}},
       "M2, then derived with an earlier factor",
       {kM2},
       {{F::txtProfilfaktor, ""}, {F::txtvbm, ""}}},
      {false,
       {{F::txtDurchmesser, "40"}, {F::txtvbp, "2"}},
       "too large, then derived with an earlier factor",
       {kTooLarge},
       {{F::txtProfilfaktor, ""}, {F::txtvbm, ""}, {F::txtDurchmesser, "40"}}},
      {false,
       {{F::txtDurchmesser, "40"},
        {F::txtBetriebstemperatur, "600"},
        {F::txtBetriebsdruck, "12"},
        {F::txtvbp, "2"}},
       "the same, after M3 and M4",
       {kTooLarge, kM3, kM4},
       {{F::txtProfilfaktor, ""}, {F::txtvbm, ""}}},
      {false,
       {{F::txtDurchmesser, "100"},
        {F::txtBetriebstemperatur, "600"},
        {F::txtBetriebsdruck, "12"},
        {F::txtvbp, "2"}},
       "unchanged: M3 and M4 do not end the run",
       {kM3, kM4},
       {{F::txtProfilfaktor, "0,849"}, {F::txtvbm, "1,698"}}},
  };
  for (const RunCase& c : cases) RunFresh(c);
}

// Calculation mode checks the diameter before it uses it: no profile factor for another diameter,
// no sensor, no limits.
TEST_F(RunTest, CalculationModeRefusesADiameterNotAboveZero) {
  const RunCase cases[] = {
      {false,
       {{F::txtDurchmesser, "abc"}},
       "the last diameter written over the text, no message",
       {kPositive},
       {{F::txtDurchmesser, "abc"}}},
      {false, {{F::txtDurchmesser, "  "}}, "the same", {kPositive}, {{F::txtDurchmesser, "  "}}},
      {false,
       {{F::txtDurchmesser, "100.5"}},
       "the same",
       {kPositive},
       {{F::txtDurchmesser, "100.5"}}},
      {false,
       {{F::txtDurchmesser, "-100"}},
       "too large, then the derivation refused it",
       {kPositive},
       {{F::txtDurchmesser, "-100"}}},
      {false,
       {{F::txtDurchmesser, "0,0"}},
       "too large, and a volume flow of 0",
       {kPositive},
       {{F::txtDurchmesser, "0,0"}}},
  };
  for (RunCase c : cases) {
    c.input[F::txtProfilfaktor] = "0,7";
    c.input[F::txtBetriebstemperatur] = "600";
    c.input[F::txtvbp] = "2";
    c.after[F::txtProfilfaktor] = "";
    c.after[F::txtvbm] = "";
    RunFresh(c);
    EXPECT_TRUE(calc.State().SensorNr.IsEmpty());
    EXPECT_TRUE(calc.State().tbmin.IsEmpty());
  }
}

// M3 and M4 compare this run's field values, each field on its own, strictly; an empty field or
// one without a number is not tested. One calculation, run after run.
TEST_F(RunTest, LimitWarningsComeFromThisRunsValues) {
  struct Case {
    std::string temperature, pressure;
    Messages before;
    Messages now;
  };
  const Case cases[] = {
      {"20", "", {}, {}},  // nothing stored before: both counted as 0
      {"550", "11", {}, {}},
      {"-40", "1", {}, {}},
      {"550,5", "1", {kM3}, {kM3}},
      {"-40,5", "1", {kM3}, {kM3}},
      {"20", "11,5", {kM4}, {kM4}},
      {"600", "12", {kM3, kM4}, {kM3, kM4}},
      {"600", "", {kM3, kM4}, {kM3}},  // before: neither read, the stored 12 warned
      {"", "12", {kM3, kM4}, {kM4}},
      {"", "", {kM3, kM4}, {}},
      {"x", "12", {kM4}, {kM4}},
      {"20", "x", {kM4}, {}},
      {"-600", "1E5000", {kM3, kM4}, {kM3}},
  };
  Fill({{Field::txtDurchmesser, "100"}});
  for (const Case& c : cases) {
    Fill({{Field::txtBetriebstemperatur, c.temperature}, {Field::txtBetriebsdruck, c.pressure}});
    EXPECT_EQ(Run(), c.now) << c.temperature << " " << c.pressure;
  }
}

TEST_F(RunTest, EntryModeKeepsTheTypedFactorAndCalculationModeRewritesTheDiameter) {
  EntryMode("0,80");
  Fill({{Field::txtvbp, "1"}});
  Run();
  EXPECT_EQ(calc.State().Pf, 0.8);
  EXPECT_EQ(Text(Field::txtProfilfaktor), "0,80");
  EXPECT_EQ(Text(Field::txtvbm), "0,8");

  form.Select(Option::optPfBerechnen);
  Fill({{Field::txtDurchmesser, "100,0"}, {Field::txtvbp, ""}});
  Run();
  EXPECT_EQ(Text(Field::txtDurchmesser), "100");
}

TEST_F(RunTest, FirstNonEmptyFlowFieldLeads) {
  EntryMode("0,5");
  Fill({{Field::txtvbm, "1"}, {Field::txtVn, "later"}, {Field::txtDurchmesser, "100"}});
  EXPECT_TRUE(Run().empty());
  EXPECT_EQ(Text(Field::txtvbp), "2");
  EXPECT_EQ(calc.State().FromBetrieb, 1);

  Fill({{Field::txtvbp, ""}, {Field::txtvbm, ""}, {Field::txtVb, ""}, {Field::txtvnp, "0"}});
  EXPECT_TRUE(Run().empty());  // 0 passes the sign check
  EXPECT_EQ(Text(Field::txtVn), "0");
  EXPECT_EQ(calc.State().FromBetrieb, 0);
}

// Once the leading field passed its check, the other five are emptied: every flow field shows
// the leading value, a value of this run, or nothing.
TEST_F(RunTest, NoResultOfAnEarlierRunStays) {
  const Texts stale = {
      {F::txtvbm, "9"}, {F::txtVb, "9"}, {F::txtvnp, "9"}, {F::txtvnm, "9"}, {F::txtVn, "9"}};
  const RunCase cases[] = {
      {true,
       {{F::txtProfilfaktor, "0,5"}, {F::txtvbm, "1"}, {F::txtVn, "9"}},
       "txtVn kept",
       {},
       {{F::txtvbp, "2"}, {F::txtVb, ""}, {F::txtVn, ""}}},
      {true,
       {{F::txtProfilfaktor, "0,5"}, {F::txtvbp, "1"}, {F::txtDurchmesser, "100"}},
       "the standard fields kept",
       {},
       {{F::txtVb, "14,137167"}, {F::txtvnp, ""}, {F::txtVn, ""}}},
      // A result that cannot be rounded stays empty, and the run says why.
      {true,
       {{F::txtProfilfaktor, "1E-5"}, {F::txtvbp, "1,234567891E-300"}},
       "txtvbm 1,23456789999811E-305, then empty without a word",
       {kOutOfRange},
       {{F::txtvbp, "1,234567891E-300"}, {F::txtvbm, ""}}},
      // A run that ends early keeps the lead's text and drops the results of the earlier run.
      {true,
       {{F::txtProfilfaktor, "0,5"}, {F::txtvbp, "-1"}},
       "the earlier results kept",
       {kPositive},
       {{F::txtvbp, "-1"}, {F::txtvbm, ""}, {F::txtVn, ""}}},
      {true, {{F::txtvbp, "1"}}, "the same", {kM1}, {{F::txtvbp, "1"}, {F::txtVb, ""}}},
      {false, {{F::txtvbp, "1"}}, "the same", {kM2}, {{F::txtvbp, "1"}, {F::txtvnp, ""}}},
      {false,
       {{F::txtDurchmesser, "20"}},
       "the same",
       {kTooLarge},
       {{F::txtvbm, "9"}, {F::txtVb, ""}, {F::txtVn, ""}}},
  };
  for (RunCase c : cases) {
    for (const auto& [field, text] : stale) c.input.emplace(field, text);
    RunFresh(c);
  }
}

// A result beyond the range of numbers, above or below, in the derivation or among the values
// shown beside the fields (the Reynolds number, the densities), gets its notice and ends the run;
// what was written before stays.
TEST_F(RunTest, AResultBeyondTheRangeOfNumbersGetsItsNoticeAndEndsTheRun) {
  const Texts operating = {{F::txtBetriebsdruck, "3"}, {F::txtBetriebstemperatur, "20"}};
  const auto with = [](Texts texts, const Texts& more) {
    texts.insert(more.begin(), more.end());
    return texts;
  };
  const RunCase cases[] = {
      {false,
       with({{F::txtvbp, "5"}, {F::txtDurchmesser, "1e200"}}, operating),
       "the volume flows and standard values empty, Re 9,43E+202",
       {kOutOfRange},
       {{F::txtDurchmesser, "1E+200"},
        {F::txtvbm, "4,8"},
        {F::txtVb, ""},
        {F::txtvnp, ""},
        {F::txtVn, ""}}},
      {false,
       with({{F::txtvbp, "1e308"}, {F::txtDurchmesser, "100"}}, operating),
       "the volume flows empty, Re out of range",
       {kOutOfRange},
       {{F::txtvbp, "1E+308"}, {F::txtvbm, "8,49E+307"}, {F::txtVb, ""}, {F::txtvnp, ""}}},
      // Every field within the range; the Reynolds number at the standard state beyond it.
      {true,
       {{F::txtProfilfaktor, "0,8"},
        {F::txtvnm, "1"},
        {F::txtDurchmesser, "10000"},
        {F::txtNormdruck, "1e303"}},
       "Re out of range in the status line",
       {kOutOfRange},
       {{F::txtvnp, "1,25"}, {F::txtVn, "282743,34"}}},
      // The densities beyond the range while every field is within it (no diameter, so no
      // Reynolds number).
      {true,
       {{F::txtProfilfaktor, "0,8"},
        {F::txtvbm, "1"},
        {F::txtBetriebsdruck, "1e304"},
        {F::txtBetriebstemperatur, "20"},
        {F::txtNormdruck, "1e304"}},
       "densities of –",
       {kOutOfRange},
       {{F::txtvbp, "1,25"}}},
  };
  for (const RunCase& c : cases) {
    RunFresh(c);
    EXPECT_TRUE(calc.Refused()) << c.before;
  }
}

TEST_F(RunTest, AllFlowFieldsEmptyShowsTheProfileFactorOnly) {
  Fill({{Field::txtDurchmesser, "65"}});
  EXPECT_TRUE(Run().empty());
  EXPECT_EQ(Text(Field::txtProfilfaktor), "0,772");
  EXPECT_TRUE(calc.State().Done.Value() == 0);
}

// Refused() tells whether the run stopped at a value it could not use; a warning of the sensor's
// limits is no such stop.
TEST_F(RunTest, RefusedTellsWhetherTheRunStoppedAtAValue) {
  struct Case {
    bool entryMode;
    Texts input;
    bool refused;
  };
  const Texts typical = {{F::txtvbp, "5"}, {F::txtDurchmesser, "100"}};
  auto with = [&](Texts texts) {
    for (const auto& [f, t] : typical) texts.emplace(f, t);
    return texts;
  };
  const Case cases[] = {
      {false, typical, false},
      {false, with({{F::txtBetriebsdruck, "12"}, {F::txtBetriebstemperatur, "20"}}), false},
      {false, {{F::txtvbp, "5"}}, true},                             // no diameter
      {false, {{F::txtvbp, "5"}, {F::txtDurchmesser, "20"}}, true},  // the sensor is too large
      {false, {{F::txtvbp, "-5"}, {F::txtDurchmesser, "100"}}, true},
      {false, with({{F::txtBetriebsdruck, "0"}, {F::txtBetriebstemperatur, "20"}}), true},
      {false, with({{F::txtBetriebsdruck, "3"}, {F::txtBetriebstemperatur, "-273,15"}}), true},
      {true, {{F::txtvbp, "5"}}, true},  // no profile factor
      {true, {{F::txtProfilfaktor, "0,8"}, {F::txtvbp, "5"}, {F::txtDurchmesser, "0"}}, true},
      {true, {{F::txtProfilfaktor, "0,8"}, {F::txtvbp, "5"}}, false},
  };
  for (const Case& c : cases) {
    form = MemoryForm();
    calc.Lead().Forget();
    if (c.entryMode) form.Select(Option::optPfEingabe);
    Fill(c.input);
    Run();
    EXPECT_EQ(calc.Refused(), c.refused)
        << form.Text(F::txtvbp) << " " << form.Text(F::txtDurchmesser);
  }
}

// A text that TextToNumber refuses, blanks only included, gets the notice and ends the run,
// or the routine, as a negative number does.
TEST_F(RunTest, NoNumberGetsTheNoticeAndEndsTheRun) {
  const RunCase cases[] = {
      {true,
       {{F::txtProfilfaktor, "x"}, {F::txtvbp, "2"}},
       "silent end, or derived with an earlier factor",
       {kPositive},
       {{F::txtvbm, ""}}},
      {true,
       {{F::txtProfilfaktor, "  "}, {F::txtvbp, "2"}},
       "the same",
       {kPositive},
       {{F::txtvbm, ""}}},
      {true,
       {{F::txtProfilfaktor, "0,5"}, {F::txtvbp, "5.5"}, {F::txtvbm, "1"}},
       "silent end, or a silent routine failure",
       {kPositive},
       {{F::txtvbp, "5.5"}, {F::txtvbm, ""}}},
      {true,
       {{F::txtProfilfaktor, "0,5"}, {F::txtvbp, "  "}, {F::txtVb, "1"}},
       "the same",
       {kPositive},
       {{F::txtvbp, "  "}, {F::txtVb, ""}}},
      {true,
       {{F::txtProfilfaktor, "0,5"}, {F::txtvbp, "2"}, {F::txtDurchmesser, "abc"}},
       "both velocities, then a silent failure",
       {kPositive},
       {{F::txtvbm, "1"}, {F::txtDurchmesser, "abc"}, {F::txtVb, ""}}},
      {false,
       {{F::txtDurchmesser, "100"}, {F::txtvbp, "1E5000"}},
       "silent end",
       {kPositive},
       {{F::txtProfilfaktor, "0,849"}, {F::txtvbm, ""}}},
  };
  for (const RunCase& c : cases) RunFresh(c);
}

// The profile factor, the diameter and the pressures must be above 0; a leading 0 still passes.
TEST_F(RunTest, ZeroIsRefusedWhereItCannotBeUsed) {
  const Texts conditions = {{F::txtBetriebsdruck, "0"}, {F::txtBetriebstemperatur, "0"}};
  Texts zeroPressure = {{F::txtProfilfaktor, "0,5"}, {F::txtvbp, "1"}, {F::txtDurchmesser, "100"}};
  zeroPressure.insert(conditions.begin(), conditions.end());
  const RunCase cases[] = {
      {true,
       {{F::txtProfilfaktor, "0"}, {F::txtvbm, "1"}},
       "a silent division failure",
       {kPositive},
       {{F::txtvbp, ""}}},
      {true,
       {{F::txtProfilfaktor, "0,0"}, {F::txtvbp, "1"}},
       "a mean velocity of 0",
       {kPositive},
       {{F::txtvbm, ""}}},
      {true,
       {{F::txtProfilfaktor, "0,5"}, {F::txtVb, "1"}, {F::txtDurchmesser, "0"}},
       "a silent division failure",
       {kPositive},
       {{F::txtvbm, ""}}},
      {true,
       {{F::txtProfilfaktor, "0,5"}, {F::txtvbm, "1"}, {F::txtDurchmesser, "0"}},
       "a volume flow of 0",
       {kPositive},
       {{F::txtvbp, "2"}, {F::txtVb, ""}}},
      {true,
       zeroPressure,
       "standard values of 0",
       {kPositive},
       {{F::txtVb, "14,137167"}, {F::txtvnp, ""}}},
      {true,
       {{F::txtProfilfaktor, "0,5"}, {F::txtvbp, "0"}, {F::txtDurchmesser, "100"}},
       "the same: a leading 0 passes",
       {},
       {{F::txtvbm, "0"}, {F::txtVb, "0"}}},
  };
  for (const RunCase& c : cases) RunFresh(c);
}

TEST_F(RunTest, BadOperatingConditionReadsTheOtherOne) {
  Fill({{Field::txtDurchmesser, "100"},
        {Field::txtBetriebstemperatur, "x"},
        {Field::txtBetriebsdruck, "12"}});
  EXPECT_EQ(Run(), Messages{kM4});
  EXPECT_TRUE(calc.State().tb.IsEmpty());
  EXPECT_EQ(calc.State().pb.Value(), 12);
}

TEST_F(RunTest, NegativeLeadingFlowValueEndsTheRunAfterTheProfileFactor) {
  Fill({{Field::txtDurchmesser, "100"},
        {Field::txtBetriebstemperatur, "600"},
        {Field::txtBetriebsdruck, "1"},
        {Field::txtvbp, "-5"}});
  EXPECT_EQ(Run(), (Messages{kM3, kPositive}));
  EXPECT_EQ(Text(Field::txtProfilfaktor), "0,849");
  EXPECT_EQ(Text(Field::txtvbm), "");
  EXPECT_EQ(Text(Field::txtvbp), "-5");
}

TEST_F(RunTest, MessageInsideTheDerivationEndsTheRun) {
  EntryMode("0,5");
  Fill({{Field::txtvbp, "1"},
        {Field::txtDurchmesser, "100"},
        {Field::txtBetriebsdruck, "-2"},
        {Field::txtBetriebstemperatur, "0"}});
  EXPECT_EQ(Run(), Messages{kPositive});
  EXPECT_EQ(Text(Field::txtvnp), "");
}

TEST(RunPointLocale, WritesAndReadsPointDecimals) {
  MemoryForm form('.');
  Calculation calc(form, '.');
  form.SetText(Field::txtvbp, "5");
  form.SetText(Field::txtDurchmesser, "100.0");
  form.SetText(Field::txtBetriebsdruck, "2.026");
  form.SetText(Field::txtBetriebstemperatur, "0");
  calc.cmdBerechnen_Click();
  EXPECT_TRUE(form.messages.empty());
  EXPECT_EQ(form.Text(Field::txtProfilfaktor), "0.849");
  EXPECT_EQ(form.Text(Field::txtvbm), "4.245");
  EXPECT_EQ(form.Text(Field::txtvnp), "10");
  EXPECT_EQ(form.Text(Field::txtvnm), "8.49");
}

}  // namespace
}  // namespace rivantix
