#include "core/number/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/form/memory_form.h"
#include "core/form/messages.h"
#include "core/number/calc_error.h"
#include "core/run/check_positive.h"

namespace rivantix {
namespace {

// Writes with the comma and with the point must differ only in the separator.
std::string WithPoint(std::string text) {
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  return text;
}

struct ReadCase {
  std::string text;  // with a decimal comma
  double expected;
};

TEST(TextToNumber, ReadsTheMinimumGrammarWithEitherSeparator) {
  const ReadCase cases[] = {
      {"1,5", 1.5},  {" 20 ", 20},  {"\t7\t", 7},         {"-0", 0},       {"+3", 3},
      {",5", 0.5},   {"5,", 5},     {"1E3", 1000},        {"1e-3", 0.001}, {"-2,5E+2", -250},
      {"0100", 100}, {"1E-400", 0}, {"  -1,25e1", -12.5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextToNumber(c.text, ','), c.expected) << c.text;
    EXPECT_EQ(TextToNumber(WithPoint(c.text), '.'), c.expected) << WithPoint(c.text);
  }
}

TEST(TextToNumber, FailsOnWhatIsNoNumber) {
  const char* comma[] = {"",      " ",   "abc", ",",     "-",      "+",    "1,2,3", "1.5",
                         "1.013", "1 5", "1E",  "E5",    "1E+",    "1e5x", "--1",   "1,5%",
                         "0x10",  "inf", "nan", "1E400", "-1E999", "١",    "1,5 €"};
  for (const char* text : comma) EXPECT_THROW(TextToNumber(text, ','), CalcError) << text;
  // Beyond the largest double, however small the exponent.
  EXPECT_THROW(TextToNumber("1,79769313486233E+308", ','), CalcError);
  EXPECT_THROW(TextToNumber("1" + std::string(400, '0') + "E-1", ','), CalcError);
  // With a point, the comma is the foreign character.
  EXPECT_THROW(TextToNumber("1,5", '.'), CalcError);
  EXPECT_THROW(TextToNumber("1,013", '.'), CalcError);
}

// Beyond the range of long double the power of ten of the first significant digit decides,
// not the exponent's sign.
TEST(TextToNumber, ReadsFarBeyondTheRangeByTheValueMeant) {
  const std::string zeros(5000, '0');
  struct Case {
    std::string text;    // with a decimal comma
    const char* before;  // the wrong outcome of an earlier version, named in a failure
    bool overflows;
  };
  const Case cases[] = {
      {"1" + zeros + "E-1", "0", true},
      {"-1" + zeros + "E-1", "0", true},
      {"0," + zeros + "1", "an overflow", false},
      {"-0," + zeros + "1E+4000", "an overflow", false},
      {"0," + zeros + "1E+6000", "an overflow", true},
      {"1E-99999999999999999999", "0", false},
      {"1E+99999999999999999999", "an overflow", true},
      {"1" + zeros + "E-9999", "an overflow", false},
      {"1" + zeros + "E-10", "0", true},
      {"1E-400", "0", false},
  };
  for (const Case& c : cases) {
    const std::string where = c.text.substr(0, 12) + "… (" + std::to_string(c.text.size()) +
                              " characters) read as " + c.before;
    if (c.overflows) {
      EXPECT_THROW(TextToNumber(c.text, ','), CalcError) << where;
    } else {
      EXPECT_EQ(TextToNumber(c.text, ','), 0) << where;
      EXPECT_EQ(TextToNumber(WithPoint(c.text), '.'), 0) << where;
    }
  }
}

struct WriteCase {
  double value;
  std::string expected;  // with a decimal comma
};

TEST(NumberToText, WritesFifteenDigitsInPlainOrExponentForm) {
  const WriteCase cases[] = {
      {3 * 0.1, "0,3"},
      {1.0 / 3, "0,333333333333333"},
      {2.0 / 3, "0,666666666666667"},
      {100 / 0.06, "1666,66666666667"},
      {0.0001, "0,0001"},
      {0.00001, "1E-05"},
      {123456789012345, "123456789012345"},
      {1e15, "1E+15"},
      {1.5e20, "1,5E+20"},
      {-2.5, "-2,5"},
      {-0.5, "-0,5"},
      {0, "0"},
      {-0.0, "0"},
      {100, "100"},
      {999999999999999.4, "999999999999999"},
      {999999999999999.9, "1E+15"},
      {0.000099999999999999995, "0,0001"},
      {1e-300, "1E-300"},
      {std::numeric_limits<double>::max(), "1,79769313486232E+308"},
      {-1.23456789e-7, "-1,23456789E-07"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberToText(c.value, ','), c.expected) << c.value;
    EXPECT_EQ(NumberToText(c.value, '.'), WithPoint(c.expected)) << c.value;
  }
}

TEST(NumberToText, EmptyOptionalNumberGivesEmptyText) {
  EXPECT_EQ(NumberToText(OptionalNumber(), ','), "");
  EXPECT_EQ(NumberToText(OptionalNumber(0), ','), "0");
}

TEST(NumberToText, EveryTextReadsBackToFifteenDigits) {
  const double values[] = {1.0 / 3, 2.0 / 3, 100 / 0.06, 1e-5, 1e15, 1.5e20, -2.5, 6.02214076e23,
                           1e-300, 4.9e-324, 0.1 + 0.2, 12345.678901234567,
                           // Written as 1,79769313486232E+308, just above the largest double.
                           std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
  for (double value : values) {
    for (char separator : {',', '.'}) {
      const std::string text = NumberToText(value, separator);
      const double back = TextToNumber(text, separator);
      EXPECT_EQ(NumberToText(back, separator), text) << text;
    }
  }
}

struct RoundCase {
  double value;
  int digits;
  double expected;
  std::string text;
};

TEST(RoundDigits, RoundsToSignificantDigitsHalvesAwayFromZero) {
  const RoundCase cases[] = {
      {12.3456, 3, 12.3, "12,3"},
      {99.96, 3, 100, "100"},
      {987.65, 2, 990, "990"},
      {0.000123456, 2, 0.00012, "0,00012"},
      {2.5, 1, 3, "3"},
      {-2.5, 1, -3, "-3"},
      {1000, 1, 1000, "1000"},
      {0.15, 1, 0.1, "0,1"},  // 0.15 / 0.1 lies just below 1.5 in double precision
      {0.5, 1, 0.5, "0,5"},
      {123456789, 8, 123456790, "123456790"},
      {0.12345678912, 8, 0.12345679, "0,12345679"},
      {0, 8, 0, "0"},
      {1.0 / 3, 15, 0.333333333333333, "0,333333333333333"},
      {-1.0 / 3, 15, -0.333333333333333, "-0,333333333333333"},
      {0.849, 8, 0.849, "0,849"},
  };
  for (const auto& c : cases) {
    double result = -1;
    RoundDigits(c.value, result, c.digits);
    EXPECT_DOUBLE_EQ(result, c.expected) << c.value << " to " << c.digits;
    EXPECT_EQ(NumberToText(result, ','), c.text) << c.value << " to " << c.digits;
  }
}

TEST(RoundDigits, QuantumIsFormedByDivisionAndResultIsThePlainProduct) {
  // 0.7 to 1 digit: quantum 1 / 10 = 0.1, n = 7, and 7 * 0.1 is 0.7000000000000001, which the
  // text hides.
  double result = 0;
  RoundDigits(0.7, result, 1);
  EXPECT_EQ(result, 7 * 0.1);
  EXPECT_NE(result, 0.7);
  EXPECT_EQ(NumberToText(result, ','), "0,7");
}

TEST(RoundDigits, EmptyOptionalNumberRoundsToZero) {
  OptionalNumber rounded;
  RoundDigits(OptionalNumber(), rounded, 8);
  EXPECT_FALSE(rounded.IsEmpty());
  EXPECT_EQ(rounded.Value(), 0);
}

TEST(RoundDigits, FailsWhereTheScaleLeavesTheDoubleRange) {
  double result = 7;
  EXPECT_THROW(RoundDigits(std::numeric_limits<double>::max(), result, 8), CalcError);
  EXPECT_THROW(RoundDigits(4.9e-324, result, 15), CalcError);
  EXPECT_EQ(result, 7);
  // A quantum below the smallest normal double would give wrong last digits.
  struct Case {
    double value;
    int digits;
    const char* before;  // the wrong outcome of an earlier version, named in a failure
  };
  const Case subnormalQuantum[] = {
      {1.234567891e-305, 8, "1,23456789999811E-305"},
      {1e-300, 15, "1E-300 from a subnormal quantum"},
      {-2.5e-308, 1, "-3E-308"},
  };
  for (const Case& c : subnormalQuantum) {
    EXPECT_THROW(RoundDigits(c.value, result, c.digits), CalcError)
        << c.value << " was " << c.before;
  }
  EXPECT_EQ(result, 7);
  RoundDigits(1.234567891e-290, result, 8);
  EXPECT_EQ(NumberToText(result, ','), "1,2345679E-290");
  RoundDigits(1e300, result, 15);
  EXPECT_EQ(NumberToText(result, ','), "1E+300");
}

// The decimal logarithm that the rounding takes its decade from: the floor of it, not a truncation
// towards zero, below 1; and the quotient of natural logarithms lies a bit below 3 for 1000, which
// the rounding must still put in the right decade.
TEST(Log10, GivesTheDecadeTheRoundingNeeds) {
  double result = 0;
  Log10(0.5, result);
  EXPECT_EQ(std::floor(result), -1);
  Log10(1000, result);
  EXPECT_LT(result, 3);
  double rounded = 0;
  RoundDigits(1000.0, rounded, 1);
  EXPECT_EQ(rounded, 1000);
  RoundDigits(999.96, rounded, 4);
  EXPECT_EQ(rounded, 1000);
}

// A text that is no number is refused like a negative number; with Zero::Fails, 0 is too.
TEST(CheckPositive, RefusesNegativesAndWhatIsNoNumberWithOneNotice) {
  struct Case {
    std::string text;
    Zero zero;
    const char* before;  // the wrong outcome of an earlier version, named in a failure
    bool accepted;
  };
  const Case cases[] = {
      {"0", Zero::Passes, "accepted", true},
      {"-0", Zero::Passes, "accepted", true},
      {"0,001", Zero::Fails, "accepted", true},
      {"-0,001", Zero::Passes, "refused", false},
      {"", Zero::Passes, "a silent failure, the flag kept", false},
      {"  ", Zero::Passes, "a silent failure, the flag kept", false},
      {"abc", Zero::Passes, "a silent failure, the flag kept", false},
      {"1.5", Zero::Passes, "a silent failure, the flag kept", false},
      {"1E400", Zero::Passes, "a silent failure, the flag kept", false},
      {"0", Zero::Fails, "accepted", false},
      {"-0", Zero::Fails, "accepted", false},
      {"0,0E5", Zero::Fails, "accepted", false},
      {"1E-400", Zero::Fails, "accepted", false},
  };
  for (const Case& c : cases) {
    MemoryForm form;
    OptionalNumber ok = c.accepted ? 0 : 1;
    CheckPositive(form, ',', c.text, ok, c.zero);
    EXPECT_EQ(ok.Value(), c.accepted ? 1 : 0) << '"' << c.text << "\" was " << c.before;
    EXPECT_EQ(form.messages, c.accepted ? std::vector<std::string>{}
                                        : std::vector<std::string>{messages::kOnlyPositive})
        << c.text;
  }
}

}  // namespace
}  // namespace rivantix
