#include "ui/record/sheet_sections.h"

#include <algorithm>

#include "core/cases/case_point.h"
#include "core/installation/installation_figures.h"
#include "ui/cases/cases_grid.h"
#include "ui/sensor_choice/sensor_choice_grid.h"

namespace rivantix {
namespace {

bool HoldsInput(const OperatingCase& operatingCase) {
  return !operatingCase.humidity.empty() ||
         std::ranges::any_of(operatingCase.texts, [](const std::string& t) { return !t.empty(); });
}

// A column a case under its name, the rows labelled as in the cases' window, the turndown under it.
std::optional<SheetTable> CasesTable(const MeasuringPoint& point, char decimalSeparator) {
  if (std::ranges::none_of(point.cases, HoldsInput)) return std::nullopt;
  const CasesGrid grid = CasesGridOf(point, decimalSeparator);
  SheetTable table{"Betriebsfälle", {"Fall"}, {}, {grid.turndown}, 1};
  for (const std::vector<std::string>& column : grid.columns) {
    table.heads.push_back(column[case_rows::kName]);
  }
  for (std::size_t row = case_rows::kName + 1; row < grid.labels.size(); ++row) {
    std::vector<std::string> texts{grid.labels[row]};
    for (const std::vector<std::string>& column : grid.columns) texts.push_back(column[row]);
    table.rows.push_back(std::move(texts));
  }
  return table;
}

SheetTable SensorChoiceTable(const MeasuringPoint& point) {
  const std::vector<NamedCasePoint> cases = NamedCasePoints(point);
  const SensorChoiceGrid grid = SensorChoiceGridOf(ChooseSensor(point, cases), cases);
  SheetTable table{"Sensorwahl", {}, {}, {}, 1};
  for (std::string head : grid.heads) {
    std::ranges::replace(head, '\n', ' ');
    table.heads.push_back(std::move(head));
  }
  for (const std::vector<SensorChoiceCell>& cells : grid.rows) {
    std::vector<std::string>& texts = table.rows.emplace_back();
    for (const SensorChoiceCell& cell : cells) texts.push_back(cell.text);
  }
  return table;
}

std::optional<SheetTable> InstallationTable(const MeasuringPoint& point, char decimalSeparator) {
  if (point.installation.Empty()) return std::nullopt;
  SheetTable table{"Einbau", {"Angabe", "Wert"}, {}, {}, 1};
  const PipeGeometry pipe = GeometryOf(point.form, point.pipe, decimalSeparator);
  for (auto& [label, value] : InstallationRows(point.installation, pipe, decimalSeparator)) {
    table.rows.push_back({std::move(label), std::move(value)});
  }
  return table;
}

}  // namespace

SheetSections SheetSectionsOf(const MeasuringPoint& point, char decimalSeparator) {
  return {CasesTable(point, decimalSeparator), SensorChoiceTable(point),
          InstallationTable(point, decimalSeparator)};
}

}  // namespace rivantix
