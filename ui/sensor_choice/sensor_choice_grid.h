#pragma once

#include <string>
#include <vector>

#include "core/sensor_choice/sensor_choice.h"

namespace rivantix {

// A cell of the sensor choice's table: its text, and why it shows no value where it shows "–".
struct SensorChoiceCell {
  std::string text;
  std::string reason;
};

// The sensor choice as its table shows it: the heads (long ones on two lines, "\n" between), then
// a row a sensor with its caption, profile factor, smallest diameter, whether the pipe is large
// enough, its limits, the point velocity it measures, that velocity in each case and the verdict.
struct SensorChoiceGrid {
  std::vector<std::string> heads;
  std::vector<std::vector<SensorChoiceCell>> rows;
};
SensorChoiceGrid SensorChoiceGridOf(const std::vector<SensorChoiceRow>& rows,
                                    const std::vector<NamedCasePoint>& cases);

}  // namespace rivantix
