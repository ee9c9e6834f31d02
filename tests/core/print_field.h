#pragma once

#include <ostream>

#include "core/form/form.h"

namespace rivantix {

// A field by its control name in the messages of failed expectations ("txtvbp", not 0).
inline void PrintTo(Field field, std::ostream* out) {
  *out << FieldName(field);
}

}  // namespace rivantix
