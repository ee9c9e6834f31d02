#pragma once

#include "core/form/form.h"
#include "core/gas/gas_state.h"
#include "core/number/optional_number.h"

namespace rivantix {

// Profile factor of a sensor for a pipe inner diameter, by linear interpolation in the sensor's
// table (the later segment wins at an inner point, the above-table value above the table), and
// the sensor's limits. The limits are written first and always; PF only where the diameter lies
// on or above the table. A pipe smaller than the table gets the notice that the sensor is too
// large, shown through `form` after all writes; sensorFits tells whether the pipe took the sensor.
void PfCalc(Form& form, const OptionalNumber& sensor, const OptionalNumber& Di, double& PF,
            OptionalNumber& tbmin, double& tbmax, OptionalNumber& pbmax, bool& sensorFits);

// The operating values against the sensor's limits; a value equal to a limit passes.
inline bool BelowLowestTemperature(double tb, double tbmin) {
  return tb < tbmin;
}
inline bool AboveHighestTemperature(double tb, double tbmax) {
  return tb > tbmax;
}
inline bool AboveHighestPressure(double absoluteBar, double pbmax) {
  return absoluteBar > pbmax;
}
// The sensor's pressure limit is an absolute pressure; a gauge pressure is compared with the air
// pressure added.
inline double PressureAgainstLimit(double typed, const GasState& state) {
  return state.gauge ? typed + AirPressureBar(state) : typed;
}

}  // namespace rivantix
