#pragma once

#include <span>
#include <string>

#include "core/form/form.h"

namespace rivantix {

// A reference state for the standard volume: the standard pressure (bar abs.) and temperature
// (°C) as the fields hold them. Every number text is written here with a decimal comma; the
// functions below write it with the user's separator.
struct ReferenceState {
  // The standard's name as the record and the copy give it; none for a state that is no standard
  // (there they say "eigene Angabe").
  const char* name;
  const char* menuText;  // the menu entry, with its access key
  const char* pressure;
  const char* temperature;
};

// DIN 1343, ISO 13443, 20 °C at 1.01325 bar, ISO 1217, US 60 °F and the program's
// start values, in the menu's order.
std::span<const ReferenceState> ReferenceStates();

// A text of the list with the user's decimal separator for its commas.
std::string WithSeparator(const char* text, char decimalSeparator);

// The state whose two texts the standard pressure and temperature fields hold exactly; none when
// they hold any other texts.
const ReferenceState* ActiveReferenceState(const FormView& form, char decimalSeparator);

// Writes the state's standard pressure and temperature into their fields, as typed.
void ChooseReferenceState(Form& form, const ReferenceState& state, char decimalSeparator);

// What the record and the copy say after "Normzustand": "DIN 1343, 0 °C, 1,01325 bar" for a
// named state, "1,013 bar, 0 °C (eigene Angabe)" otherwise, "nicht angegeben" when a field is
// empty.
std::string ReferenceStateText(const FormView& form, char decimalSeparator);

}  // namespace rivantix
