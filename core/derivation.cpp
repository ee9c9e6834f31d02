#include "calculation.h"
#include "check_positive.h"
#include "checked.h"
#include "number_text.h"

namespace rivantix {

struct Calculation::Condition {
  OptionalNumber& point;
  OptionalNumber& mean;
  double& flow;
  OptionalNumber& pointR;
  OptionalNumber& meanR;
  double& flowR;
  Field pointField;
  Field meanField;
  Field flowField;
  Option litresPerMinute;  // the flow is in l/min (Nl/min) instead of m3/h (Nm3/h)
  std::int16_t leadsWhenFromBetrieb;
  int directionToOther;
};

Calculation::Condition Calculation::ConditionOf(bool operating) {
  CalcState& s = state_;
  if (operating) {
    return {s.vbp,
            s.vbm,
            s.Vb,
            s.vbpR,
            s.vbmR,
            s.VbR,
            Field::txtvbp,
            Field::txtvbm,
            Field::txtVb,
            Option::optEinheitlmin1,
            1,
            1};
  }
  return {s.vnp,
          s.vnm,
          s.Vn,
          s.vnpR,
          s.vnmR,
          s.VnR,
          Field::txtvnp,
          Field::txtvnm,
          Field::txtVn,
          Option::optEinheitlmin2,
          0,
          0};
}

double Calculation::Number(Field field) const {
  return TextToNumber(form_.Text(field), separator_);
}

void Calculation::WriteRounded(const OptionalNumber& value, OptionalNumber& rounded, Field field) {
  RoundDigits(value, rounded, state_.Stellen);
  form_.SetText(field, NumberToText(rounded, separator_));
}

void Calculation::WriteRounded(const double& value, double& rounded, Field field) {
  RoundDigits(value, rounded, state_.Stellen);
  form_.SetText(field, NumberToText(rounded, separator_));
}

bool Calculation::ReadDiameter() {
  CheckPositive(form_, separator_, form_.Text(Field::txtDurchmesser), state_.PosOk, Zero::Fails);
  if (const std::optional<double> di = NumberIfAny(Field::txtDurchmesser)) {
    state_.Di = *di;
    form_.SetText(Field::txtDurchmesser, NumberToText(state_.Di, separator_));
  }
  return state_.PosOk.Value() != 0;
}

// Leads with the point or the mean velocity of one condition: the other velocity through the
// profile factor, the volume flow through the cross-section, then the other condition from the
// exact converted value.
void Calculation::CalcFromVelocity(bool operating, bool leadIsPoint, double leadValue) {
  const Condition own = ConditionOf(operating);
  const Condition other = ConditionOf(!operating);
  OptionalNumber& lead = leadIsPoint ? own.point : own.mean;
  OptionalNumber& second = leadIsPoint ? own.mean : own.point;

  const Field leadField = leadIsPoint ? own.pointField : own.meanField;
  lead = leadValue;
  WriteRounded(lead, leadIsPoint ? own.pointR : own.meanR, leadField);

  const Checked pf = state_.Pf;
  second = (leadIsPoint ? Checked(lead.Value()) * pf : Checked(lead.Value()) / pf).value();
  WriteRounded(second, leadIsPoint ? own.meanR : own.pointR,
               leadIsPoint ? own.meanField : own.pointField);

  if (form_.Text(Field::txtDurchmesser).empty()) return;
  if (!ReadDiameter()) return;

  const double di = state_.Di.Value();
  own.flow = (Checked(36) / 40000 * state_.Pi * di * di * own.mean.Value()).value();
  if (form_.IsSelected(own.litresPerMinute)) own.flow = (Checked(own.flow) / 0.06).value();
  WriteRounded(own.flow, own.flowR, own.flowField);

  if (state_.FromBetrieb != own.leadsWhenFromBetrieb) return;
  OptionalNumber& otherLead = leadIsPoint ? other.point : other.mean;
  double converted = otherLead.Value();
  NormConvert(lead.Value(), converted, own.directionToOther, state_.NormOk);
  if (state_.NormOk != 1) return;
  otherLead = converted;
  WriteRounded(otherLead, leadIsPoint ? other.pointR : other.meanR,
               leadIsPoint ? other.pointField : other.meanField);
  CalcFromVelocity(!operating, leadIsPoint, converted);
}

// Leads with the volume flow of one condition: both velocities through the inverse
// cross-section and the profile factor, then the other condition from the exact converted value,
// carried through both unit options.
void Calculation::CalcFromVolumeFlow(bool operating, double flow) {
  const Condition own = ConditionOf(operating);
  const Condition other = ConditionOf(!operating);

  own.flow = flow;
  WriteRounded(own.flow, own.flowR, own.flowField);

  if (form_.Text(Field::txtDurchmesser).empty()) return;
  if (!ReadDiameter()) return;

  const double di = state_.Di.Value();
  own.mean = (Checked(40000) / (Checked(state_.Pi) * 36 * di * di) * own.flow).value();
  const bool ownInLitres = form_.IsSelected(own.litresPerMinute);
  if (ownInLitres) own.mean = (Checked(own.mean.Value()) * 0.06).value();
  WriteRounded(own.mean, own.meanR, own.meanField);

  own.point = (Checked(own.mean.Value()) / state_.Pf).value();
  WriteRounded(own.point, own.pointR, own.pointField);

  if (state_.FromBetrieb != own.leadsWhenFromBetrieb) return;
  const double flowInCubicMetres = ownInLitres ? (Checked(own.flow) * 0.06).value() : own.flow;
  NormConvert(flowInCubicMetres, other.flow, own.directionToOther, state_.NormOk);
  if (state_.NormOk != 1) return;
  if (form_.IsSelected(other.litresPerMinute)) other.flow = (Checked(other.flow) / 0.06).value();
  WriteRounded(other.flow, other.flowR, other.flowField);
  CalcFromVolumeFlow(!operating, other.flow);
}

void Calculation::CalcFromvbp() {
  CalcFromVelocity(true, true, Number(Field::txtvbp));
}
void Calculation::CalcFromvbm() {
  CalcFromVelocity(true, false, Number(Field::txtvbm));
}
void Calculation::CalcFromVb() {
  CalcFromVolumeFlow(true, Number(Field::txtVb));
}
void Calculation::CalcFromvnp() {
  CalcFromVelocity(false, true, Number(Field::txtvnp));
}
void Calculation::CalcFromvnm() {
  CalcFromVelocity(false, false, Number(Field::txtvnm));
}
void Calculation::CalcFromVn() {
  CalcFromVolumeFlow(false, Number(Field::txtVn));
}

}  // namespace rivantix
