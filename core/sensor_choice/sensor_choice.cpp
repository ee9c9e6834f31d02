#include "core/sensor_choice/sensor_choice.h"

#include "core/form/sensor_options.h"
#include "core/number/number_text.h"
#include "core/point/point_run.h"
#include "core/sensor_choice/sensor_verdict.h"

namespace rivantix {
namespace {

inline constexpr const char* kNoFlowValue = "kein Strömungswert eingegeben";

PointRun RunWith(MeasuringPoint point, const SensorRow& sensor) {
  point.form.Select(Option::optPfBerechnen);
  point.form.Select(SensorOption(sensor));
  return RunPoint(point);
}

CaseVelocity VelocityOf(const PointRun& run, const SensorRow& sensor) {
  const Field field =
      sensor.pointVelocity == PointVelocity::Standard ? Field::txtvnp : Field::txtvbp;
  if (run.refused) return {"", run.messages.empty() ? std::string() : run.messages.back()};
  const std::string value = run.fields.Text(field);
  return {value, value.empty() ? kNoFlowValue : ""};
}

// The case's breaches or what it left unchecked, under its name: "Fall max: 600 °C über 550 °C".
void AddUnderName(const std::string& name, const std::vector<std::string>& parts,
                  std::vector<std::string>& to) {
  if (parts.empty()) return;
  std::string text = "Fall " + name + ": ";
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "" : " und ") + parts[i];
  to.push_back(text);
}

SensorChoiceRow RowOf(const SensorRow& sensor, const MeasuringPoint& pipe,
                      const std::vector<NamedCasePoint>& cases) {
  const char separator = pipe.decimalSeparator;
  SensorCheck verdict = CheckPipe(sensor, pipe.form, separator);
  SensorChoiceRow row{
      &sensor,
      RunWith(pipe, sensor).fields.Text(Field::txtProfilfaktor),
      NumberToText(sensor.points[0].diameter, separator),
      verdict.unchecked.empty() ? std::optional<bool>(verdict.breaches.empty()) : std::nullopt,
      NumberToText(sensor.tbmin, separator),
      NumberToText(sensor.tbmax, separator),
      NumberToText(sensor.pbmax, separator),
      {},
      {},
      false};
  for (const NamedCasePoint& entry : cases) {
    const MeasuringPoint& point = entry.point;
    row.velocities.push_back(VelocityOf(RunWith(point, sensor), sensor));
    const SensorCheck limits =
        CheckLimits(sensor, point.form, point.gasState, point.decimalSeparator);
    AddUnderName(entry.name, limits.breaches, verdict.breaches);
    AddUnderName(entry.name, limits.unchecked, verdict.unchecked);
  }
  row.verdict = VerdictText(verdict);
  row.suitable = verdict.breaches.empty() && verdict.unchecked.empty();
  return row;
}

}  // namespace

std::vector<SensorChoiceRow> ChooseSensor(const MeasuringPoint& pipe,
                                          const std::vector<NamedCasePoint>& cases) {
  std::vector<SensorChoiceRow> rows;
  for (const SensorRow& sensor : SensorCatalogue()) rows.push_back(RowOf(sensor, pipe, cases));
  return rows;
}

}  // namespace rivantix
