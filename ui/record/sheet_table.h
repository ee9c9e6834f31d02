#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace rivantix {

// A section of the measuring point's data sheet as a plain table of texts: a title, the column
// heads, the rows (each as many texts as there are heads) and lines of notes under the table.
// The first `keyColumns` columns name a row; a table too wide for the page goes on in parts of
// further columns, each part with those columns again.
struct SheetTable {
  std::string title;
  std::vector<std::string> heads;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> notes;
  std::size_t keyColumns = 1;
};

// The sections the data sheet shows after the point, each where one is set up: the operating cases
// side by side (a column a case), the sensor choice (a row a sensor, with its verdict) and the
// installation with the insertion length (label and value).
struct SheetSections {
  std::optional<SheetTable> cases;
  std::optional<SheetTable> sensorChoice;
  std::optional<SheetTable> installation;
};

}  // namespace rivantix
