// Whole calculation runs on an in-memory form filled from the fuzzer's bytes: any texts in the
// thirteen fields but the mass flow, any option of each group, any digits setting, now and then a
// flow field the user entered, several runs on one calculation state. No run may crash or let an
// exception escape. After every run:
// - a field changed only by a write of this run; the leading flow field (the one the user entered
//   while it holds a text, else the first that holds one) keeps its text or shows its number as
//   NumberToText writes it; every other flow field is empty or a text the run wrote;
// - every written result has at most the chosen significant digits and lies within one unit of its
//   last shown digit of the value worked out in long double from the same inputs, by the formulas
//   of the flow in a pipe (mean velocity = point velocity x profile factor, volume flow = mean
//   velocity x cross-section, standard = operating x pb (tn + 273,15) / (pn (tb + 273,15))), and
//   a calculated profile factor from the design's tables typed in; a result whose inputs the run
//   must refuse is never written;
// - with the same pressure and temperature on both sides, and the same units, the standard
//   results equal the operating ones (but for the leading value, which is kept as typed);
// - the same run again, with nothing changed, changes no field.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>

#include "core/form/form.h"
#include "core/form/memory_form.h"
#include "core/gas/gas_state.h"
#include "core/number/calc_error.h"
#include "core/number/number_text.h"
#include "core/run/calculation.h"
#include "fuzz/fuzz_check.h"
#include "tests/sensors/design_tables.h"

