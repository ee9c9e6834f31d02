#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc_error.h"
#include "calculation.h"
#include "memory_form.h"
#include "messages.h"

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

TEST_F(DerivationTest, MirrorStartsFromTheRoundedConvertedValue) {
  Prepare(0.6, 1, 1);
  Conditions(2);
  Set(Field::txtvbp, "1,234");
  Set(Field::txtDurchmesser, "100");
  calc.CalcFromvbp();
  EXPECT_EQ(Text(Field::txtvnp), "2");
  EXPECT_EQ(Text(Field::txtvnm), "1");
  EXPECT_EQ(Text(Field::txtVn), "30");  // 40 from the unrounded value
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
    EXPECT_EQ(form.writes, c.writes) << static_cast<int>(c.lead);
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
      // A diameter that is no number fails at its sign check.
      {"abc", 0.8, F::txtvbp, &Calculation::CalcFromvbp, {F::txtvbp, F::txtvbm}, true},
      {"abc", 0.8, F::txtVb, &Calculation::CalcFromVb, {F::txtVb}, true},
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
      // A diameter of 0 fails the inverse cross-section only.
      {"0", 0.8, F::txtVb, &Calculation::CalcFromVb, {F::txtVb, F::txtDurchmesser}, true},
      {"0",
       0.8,
       F::txtvbm,
       &Calculation::CalcFromvbm,
       {F::txtvbm, F::txtvbp, F::txtDurchmesser, F::txtVb},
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
    if (c.diameter == "abc") {
      EXPECT_EQ(Text(Field::txtDurchmesser), "abc");
    }
  }
  EXPECT_TRUE(form.messages.empty());
}

TEST_F(DerivationTest, FailingConversionWritesNothingOfTheOtherCondition) {
  for (const char* normdruck : {"0", "x", ""}) {
    Prepare(0.8, 1);
    Conditions(1);
    Set(Field::txtNormdruck, normdruck);
    Set(Field::txtvnp, "old");
    Set(Field::txtvbp, "2");
    Set(Field::txtDurchmesser, "100");
    StartRecording();
    if (*normdruck == '\0') {
      calc.CalcFromvbp();
      EXPECT_EQ(calc.State().NormOk, 0);
    } else {
      EXPECT_THROW(calc.CalcFromvbp(), CalcError);
    }
    EXPECT_EQ(form.writes,
              (Fields{Field::txtvbp, Field::txtvbm, Field::txtDurchmesser, Field::txtVb}));
    EXPECT_EQ(Text(Field::txtvnp), "old");
  }
}

}  // namespace
}  // namespace rivantix
