#pragma once

#include <array>
#include <cstddef>

#include "core/form/form.h"
#include "sensors/sensor_catalogue.h"

namespace rivantix {

// The sensor options of the form by sensor index: optPW16 chooses the catalogue's sensor 0, and so
// on to optHD20, sensor 6.
inline constexpr std::array<Option, kSensorCount> kSensorOptions{
    Option::optPW16, Option::optPW18, Option::optPW25, Option::optPW30,
    Option::optWX,   Option::optHD10, Option::optHD20};

constexpr Option SensorOption(const SensorRow& sensor) {
  return kSensorOptions[static_cast<std::size_t>(sensor.index)];
}

// The sensor whose option is selected; none when no sensor option is.
const SensorRow* SelectedSensor(const FormView& form);
// The sensor that gives the profile factor: the selected one in calculation mode, none in entry
// mode.
const SensorRow* ProfileFactorSensor(const FormView& form);

}  // namespace rivantix
