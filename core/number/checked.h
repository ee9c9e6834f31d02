#pragma once

#include <cmath>

#include "core/number/calc_error.h"

namespace rivantix {

// A double whose every operation fails with CalcError on a division by zero or a result that is
// not finite, as IEEE arithmetic does not stop on them by itself. Expressions evaluate left to
// right, one checked operation after the other.
class Checked {
 public:
  constexpr Checked(double value) : value_(value) {}  // NOLINT: plain numbers take part freely
  constexpr double value() const { return value_; }

  friend Checked operator+(Checked a, Checked b) { return Finite(a.value_ + b.value_); }
  friend Checked operator-(Checked a, Checked b) { return Finite(a.value_ - b.value_); }
  friend Checked operator*(Checked a, Checked b) { return Finite(a.value_ * b.value_); }
  friend Checked operator/(Checked a, Checked b) {
    if (b.value_ == 0) throw CalcError("division by zero");
    return Finite(a.value_ / b.value_);
  }

 private:
  static Checked Finite(double result) {
    if (!std::isfinite(result)) throw CalcError("overflow");
    return Checked(result);
  }
  double value_;
};

}  // namespace rivantix
