#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/form.h"
#include "physics/gas.h"

class QMimeData;

namespace rivantix {

// One line of the table of all values: what it is, the text as the window shows it, the unit.
struct ValueRow {
  QString label;
  QString value;
  QString unit;
  std::optional<Field> field;  // none for the profile factor's source and the digits setting
};

// Every field of the form in the window's order, with the profile factor's source (the sensor's
// caption, or "Eingabe") after the profile factor, the units that the unit options set, and the
// digits setting last.
std::vector<ValueRow> ValueRows(const FormView& form);
// The gas and, for the form's values, the Reynolds number and the flow regime (or why there is no
// number), as the copy adds them after the fields.
std::vector<ValueRow> FlowRows(const FormView& form, Gas gas, char decimalSeparator);

// The rows as tab-separated lines, and as an HTML table, both on one clipboard entry.
QString ValueTableText(const std::vector<ValueRow>& rows);
QString ValueTableHtml(const std::vector<ValueRow>& rows);
QMimeData* ValueTableMimeData(const std::vector<ValueRow>& rows);

}  // namespace rivantix
