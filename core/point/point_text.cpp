#include "core/point/point_text.h"

namespace rivantix {

std::optional<Utf8Char> Utf8CharAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t bytes = 0;
  char32_t code = 0;
  if (lead < 0x80) return Utf8Char{lead, 1};
  if (lead >= 0xc2 && lead <= 0xdf) {
    bytes = 2;
    code = lead & 0x1fu;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    bytes = 3;
    code = lead & 0x0fu;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    bytes = 4;
    code = lead & 0x07u;
  } else {
    return std::nullopt;
  }
  if (at + bytes > text.size()) return std::nullopt;
  for (std::size_t k = 1; k < bytes; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xc0u) != 0x80u) return std::nullopt;
    code = (code << 6) | (next & 0x3fu);
  }
  // Overlong forms, surrogates and code points beyond Unicode are no UTF-8.
  if ((bytes == 3 && code < 0x800) || (bytes == 4 && (code < 0x10000 || code > 0x10ffff)) ||
      (code >= 0xd800 && code <= 0xdfff)) {
    return std::nullopt;
  }
  return Utf8Char{code, bytes};
}

std::string FileText(std::string_view text, std::size_t longest) {
  std::string written;
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<Utf8Char> c = Utf8CharAt(text, at);
    const std::size_t charUnits = c && c->code >= 0x10000 ? 2 : 1;
    if (units + charUnits > longest) break;
    units += charUnits;
    if (!c) {
      written += "\xef\xbf\xbd";  // U+FFFD, the replacement character
      ++at;
    } else {
      written += IsControl(c->code) ? std::string(" ") : std::string(text.substr(at, c->bytes));
      at += c->bytes;
    }
  }
  return written;
}

}  // namespace rivantix
