#include "core/reynolds_line.h"

#include <optional>
#include <string_view>

#include "core/calc_error.h"
#include "core/field_number.h"
#include "core/number_text.h"
#include "core/units.h"
#include "physics/reynolds.h"

namespace rivantix {
namespace {

constexpr int kShownDigits = 3;

constexpr std::string_view kProfileFactorsTurbulentOnly =
    ". Die Profilfaktoren der Sensoren gelten für turbulente Strömung.";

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
bool IsComplete(const FormView& form, const State& state, char decimalSeparator) {
  const auto pressure = FieldNumber(form, state.pressure, decimalSeparator);
  const auto temperature = FieldNumber(form, state.temperature, decimalSeparator);
  return pressure && temperature && *pressure > 0 && *temperature > -kKelvinAtZeroCelsius;
}

// A line without a number: what is missing, or why there is no number.
ReynoldsLine WithoutNumber(std::string_view what) {
  return {"Reynolds-Zahl: " + std::string(what), false, std::nullopt, std::string(what)};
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

std::string RegimeWord(Regime regime) {
  switch (regime) {
    case Regime::Laminar:
      return "laminar";
    case Regime::Transitional:
      return "Übergangsbereich";
    case Regime::Turbulent:
      break;
  }
  return "turbulent";
}

std::string RegimeText(Regime regime) {
  return regime == Regime::Turbulent
             ? RegimeWord(regime)
             : RegimeWord(regime) + std::string(kProfileFactorsTurbulentOnly);
}

}  // namespace

ReynoldsLine ReynoldsAfterRefusal() {
  return WithoutNumber("keine, die Rechnung endete mit einer Meldung");
}

ReynoldsLine ReynoldsAfterRun(const FormView& form, Gas gas, char decimalSeparator) {
  const auto diameter = FieldNumber(form, Field::txtDurchmesser, decimalSeparator);
  if (!diameter || *diameter <= 0) return WithoutNumber("Rohrinnendurchmesser fehlt");
  if (!FieldNumber(form, Field::txtvbm, decimalSeparator) &&
      !FieldNumber(form, Field::txtvnm, decimalSeparator)) {
    return WithoutNumber("mittlere Geschwindigkeit fehlt");
  }
  const State* state = IsComplete(form, kOperating, decimalSeparator)  ? &kOperating
                       : IsComplete(form, kStandard, decimalSeparator) ? &kStandard
                                                                       : nullptr;
  if (state == nullptr) return WithoutNumber("Druck und Temperatur fehlen");
  const auto velocity = FieldNumber(form, state->meanVelocity, decimalSeparator);
  if (!velocity) return WithoutNumber(std::string(state->missingVelocity) + " fehlt");

  const double pressure = *FieldNumber(form, state->pressure, decimalSeparator);
  const double celsius = *FieldNumber(form, state->temperature, decimalSeparator);
  const double reynolds =
      ReynoldsNumber(gas, *velocity, *diameter, pressure, celsius + kKelvinAtZeroCelsius);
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
          regime != Regime::Turbulent, shown, RegimeWord(regime)};
}

}  // namespace rivantix
