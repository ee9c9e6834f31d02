#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace rivantix::fuzz {

// Stops the fuzzer with a readable finding; libFuzzer then saves the input as a crash.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "\nFINDING: %s\n", what.c_str());
  std::abort();
}

// A text for a report: printable bytes as they are, the rest as \xNN.
inline std::string Shown(const std::string& text) {
  std::string shown = "\"";
  for (const unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
      shown += static_cast<char>(c);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      shown += escaped;
    }
  }
  return shown + "\"";
}

}  // namespace rivantix::fuzz
