#pragma once

#include <optional>

namespace rivantix {

// What the profile factor curves show of the calculator.
struct PfChartState {
  std::optional<int> selectedSensor;    // sensor index 0 to 6; none in entry mode
  bool calculationMode = true;          // the profile factor is calculated, not typed
  std::optional<double> diameter;       // the last run's pipe inner diameter, mm
  std::optional<double> profileFactor;  // the last run's profile factor
};

}  // namespace rivantix
