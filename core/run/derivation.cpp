#include "core/form/field_number.h"
#include "core/form/messages.h"
#include "core/number/checked.h"
#include "core/number/number_text.h"
#include "core/number/units.h"
#include "core/run/calculation.h"
#include "core/run/check_positive.h"

namespace rivantix {

struct Calculation::ConditionParts {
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
  Direction toOther;
};

Calculation::ConditionParts Calculation::PartsOf(Condition condition) {
  CalcState& s = state_;
  if (condition == Condition::Operating) {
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
            Direction::ToStandard};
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
          Direction::ToOperating};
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

// The routine the run calls keeps the user's value as it was read, written as any number is (up to
// 15 digits, "5,0" as "5"), so that a typed value is never replaced by a rounded one; the mirror's
// leading value, and the volume flow the mass flow gives, are results and are written rounded.
template <class Quantity>
void Calculation::WriteLead(const Quantity& value, Quantity& shown, Field field,
                            const ConditionParts& own) {
  if (state_.FromBetrieb == own.leadsWhenFromBetrieb && state_.FromMassenstrom == 0) {
    shown = value;
    form_.SetText(field, NumberToText(shown, separator_));
  } else {
    WriteRounded(value, shown, field);
  }
}

bool Calculation::ReadDiameter() {
  CheckPositive(form_, separator_, form_.Text(Field::txtDurchmesser), state_.PosOk, Zero::Fails);
  if (const std::optional<double> di = FieldNumber(form_, Field::txtDurchmesser, separator_)) {
    state_.Di = *di;
    form_.SetText(Field::txtDurchmesser, NumberToText(state_.Di, separator_));
  }
  if (state_.PosOk.Value() == 0) refused_ = true;
  return state_.PosOk.Value() != 0;
}

namespace {

Condition Other(Condition condition) {
  return condition == Condition::Operating ? Condition::Standard : Condition::Operating;
}

}  // namespace

// Leads with the point or the mean velocity of one condition: the other velocity through the
// profile factor, the volume flow through the cross-section, then the other condition from the
// exact converted value.
void Calculation::CalcFromVelocity(Condition condition, Velocity lead, double leadValue) {
  const ConditionParts own = PartsOf(condition);
  const ConditionParts other = PartsOf(Other(condition));
  const bool leadIsPoint = lead == Velocity::Point;
  OptionalNumber& leading = leadIsPoint ? own.point : own.mean;
  OptionalNumber& second = leadIsPoint ? own.mean : own.point;

  leading = leadValue;
  WriteLead(leading, leadIsPoint ? own.pointR : own.meanR,
            leadIsPoint ? own.pointField : own.meanField, own);

  const Checked pf = state_.Pf;
  second = (leadIsPoint ? Checked(leading.Value()) * pf : Checked(leading.Value()) / pf).value();
  WriteRounded(second, leadIsPoint ? own.meanR : own.pointR,
               leadIsPoint ? own.meanField : own.pointField);

  if (form_.Text(Field::txtDurchmesser).empty()) return;
  if (!ReadDiameter()) return;

  const double di = state_.Di.Value();
  own.flow = (Checked(kFlowFactorNumerator) / kFlowFactorDenominator * state_.Pi * di * di *
              own.mean.Value())
                 .value();
  if (form_.IsSelected(own.litresPerMinute)) {
    own.flow = (Checked(own.flow) / kCubicMetresPerHourPerLitrePerMinute).value();
  }
  WriteRounded(own.flow, own.flowR, own.flowField);

  if (state_.FromBetrieb != own.leadsWhenFromBetrieb) return;
  OptionalNumber& otherLead = leadIsPoint ? other.point : other.mean;
  double converted = otherLead.Value();
  NormConvert(leading.Value(), converted, own.toOther, state_.NormOk);
  if (state_.NormOk != 1) return;
  otherLead = converted;
  WriteRounded(otherLead, leadIsPoint ? other.pointR : other.meanR,
               leadIsPoint ? other.pointField : other.meanField);
  CalcFromVelocity(Other(condition), lead, converted);
}

// Leads with the volume flow of one condition: both velocities through the inverse
// cross-section and the profile factor, then the other condition from the exact converted value,
// carried through both unit options.
void Calculation::CalcFromVolumeFlow(Condition condition, double flow) {
  const ConditionParts own = PartsOf(condition);
  const ConditionParts other = PartsOf(Other(condition));

  own.flow = flow;
  WriteLead(own.flow, own.flowR, own.flowField, own);

  if (form_.Text(Field::txtDurchmesser).empty()) return;
  if (!ReadDiameter()) return;

  const double di = state_.Di.Value();
  own.mean = (Checked(kFlowFactorDenominator) /
              (Checked(state_.Pi) * kFlowFactorNumerator * di * di) * own.flow)
                 .value();
  const bool ownInLitres = form_.IsSelected(own.litresPerMinute);
  if (ownInLitres) {
    own.mean = (Checked(own.mean.Value()) * kCubicMetresPerHourPerLitrePerMinute).value();
  }
  WriteRounded(own.mean, own.meanR, own.meanField);

  own.point = (Checked(own.mean.Value()) / state_.Pf).value();
  WriteRounded(own.point, own.pointR, own.pointField);

  if (state_.FromBetrieb != own.leadsWhenFromBetrieb) return;
  const double flowInCubicMetres =
      ownInLitres ? (Checked(own.flow) * kCubicMetresPerHourPerLitrePerMinute).value() : own.flow;
  NormConvert(flowInCubicMetres, other.flow, own.toOther, state_.NormOk);
  if (state_.NormOk != 1) return;
  if (form_.IsSelected(other.litresPerMinute)) {
    other.flow = (Checked(other.flow) / kCubicMetresPerHourPerLitrePerMinute).value();
  }
  WriteRounded(other.flow, other.flowR, other.flowField);
  CalcFromVolumeFlow(Other(condition), other.flow);
}

void Calculation::CalcFromvbp() {
  CalcFromVelocity(Condition::Operating, Velocity::Point, Number(Field::txtvbp));
}
void Calculation::CalcFromvbm() {
  CalcFromVelocity(Condition::Operating, Velocity::Mean, Number(Field::txtvbm));
}
void Calculation::CalcFromVb() {
  CalcFromVolumeFlow(Condition::Operating, Number(Field::txtVb));
}
void Calculation::CalcFromvnp() {
  CalcFromVelocity(Condition::Standard, Velocity::Point, Number(Field::txtvnp));
}
void Calculation::CalcFromvnm() {
  CalcFromVelocity(Condition::Standard, Velocity::Mean, Number(Field::txtvnm));
}
void Calculation::CalcFromVn() {
  CalcFromVolumeFlow(Condition::Standard, Number(Field::txtVn));
}

void Calculation::CalcFromMassenstrom() {
  state_.Ms = Number(Field::txtMassenstrom);
  form_.SetText(Field::txtMassenstrom, NumberToText(state_.Ms, separator_));
  for (Field field : {Field::txtBetriebsdruck, Field::txtBetriebstemperatur, Field::txtNormdruck,
                      Field::txtNormtemperatur}) {
    if (!form_.Text(field).empty()) continue;
    form_.Notice(messages::kMassFlowNeedsState);
    refused_ = true;
    return;
  }
  const std::optional<GasConditions> conditions = CheckedGasConditions();
  if (!conditions) return;
  double flow = (Checked(state_.Ms) / conditions->operatingDensity).value();
  if (form_.IsSelected(Option::optEinheitlmin1)) {
    flow = (Checked(flow) / kCubicMetresPerHourPerLitrePerMinute).value();
  }
  CalcFromVolumeFlow(Condition::Operating, flow);
}

}  // namespace rivantix
