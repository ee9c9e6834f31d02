#include "core/form/form_handlers.h"

#include <string>
#include <utility>

#include "core/choice/reference_states.h"
#include "core/form/fixed_texts.h"
#include "core/form/messages.h"
#include "core/form/sensor_options.h"
#include "core/form/unit_switch.h"

namespace rivantix {

FormHandlers::FormHandlers(Form& form, char decimalSeparator, FlowLead& lead,
                           std::function<void()> endProgram)
    : form_(form), separator_(decimalSeparator), lead_(lead), endProgram_(std::move(endProgram)) {}

FormHandlers::Handler FormHandlers::OptionClick(Option option) {
  switch (option) {
    case Option::optEinheitm3h1:
      return &FormHandlers::optEinheitm3h1_Click;
    case Option::optEinheitlmin1:
      return &FormHandlers::optEinheitlmin1_Click;
    case Option::optEinheitm3h2:
      return &FormHandlers::optEinheitm3h2_Click;
    case Option::optEinheitlmin2:
      return &FormHandlers::optEinheitlmin2_Click;
    case Option::optPfBerechnen:
      return &FormHandlers::optPfBerechnen_Click;
    case Option::optPfEingabe:
      return &FormHandlers::optPfEingabe_Click;
    case Option::optPW16:
      return &FormHandlers::optPW16_Click;
    case Option::optPW18:
      return &FormHandlers::optPW18_Click;
    case Option::optPW25:
      return &FormHandlers::optPW25_Click;
    case Option::optPW30:
      return &FormHandlers::optPW30_Click;
    case Option::optWX:
      return &FormHandlers::optWX_Click;
    case Option::optHD10:
      return &FormHandlers::optHD10_Click;
    case Option::optHD20:
      break;
  }
  return &FormHandlers::optHD20_Click;
}

FormHandlers::Handler FormHandlers::FlowFieldClick(Field flowField) {
  switch (flowField) {
    case Field::txtvbp:
      return &FormHandlers::txtvbp_Click;
    case Field::txtvbm:
      return &FormHandlers::txtvbm_Click;
    case Field::txtVb:
      return &FormHandlers::txtVb_Click;
    case Field::txtvnp:
      return &FormHandlers::txtvnp_Click;
    case Field::txtvnm:
      return &FormHandlers::txtvnm_Click;
    case Field::txtMassenstrom:
      return &FormHandlers::txtMassenstrom_Click;
    default:
      return &FormHandlers::txtVn_Click;
  }
}

void FormHandlers::cmdExit_Click() {
  if (form_.Question(messages::kExitQuestion, messages::kExitCaption)) endProgram_();
}

void FormHandlers::cmdPurgeAll_Click() {
  lead_.Forget();
  for (Field field : kLeadingFields) form_.SetText(field, "");
  for (Field field : {Field::txtDurchmesser, Field::txtProfilfaktor, Field::txtBetriebsdruck,
                      Field::txtBetriebstemperatur}) {
    form_.SetText(field, "");
  }
  // A reference state of the menu stays whole: it is what the standard side of the next run
  // refers to.
  if (ActiveReferenceState(form_, separator_) != nullptr) return;
  // Sensible standard pressures and temperatures stay, compared as texts.
  const std::string pressure = form_.Text(Field::txtNormdruck);
  if (pressure != StandardPressureText(separator_, "013") &&
      pressure != StandardPressureText(separator_, "014")) {
    form_.SetText(Field::txtNormdruck, "");
  }
  const std::string temperature = form_.Text(Field::txtNormtemperatur);
  if (temperature != "0" && temperature != "20" && temperature != "21") {
    form_.SetText(Field::txtNormtemperatur, "");
  }
}

void FormHandlers::hscrollStellen_Change() {
  form_.SetText(Field::txtStellen, std::to_string(form_.DigitsPosition()));
}

void FormHandlers::hscrollStellen_Scroll() {
  hscrollStellen_Change();
}

void FormHandlers::optEinheitm3h1_Click() {
  SwitchUnit(Field::txtVb, FlowUnit::CubicMetresPerHour);
}
void FormHandlers::optEinheitlmin1_Click() {
  SwitchUnit(Field::txtVb, FlowUnit::LitresPerMinute);
}
void FormHandlers::optEinheitm3h2_Click() {
  SwitchUnit(Field::txtVn, FlowUnit::CubicMetresPerHour);
}
void FormHandlers::optEinheitlmin2_Click() {
  SwitchUnit(Field::txtVn, FlowUnit::LitresPerMinute);
}

void FormHandlers::SwitchUnit(Field field, FlowUnit to) {
  const std::string text = form_.Text(field);
  if (text.empty()) return;
  if (const auto converted = VolumeFlowInUnit(text, to == FlowUnit::LitresPerMinute, separator_)) {
    form_.SetText(field, *converted);
  }
}

void FormHandlers::optPfBerechnen_Click() {
  form_.SetSensorFrameVisible(true);
  form_.Select(Option::optPW25);
  form_.SetText(Field::txtProfilfaktor, "");
  form_.SetBackColour(Field::txtProfilfaktor, BackColour::ButtonFace);
  VbpEnable();
}

void FormHandlers::optPfEingabe_Click() {
  form_.SetText(Field::txtProfilfaktor, "");
  form_.SetBackColour(Field::txtProfilfaktor, BackColour::White);
  HideSensorsEnablePointVelocities();
}

void FormHandlers::HideSensorsEnablePointVelocities() {
  form_.SetSensorFrameVisible(false);
  for (Field field : {Field::txtvbp, Field::txtvnp}) {
    form_.SetBackColour(field, BackColour::White);
    form_.SetFieldEnabled(field, true);
  }
}

void FormHandlers::optPW16_Click() {
  SensorChosen(Option::optPW16);
}
void FormHandlers::optPW18_Click() {
  SensorChosen(Option::optPW18);
}
void FormHandlers::optPW25_Click() {
  SensorChosen(Option::optPW25);
}
void FormHandlers::optPW30_Click() {
  SensorChosen(Option::optPW30);
}
void FormHandlers::optWX_Click() {
  SensorChosen(Option::optWX);
}
void FormHandlers::optHD10_Click() {
  SensorChosen(Option::optHD10);
}
void FormHandlers::optHD20_Click() {
  SensorChosen(Option::optHD20);
}

void FormHandlers::SensorChosen(Option sensorOption) {
  for (const SensorRow& sensor : SensorCatalogue()) {
    if (SensorOption(sensor) != sensorOption) continue;
    if (sensor.pointVelocity == PointVelocity::Standard) {
      VnpEnable();
    } else {
      VbpEnable();
    }
  }
}

void FormHandlers::txtProfilfaktor_Click() {
  form_.Select(Option::optPfEingabe);
  HideSensorsEnablePointVelocities();
}

void FormHandlers::txtProfilfaktor_GotFocus() {
  txtProfilfaktor_Click();
}

void FormHandlers::txtvbp_Click() {
  EmptyFlowFieldsBut(Field::txtvbp);
}
void FormHandlers::txtvbm_Click() {
  EmptyFlowFieldsBut(Field::txtvbm);
}
void FormHandlers::txtVb_Click() {
  EmptyFlowFieldsBut(Field::txtVb);
}
void FormHandlers::txtvnp_Click() {
  EmptyFlowFieldsBut(Field::txtvnp);
}
void FormHandlers::txtvnm_Click() {
  EmptyFlowFieldsBut(Field::txtvnm);
}
void FormHandlers::txtVn_Click() {
  EmptyFlowFieldsBut(Field::txtVn);
}
void FormHandlers::txtMassenstrom_Click() {
  EmptyFlowFieldsBut(Field::txtMassenstrom);
}

void FormHandlers::EmptyFlowFieldsBut(Field clicked) {
  for (Field field : kLeadingFields) {
    if (field != clicked) form_.SetText(field, "");
  }
  lead_.Entered(clicked);
}

void FormHandlers::VbpEnable() {
  PointVelocityInput(Field::txtvbp, Field::txtvnp);
}

void FormHandlers::VnpEnable() {
  PointVelocityInput(Field::txtvnp, Field::txtvbp);
}

void FormHandlers::PointVelocityInput(Field input, Field other) {
  form_.SetText(other, "");
  form_.SetBackColour(other, BackColour::InactiveTitleBar);
  form_.SetFieldEnabled(other, false);
  form_.SetBackColour(input, BackColour::White);
  form_.SetFieldEnabled(input, true);
}

}  // namespace rivantix