namespace {

using namespace rivantix;
using rivantix::design::DesignProfileFactor;
using rivantix::fuzz::Fail;
using rivantix::fuzz::Shown;

constexpr std::array<Option, 2> kOperatingUnit{Option::optEinheitm3h1, Option::optEinheitlmin1};
constexpr std::array<Option, 2> kStandardUnit{Option::optEinheitm3h2, Option::optEinheitlmin2};
constexpr std::array<Option, 2> kMode{Option::optPfBerechnen, Option::optPfEingabe};
constexpr std::array<Option, 7> kSensor{Option::optPW16, Option::optPW18, Option::optPW25,
                                        Option::optPW30, Option::optWX,   Option::optHD10,
                                        Option::optHD20};

enum class TextKind { Keep, Empty, Bytes, Number, Decimal, Blanks, Edge, kMaxValue = Edge };

// Texts at the edges of the rules: zero, absolute zero, table points, the ends of the range.
constexpr const char* kEdgeTexts[] = {"0",   "-0",  "-273.15", "-273.14", "20",    "1.013",
                                      "25",  "40",  "50",      "80",      "220",   "220.5",
                                      "400", "0.8", "1E-305",  "1E+300",  "1E-400"};

// A field text as a user might leave it: kept from before, empty, any bytes, a number written the
// way the program writes numbers, a short decimal, blanks, or a text at the edge of a rule.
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
    case TextKind::Edge: {
      std::string text = in.PickValueInArray(kEdgeTexts);
      for (char& c : text) {
        if (c == '.') c = separator;
      }
      return text;
    }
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

// A form that records the last text each field was given.
class RecordingForm : public MemoryForm {
 public:
  using MemoryForm::MemoryForm;
  void SetText(Field field, const std::string& text) override {
    written[static_cast<std::size_t>(field)] = text;
    MemoryForm::SetText(field, text);
  }
  std::array<std::optional<std::string>, kFieldCount> written;
};

std::optional<double> Read(const std::string& text, char separator) {
  try {
    return TextToNumber(text, separator);
  } catch (const CalcError&) {
    return std::nullopt;
  }
}

std::optional<long double> Above(const std::optional<double>& value, double least) {
  if (value && *value > least) return *value;
  return std::nullopt;
}

// The significant digits of a text in the program's number format, or -1 for another text.
int SignificantDigits(const std::string& text, char separator) {
  std::string digits;
  std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
  for (; i < text.size() && text[i] != 'E'; ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      digits += text[i];
    } else if (text[i] != separator) {
      return -1;
    }
  }
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return digits.empty() ? -1 : 0;
  return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

// One unit in the last of `digits` significant digits of the larger of two magnitudes, and two
// units in the last place of a double for the texts read back as doubles.
long double LastDigitUnit(long double a, long double b, int digits) {
  const long double magnitude = std::fmax(std::fabs(a), std::fabs(b));
  return std::pow(10.0L, std::floor(std::log10(magnitude)) + 1 - digits) +
         2 * std::numeric_limits<double>::epsilon() * magnitude;
}

// The run's inputs as the user left them, each only where the run must accept it: the lead at
// least 0, a profile factor, diameter and pressures above 0, temperatures above absolute zero.
struct Inputs {
  int leading = -1;  // the index in kFlowFields of the flow field the run leads with
  std::string leadingText;
  std::optional<long double> lead, profileFactor, diameter, conversion;
  std::optional<double> diameterAnySign;  // what a diameter written back must show
  bool litres[2] = {false, false};        // operating, standard flow in l/min
  bool equalConditions = false;           // the same pressure and temperature on both sides
};

// The flow field the user entered leads while it holds a text; otherwise the first that holds one.
int LeadingIndex(const MemoryForm& form, int entered) {
  if (entered >= 0 && !form.Text(kFlowFields[entered]).empty()) return entered;
  for (int i = 0; i < 6; ++i) {
    if (!form.Text(kFlowFields[i]).empty()) return i;
  }
  return -1;
}

Inputs ReadInputs(const MemoryForm& form, char separator, int sensor, int entered) {
  Inputs in;
  in.leading = LeadingIndex(form, entered);
  if (in.leading >= 0) {
    in.leadingText = form.Text(kFlowFields[in.leading]);
    if (const auto lead = Read(in.leadingText, separator); lead && *lead >= 0) in.lead = *lead;
  }
  const auto number = [&](Field field) { return Read(form.Text(field), separator); };
  in.diameterAnySign = number(Field::txtDurchmesser);
  in.diameter = Above(in.diameterAnySign, 0);
  if (form.IsSelected(Option::optPfEingabe)) {
    in.profileFactor = Above(number(Field::txtProfilfaktor), 0);
  } else if (in.diameter) {
    in.profileFactor = DesignProfileFactor(sensor, *in.diameter);
  }
  // Calculation mode shows the diameter again with 15 digits before a cross-section uses it.
  if (in.diameter && !form.IsSelected(Option::optPfEingabe)) {
    in.diameter = *Read(NumberToText(*in.diameterAnySign, separator), separator);
  }
  in.litres[0] = form.IsSelected(Option::optEinheitlmin1);
  in.litres[1] = form.IsSelected(Option::optEinheitlmin2);
  const auto tb = number(Field::txtBetriebstemperatur), pb = number(Field::txtBetriebsdruck);
  const auto tn = number(Field::txtNormtemperatur), pn = number(Field::txtNormdruck);
  if (Above(tb, -273.15) && Above(pb, 0) && Above(tn, -273.15) && Above(pn, 0)) {
    // 273,15 as the double it is written as, so that a temperature just above absolute zero
    // does not compare the program's double with a nearer long double.
    const long double kelvin = 273.15;
    in.conversion = static_cast<long double>(*pb) * (*tn + kelvin) / (*pn * (*tb + kelvin));
    in.equalConditions = *tb == *tn && *pb == *pn && in.litres[0] == in.litres[1];
  }
  return in;
}

// The value of flow field `index` from the inputs in long double; nothing where an input it needs
// is missing. `safe` turns false where a step leaves the normal range of double, in which the
// program's doubles lose digits and the comparison says nothing.
std::optional<long double> Expected(const Inputs& in, int index, bool& safe) {
  safe = true;
  const auto track = [&safe](long double x) {
    if (x != 0 && !(std::fabs(x) > 1e-290L && std::fabs(x) < 1e290L)) safe = false;
    return x;
  };
  if (!in.lead || !in.profileFactor) return std::nullopt;
  const bool operatingLeads = in.leading < 3;
  const int leadKind = in.leading % 3, kind = index % 3;  // point, mean, volume flow
  const bool sameSide = (index < 3) == operatingLeads;
  if (index == in.leading) return *in.lead;
  if (kind != leadKind && (kind == 2 || leadKind == 2) && !in.diameter) return std::nullopt;
  if (!sameSide && !in.conversion) return std::nullopt;

  const long double pf = track(*in.profileFactor);
  const long double pi = std::acos(-1.0L);
  const long double area = in.diameter
                               ? track(36.0L / 40000 * pi * track(*in.diameter * *in.diameter))
                               : 0;  // m3/h per m/s
  const bool ownLitres = in.litres[operatingLeads ? 0 : 1];
  long double mean = 0;  // of the leading side, m/s
  long double flow = 0;  // of the leading side, m3/h
  long double point = 0;
  if (leadKind == 2) {
    flow = track(*in.lead * (ownLitres ? 0.06L : 1));
    mean = area != 0 ? track(flow / area) : 0;
    point = track(mean / pf);
  } else {
    mean = track(leadKind == 0 ? *in.lead * pf : *in.lead);
    point = track(mean / pf);
    flow = track(area * mean);
  }
  long double value = kind == 0 ? point : kind == 1 ? mean : flow;
  if (!sameSide) value = track(operatingLeads ? value * *in.conversion : value / *in.conversion);
  if (kind == 2 && in.litres[index < 3 ? 0 : 1]) value = track(value / 0.06L);
  return value;
}

// A written result: at most `digits` significant digits, within one unit of its last digit.
void CheckResult(const std::string& what, const std::string& text, char separator, int digits,
                 long double expected, bool safe) {
  const int shown = SignificantDigits(text, separator);
  if (shown < 0 || shown > digits) {
    Fail(what + " shows " + Shown(text) + " at " + std::to_string(digits) + " digits");
  }
  if (!safe) return;
  const std::optional<double> value = Read(text, separator);
  if (!value) Fail(what + " shows " + Shown(text) + ", which TextToNumber rejects");
  const long double error = std::fabs(*value - expected);
  if (error > 0 && error > LastDigitUnit(*value, expected, digits)) {
    Fail(what + " shows " + Shown(text) + " at " + std::to_string(digits) + " digits, but is " +
         std::to_string(static_cast<double>(expected)));
  }
}

void CheckRun(const RecordingForm& form, const std::array<std::string, kFieldCount>& before,
              const Inputs& in, char separator, int digits) {
  for (int i = 0; i < kFieldCount; ++i) {
    const std::string after = form.Text(static_cast<Field>(i));
    const auto& written = form.written[static_cast<std::size_t>(i)];
    if (after != before[i] && (!written || *written != after)) {
      Fail("field " + std::to_string(i) + " went from " + Shown(before[i]) + " to " + Shown(after) +
           " without a write of the run");
    }
  }
  for (int i = 0; i < 6; ++i) {
    const std::string after = form.Text(kFlowFields[i]);
    const std::string what = "flow field " + std::to_string(i);
    const auto& written = form.written[static_cast<std::size_t>(kFlowFields[i])];
    if (after.empty() || (i == in.leading && !written)) continue;
    if (i == in.leading) {
      // The user's value is kept: written as it was read, at any digits.
      const auto read = Read(in.leadingText, separator);
      if (!read || after != NumberToText(*read, separator)) {
        Fail(what + ", the leading field, went from " + Shown(in.leadingText) + " to " +
             Shown(after));
      }
      continue;
    }
    if (!written) {
      Fail(what + " keeps " + Shown(after) + " beside the leading " + Shown(in.leadingText));
    }
    bool safe = true;
    const std::optional<long double> expected = Expected(in, i, safe);
    if (!expected) Fail(what + " shows " + Shown(after) + " from inputs the run must refuse");
    CheckResult(what, after, separator, digits, *expected, safe);
  }
  const auto& factor = form.written[static_cast<std::size_t>(Field::txtProfilfaktor)];
  if (factor && !factor->empty()) {
    if (form.IsSelected(Option::optPfEingabe) || !in.profileFactor) {
      Fail("the profile factor " + Shown(*factor) + " was written without a diameter it fits");
    }
    CheckResult("the profile factor", *factor, separator, digits, *in.profileFactor, true);
  }
  const auto& diameter = form.written[static_cast<std::size_t>(Field::txtDurchmesser)];
  if (diameter &&
      (!in.diameterAnySign || *diameter != NumberToText(*in.diameterAnySign, separator))) {
    Fail("the diameter " + Shown(before[static_cast<std::size_t>(Field::txtDurchmesser)]) +
         " was written back as " + Shown(*diameter));
  }
  if (!in.equalConditions) return;
  for (int i = 0; i < 3; ++i) {
    const std::string operating = form.Text(kFlowFields[i]);
    const std::string standard = form.Text(kFlowFields[i + 3]);
    if (operating.empty() || standard.empty()) continue;
    // The leading value stays as typed; its counterpart is a result, rounded.
    if (i == in.leading || i + 3 == in.leading) continue;
    // In l/min a volume flow goes through m3/h and back, which may move its last binary digit.
    bool equal = operating == standard;
    if (!equal && in.litres[0]) {
      const long double a = *Read(operating, separator), b = *Read(standard, separator);
      equal = std::fabs(a - b) <= LastDigitUnit(a, b, digits);
    }
    if (!equal) {
      Fail("with equal conditions flow field " + std::to_string(i) + " shows " + Shown(operating) +
           " and its standard field " + Shown(standard));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const char separator = in.ConsumeBool() ? '.' : ',';
  RecordingForm form(separator);
  Calculation calculation(form, separator);
  int entered = -1;  // the flow field the user entered last, as the window tells the calculation
  // Every correction of the gas state off, set as the window sets it before each run: the
  // calculation must be the ideal-gas one, checked below against the long double formulas. Air is
  // a gas wherever the program knows the phase; a liquid's refusal is tested on its own.
  calculation.SetGasState(Gas::Luft, GasState{});

  const int runs = in.ConsumeIntegralInRange<int>(1, 4);
  for (int run = 0; run < runs; ++run) {
    SelectOne(in, form, kOperatingUnit);
    SelectOne(in, form, kStandardUnit);
    SelectOne(in, form, kMode);
    const auto sensor = in.ConsumeIntegralInRange<std::size_t>(0, kSensor.size() - 1);
    form.Select(kSensor[sensor]);
    const int digits = in.ConsumeIntegralInRange<int>(1, 15);
    form.SetDigitsPosition(digits);

    std::array<std::string, kFieldCount> before;
    // The mass flow stays empty, so that the six flow fields lead as the model says; its lead
    // has its own tests (tests/core/run/mass_flow_test.cpp).
    for (int i = 0; i < kFieldCount; ++i) {
      const auto field = static_cast<Field>(i);
      form.SetText(field,
                   field == Field::txtMassenstrom ? "" : NextText(in, form.Text(field), separator));
    }
    if (in.ConsumeBool()) {
      // The same conditions on both sides.
      form.SetText(Field::txtNormtemperatur, form.Text(Field::txtBetriebstemperatur));
      form.SetText(Field::txtNormdruck, form.Text(Field::txtBetriebsdruck));
    }
    for (int i = 0; i < kFieldCount; ++i) before[i] = form.Text(static_cast<Field>(i));
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
      case 0:  // a click into a flow field, or an edit of its text
        entered = in.ConsumeIntegralInRange<int>(0, 5);
        calculation.Lead().Entered(kFlowFields[static_cast<std::size_t>(entered)]);
        break;
      case 1:  // "Löschen"
        entered = -1;
        calculation.Lead().Forget();
        break;
      default:
        break;
    }
    const Inputs inputs = ReadInputs(form, separator, static_cast<int>(sensor), entered);
    form.written = {};

    try {
      calculation.cmdBerechnen_Click();
    } catch (const CalcError& error) {
      Fail(std::string("a CalcError escaped the run: ") + error.what());
    } catch (const std::exception& error) {
      Fail(std::string("an exception escaped the run: ") + error.what());
    } catch (...) {
      Fail("an exception of unknown type escaped the run");
    }

    CheckRun(form, before, inputs, separator, digits);
    // The run remembers its lead; with nothing changed, the same run again changes nothing.
    if (inputs.leading >= 0) entered = inputs.leading;
    std::array<std::string, kFieldCount> afterRun;
    for (int i = 0; i < kFieldCount; ++i) afterRun[i] = form.Text(static_cast<Field>(i));
    calculation.cmdBerechnen_Click();
    for (int i = 0; i < kFieldCount; ++i) {
      if (form.Text(static_cast<Field>(i)) != afterRun[i]) {
        Fail("the same run again changed field " + std::to_string(i) + " from " +
             Shown(afterRun[i]) + " to " + Shown(form.Text(static_cast<Field>(i))));
      }
    }
    CheckOneSelected(form, kOperatingUnit);
    CheckOneSelected(form, kStandardUnit);
    CheckOneSelected(form, kMode);
    CheckOneSelected(form, kSensor);
  }

  // Last, one run with a gas state in force from the bytes left: no crash, no exception escapes,
  // and every flow field holds the leading text or a number text.
  GasState gasState;
  gasState.gauge = in.ConsumeBool();
  gasState.airFrom = in.ConsumeBool() ? AirPressureFrom::Altitude : AirPressureFrom::Reading;
  gasState.airHectopascal = in.ConsumeFloatingPointInRange<double>(0, 1200);
  gasState.altitudeMetres = in.ConsumeFloatingPointInRange<double>(-1000, 12000);
  gasState.humidityPercent = in.ConsumeFloatingPointInRange<double>(-10, 110);
  gasState.realGas = in.ConsumeBool();
  calculation.SetGasState(static_cast<Gas>(in.ConsumeIntegralInRange<int>(0, 7)), gasState);
  const std::optional<Field> leading = calculation.Lead().Of(form);
  try {
    calculation.cmdBerechnen_Click();
  } catch (...) {
    Fail("an exception escaped a run with a gas state");
  }
  for (const Field field : rivantix::kFlowFields) {
    const std::string text = form.Text(field);
    if (text.empty() || field == leading) continue;
    if (!Read(text, separator)) Fail("a flow field shows " + Shown(text) + " after a gas state");
  }
  return 0;
}
