#include "core/gas_state_line.h"

#include <cmath>
#include <cstdio>

#include "core/calc_error.h"
#include "core/field_number.h"
#include "core/number_text.h"
#include "core/units.h"

namespace rivantix {
namespace {

constexpr int kZDecimals = 5;

std::string Decimals(double value, int decimals, char separator) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string result = text;
  for (char& c : result) {
    if (c == '.') c = separator;
  }
  return result;
}

// A result with the run's significant digits, as the fields show results; "–" where it cannot be
// rounded.
std::string Rounded(double value, int digits, char separator) {
  double rounded = 0;
  try {
    RoundDigits(value, rounded, digits);
  } catch (const CalcError&) {
    return "–";
  }
  return NumberToText(rounded, separator);
}
// The same with the thousands apart, for reading in the line.
std::string Grouped(double value, int digits, char separator) {
  return GroupThousands(Rounded(value, digits, separator), separator);
}

// The air pressure as the line shows it: a reading as typed, the standard atmosphere's to a tenth
// of a hectopascal with its altitude.
std::string AirPressureText(const GasState& state, char separator) {
  if (state.airFrom == AirPressureFrom::Reading) {
    return NumberToText(state.airHectopascal, separator) + " hPa";
  }
  return Decimals(AirPressureBar(state) * 1000, 1, separator) + " hPa (" +
         NumberToText(state.altitudeMetres, separator) + " m)";
}

std::string Corrections(Gas gas, const GasState& state, char separator,
                        const GasConditions* values) {
  std::string text;
  const auto add = [&text](const std::string& part) {
    if (!text.empty()) text += "; ";
    text += part;
  };
  if (state.gauge) add("Überdruck + " + AirPressureText(state, separator));
  if (state.humidityPercent > 0) {
    add(NumberToText(state.humidityPercent, separator) + " % r.F., Normvolumen trocken");
  }
  if (state.realGas) {
    const std::string name = DataOf(gas).name;
    if (values != nullptr) {
      add("Realgas: Z_b = " + Decimals(values->zOperating, kZDecimals, separator) +
          ", Z_n = " + Decimals(values->zStandard, kZDecimals, separator) + " (" + name + ")");
    } else {
      add("Realgas (" + name + ")");
    }
  }
  return text;
}

// The operating volume flow in m3/h as the run left it.
std::optional<double> OperatingFlow(const FormView& fields, char separator) {
  const std::optional<double> flow = FieldNumber(fields, Field::txtVb, separator);
  if (!flow) return std::nullopt;
  return fields.IsSelected(Option::optEinheitlmin1) ? *flow * kCubicMetresPerHourPerLitrePerMinute
                                                    : *flow;
}

}  // namespace

ConditionsAfterRun ConditionsOf(const FormView& fields, Gas gas, const GasState& state,
                                char decimalSeparator) {
  const auto number = [&](Field field) { return FieldNumber(fields, field, decimalSeparator); };
  const auto pb = number(Field::txtBetriebsdruck), tb = number(Field::txtBetriebstemperatur);
  const auto pn = number(Field::txtNormdruck), tn = number(Field::txtNormtemperatur);
  if (!pb || !tb || !pn || !tn) return {std::nullopt, "Druck und Temperatur fehlen"};
  if (*tb <= -kKelvinAtZeroCelsius || *tn <= -kKelvinAtZeroCelsius || *pn <= 0 ||
      (!state.gauge && *pb <= 0)) {
    return {std::nullopt, "Druck oder Temperatur ungültig"};
  }
  try {
    const GasEvaluation evaluation =
        EvaluateGasState(gas, state, {*pb, *tb, *pn, *tn}, decimalSeparator);
    if (!evaluation.conditions) return {std::nullopt, "Gaszustand nicht beschreibbar"};
    return {evaluation.conditions, {}};
  } catch (const CalcError&) {
    return {std::nullopt, "außerhalb des Zahlenbereichs"};
  }
}

