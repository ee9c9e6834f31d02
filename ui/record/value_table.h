#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/form.h"

class QMimeData;

namespace rivantix {

// One line of the table of all values: what it is, the text as the window shows it, the unit.
struct ValueRow {
  QString label;
  QString value;
  QString unit;
  std::optional<Field> field;  // none for the profile factor's source and the digits setting
};

// What the copy says besides the fields: the pipe the diameter was taken from (empty for none)
// and the reference state of the standard pressure and temperature.
struct ValueNotes {
  QString pipe;
  QString referenceState;
};

// Every field of the form in the window's order, with the profile factor's source (the sensor's
// caption, or "Eingabe") after the profile factor, the units that the unit options set, and the
// digits setting last; with notes, the pipe ("Rohr") after the diameter and the reference state
// ("Normzustand") after the standard temperature.
std::vector<ValueRow> ValueRows(const FormView& form, const ValueNotes& notes = {});

// The rows as tab-separated lines, and as an HTML table, both on one clipboard entry.
QString ValueTableText(const std::vector<ValueRow>& rows);
QString ValueTableHtml(const std::vector<ValueRow>& rows);
QMimeData* ValueTableMimeData(const std::vector<ValueRow>& rows);

}  // namespace rivantix
