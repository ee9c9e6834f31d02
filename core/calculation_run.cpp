#include <array>
#include <cmath>

#include "calc_error.h"
#include "calculation.h"
#include "check_positive.h"
#include "messages.h"
#include "number_text.h"
#include "pf_calc.h"
#include "sensor_catalogue.h"

namespace rivantix {
namespace {

// Runs one step of the run; a failing step is skipped without a message.
template <class Step>
void Guarded(Step&& step) {
  try {
    step();
  } catch (const CalcError&) {
  }
}

struct FlowField {
  Field field;
  std::int16_t fromBetrieb;
  void (Calculation::*routine)();
};

// The order in which the run looks for the leading flow quantity.
constexpr std::array<FlowField, 6> kFlowFields{{
    {Field::txtvbp, 1, &Calculation::CalcFromvbp},
    {Field::txtvbm, 1, &Calculation::CalcFromvbm},
    {Field::txtVb, 1, &Calculation::CalcFromVb},
    {Field::txtvnp, 0, &Calculation::CalcFromvnp},
    {Field::txtvnm, 0, &Calculation::CalcFromvnm},
    {Field::txtVn, 0, &Calculation::CalcFromVn},
}};

}  // namespace

void Calculation::InitPi() {
  state_.Pi = 4 * std::atan(1.0);
}

void Calculation::cmdBerechnen_Click() {
  Guarded([&] { InitPi(); });
  Guarded([&] { state_.Done = 0; });
  Guarded([&] { state_.Stellen = static_cast<std::int16_t>(form_.DigitsPosition()); });
  bool goOn = true;
  if (form_.IsSelected(Option::optPfEingabe)) goOn = ProfileFactorEntry();
  if (goOn && form_.IsSelected(Option::optPfBerechnen)) goOn = ProfileFactorCalculation();
  if (goOn) goOn = DeriveFromLeadingField();
  // A run that ends early leaves no result of an earlier run beside the leading value either.
  if (!goOn) EmptyFlowFieldsButLeading();
}

void Calculation::EmptyFlowFieldsButLeading() {
  bool leadingSeen = false;
  for (const FlowField& flow : kFlowFields) {
    if (!leadingSeen && !form_.Text(flow.field).empty()) {
      leadingSeen = true;
    } else {
      form_.SetText(flow.field, "");
    }
  }
}

bool Calculation::ProfileFactorEntry() {
  const std::string text = form_.Text(Field::txtProfilfaktor);
  if (text.empty()) {
    form_.Notice(messages::kM1NoProfileFactor);
    return false;
  }
  CheckPositive(form_, separator_, text, state_.PosOk, Zero::Fails);
  if (state_.PosOk.Value() == 0) return false;
  state_.Pf = Number(Field::txtProfilfaktor);
  return true;
}

bool Calculation::ProfileFactorCalculation() {
  CalcState& s = state_;
  const std::string diameter = form_.Text(Field::txtDurchmesser);
  if (diameter.empty()) {
    form_.Notice(messages::kM2NoDiameter);
  } else {
    CheckPositive(form_, separator_, diameter, s.PosOk, Zero::Fails);
  }
  if (diameter.empty() || s.PosOk.Value() == 0) {
    // A profile factor shown now would belong to another diameter.
    form_.SetText(Field::txtProfilfaktor, "");
    return false;
  }
  s.Di = Number(Field::txtDurchmesser);
  form_.SetText(Field::txtDurchmesser, NumberToText(s.Di, separator_));
  for (const SensorRow& sensor : SensorCatalogue()) {
    if (form_.IsSelected(sensor.option)) s.SensorNr = sensor.index;
  }
  bool sensorFits = false;
  PfCalc(form_, s.SensorNr, s.Di, s.Pf, s.tbmin, s.tbmax, s.pbmax, sensorFits);
  WarnAboutLimits();
  if (!sensorFits) {
    form_.SetText(Field::txtProfilfaktor, "");
    return false;
  }
  Guarded([&] { RoundDigits(s.Pf, s.PfR, s.Stellen); });
  Guarded([&] { form_.SetText(Field::txtProfilfaktor, NumberToText(s.PfR, separator_)); });
  return true;
}

std::optional<double> Calculation::NumberIfAny(Field field) const {
  return NumberOrNone(form_.Text(field), separator_);
}

void Calculation::WarnAboutLimits() {
  CalcState& s = state_;
  if (const std::optional<double> tb = NumberIfAny(Field::txtBetriebstemperatur)) {
    s.tb = *tb;
    if (*tb < s.tbmin.Value() || *tb > s.tbmax) form_.Notice(messages::kM3Temperature);
  }
  if (const std::optional<double> pb = NumberIfAny(Field::txtBetriebsdruck)) {
    s.pb = *pb;
    if (*pb > s.pbmax.Value()) form_.Notice(messages::kM4Pressure);
  }
}

bool Calculation::DeriveFromLeadingField() {
  for (const FlowField& flow : kFlowFields) {
    const std::string text = form_.Text(flow.field);
    if (text.empty() || state_.Done.Value() != 0) continue;
    CheckPositive(form_, separator_, text, state_.PosOk);
    if (state_.PosOk.Value() == 0) return false;
    // No result of an earlier run stays next to the ones this run derives.
    EmptyFlowFieldsButLeading();
    state_.Done = 1;
    state_.FromBetrieb = flow.fromBetrieb;
    Guarded([&] { (this->*flow.routine)(); });
  }
  return true;
}

}  // namespace rivantix
