#include "core/choice/reference_states.h"

#include <algorithm>

namespace rivantix {
namespace {

// US 60 °F is 15.5556 °C to the ten-thousandth, and 14.696 psia is 1.01325 bar (1 atm).
// ISO 1217 (20 °C, 1 bar) is dry, as the standard volume of the dry gas with a humidity set is.
// ISO 8778:2003's standard reference atmosphere is at 20 °C too, but of air with 65 % relative
// humidity; the program never converts to that moist air's volume, so the entry does not name it.
constexpr ReferenceState kStates[]{
    {"DIN 1343", "&DIN 1343 (0 °C; 1,01325 bar)", "1,01325", "0"},
    {"ISO 13443", "&ISO 13443 (15 °C; 1,01325 bar)", "1,01325", "15"},
    {nullptr, "&20 °C; 1,01325 bar", "1,01325", "20"},
    {"ISO 1217", "IS&O 1217 (20 °C; 1 bar)", "1", "20"},
    {"US 60 °F; 14,696 psia", "&US 60 °F; 14,696 psia", "1,01325", "15,5556"},
    {nullptr, "&1,013 bar; 0 °C", "1,013", "0"},
};

}  // namespace

std::span<const ReferenceState> ReferenceStates() {
  return kStates;
}

std::string WithSeparator(const char* text, char decimalSeparator) {
  std::string written(text);
  std::ranges::replace(written, ',', decimalSeparator);
  return written;
}

const ReferenceState* ActiveReferenceState(const FormView& form, char decimalSeparator) {
  const std::string pressure = form.Text(Field::txtNormdruck);
  const std::string temperature = form.Text(Field::txtNormtemperatur);
  for (const ReferenceState& state : kStates) {
    if (pressure == WithSeparator(state.pressure, decimalSeparator) &&
        temperature == WithSeparator(state.temperature, decimalSeparator)) {
      return &state;
    }
  }
  return nullptr;
}

void ChooseReferenceState(Form& form, const ReferenceState& state, char decimalSeparator) {
  form.SetText(Field::txtNormdruck, WithSeparator(state.pressure, decimalSeparator));
  form.SetText(Field::txtNormtemperatur, WithSeparator(state.temperature, decimalSeparator));
}

std::string ReferenceStateText(const FormView& form, char decimalSeparator) {
  const std::string pressure = form.Text(Field::txtNormdruck);
  const std::string temperature = form.Text(Field::txtNormtemperatur);
  if (pressure.empty() || temperature.empty()) return "nicht angegeben";
  const ReferenceState* state = ActiveReferenceState(form, decimalSeparator);
  if (state != nullptr && state->name != nullptr) {
    return WithSeparator(state->name, decimalSeparator) + ", " + temperature + " °C, " + pressure +
           " bar";
  }
  return pressure + " bar, " + temperature + " °C (eigene Angabe)";
}

}  // namespace rivantix
