#include "check_positive.h"

#include "messages.h"
#include "number_text.h"

namespace rivantix {

void CheckPositive(Form& form, char decimalSeparator, const std::string& text, OptionalNumber& ok) {
  const double value = TextToNumber(text, decimalSeparator);
  if (value < 0) {
    form.Notice(messages::kOnlyPositive);
    ok = 0;
  } else {
    ok = 1;
  }
}

}  // namespace rivantix
