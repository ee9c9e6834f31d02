#pragma once

#include <stdexcept>

namespace rivantix {

// A failing step: a text that is no number, a division by zero or an overflow. The calculation
// run catches it step by step; below the run nothing handles it.
class CalcError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace rivantix
