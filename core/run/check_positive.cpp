#include "core/run/check_positive.h"

#include "core/form/messages.h"
#include "core/number/calc_error.h"
#include "core/number/number_text.h"

namespace rivantix {

void CheckPositive(Form& form, char decimalSeparator, const std::string& text, OptionalNumber& ok,
                   Zero zero) {
  bool accepted = false;
  try {
    const double value = TextToNumber(text, decimalSeparator);
    accepted = zero == Zero::Passes ? value >= 0 : value > 0;
  } catch (const CalcError&) {
  }
  if (accepted) {
    ok = 1;
  } else {
    form.Notice(messages::kOnlyPositive);
    ok = 0;
  }
}

}  // namespace rivantix
