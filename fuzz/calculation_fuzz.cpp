// Whole calculation runs on an in-memory form filled from the fuzzer's bytes: any texts in all
// thirteen fields, any option of each group, any digits setting, several runs on one calculation
// state. No run may crash or let an exception escape, and afterwards every field holds the empty
// text, the text it had before the run, or a text that TextToNumber reads.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "calc_error.h"
#include "calculation.h"
#include "fuzz_check.h"
#include "memory_form.h"
#include "number_text.h"

namespace {

using namespace rivantix;
using rivantix::fuzz::Fail;
using rivantix::fuzz::Shown;

constexpr std::array<Option, 2> kOperatingUnit{Option::optEinheitm3h1, Option::optEinheitlmin1};
constexpr std::array<Option, 2> kStandardUnit{Option::optEinheitm3h2, Option::optEinheitlmin2};
constexpr std::array<Option, 2> kMode{Option::optPfBerechnen, Option::optPfEingabe};
constexpr std::array<Option, 7> kSensor{Option::optPW16, Option::optPW18, Option::optPW25,
                                        Option::optPW30, Option::optWX,   Option::optHD10,
                                        Option::optHD20};

enum class TextKind { Keep, Empty, Bytes, Number, Decimal, Blanks, kMaxValue = Blanks };

// A field text as a user might leave it: kept from before, empty, any bytes, a number written the
// way the program writes numbers, a short decimal, or blanks.
std::string NextText(FuzzedDataProvider& in, const std::string& before, char separator) {
  switch (in.ConsumeEnum<TextKind>()) {
    case TextKind::Keep:
      return before;
    case TextKind::Empty:
      return "";
    case TextKind::Bytes:
      return in.ConsumeRandomLengthString(40);
    case TextKind::Number:
      return NumberToText(in.ConsumeFloatingPoint<double>(), separator);
    case TextKind::Decimal: {
      const auto mantissa = in.ConsumeIntegralInRange<std::int32_t>(-100000, 10000000);
      const auto decimals = in.ConsumeIntegralInRange<int>(0, 6);
      std::string text = std::to_string(mantissa);
      const std::size_t digitsStart = mantissa < 0 ? 1 : 0;
      while (text.size() - digitsStart <= static_cast<std::size_t>(decimals)) {
        text.insert(digitsStart, "0");
      }
      if (decimals > 0) text.insert(text.size() - decimals, 1, separator);
      return text;
    }
    case TextKind::Blanks:
      return std::string(in.ConsumeIntegralInRange<std::size_t>(1, 3), ' ');
  }
  return before;
}

template <std::size_t N>
void SelectOne(FuzzedDataProvider& in, MemoryForm& form, const std::array<Option, N>& group) {
  form.Select(group[in.ConsumeIntegralInRange<std::size_t>(0, N - 1)]);
}

template <std::size_t N>
void CheckOneSelected(const MemoryForm& form, const std::array<Option, N>& group) {
  int selected = 0;
  for (const Option option : group) selected += form.IsSelected(option) ? 1 : 0;
  if (selected != 1) Fail("an option group has " + std::to_string(selected) + " options selected");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const char separator = in.ConsumeBool() ? '.' : ',';
  MemoryForm form(separator);
  Calculation calculation(form, separator);

  const int runs = in.ConsumeIntegralInRange<int>(1, 4);
  for (int run = 0; run < runs; ++run) {
    SelectOne(in, form, kOperatingUnit);
    SelectOne(in, form, kStandardUnit);
    SelectOne(in, form, kMode);
    SelectOne(in, form, kSensor);
    form.SetDigitsPosition(in.ConsumeIntegralInRange<int>(1, 15));

    std::array<std::string, kFieldCount> before;
    for (int i = 0; i < kFieldCount; ++i) {
      const auto field = static_cast<Field>(i);
      form.SetText(field, NextText(in, form.Text(field), separator));
      before[i] = form.Text(field);
    }

    try {
      calculation.cmdBerechnen_Click();
    } catch (const CalcError& error) {
      Fail(std::string("a CalcError escaped the run: ") + error.what());
    } catch (const std::exception& error) {
      Fail(std::string("an exception escaped the run: ") + error.what());
    } catch (...) {
      Fail("an exception of unknown type escaped the run");
    }

    for (int i = 0; i < kFieldCount; ++i) {
      const std::string after = form.Text(static_cast<Field>(i));
      if (after.empty() || after == before[i]) continue;
      try {
        TextToNumber(after, separator);
      } catch (const CalcError&) {
        Fail("field " + std::to_string(i) + " went from " + Shown(before[i]) + " to " +
             Shown(after) + ", which TextToNumber rejects");
      }
    }
    CheckOneSelected(form, kOperatingUnit);
    CheckOneSelected(form, kStandardUnit);
    CheckOneSelected(form, kMode);
    CheckOneSelected(form, kSensor);
  }
  return 0;
}
