#include "core/sensor_choice/sensor_verdict.h"

#include <optional>

#include "core/number/number_text.h"
#include "core/run/pf_calc.h"

namespace rivantix {
namespace {

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

// The number in a field, or why there is none: the field's name and "fehlt" for an empty field,
// "ist keine Zahl" for a text that is none.
std::optional<double> ValueOf(const FormView& fields, Field field, const char* name,
                              char decimalSeparator, SensorCheck& check) {
  const std::string text = fields.Text(field);
  if (const std::optional<double> value = NumberOrNone(text, decimalSeparator)) return value;
  check.unchecked.push_back(std::string(name) + (text.empty() ? " fehlt" : " ist keine Zahl"));
  return std::nullopt;
}

}  // namespace

SensorCheck CheckPipe(const SensorRow& sensor, const FormView& fields, char decimalSeparator) {
  SensorCheck check;
  const std::optional<double> diameter =
      ValueOf(fields, Field::txtDurchmesser, "Rohrinnendurchmesser", decimalSeparator, check);
  const double smallest = sensor.points[0].diameter;
  if (diameter && *diameter < smallest) {
    check.breaches.push_back("Rohr zu klein: kleinster Innendurchmesser " +
                             NumberToText(smallest, decimalSeparator) + " mm");
  }
  return check;
}

SensorCheck CheckLimits(const SensorRow& sensor, const FormView& fields, const GasState& gasState,
                        char decimalSeparator) {
  const char separator = decimalSeparator;
  SensorCheck check;
  const auto celsius = [separator](double value) { return NumberToText(value, separator) + " °C"; };
  if (const std::optional<double> tb =
          ValueOf(fields, Field::txtBetriebstemperatur, "Betriebstemperatur", separator, check)) {
    if (BelowLowestTemperature(*tb, sensor.tbmin)) {
      check.breaches.push_back(celsius(*tb) + " unter " + celsius(sensor.tbmin));
    }
    if (AboveHighestTemperature(*tb, sensor.tbmax)) {
      check.breaches.push_back(celsius(*tb) + " über " + celsius(sensor.tbmax));
    }
  }
  if (const std::optional<double> pb =
          ValueOf(fields, Field::txtBetriebsdruck, "Betriebsdruck", separator, check)) {
    const double absolute = PressureAgainstLimit(*pb, gasState);
    if (AboveHighestPressure(absolute, sensor.pbmax)) {
      check.breaches.push_back(NumberToText(absolute, separator) +
                               (gasState.gauge ? " bar absolut über " : " bar über ") +
                               NumberToText(sensor.pbmax, separator) + " bar");
    }
  }
  return check;
}

SensorCheck CheckCase(const SensorRow& sensor, const FormView& fields, const GasState& gasState,
                      char decimalSeparator) {
  SensorCheck check = CheckPipe(sensor, fields, decimalSeparator);
  const SensorCheck limits = CheckLimits(sensor, fields, gasState, decimalSeparator);
  check.breaches.insert(check.breaches.end(), limits.breaches.begin(), limits.breaches.end());
  check.unchecked.insert(check.unchecked.end(), limits.unchecked.begin(), limits.unchecked.end());
  return check;
}

std::string VerdictText(const SensorCheck& check) {
  if (!check.breaches.empty()) return Joined(check.breaches, "; ");
  if (!check.unchecked.empty()) return "nicht geprüft: " + Joined(check.unchecked, "; ");
  return kSuitable;
}

}  // namespace rivantix
