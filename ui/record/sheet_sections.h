#pragma once

#include "core/point/measuring_point.h"
#include "ui/record/sheet_table.h"

namespace rivantix {

// The data sheet's sections for a measuring point, with the texts its windows show: the
// operating cases side by side, each computed from the point (where a case holds any input), the
// sensor choice against the pipe and the cases, and the installation with the insertion length
// (where one is given).
SheetSections SheetSectionsOf(const MeasuringPoint& point, char decimalSeparator);

}  // namespace rivantix
