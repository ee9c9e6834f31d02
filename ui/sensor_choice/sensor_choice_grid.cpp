#include "ui/sensor_choice/sensor_choice_grid.h"

#include <initializer_list>

namespace rivantix {
namespace {

// The columns before the cases' and after them.
const std::vector<std::string> kLeadingHeads{"Sensor",
                                             "Profilfaktor",
                                             "kleinster\nInnendurchmesser [mm]",
                                             "Rohr groß\ngenug",
                                             "tiefste\nTemperatur [°C]",
                                             "höchste\nTemperatur [°C]",
                                             "höchster Druck\n[bar abs.]",
                                             "Punktgeschwindigkeit"};
constexpr const char* kVerdictHead = "Urteil";
constexpr const char* kNone = "–";

// A missing value shows a dash, with the reason.
SensorChoiceCell VelocityCell(const CaseVelocity& velocity) {
  if (!velocity.value.empty()) return {velocity.value, {}};
  return {kNone, velocity.reason};
}

}  // namespace

SensorChoiceGrid SensorChoiceGridOf(const std::vector<SensorChoiceRow>& rows,
                                    const std::vector<NamedCasePoint>& cases) {
  SensorChoiceGrid grid{kLeadingHeads, {}};
  for (const NamedCasePoint& entry : cases) grid.heads.push_back("Fall " + entry.name);
  grid.heads.push_back(kVerdictHead);
  for (const SensorChoiceRow& row : rows) {
    const bool standard = row.sensor->pointVelocity == PointVelocity::Standard;
    std::vector<SensorChoiceCell> cells;
    for (std::string text : std::initializer_list<std::string>{
             row.sensor->caption, row.profileFactor.empty() ? kNone : row.profileFactor,
             row.smallestDiameter,
             !row.pipeLargeEnough   ? kNone
             : *row.pipeLargeEnough ? "ja"
                                    : "nein",
             row.lowestTemperature, row.highestTemperature, row.highestPressure,
             standard ? "Norm [Nm/s]" : "Betrieb [m/s]"}) {
      cells.push_back({std::move(text), {}});
    }
    for (const CaseVelocity& velocity : row.velocities) cells.push_back(VelocityCell(velocity));
    cells.push_back({row.verdict, {}});
    grid.rows.push_back(std::move(cells));
  }
  return grid;
}

}  // namespace rivantix
