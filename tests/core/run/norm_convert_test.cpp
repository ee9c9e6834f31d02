#include <gtest/gtest.h>

#include <string>

#include "core/form/memory_form.h"
#include "core/form/messages.h"
#include "core/number/calc_error.h"
#include "core/run/calculation.h"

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
  Direction direction;
  double expected;
};

// Expected values worked out by hand in decimal arithmetic (30 digits), not with the formula:
// 1 m/s at 20 °C and 5 bar is 4,59908954359151 m/s at 0 °C and 1,013 bar; at -20 °C and 4 bar
// against 20 °C and 1 bar the factor is 4 * 293,15 / 253,15 = 4,63203634208967.
TEST_F(NormConvertTest, AppliesTheIdealGasRatioInBothDirections) {
  const ConvertCase cases[] = {
      {{"20", "3", "20", "3"}, 5, Direction::ToStandard, 5},
      {{"20", "3", "20", "3"}, 5, Direction::ToOperating, 5},
      {{"0", "2,026", "0", "1,013"}, 5, Direction::ToStandard, 10},
      {{"0", "2,026", "0", "1,013"}, 5, Direction::ToOperating, 2.5},
      {{"273,15", "1,013", "0", "1,013"}, 5, Direction::ToStandard, 2.5},
      {{"20", "5", "0", "1,013"}, 1, Direction::ToStandard, 4.59908954359151},
      // Any direction but 1 converts to operating conditions.
      {{"20", "5", "0", "1,013"}, 1, static_cast<Direction>(7), 0.217434340106169},
      {{"-20", "4", "20", "1"}, 2.5, Direction::ToStandard, 11.5800908552242},
      {{"-20", "4", "20", "1"}, 1, Direction::ToOperating, 0.215887770765820},
  };
  for (const auto& c : cases) {
    Fill(c.conditions);
    result = -99;
    calc.NormConvert(c.value, result, c.direction, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_NEAR(result, c.expected, 1e-14 * c.expected)
        << c.conditions.tb << " " << c.conditions.pb << " " << c.conditions.tn << " "
        << c.conditions.pn << " direction " << static_cast<int>(c.direction);
  }
  EXPECT_TRUE(form.messages.empty());
}

TEST_F(NormConvertTest, AnEmptyFieldConvertsNothingAndReadsNothing) {
  for (Field empty : {Field::txtBetriebstemperatur, Field::txtBetriebsdruck,
                      Field::txtNormtemperatur, Field::txtNormdruck}) {
    Fill({"20", "5", "0", "1,013"});
    form.SetText(empty, "");
    calc.NormConvert(1, result, Direction::ToStandard, ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(result, -99);
  }
  EXPECT_TRUE(calc.State().tb.IsEmpty());
  EXPECT_TRUE(calc.State().pn.IsEmpty());
  EXPECT_TRUE(form.messages.empty());
}

// The four inputs are checked in the order operating temperature, operating pressure, standard
// temperature, standard pressure; the first bad one gets its message, and nothing is converted
// or stored.
TEST_F(NormConvertTest, TheFirstBadInputGetsOneMessageAndNothingIsConverted) {
  const std::string m5 = messages::M5TemperatureAboveAbsoluteZero(',');
  const std::string positive = messages::kOnlyPositive;
  struct Case {
    Conditions conditions;
    const char* before;  // what an earlier version did with it, named in a failure
    std::string message;
  };
  const Case cases[] = {
      {{"-300", "1", "0", "1"}, "negative factor, no message", m5},
      {{"-273,15", "1", "0", "1"}, "silent division failure", m5},
      {{"x", "1", "0", "1"}, "silent failure", m5},
      {{"  ", "1", "0", "1"}, "silent failure", m5},
      {{"20", "1", "-273,15", "1"}, "factor 0, no message", m5},
      {{"20", "0", "0", "1,013"}, "factor 0, no message", positive},
      {{"20", "-1", "15", "-2"}, "the same message", positive},
      {{"20", "x", "0", "1"}, "silent failure", positive},
      {{"20", "1", "0", "0"}, "silent division failure", positive},
      {{"20", "1", "0", "1.013"}, "silent failure", positive},
      {{"20", "1", "0", "-1"}, "the same message", positive},
      {{"20", "1E5000", "0", "1"}, "silent failure", positive},
      {{"-300", "-1", "x", "0"}, "the pressure's message", m5},
      {{"20", "-1", "-300", "0"}, "the same message", positive},
  };
  for (const Case& c : cases) {
    Fill(c.conditions);
    form.messages.clear();
    ok = 7;
    calc.NormConvert(1, result, Direction::ToStandard, ok);
    const std::string where = c.conditions.tb + " " + c.conditions.pb + " " + c.conditions.tn +
                              " " + c.conditions.pn + " (before: " + c.before + ")";
    EXPECT_EQ(ok, 0) << where;
    EXPECT_EQ(result, -99) << where;
    EXPECT_EQ(form.messages, std::vector<std::string>{c.message}) << where;
  }
  EXPECT_TRUE(calc.State().tb.IsEmpty());
  EXPECT_TRUE(calc.State().pn.IsEmpty());
}

TEST_F(NormConvertTest, AnOverflowFailsAndLeavesTheResultUnwritten) {
  Fill({"20", "1E300", "1E300", "1E-300"});
  EXPECT_THROW(calc.NormConvert(1, result, Direction::ToStandard, ok), CalcError);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(result, -99);
  EXPECT_TRUE(form.messages.empty());
}

TEST(NormConvertPointLocale, ReadsPointDecimals) {
  MemoryForm form('.');
  Calculation calc(form, '.');
  EXPECT_EQ(form.Text(Field::txtNormdruck), "1.013");
  form.SetText(Field::txtBetriebstemperatur, "0");
  form.SetText(Field::txtBetriebsdruck, "2.026");
  double result = 0;
  std::int16_t ok = 0;
  calc.NormConvert(5, result, Direction::ToStandard, ok);
  EXPECT_EQ(ok, 1);
  EXPECT_DOUBLE_EQ(result, 10);

  form.SetText(Field::txtNormtemperatur, "-274");
  calc.NormConvert(5, result, Direction::ToStandard, ok);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(form.messages,
            std::vector<std::string>{"Bitte nur Temperaturen über -273.15 °C eingeben!"});
}

}  // namespace
}  // namespace rivantix
