#include "core/form/sensor_options.h"

namespace rivantix {

const SensorRow* SelectedSensor(const FormView& form) {
  const SensorRow* selected = nullptr;
  for (const SensorRow& sensor : SensorCatalogue()) {
    if (form.IsSelected(SensorOption(sensor))) selected = &sensor;
  }
  return selected;
}

const SensorRow* ProfileFactorSensor(const FormView& form) {
  return form.IsSelected(Option::optPfBerechnen) ? SelectedSensor(form) : nullptr;
}

}  // namespace rivantix
