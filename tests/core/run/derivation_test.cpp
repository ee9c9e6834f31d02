#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/form/memory_form.h"
#include "core/form/messages.h"
#include "core/number/calc_error.h"
#include "core/run/calculation.h"
#include "tests/core/print_field.h"

namespace rivantix {
namespace {

using Fields = std::vector<Field>;

// A calculation prepared as the run leaves it before it calls a derivation routine.
class DerivationTest : public ::testing::Test {
 protected:
  void Prepare(double pf, int fromBetrieb, int digits = 8) {
    CalcState& s = calc.State();
    s.Pi = 4 * std::atan(1.0);
    s.Pf = pf;
    s.Stellen = static_cast<std::int16_t>(digits);
    s.Done = 1;
    s.FromBetrieb = static_cast<std::int16_t>(fromBetrieb);
  }
  // Operating and standard conditions with a conversion factor of 1 or 2.
  void Conditions(int factor) {
    Set(Field::txtBetriebstemperatur, "20");
    Set(Field::txtBetriebsdruck, factor == 2 ? "2,026" : "1,013");
    Set(Field::txtNormtemperatur, "20");
    Set(Field::txtNormdruck, "1,013");
  }
  void Set(Field field, const std::string& text) { form.SetText(field, text); }
  std::string Text(Field field) const { return form.Text(field); }
  // Forgets the writes of the setting up.
  void StartRecording() { form.writes.clear(); }

