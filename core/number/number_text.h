#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/number/optional_number.h"

namespace rivantix {

// Reads a field text: blanks around it, an optional sign, digits with at most one decimal
// separator and digits on at least one side of it, an optional exponent (E or e, optional sign,
// digits). Fails with CalcError on the empty text, on blanks only, on anything else and on a
// number beyond the double range; a number too small for a double reads as 0.
double TextToNumber(std::string_view text, char decimalSeparator);
// The number of a text as TextToNumber reads it; none where TextToNumber fails.
std::optional<double> NumberOrNone(std::string_view text, char decimalSeparator);

// Writes a number with 15 significant digits: plain from 1E-04 up to below 1E+15, exponent form
// otherwise ("1E-05", "1,5E+20"); no trailing zeros, no group separators, zero as "0".
std::string NumberToText(double value, char decimalSeparator);
// The empty text for an empty number.
std::string NumberToText(const OptionalNumber& value, char decimalSeparator);

// Inserts a space between groups of three digits of the integer part of a text NumberToText
// wrote ("33 400"), for reading; a text in exponent form stays as it is.
std::string GroupThousands(std::string text, char decimalSeparator);

// result = ln(x) / ln(10), not std::log10: the quotient is what the rounding has always used, and
// where the two differ in the last bit (x = 1000 gives 2.9999999999999996) the rounding depends on
// it, so that every result keeps its last digit.
void Log10(const double& x, double& result);

// Rounds to `digits` significant digits, halves away from zero, each step in double precision:
// the quantum is 10^(k+1) / 10^digits and the result the plain product n * quantum. Fails with
// CalcError where the scale or the quantum leaves the range of normal doubles.
void RoundDigits(const double& value, double& result, const int& digits);
void RoundDigits(const OptionalNumber& value, OptionalNumber& result, const int& digits);

}  // namespace rivantix
