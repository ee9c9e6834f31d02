#pragma once

#include <optional>
#include <vector>

#include "sensors/sensor_catalogue.h"

namespace rivantix {

// The profile factor of a sensor's table at a pipe inner diameter (mm): linear between table
// points, where at an inner table point the later segment wins; the above-table value for every
// diameter beyond the last table point; none below the first table point, where the sensor is too
// large for the pipe (nor for a diameter that is not a number).
std::optional<double> ProfileFactorAt(const SensorRow& row, double diameter);

struct CurvePoint {
  double diameter;  // mm
  double profileFactor;
};

// The polyline that draws a sensor's profile factor from xMin to xMax (mm): the table points in
// the range, the step at the last table point to the above-table value, and that value on to
// xMax. Its ends are cut at xMin and xMax; empty where the range lies below the table.
std::vector<CurvePoint> CurvePoints(const SensorRow& row, double xMin, double xMax);

}  // namespace rivantix
