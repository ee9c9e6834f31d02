#pragma once

#include <string>

namespace rivantix {

// The standard pressures the window starts with ("1,013") and keeps on clearing ("1,013" and
// "1,014"), written with the user's decimal separator so that they read as numbers.
inline std::string StandardPressureText(char decimalSeparator, const char* thousandths) {
  std::string text = "1";
  text += decimalSeparator;
  text += thousandths;
  return text;
}
inline std::string StartStandardPressure(char decimalSeparator) {
  return StandardPressureText(decimalSeparator, "013");
}

}  // namespace rivantix
