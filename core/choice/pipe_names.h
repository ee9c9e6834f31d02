#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pipes/pipe_tables.h"

namespace rivantix {

// Pipes by the names the dialog "Rohrmaß" shows them with, as a line list writes them. Names are
// compared without blanks and without the case of ASCII letters ("dn100" is "DN 100"); numbers
// are read with the decimal separator given and may end in "mm".

// The dialog's entry for a size: "DN 100 – 114,3 mm"; "54 mm" for a tube named by its outside
// diameter alone.
std::string SizeCaption(const PipeSize& size, char decimalSeparator);
// The dialog's entry for a wall: "3,91 mm – Sch 40 / STD", "3,6 mm – normale Wanddicke".
std::string WallCaption(const PipeTable& table, const PipeSize& size, const PipeWall& wall,
                        char decimalSeparator);
// The size's short name: the DN of its nominal size ("DN 50"), or its outside diameter ("54 mm")
// for a tube named by it alone.
std::string ShortSizeName(const PipeSize& size, char decimalSeparator);
// Where the size's default wall stands in its walls.
std::size_t DefaultWallIndex(const PipeSize& size);

// The standard by its name ("EN 10220") or its entry in the dialog ("EN 10220 / ISO 4200
// (Stahlrohr)"); none for another text.
const PipeTable* PipeTableNamed(std::string_view name);
// The size by its nominal size ("DN 50 (2\")"), either name of it ("DN 50", "2\""), its entry
// in the dialog, or its outside diameter in mm ("60,3"); none for another text.
const PipeSize* PipeSizeNamed(const PipeTable& table, std::string_view name, char decimalSeparator);
// The wall by its thickness in mm, its series ("Sch 40 / STD"), one name of the series ("Sch 40",
// "STD"), the table's mark of the default wall or its entry in the dialog; the default wall for
// an empty text; none for another text.
const PipeWall* PipeWallNamed(const PipeTable& table, const PipeSize& size, std::string_view name,
                              char decimalSeparator);

}  // namespace rivantix
