#pragma once

#include <string>
#include <string_view>

namespace rivantix::batch {

// Text is UTF-8 where every sequence is well formed.
bool IsUtf8(std::string_view text);

// Windows-1252, as a spreadsheet writes "CSV" on a German Windows: Latin-1 but for 0x80 to 0x9f.
std::string FromWindows1252(std::string_view text);

}  // namespace rivantix::batch
