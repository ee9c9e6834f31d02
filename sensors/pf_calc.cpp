#include "pf_calc.h"

#include "messages.h"
#include "sensor_catalogue.h"

namespace rivantix {

void PfCalc(Form& form, const OptionalNumber& sensor, const OptionalNumber& Di, double& PF,
            OptionalNumber& tbmin, double& tbmax, OptionalNumber& pbmax, bool& sensorFits) {
  const SensorRow* row = SensorByIndex(sensor.Value());
  const double di = Di.Value();
  double firstDiameter = 0;  // no row: an empty first diameter, which counts as 0
  if (row != nullptr) {
    tbmin = row->tbmin;
    tbmax = row->tbmax;
    pbmax = row->pbmax;
    const auto& p = row->points;
    for (int i = 0; i < row->segments; ++i) {
      if (p[i].diameter <= di && di <= p[i + 1].diameter) {
        const double slope =
            (p[i + 1].profileFactor - p[i].profileFactor) / (p[i + 1].diameter - p[i].diameter);
        PF = p[i].profileFactor + (di - p[i].diameter) * slope;
      }
      if (di > p[i + 1].diameter) PF = row->aboveTable;
    }
    firstDiameter = p[0].diameter;
  }
  sensorFits = di >= firstDiameter;
  if (!sensorFits) form.Notice(messages::kSensorTooLarge);
}

}  // namespace rivantix
