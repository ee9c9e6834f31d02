#pragma once

#include <cstdint>
#include <string>

#include "calc_state.h"
#include "form.h"

namespace rivantix {

// The calculation behind "&Rechnen": the run, the six derivation routines and the conversion
// between operating and standard conditions, on one form and one calculation state that lives as
// long as the window.
class Calculation {
 public:
  Calculation(Form& form, char decimalSeparator) : form_(form), separator_(decimalSeparator) {}

  // The calculation run. Every step is guarded: a failing step is skipped without a message.
  void cmdBerechnen_Click();

  // Derivation from one leading flow quantity. Failures pass to the caller.
  void CalcFromvbp();
  void CalcFromvbm();
  void CalcFromVb();
  void CalcFromvnp();
  void CalcFromvnm();
  void CalcFromVn();

  // Converts value between operating (direction 1: to standard) and standard conditions (any
  // other direction: to operating) from the four pressure and temperature fields. result is
  // written, and ok set to 1, only when the conversion took place.
  void NormConvert(const double& value, double& result, const int& direction, std::int16_t& ok);

  CalcState& State() { return state_; }
  const CalcState& State() const { return state_; }

 private:
  // The quantities, fields and options of the operating or the standard condition.
  struct Condition;
  Condition ConditionOf(bool operating);
  void CalcFromVelocity(bool operating, bool leadIsPoint);
  void CalcFromVolumeFlow(bool operating);
  // Steps shared by the routines: CheckPositive on the diameter, Di read and written back.
  // False when the diameter is negative.
  bool ReadDiameter();
  void WriteRounded(const OptionalNumber& value, OptionalNumber& rounded, Field field);
  void WriteRounded(const double& value, double& rounded, Field field);
  double Number(Field field) const;
  void InitPi();
  // Obtain the profile factor; false where the run ends.
  bool ProfileFactorEntry();
  void ProfileFactorCalculation();
  // Finds the leading flow field and derives from it.
  void DeriveFromLeadingField();

  Form& form_;
  char separator_;
  CalcState state_;
};

}  // namespace rivantix
