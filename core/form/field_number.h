#pragma once

#include <optional>

#include "core/form/form.h"
#include "core/number/number_text.h"

namespace rivantix {

// The number in a field as TextToNumber reads it; none for an empty field or a text that is no
// number.
inline std::optional<double> FieldNumber(const FormView& form, Field field, char decimalSeparator) {
  return NumberOrNone(form.Text(field), decimalSeparator);
}

}  // namespace rivantix
