#pragma once

#include <optional>

namespace rivantix {

// A number or nothing. Nothing is the start value; in arithmetic and comparisons it counts as 0.
class OptionalNumber {
 public:
  OptionalNumber() = default;
  OptionalNumber(double value) : value_(value) {}  // NOLINT: assigning a double sets the number

  bool IsEmpty() const { return !value_.has_value(); }
  // The number, 0 while empty.
  double Value() const { return value_.value_or(0.0); }

 private:
  std::optional<double> value_;
};

}  // namespace rivantix
