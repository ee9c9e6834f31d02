#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "calculation.h"
#include "memory_form.h"
#include "messages.h"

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

  MemoryForm form;
  Calculation calc{form, ','};
};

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
  using F = Field;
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
  // A volume flow leads with 8 digits, so the velocities it gives are no longer whole.
  Texts fromVb = both;
  fromVb[F::txtvnp] = "8,0000003";
  fromVb[F::txtvnm] = "4,0000002";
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
      {F::txtVb, true, true, fromVb},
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
          << "lead " << static_cast<int>(c.lead) << " diameter " << c.diameter << " conditions "
          << c.conditions << " field " << static_cast<int>(field);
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

TEST_F(RunTest, RoundedHandOverWithOneDigit) {
  form.SetDigitsPosition(1);
  EntryMode("0,6");
  Fill({{Field::txtvbp, "1,234"},
        {Field::txtDurchmesser, "100"},
        {Field::txtBetriebsdruck, "2,026"},
        {Field::txtBetriebstemperatur, "0"}});
  Run();
  EXPECT_EQ(Text(Field::txtvbp), "1");
  EXPECT_EQ(Text(Field::txtvnp), "2");
  EXPECT_EQ(Text(Field::txtvnm), "1");
  EXPECT_EQ(Text(Field::txtVn), "30");
}

TEST_F(RunTest, DigitsAreTakenAfreshAtEveryRun) {
  Fill({{Field::txtvbp, "1,23456789"}, {Field::txtDurchmesser, "100"}});
  Run();
  EXPECT_EQ(Text(Field::txtvbp), "1,2345679");
  form.SetDigitsPosition(3);
  EXPECT_EQ(Text(Field::txtvbp), "1,2345679");
  Fill({{Field::txtvbp, "1,23456789"}});
  Run();
  EXPECT_EQ(Text(Field::txtvbp), "1,23");
  EXPECT_EQ(Text(Field::txtProfilfaktor), "0,849");
  EXPECT_EQ(calc.State().Stellen, 3);
}

TEST_F(RunTest, ProfileFactorMessagesAndTheirOrder) {
  // M1: entry mode, no profile factor; the derivation still runs with the factor from before.
  EntryMode("");
  Fill({{Field::txtvbp, "2"}});
  EXPECT_EQ(Run(), Messages{kM1});
  EXPECT_EQ(Text(Field::txtvbm), "0");

  // M2: calculation mode, no diameter; the profile factor field keeps its text.
  form.Select(Option::optPfBerechnen);
  Fill({{Field::txtProfilfaktor, "typed"}, {Field::txtvbp, "2"}});
  EXPECT_EQ(Run(), Messages{kM2});
  EXPECT_EQ(Text(Field::txtProfilfaktor), "typed");
  EXPECT_TRUE(calc.State().SensorNr.IsEmpty());

  // M3 then M4, then the profile factor is shown and the flow derived.
  Fill({{Field::txtDurchmesser, "100"},
        {Field::txtBetriebstemperatur, "600"},
        {Field::txtBetriebsdruck, "12"}});
  EXPECT_EQ(Run(), (Messages{kM3, kM4}));
  EXPECT_EQ(Text(Field::txtProfilfaktor), "0,849");
  EXPECT_EQ(Text(Field::txtvbm), "1,698");

  // Sensor too large, then the limits, with the profile factor from before.
  Fill({{Field::txtDurchmesser, "40"}});
  EXPECT_EQ(Run(), (Messages{kTooLarge, kM3, kM4}));
  EXPECT_EQ(Text(Field::txtProfilfaktor), "0,849");
  EXPECT_EQ(Text(Field::txtDurchmesser), "40");
}

TEST_F(RunTest, LimitsAreStrictAndCompareStoredValues) {
  struct Case {
    std::string temperature, pressure;
    Messages expected;
  };
  const Case cases[] = {
      {"550", "11", {}},      {"-40", "1", {}},      {"550,5", "1", {kM3}},
      {"-40,5", "1", {kM3}},  {"20", "11,5", {kM4}}, {"600", "12", {kM3, kM4}},
      {"20", "", {kM3, kM4}},  // an empty pressure: neither value is read, the last ones stay
  };
  Fill({{Field::txtDurchmesser, "100"}});
  for (const Case& c : cases) {
    Fill({{Field::txtBetriebstemperatur, c.temperature}, {Field::txtBetriebsdruck, c.pressure}});
    EXPECT_EQ(Run(), c.expected) << c.temperature << " " << c.pressure;
  }
}

TEST_F(RunTest, StoredTemperatureOutlivesTheFieldAndTheClearing) {
  Fill({{Field::txtDurchmesser, "100"},
        {Field::txtBetriebstemperatur, "20"},
        {Field::txtBetriebsdruck, ""}});
  EXPECT_TRUE(Run().empty());  // never stored: both count as 0

  Fill({{Field::txtBetriebstemperatur, "600"}, {Field::txtBetriebsdruck, "1"}});
  EXPECT_EQ(Run(), Messages{kM3});
  Fill({{Field::txtBetriebstemperatur, ""}, {Field::txtBetriebsdruck, ""}});
  EXPECT_EQ(Run(), Messages{kM3});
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
  Fill({{Field::txtvbm, "1"}, {Field::txtVn, "keep"}, {Field::txtDurchmesser, "100"}});
  EXPECT_TRUE(Run().empty());
  EXPECT_EQ(Text(Field::txtvbp), "2");
  EXPECT_EQ(Text(Field::txtVn), "keep");
  EXPECT_EQ(calc.State().FromBetrieb, 1);

  Fill({{Field::txtvbp, ""}, {Field::txtvbm, ""}, {Field::txtVb, ""}, {Field::txtvnp, "0"}});
  EXPECT_TRUE(Run().empty());  // 0 passes the sign check
  EXPECT_EQ(Text(Field::txtVn), "0");
  EXPECT_EQ(calc.State().FromBetrieb, 0);
}

