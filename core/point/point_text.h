#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rivantix {

// One character of a UTF-8 text: its code point and its length in bytes.
struct Utf8Char {
  char32_t code;
  std::size_t bytes;
};
// The character that starts at byte `at`; none where the bytes there are no UTF-8 (a stray or
// missing continuation byte, an overlong form, a surrogate, a code point beyond Unicode).
std::optional<Utf8Char> Utf8CharAt(std::string_view text, std::size_t at);

// A control character, which a one-line text never holds.
constexpr bool IsControl(char32_t code) {
  return code < 0x20 || code == 0x7f;
}

// A text as a point file holds it in a place of `longest` characters (UTF-16 code units, as a
// line edit counts them): every control character one blank, every byte that is no UTF-8 one
// U+FFFD, and cut after `longest` characters, never inside one. A text the file takes as it is
// stays as it is.
std::string FileText(std::string_view text, std::size_t longest);

}  // namespace rivantix
