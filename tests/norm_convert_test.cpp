#include <gtest/gtest.h>

#include <string>

#include "calc_error.h"
#include "calculation.h"
#include "memory_form.h"
#include "messages.h"

namespace rivantix {
namespace {

struct Conditions {
  std::string tb, pb, tn, pn;
};

class NormConvertTest : public ::testing::Test {
 protected:
  void Fill(const Conditions& c) {
    form.SetText(Field::txtBetriebstemperatur, c.tb);
    form.SetText(Field::txtBetriebsdruck, c.pb);
    form.SetText(Field::txtNormtemperatur, c.tn);
    form.SetText(Field::txtNormdruck, c.pn);
  }

  MemoryForm form;
  Calculation calc{form, ','};
  double result = -99;
  std::int16_t ok = 7;
};

struct ConvertCase {
  Conditions conditions;
  double value;
  int direction;
  double expected;
};

TEST_F(NormConvertTest, AppliesTheIdealGasRatioInBothDirections) {
  const ConvertCase cases[] = {
      {{"20", "3", "20", "3"}, 5, 1, 5},
      {{"20", "3", "20", "3"}, 5, 0, 5},
      {{"0", "2,026", "0", "1,013"}, 5, 1, 10},
      {{"0", "2,026", "0", "1,013"}, 5, 0, 2.5},
      {{"273,15", "1,013", "0", "1,013"}, 5, 1, 2.5},
      {{"20", "5", "0", "1,013"}, 1, 1, (5 * 273.15) / (1.013 * 293.15)},
      {{"20", "5", "0", "1,013"}, 1, 7, 1 / ((5 * 273.15) / (1.013 * 293.15))},
      {{"0", "0", "0", "1,013"}, 5, 1, 0},               // a pressure of 0 passes
      {{"-300", "1", "0", "1"}, 1, 1, 273.15 / -26.85},  // temperatures are not range-checked
  };
  for (const auto& c : cases) {
    Fill(c.conditions);
    result = -99;
    calc.NormConvert(c.value, result, c.direction, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_DOUBLE_EQ(result, c.expected) << c.conditions.tb << " " << c.conditions.pb;
  }
  EXPECT_TRUE(form.messages.empty());
  EXPECT_NEAR((5 * 273.15) / (1.013 * 293.15), 4.599, 0.001);
}

TEST_F(NormConvertTest, AnEmptyFieldConvertsNothingAndReadsNothing) {
  for (Field empty : {Field::txtBetriebstemperatur, Field::txtBetriebsdruck,
                      Field::txtNormtemperatur, Field::txtNormdruck}) {
    Fill({"20", "5", "0", "1,013"});
    form.SetText(empty, "");
    calc.NormConvert(1, result, 1, ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(result, -99);
  }
  EXPECT_TRUE(calc.State().tb.IsEmpty());
  EXPECT_TRUE(calc.State().pn.IsEmpty());
  EXPECT_TRUE(form.messages.empty());
}

TEST_F(NormConvertTest, NegativePressureGivesOneNoticeAndKeepsTheValuesRead) {
  Fill({"20", "-1", "15", "-2"});
  calc.NormConvert(1, result, 1, ok);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(result, -99);
  EXPECT_EQ(form.messages, std::vector<std::string>{messages::kOnlyPositive});
  const CalcState& s = calc.State();
  EXPECT_EQ(s.tb.Value(), 20);
  EXPECT_EQ(s.pb.Value(), -1);
  EXPECT_EQ(s.tn, 15);
  EXPECT_EQ(s.pn.Value(), -2);
  EXPECT_EQ(s.PosOk.Value(), 0);

  form.messages.clear();
  Fill({"20", "1", "15", "-2"});
  calc.NormConvert(1, result, 1, ok);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(form.messages.size(), 1u);
}

TEST_F(NormConvertTest, FailuresLeaveTheResultUnwritten) {
  const Conditions failing[] = {
      {"20", "1", "0", "0"},               // standard pressure 0: zero denominator
      {"-273,15", "1", "0", "1"},          // absolute zero: zero denominator
      {"20", "x", "0", "1"},               // no number
      {"20", "1", "0", "1.013"},           // a point where the comma is the separator
      {"20", "1E300", "1E300", "1E-300"},  // overflow
  };
  for (const auto& c : failing) {
    Fill(c);
    ok = 7;
    EXPECT_THROW(calc.NormConvert(1, result, 1, ok), CalcError) << c.pb << " " << c.pn;
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(result, -99);
  }
  // A factor of 0 only fails in the direction that divides by it.
  Fill({"20", "0", "0", "1"});
  calc.NormConvert(1, result, 1, ok);
  EXPECT_EQ(result, 0);
  result = -99;
  EXPECT_THROW(calc.NormConvert(1, result, 0, ok), CalcError);
  EXPECT_EQ(result, -99);
}

TEST(NormConvertPointLocale, ReadsPointDecimals) {
  MemoryForm form('.');
  Calculation calc(form, '.');
  EXPECT_EQ(form.Text(Field::txtNormdruck), "1.013");
  form.SetText(Field::txtBetriebstemperatur, "0");
  form.SetText(Field::txtBetriebsdruck, "2.026");
  double result = 0;
  std::int16_t ok = 0;
  calc.NormConvert(5, result, 1, ok);
  EXPECT_EQ(ok, 1);
  EXPECT_DOUBLE_EQ(result, 10);
}

}  // namespace
}  // namespace rivantix
