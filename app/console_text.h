#pragma once

#include <string>

namespace rivantix {

// A line for standard error in the program's two languages, as UTF-8, without the program's name
// and the line break.
struct ConsoleText {
  std::string german;
  std::string english;
};

// Whether the lines on standard error are German: where the regional settings' language is German
// (QLocale::system(), which gives the batch its separators too), as the window is; else English.
bool GermanConsole();

// "rivantix: <text>\n" in the console's language, in the local encoding.
std::string ConsoleLine(const ConsoleText& text);

}  // namespace rivantix
