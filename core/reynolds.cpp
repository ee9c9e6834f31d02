#include "reynolds.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "calc_error.h"
#include "number_text.h"

namespace rivantix {
namespace {

constexpr double kLaminarBelow = 2300;
constexpr double kTurbulentFrom = 4000;
constexpr double kAbsoluteZeroCelsius = -273.15;
constexpr int kShownDigits = 3;

constexpr std::string_view kProfileFactorsTurbulentOnly =
    ". Die Profilfaktoren der Sensoren gelten für turbulente Strömung.";

// A field's number, or nothing when the field is empty or holds no number.
std::optional<double> NumberIn(const Form& form, Field field, char decimalSeparator) {
  return NumberOrNone(form.Text(field), decimalSeparator);
}

// The pressure and temperature of one state, with the mean velocity field of that state.
struct State {
  Field meanVelocity;
  Field pressure;
  Field temperature;
  const char* missingVelocity;
};

constexpr State kOperating{Field::txtvbm, Field::txtBetriebsdruck, Field::txtBetriebstemperatur,
                           "mittlere Betriebsgeschwindigkeit"};
constexpr State kStandard{Field::txtvnm, Field::txtNormdruck, Field::txtNormtemperatur,
                          "mittlere Normgeschwindigkeit"};

// Pressure above zero and temperature above absolute zero, both numbers.
bool IsComplete(const Form& form, const State& state, char decimalSeparator) {
  const auto pressure = NumberIn(form, state.pressure, decimalSeparator);
  const auto temperature = NumberIn(form, state.temperature, decimalSeparator);
  return pressure && temperature && *pressure > 0 && *temperature > kAbsoluteZeroCelsius;
}

// A line without a number: what is missing, or why there is no number.
ReynoldsLine WithoutNumber(std::string_view what) {
  return {"Reynolds-Zahl: " + std::string(what), false};
}

// Inserts a space between groups of three digits of the integer part ("33 400").
std::string GroupThousands(std::string text, char decimalSeparator) {
  const std::size_t digitsStart = (text[0] == '-') ? 1 : 0;
  std::size_t integerEnd = text.find_first_not_of("0123456789", digitsStart);
  if (integerEnd == std::string::npos) integerEnd = text.size();
  if (integerEnd < text.size() && text[integerEnd] != decimalSeparator) return text;
  for (std::size_t at = integerEnd; at > digitsStart + 3; at -= 3) text.insert(at - 3, " ");
  return text;
}

std::string RegimeText(Regime regime) {
  switch (regime) {
    case Regime::Laminar:
      return "laminar" + std::string(kProfileFactorsTurbulentOnly);
    case Regime::Transitional:
      return "Übergangsbereich" + std::string(kProfileFactorsTurbulentOnly);
    case Regime::Turbulent:
      break;
  }
  return "turbulent";
}

}  // namespace

Regime RegimeOf(double reynolds) {
  if (reynolds < kLaminarBelow) return Regime::Laminar;
  if (reynolds < kTurbulentFrom) return Regime::Transitional;
  return Regime::Turbulent;
}

ReynoldsLine ReynoldsAfterRun(const Form& form, Gas gas, char decimalSeparator) {
  const auto diameter = NumberIn(form, Field::txtDurchmesser, decimalSeparator);
  if (!diameter || *diameter <= 0) return WithoutNumber("Rohrinnendurchmesser fehlt");
  if (!NumberIn(form, Field::txtvbm, decimalSeparator) &&
      !NumberIn(form, Field::txtvnm, decimalSeparator)) {
    return WithoutNumber("mittlere Geschwindigkeit fehlt");
  }
  const State* state = IsComplete(form, kOperating, decimalSeparator)  ? &kOperating
                       : IsComplete(form, kStandard, decimalSeparator) ? &kStandard
                                                                       : nullptr;
  if (state == nullptr) return WithoutNumber("Druck und Temperatur fehlen");
  const auto velocity = NumberIn(form, state->meanVelocity, decimalSeparator);
  if (!velocity) return WithoutNumber(std::string(state->missingVelocity) + " fehlt");

  const double pressure = *NumberIn(form, state->pressure, decimalSeparator);
  const double celsius = *NumberIn(form, state->temperature, decimalSeparator);
  const double kelvin = celsius - kAbsoluteZeroCelsius;
  // The flow's direction does not matter.
  const double reynolds = Density(gas, pressure, kelvin) * std::abs(*velocity) *
                          (*diameter / 1000) / DynamicViscosity(gas, kelvin);
  double shown = 0;
  try {
    RoundDigits(reynolds, shown, kShownDigits);
  } catch (const CalcError&) {
    return WithoutNumber("außerhalb des Zahlenbereichs");
  }
  // The regime of the number shown, so that the line agrees with itself at the boundaries.
  const Regime regime = RegimeOf(shown);
  return {"Re = " + GroupThousands(NumberToText(shown, decimalSeparator), decimalSeparator) + " (" +
              DataOf(gas).name + ", " + NumberToText(pressure, decimalSeparator) + " bar, " +
              NumberToText(celsius, decimalSeparator) + " °C): " + RegimeText(regime),
          regime != Regime::Turbulent};
}

}  // namespace rivantix
