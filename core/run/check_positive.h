#pragma once

#include <string>

#include "core/form/form.h"
#include "core/number/optional_number.h"

namespace rivantix {

// Whether a value of 0 is accepted: a flow value may be 0, a diameter, a profile factor or a
// pressure may not.
enum class Zero { Passes, Fails };

// ok = 1 for an accepted number; for a negative number, a rejected 0 or a text that is no number
// the notice "Bitte nur positive Zahlenwerte eingeben!" and ok = 0.
void CheckPositive(Form& form, char decimalSeparator, const std::string& text, OptionalNumber& ok,
                   Zero zero = Zero::Passes);

}  // namespace rivantix
