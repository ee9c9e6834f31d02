#include "core/run/pf_calc.h"

#include "core/form/messages.h"
#include "sensors/pf_curve.h"
#include "sensors/sensor_catalogue.h"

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
    if (const auto pf = ProfileFactorAt(*row, di)) PF = *pf;
    firstDiameter = row->points[0].diameter;
  }
  sensorFits = di >= firstDiameter;
  if (!sensorFits) form.Notice(messages::kSensorTooLarge);
}

}  // namespace rivantix
