#include "form_handlers.h"

#include <array>
#include <string>
#include <utility>

#include "calc_error.h"
#include "checked.h"
#include "fixed_texts.h"
#include "messages.h"
#include "number_text.h"
#include "sensor_catalogue.h"

namespace rivantix {
namespace {

// 1 l/min is 0.06 m3/h, and 1 Nl/min is 0.06 Nm3/h.
constexpr double kCubicMetresPerHourPerLitrePerMinute = 0.06;

constexpr std::array<Field, 6> kFlowFields{Field::txtvbp, Field::txtvbm, Field::txtVb,
                                           Field::txtvnp, Field::txtvnm, Field::txtVn};

}  // namespace

FormHandlers::FormHandlers(Form& form, char decimalSeparator, std::function<void()> endProgram)
    : form_(form), separator_(decimalSeparator), endProgram_(std::move(endProgram)) {}

void FormHandlers::cmdExit_Click() {
  if (form_.Question(messages::kExitQuestion, messages::kExitCaption)) endProgram_();
}

void FormHandlers::cmdPurgeAll_Click() {
  for (Field field : {Field::txtvbp, Field::txtvbm, Field::txtVb, Field::txtvnp, Field::txtvnm,
                      Field::txtVn, Field::txtDurchmesser, Field::txtProfilfaktor,
                      Field::txtBetriebsdruck, Field::txtBetriebstemperatur}) {
    form_.SetText(field, "");
  }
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
  SwitchUnit(Field::txtVb, false);
}
void FormHandlers::optEinheitlmin1_Click() {
  SwitchUnit(Field::txtVb, true);
}
void FormHandlers::optEinheitm3h2_Click() {
  SwitchUnit(Field::txtVn, false);
}
void FormHandlers::optEinheitlmin2_Click() {
  SwitchUnit(Field::txtVn, true);
}

void FormHandlers::SwitchUnit(Field field, bool toLitresPerMinute) {
  const std::string text = form_.Text(field);
  if (text.empty()) return;
  try {
    const Checked value = TextToNumber(text, separator_);
    const Checked result = toLitresPerMinute ? value / kCubicMetresPerHourPerLitrePerMinute
                                             : value * kCubicMetresPerHourPerLitrePerMinute;
    form_.SetText(field, NumberToText(result.value(), separator_));
  } catch (const CalcError&) {
    // The text stays as it was.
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
    form_.SetEnabled(field, true);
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

void FormHandlers::SensorChosen(Option sensor) {
  for (const SensorRow& row : SensorCatalogue()) {
    if (row.option != sensor) continue;
    if (row.pointVelocity == PointVelocity::Standard) {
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

void FormHandlers::EmptyFlowFieldsBut(Field clicked) {
  for (Field field : kFlowFields) {
    if (field != clicked) form_.SetText(field, "");
  }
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
  form_.SetEnabled(other, false);
  form_.SetBackColour(input, BackColour::White);
  form_.SetEnabled(input, true);
}

}  // namespace rivantix