GasStateLine GasStateBeforeRun(Gas gas, const GasState& state, char decimalSeparator) {
  return {Corrections(gas, state, decimalSeparator, nullptr), {}};
}

GasStateLine GasStateAfterRun(const FormView& fields, Gas gas, const GasState& state,
                              char decimalSeparator) {
  const ConditionsAfterRun after = ConditionsOf(fields, gas, state, decimalSeparator);
  if (!after.conditions) {
    return {Corrections(gas, state, decimalSeparator, nullptr),
            "Massenstrom und Dichten: " + after.missing};
  }
  const GasConditions& c = *after.conditions;
  const int digits = fields.DigitsPosition();
  const std::string densities =
      "ρ_b = " + Grouped(c.operatingDensity, digits, decimalSeparator) +
      " kg/m³, ρ_n = " + Grouped(c.standardDensity, digits, decimalSeparator) + " kg/m³";
  const std::optional<double> flow = OperatingFlow(fields, decimalSeparator);
  const std::string mass =
      flow
          ? "Massenstrom " + Grouped(*flow * c.operatingDensity, digits, decimalSeparator) + " kg/h"
          : std::string("Massenstrom: Betriebsvolumenstrom fehlt");
  return {Corrections(gas, state, decimalSeparator, &c), mass + "; " + densities};
}

std::vector<GasStateValue> GasStateValues(const FormView& fields, Gas gas, const GasState& state,
                                          char decimalSeparator) {
  if (state.AllOff()) return {};
  const char separator = decimalSeparator;
  std::vector<GasStateValue> rows;
  rows.push_back({"Betriebsdruck als", state.gauge ? "Überdruck" : "absolut", ""});
  if (state.gauge) {
    if (state.airFrom == AirPressureFrom::Altitude) {
      rows.push_back(
          {"Höhe über dem Meeresspiegel", NumberToText(state.altitudeMetres, separator), "m"});
      rows.push_back(
          {"Luftdruck (ISO 2533)", Decimals(AirPressureBar(state) * 1000, 1, separator), "hPa"});
    } else {
      rows.push_back({"Luftdruck", NumberToText(state.airHectopascal, separator), "hPa"});
    }
  }
  rows.push_back({"Relative Feuchte", NumberToText(state.humidityPercent, separator), "%"});
  if (state.humidityPercent > 0) rows.push_back({"Normvolumen", "trocken", ""});
  rows.push_back(
      {"Realgasfaktor Z", state.realGas ? "berücksichtigt" : "nicht berücksichtigt", ""});
  rows.push_back({"Gas", DataOf(gas).name, ""});

  const ConditionsAfterRun after = ConditionsOf(fields, gas, state, separator);
  if (!after.conditions) {
    rows.push_back({"Gaszustand", after.missing, ""});
    return rows;
  }
  const GasConditions& c = *after.conditions;
  const int digits = fields.DigitsPosition();
  rows.push_back(
      {"absoluter Betriebsdruck", Rounded(c.operatingBar, digits, separator), "bar", true});
  if (state.humidityPercent > 0) {
    rows.push_back(
        {"Partialdruck des Wasserdampfs", Rounded(c.vapourBar, digits, separator), "bar", true});
  }
  if (state.realGas) {
    rows.push_back({"Realgasfaktor Z_b", Decimals(c.zOperating, kZDecimals, separator), "-", true});
    rows.push_back({"Realgasfaktor Z_n", Decimals(c.zStandard, kZDecimals, separator), "-", true});
  }
  rows.push_back(
      {"Dichte im Betriebszustand", Rounded(c.operatingDensity, digits, separator), "kg/m³", true});
  rows.push_back(
      {"Dichte im Normzustand", Rounded(c.standardDensity, digits, separator), "kg/m³", true});
  if (const std::optional<double> flow = OperatingFlow(fields, separator)) {
    rows.push_back(
        {"Massenstrom", Rounded(*flow * c.operatingDensity, digits, separator), "kg/h", true});
  }
  return rows;
}

}  // namespace rivantix
