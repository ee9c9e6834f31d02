#pragma once

#include <QString>

#include "core/version.h"
#include "ui/record/record_content.h"
#include "ui/record/sheet_table.h"

namespace rivantix {

inline constexpr const char* kDataSheetTitle = "Rivantix " RIVANTIX_VERSION " – Messstellenblatt";
// What the data sheet says for a section that is not set up.
inline constexpr const char* kNoCases = "keine Betriebsfälle angelegt";
inline constexpr const char* kNoSensorChoice = "keine Sensorwahl erstellt";
inline constexpr const char* kNoInstallation = "kein Einbau angegeben";

// The measuring point's data sheet as a German HTML page, black on white as paper is: the last run
// as the record shows it, then the operating cases, the sensor choice and the installation, each
// where it is set up and else a line that says it is not, and lines to sign. A table wider than
// the page goes on in parts of further columns. Its title, which heads any page after the first,
// names the measuring point where one is given.
QString DataSheetHtml(const RecordInput& input, const SheetSections& sections);

}  // namespace rivantix