TEST_F(RunTest, AllFlowFieldsEmptyShowsTheProfileFactorOnly) {
  Fill({{Field::txtDurchmesser, "65"}});
  EXPECT_TRUE(Run().empty());
  EXPECT_EQ(Text(Field::txtProfilfaktor), "0,772");
  EXPECT_TRUE(calc.State().Done.Value() == 0);
}

TEST_F(RunTest, BadInput) {
  // Entry mode, negative profile factor: the notice, and the run ends before the flow.
  EntryMode("-1");
  Fill({{Field::txtvbp, "2"}});
  EXPECT_EQ(Run(), Messages{kPositive});
  EXPECT_EQ(Text(Field::txtvbm), "");

  // Entry mode, no number, with PosOk 0 from before: the run ends silently.
  EntryMode("x");
  EXPECT_TRUE(Run().empty());
  EXPECT_EQ(Text(Field::txtvbm), "");

  // With PosOk 1 from before: the factor from before (0 here) and the derivation goes on.
  EntryMode("0,5");
  Run();
  EXPECT_EQ(Text(Field::txtvbm), "1");
  EntryMode("x");
  Fill({{Field::txtvbp, "4"}});
  EXPECT_TRUE(Run().empty());
  EXPECT_EQ(Text(Field::txtvbm), "2");
  EXPECT_EQ(calc.State().Pf, 0.5);
}

TEST_F(RunTest, BadDiameterInCalculationMode) {
  // No number: the last diameter read is written back, or the empty text if none was.
  Fill({{Field::txtDurchmesser, "abc"}, {Field::txtvbp, "1"}});
  EXPECT_EQ(Run(), Messages{kTooLarge});
  EXPECT_EQ(Text(Field::txtDurchmesser), "");
  Fill({{Field::txtDurchmesser, "100"}});
  Run();
  Fill({{Field::txtDurchmesser, "abc"}, {Field::txtvbp, "1"}});
  EXPECT_TRUE(Run().empty());
  EXPECT_EQ(Text(Field::txtDurchmesser), "100");
  EXPECT_EQ(Text(Field::txtVb), "24,004909");

  // Negative: too large for the sensor, then the derivation rejects the diameter.
  Fill({{Field::txtDurchmesser, "-100"}, {Field::txtvbp, "1"}});
  EXPECT_EQ(Run(), (Messages{kTooLarge, kPositive}));
}

TEST_F(RunTest, BadOperatingConditionReadsTheOtherOne) {
  Fill({{Field::txtDurchmesser, "100"},
        {Field::txtBetriebstemperatur, "x"},
        {Field::txtBetriebsdruck, "12"}});
  EXPECT_EQ(Run(), Messages{kM4});
  EXPECT_TRUE(calc.State().tb.IsEmpty());
  EXPECT_EQ(calc.State().pb.Value(), 12);
}

TEST_F(RunTest, BadLeadingFlowValue) {
  // Negative, calculation mode: the profile factor and the limit messages come first.
  Fill({{Field::txtDurchmesser, "100"},
        {Field::txtBetriebstemperatur, "600"},
        {Field::txtBetriebsdruck, "1"},
        {Field::txtvbp, "-5"}});
  EXPECT_EQ(Run(), (Messages{kM3, kPositive}));
  EXPECT_EQ(Text(Field::txtProfilfaktor), "0,849");
  EXPECT_EQ(Text(Field::txtvbm), "");
  EXPECT_EQ(Text(Field::txtvbp), "-5");

  // No number after a failed check: silent end. After a passed one: the routine fails at once.
  Fill({{Field::txtBetriebstemperatur, "20"}, {Field::txtvbp, "x"}, {Field::txtvbm, "1"}});
  EXPECT_TRUE(Run().empty());
  EXPECT_EQ(Text(Field::txtvbm), "1");
  EXPECT_EQ(Text(Field::txtVb), "");

  Fill({{Field::txtvbp, ""}});
  Run();
  Fill({{Field::txtvbp, "x"}, {Field::txtvbm, "1"}});
  form.writes.clear();
  EXPECT_TRUE(Run().empty());
  EXPECT_EQ(form.writes, (std::vector<Field>{Field::txtDurchmesser, Field::txtProfilfaktor}));
  EXPECT_EQ(calc.State().Done.Value(), 1);
  EXPECT_EQ(Text(Field::txtvbm), "1");

  // Blanks only are not empty: they lead and fail.
  Fill({{Field::txtvbp, "  "}, {Field::txtvbm, "1"}, {Field::txtVb, ""}});
  Run();
  EXPECT_EQ(Text(Field::txtVb), "");
}

TEST_F(RunTest, MessageInsideTheDerivationEndsTheRun) {
  EntryMode("0,5");
  Fill({{Field::txtvbp, "1"},
        {Field::txtDurchmesser, "100"},
        {Field::txtBetriebsdruck, "-2"},
        {Field::txtBetriebstemperatur, "0"}});
  EXPECT_EQ(Run(), Messages{kPositive});
  EXPECT_EQ(Text(Field::txtvnp), "");
  EXPECT_EQ(calc.State().pb.Value(), -2);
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
