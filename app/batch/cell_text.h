#pragma once

#include <string>
#include <string_view>

namespace rivantix::batch {

// A cell's text in the German quotes of the messages: „text“.
inline std::string Quoted(std::string_view text) {
  return "„" + std::string(text) + "“";
}

// The message for a cell whose text is none of the choices.
inline std::string NoSuchValue(std::string_view column, std::string_view value,
                               std::string_view choices) {
  return Quoted(column) + ": " + Quoted(value) +
         " gibt es nicht (möglich: " + std::string(choices) + ").";
}

// A cell's text without the blanks and tabs around it.
inline std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

}  // namespace rivantix::batch