  MemoryForm form;
  Calculation calc{form, ','};
};

TEST_F(DerivationTest, MeanVelocityGivesPointVelocityAndVolumeFlowInEitherUnit) {
  Prepare(0.8, 1);
  Set(Field::txtvbm, "1");
  Set(Field::txtDurchmesser, "100");
  calc.CalcFromvbm();
  EXPECT_EQ(Text(Field::txtvbp), "1,25");
  EXPECT_EQ(Text(Field::txtVb), "28,274334");

  form.Select(Option::optEinheitlmin1);
  calc.CalcFromvbm();
  EXPECT_EQ(Text(Field::txtVb), "471,2389");
}

TEST_F(DerivationTest, VolumeFlowGivesMeanVelocityInEitherUnit) {
  Prepare(0.8, 1);
  Set(Field::txtVb, "100");
  Set(Field::txtDurchmesser, "100");
  calc.CalcFromVb();
  EXPECT_EQ(Text(Field::txtvbm), "3,5367765");
  EXPECT_EQ(Text(Field::txtvbp), "4,4209706");

  form.Select(Option::optEinheitlmin1);
  calc.CalcFromVb();
  EXPECT_EQ(Text(Field::txtvbm), "0,21220659");
}

TEST_F(DerivationTest, VolumeFlowCrossesBothUnitOptions) {
  struct Case {
    Option standardUnit;
    std::string expected;
  };
  for (const Case& c : {Case{Option::optEinheitlmin2, "60"}, Case{Option::optEinheitm3h2, "3,6"}}) {
    Prepare(0.8, 1);
    form.Select(Option::optEinheitlmin1);
    form.Select(c.standardUnit);
    Conditions(1);
    Set(Field::txtVb, "60");
    Set(Field::txtDurchmesser, "100");
    calc.CalcFromVb();
    EXPECT_EQ(Text(Field::txtVn), c.expected);
  }
}

TEST_F(DerivationTest, FactorOneGivesTheSameDigitsOnBothSides) {
  struct Case {
    Field lead;
    void (Calculation::*routine)();
    int fromBetrieb;
  };
  const Case cases[] = {{Field::txtvbp, &Calculation::CalcFromvbp, 1},
                        {Field::txtVb, &Calculation::CalcFromVb, 1},
                        {Field::txtvnm, &Calculation::CalcFromvnm, 0}};
  for (const Case& c : cases) {
    form = MemoryForm();
    Prepare(0.849, c.fromBetrieb);
    Conditions(1);
    Set(c.lead, "1,25");
    Set(Field::txtDurchmesser, "100");
    (calc.*c.routine)();
    EXPECT_EQ(Text(Field::txtvbp), Text(Field::txtvnp));
    EXPECT_EQ(Text(Field::txtvbm), Text(Field::txtvnm));
    EXPECT_EQ(Text(Field::txtVb), Text(Field::txtVn));
    EXPECT_FALSE(Text(Field::txtVn).empty());
  }
}

// The mirror derives its condition from the converted value before rounding; only its writes
// are rounded.
TEST_F(DerivationTest, MirrorStartsFromTheExactConvertedValue) {
  struct Case {
    int digits;
    Field lead;
    std::string leadText;
    void (Calculation::*routine)();
    double pf;
    Field shown;
    std::string before;  // an earlier version's wrong text, from the rounded converted value
    std::string now;
  };
  using F = Field;
  const Case cases[] = {
      // 2.468 m/s at standard conditions: the mean velocity 1.4808 gives 41.87 Nm3/h.
      {1, F::txtvbp, "1,234", &Calculation::CalcFromvbp, 0.6, F::txtvnp, "2", "2"},
      {1, F::txtvbp, "1,234", &Calculation::CalcFromvbp, 0.6, F::txtvnm, "1", "1"},
      {1, F::txtvbp, "1,234", &Calculation::CalcFromvbp, 0.6, F::txtVn, "30", "40"},
      // 56.548668 m3/h were rounded before the mirror took 113.09734 Nm3/h as exact.
      {8, F::txtVb, "56,548668", &Calculation::CalcFromVb, 0.5, F::txtvnp, "8,0000003", "8"},
      {8, F::txtVb, "56,548668", &Calculation::CalcFromVb, 0.5, F::txtvnm, "4,0000002", "4"},
  };
  for (const Case& c : cases) {
    form = MemoryForm();
    Prepare(c.pf, 1, c.digits);
    Conditions(2);
    Set(c.lead, c.leadText);
    Set(Field::txtDurchmesser, "100");
    (calc.*c.routine)();
    EXPECT_EQ(Text(c.shown), c.now) << FieldName(c.shown) << " was " << c.before;
  }
}

TEST_F(DerivationTest, TextWritesFollowTheRoutinesOrder) {
  using F = Field;
  struct Case {
    F lead;
    void (Calculation::*routine)();
    int fromBetrieb;
    Fields writes;
  };
  const Case cases[] = {
      {F::txtvbp,
       &Calculation::CalcFromvbp,
       1,
       {F::txtvbp, F::txtvbm, F::txtDurchmesser, F::txtVb, F::txtvnp, F::txtvnp, F::txtvnm,
        F::txtDurchmesser, F::txtVn}},
      {F::txtvbm,
       &Calculation::CalcFromvbm,
       1,
       {F::txtvbm, F::txtvbp, F::txtDurchmesser, F::txtVb, F::txtvnm, F::txtvnm, F::txtvnp,
        F::txtDurchmesser, F::txtVn}},
      {F::txtVb,
       &Calculation::CalcFromVb,
       1,
       {F::txtVb, F::txtDurchmesser, F::txtvbm, F::txtvbp, F::txtVn, F::txtVn, F::txtDurchmesser,
        F::txtvnm, F::txtvnp}},
      {F::txtvnp,
       &Calculation::CalcFromvnp,
       0,
       {F::txtvnp, F::txtvnm, F::txtDurchmesser, F::txtVn, F::txtvbp, F::txtvbp, F::txtvbm,
        F::txtDurchmesser, F::txtVb}},
      {F::txtvnm,
       &Calculation::CalcFromvnm,
       0,
       {F::txtvnm, F::txtvnp, F::txtDurchmesser, F::txtVn, F::txtvbm, F::txtvbm, F::txtvbp,
        F::txtDurchmesser, F::txtVb}},
      {F::txtVn,
       &Calculation::CalcFromVn,
       0,
       {F::txtVn, F::txtDurchmesser, F::txtvnm, F::txtvnp, F::txtVb, F::txtVb, F::txtDurchmesser,
        F::txtvbm, F::txtvbp}},
  };
  for (const Case& c : cases) {
    Prepare(0.8, c.fromBetrieb);
    Conditions(2);
    Set(c.lead, "3");
    Set(Field::txtDurchmesser, "80");
    StartRecording();
    (calc.*c.routine)();
    EXPECT_EQ(form.writes, c.writes) << FieldName(c.lead);
    EXPECT_EQ(calc.State().NormOk, 1);
  }
}

TEST_F(DerivationTest, EmptyDiameterStopsBeforeTheCrossSection) {
  Prepare(0.8, 1);
  Conditions(2);
  Set(Field::txtvbp, "2");
  StartRecording();
  calc.CalcFromvbp();
  EXPECT_EQ(form.writes, (Fields{Field::txtvbp, Field::txtvbm}));

  Set(Field::txtVb, "2");
  StartRecording();
  calc.CalcFromVb();
  EXPECT_EQ(form.writes, Fields{Field::txtVb});
}

TEST_F(DerivationTest, NegativeDiameterIsWrittenBackThenStops) {
  Prepare(0.8, 1);
  Conditions(2);
  Set(Field::txtvbm, "2");
  Set(Field::txtDurchmesser, "-100,0");
  StartRecording();
  calc.CalcFromvbm();
  EXPECT_EQ(form.writes, (Fields{Field::txtvbm, Field::txtvbp, Field::txtDurchmesser}));
  EXPECT_EQ(Text(Field::txtDurchmesser), "-100");
  EXPECT_EQ(form.messages, std::vector<std::string>{messages::kOnlyPositive});

  Set(Field::txtVn, "2");
  StartRecording();
  calc.State().FromBetrieb = 0;
  calc.CalcFromVn();
  EXPECT_EQ(form.writes, (Fields{Field::txtVn, Field::txtDurchmesser}));
  EXPECT_EQ(form.messages.size(), 2u);
}

// A diameter that is no number, blanks or 0 is refused like a negative one: the notice, and the
// routine stops where it reads the diameter.
TEST_F(DerivationTest, DiameterNotAboveZeroGetsTheNoticeAndStops) {
  struct Case {
    std::string diameter;
    Field lead;
    void (Calculation::*routine)();
    const char* before;  // the wrong outcome of an earlier version, named in a failure
    Fields writes;
  };
  using F = Field;
  const Case cases[] = {
      {"abc", F::txtvbp, &Calculation::CalcFromvbp, "silent failure", {F::txtvbp, F::txtvbm}},
      {"abc", F::txtVb, &Calculation::CalcFromVb, "silent failure", {F::txtVb}},
      {"  ", F::txtvnm, &Calculation::CalcFromvnm, "silent failure", {F::txtvnm, F::txtvnp}},
      {"0",
       F::txtVb,
       &Calculation::CalcFromVb,
       "silent division failure",
       {F::txtVb, F::txtDurchmesser}},
      {"0,0",
       F::txtvbm,
       &Calculation::CalcFromvbm,
       "a volume flow of 0",
       {F::txtvbm, F::txtvbp, F::txtDurchmesser}},
  };
  for (const Case& c : cases) {
    form = MemoryForm();
    Prepare(0.8, 1);
    Conditions(1);
    Set(c.lead, "2");
    Set(Field::txtDurchmesser, c.diameter);
    StartRecording();
    (calc.*c.routine)();
    EXPECT_EQ(form.writes, c.writes) << c.diameter << " was " << c.before;
    EXPECT_EQ(form.messages, std::vector<std::string>{messages::kOnlyPositive}) << c.diameter;
    EXPECT_EQ(calc.State().PosOk.Value(), 0);
  }
  EXPECT_EQ(Text(Field::txtDurchmesser), "0");
}

TEST_F(DerivationTest, FailingStepsKeepWhatWasWritten) {
  struct Case {
    std::string diameter;
    double pf;
    Field lead;
    void (Calculation::*routine)();
    Fields writes;
    bool fails;
  };
  using F = Field;
  const Case cases[] = {
      // Dividing by a profile factor of 0 fails; multiplying by it gives 0.
      {"100", 0, F::txtvbm, &Calculation::CalcFromvbm, {F::txtvbm}, true},
      {"100",
       0,
       F::txtVb,
       &Calculation::CalcFromVb,
       {F::txtVb, F::txtDurchmesser, F::txtvbm},
       true},
      {"100",
       0,
       F::txtvbp,
       &Calculation::CalcFromvbp,
       {F::txtvbp, F::txtvbm, F::txtDurchmesser, F::txtVb},
       false},
      // Overflow of the cross-section.
      {"1E200",
       0.8,
       F::txtvbm,
       &Calculation::CalcFromvbm,
       {F::txtvbm, F::txtvbp, F::txtDurchmesser},
       true},
  };
  for (const Case& c : cases) {
    Prepare(c.pf, 0);  // no conversion: this pass stays in its own condition
    Set(c.lead, "2");
    Set(Field::txtDurchmesser, c.diameter);
    StartRecording();
    if (c.fails) {
      EXPECT_THROW((calc.*c.routine)(), CalcError) << c.diameter << " " << c.pf;
    } else {
      (calc.*c.routine)();
      EXPECT_EQ(Text(Field::txtVb), "0");
    }
    EXPECT_EQ(form.writes, c.writes) << c.diameter << " " << c.pf;
  }
  EXPECT_TRUE(form.messages.empty());
}

TEST_F(DerivationTest, RefusedConversionWritesNothingOfTheOtherCondition) {
  for (const char* normdruck : {"0", "x", ""}) {
    form = MemoryForm();
    Prepare(0.8, 1);
    Conditions(1);
    Set(Field::txtNormdruck, normdruck);
    Set(Field::txtvnp, "old");
    Set(Field::txtvbp, "2");
    Set(Field::txtDurchmesser, "100");
    StartRecording();
    calc.CalcFromvbp();
    EXPECT_EQ(calc.State().NormOk, 0);
    EXPECT_EQ(form.messages.size(), *normdruck == '\0' ? 0u : 1u) << normdruck;
    EXPECT_EQ(form.writes,
              (Fields{Field::txtvbp, Field::txtvbm, Field::txtDurchmesser, Field::txtVb}));
    EXPECT_EQ(Text(Field::txtvnp), "old");
  }
}

}  // namespace
}  // namespace rivantix
