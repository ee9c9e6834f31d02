#include "calculation.h"
#include "check_positive.h"
#include "checked.h"
#include "messages.h"
#include "number_text.h"

namespace rivantix {

bool Calculation::TemperatureAboveAbsoluteZero(Field field) {
  const std::optional<double> value = NumberIfAny(field);
  if (value && *value > -273.15) return true;
  form_.Notice(messages::M5TemperatureAboveAbsoluteZero(separator_));
  return false;
}

bool Calculation::PressureAboveZero(Field field) {
  CheckPositive(form_, separator_, form_.Text(field), state_.PosOk, Zero::Fails);
  return state_.PosOk.Value() != 0;
}

void Calculation::NormConvert(const double& value, double& result, const int& direction,
                              std::int16_t& ok) {
  ok = 0;
  for (Field field : {Field::txtBetriebstemperatur, Field::txtBetriebsdruck,
                      Field::txtNormtemperatur, Field::txtNormdruck}) {
    if (form_.Text(field).empty()) return;
  }
  // At most one message: the first bad value ends the conversion.
  if (!TemperatureAboveAbsoluteZero(Field::txtBetriebstemperatur) ||
      !PressureAboveZero(Field::txtBetriebsdruck) ||
      !TemperatureAboveAbsoluteZero(Field::txtNormtemperatur) ||
      !PressureAboveZero(Field::txtNormdruck)) {
    return;
  }
  state_.tb = Number(Field::txtBetriebstemperatur);
  state_.pb = Number(Field::txtBetriebsdruck);
  state_.tn = Number(Field::txtNormtemperatur);
  state_.pn = Number(Field::txtNormdruck);

  const Checked numerator = Checked(state_.pb.Value()) * (Checked(state_.tn) + 273.15);
  const Checked denominator = Checked(state_.pn.Value()) * (Checked(state_.tb.Value()) + 273.15);
  const Checked factor = numerator / denominator;
  result = (direction == 1 ? Checked(value) * factor : Checked(value) / factor).value();
  ok = 1;
}

}  // namespace rivantix
