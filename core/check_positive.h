#pragma once

#include <string>

#include "form.h"
#include "optional_number.h"

namespace rivantix {

// ok = 1 for a number of 0 or more; for a negative number a notice and ok = 0. A text that is no
// number fails with CalcError and leaves ok as it was.
void CheckPositive(Form& form, char decimalSeparator, const std::string& text, OptionalNumber& ok);

}  // namespace rivantix
