// Number text: whatever bytes come in, TextToNumber either reads a finite number or fails with
// CalcError, and every text that NumberToText writes reads back to the same number at 15
// significant digits, with the decimal comma and with the decimal point.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "calc_error.h"
#include "fuzz_check.h"
#include "number_text.h"

namespace {

using rivantix::CalcError;
using rivantix::NumberToText;
using rivantix::TextToNumber;
using rivantix::fuzz::Fail;
using rivantix::fuzz::Shown;

constexpr char kSeparators[] = {',', '.'};
constexpr double kLargest = std::numeric_limits<double>::max();

// The text of a finite number must read back, and writing what was read must give the same text:
// both numbers agree to 15 significant digits.
void CheckWritesReadBack(double value, char separator) {
  const std::string text = NumberToText(value, separator);
  double back = 0;
  try {
    back = TextToNumber(text, separator);
  } catch (const CalcError& error) {
    Fail("NumberToText(" + NumberToText(value, '.') + ") wrote " + Shown(text) +
         ", which TextToNumber rejects: " + error.what());
  }
  const std::string again = NumberToText(back, separator);
  if (again != text) {
    Fail("NumberToText wrote " + Shown(text) + ", which reads back as " + Shown(again));
  }
  if (std::fabs(back - value) > 5.5e-15 * std::fabs(value)) {
    Fail(Shown(text) + " reads back further than 15 significant digits from the number written");
  }
  // The two separators give the same text but for the separator.
  std::string other = NumberToText(value, separator == ',' ? '.' : ',');
  for (char& c : other) {
    if (c == '.' || c == ',') c = separator;
  }
  if (other != text) Fail("the texts for ',' and '.' differ: " + Shown(text) + " " + Shown(other));
}

// An accepted text, read a second way: blanks and a plus sign dropped, the separator made a point,
// then read as the wider long double. Empty where that reading fails.
std::optional<long double> ReadWide(std::string_view text, char separator) {
  std::string plain;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '+') continue;
    plain += c == separator ? '.' : c;
  }
  if (!plain.empty() && plain.front() == '.') plain.insert(0, "0");
  long double wide = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), wide);
  if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return wide;
}

void CheckReads(std::string_view text, char separator) {
  double value = 0;
  try {
    value = TextToNumber(text, separator);
  } catch (const CalcError&) {
    return;
  }
  // What was read is the number the text means: the nearest double, zero below the smallest
  // double, the largest double up to its 15-digit text.
  if (const auto wide = ReadWide(text, separator)) {
    const long double magnitude = std::fabs(*wide);
    const long double error = std::fabs(static_cast<long double>(value) - *wide);
    const bool near = error <= 1.2e-16L * magnitude || (magnitude < 1e-307L && error < 1e-307L) ||
                      (magnitude > 1.79e308L && std::fabs(value) == kLargest);
    if (!near) {
      Fail(Shown(std::string(text)) + " reads as " + NumberToText(value, '.') +
           ", which is not the number it means");
    }
  }
  if (!std::isfinite(value))
    Fail(Shown(std::string(text)) + " reads as a number that is not finite");
  CheckWritesReadBack(value, separator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const char separator : kSeparators) CheckReads(text, separator);

  // The same bytes as the bits of a double, so that every double can be written.
  if (size >= sizeof(double)) {
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    if (std::isfinite(value)) {
      for (const char separator : kSeparators) CheckWritesReadBack(value, separator);
    }
  }
  return 0;
}
