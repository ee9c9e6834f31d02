#pragma once

#include <optional>

namespace rivantix {

// What the profile factor curves show of the calculator. Each member starts empty, so that a
// state can name only what it has.
struct PfChartState {
  std::optional<int> selectedSensor{};    // sensor index 0 to 6; none in entry mode
  std::optional<double> diameter{};       // the last run's pipe inner diameter, mm
  std::optional<double> profileFactor{};  // the last run's profile factor
  // The sensor whose curve gave the last run's profile factor, as the run's form had it selected;
  // none where the run took the profile factor as typed, and before the first run.
  std::optional<int> runSensor{};
};

}  // namespace rivantix
