#include "ui/chart/chart_state_of.h"

#include "core/form/field_number.h"
#include "core/form/sensor_options.h"

namespace rivantix {

PfChartState ChartStateOf(const FormView& form, const FormView* lastRun, char decimalSeparator) {
  PfChartState state;
  if (const SensorRow* sensor = ProfileFactorSensor(form)) state.selectedSensor = sensor->index;
  if (lastRun != nullptr) {
    state.diameter = FieldNumber(*lastRun, Field::txtDurchmesser, decimalSeparator);
    state.profileFactor = FieldNumber(*lastRun, Field::txtProfilfaktor, decimalSeparator);
    if (const SensorRow* sensor = ProfileFactorSensor(*lastRun)) state.runSensor = sensor->index;
  }
  return state;
}

}  // namespace rivantix
