#include "ui/cases/cases_grid.h"

#include <array>

#include "core/cases/case_run.h"
#include "core/cases/turndown.h"
#include "ui/record/value_table.h"

namespace rivantix {
namespace {

using namespace case_rows;

// The results by their names (PointResults) after the flow fields and the profile factor.
constexpr std::array kFurtherResults{point_names::kMassFlow, point_names::kOperatingDensity,
                                     point_names::kStandardDensity, point_names::kReynolds,
                                     point_names::kRegime};
constexpr int kResultFieldCount = static_cast<int>(kFlowFields.size()) + 1;
static_assert(kResultFieldCount + static_cast<int>(kFurtherResults.size()) == kResultCount);

Field ResultField(int index) {
  return index < static_cast<int>(kFlowFields.size()) ? kFlowFields[static_cast<std::size_t>(index)]
                                                      : Field::txtProfilfaktor;
}

// A field's label with the unit the calculator's options and gas state give it.
std::string FieldLabel(const std::vector<ValueRow>& rows, Field field) {
  for (const ValueRow& row : rows) {
    if (row.field == field) {
      return (row.unit.isEmpty() || row.unit == "-" ? row.label : row.label + " [" + row.unit + "]")
          .toStdString();
    }
  }
  return PointFieldName(field);
}

std::vector<std::string> Labels(const MeasuringPoint& point) {
  const std::vector<ValueRow> rows = ValueRows(point.form, {{}, {}, {point.gasState.gauge, {}}});
  std::vector<std::string> labels(kCount);
  labels[kName] = "Name";
  for (std::size_t i = 0; i < kCaseFields.size(); ++i) {
    labels[kFirstField + static_cast<int>(i)] = FieldLabel(rows, kCaseFields[i]);
  }
  labels[kHumidity] = std::string(point_names::kHumidity) + " (leer: Gaszustand)";
  labels[kHeading] = "Ergebnisse";
  for (int i = 0; i < kResultFieldCount; ++i)
    labels[kFirstResult + i] = FieldLabel(rows, ResultField(i));
  for (std::size_t i = 0; i < kFurtherResults.size(); ++i) {
    labels[kFirstResult + kResultFieldCount + static_cast<int>(i)] = kFurtherResults[i];
  }
  labels[kVerdict] = "Sensor";
  labels[kMessage] = "Meldung";
  return labels;
}

std::vector<std::string> Column(const OperatingCase& operatingCase, const CaseRun& caseRun,
                                const MeasuringPoint& point) {
  std::vector<std::string> texts(kCount);
  texts[kName] = operatingCase.name;
  for (std::size_t i = 0; i < kCaseFields.size(); ++i) {
    texts[kFirstField + static_cast<int>(i)] = operatingCase.texts[i];
  }
  texts[kHumidity] = operatingCase.humidity;
  for (int i = 0; i < kResultFieldCount; ++i) {
    texts[kFirstResult + i] = caseRun.Result(PointFieldName(ResultField(i)));
  }
  for (std::size_t i = 0; i < kFurtherResults.size(); ++i) {
    texts[kFirstResult + kResultFieldCount + static_cast<int>(i)] =
        caseRun.Result(kFurtherResults[i]);
  }
  texts[kVerdict] = SensorVerdict(caseRun, point);
  texts[kMessage] = caseRun.Refusal();
  return texts;
}

}  // namespace

CasesGrid CasesGridOf(const MeasuringPoint& point, char decimalSeparator) {
  const std::vector<CaseRun> runs = RunCases(point);
  CasesGrid grid{Labels(point), {}, {}};
  for (std::size_t index = 0; index < runs.size(); ++index) {
    grid.columns.push_back(Column(point.cases[index], runs[index], point));
  }
  grid.turndown = TurndownLine(TurndownOf(runs, decimalSeparator), point.form.DigitsPosition(),
                               decimalSeparator);
  return grid;
}

}  // namespace rivantix
