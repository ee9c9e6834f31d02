#pragma once

#include <optional>
#include <span>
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

// Where a sensor's curve runs on an earlier sensor's: for every diameter above `fromDiameter` both
// give the same profile factor, so that a chart draws one curve over the other there.
struct SharedCurve {
  int sensorIndex;      // the earlier sensor
  double fromDiameter;  // mm
};

// The earlier sensor of `catalogue` (by index) whose curve this sensor's equals above some
// diameter, to the end of both tables and beyond, with the smallest such diameter; where several
// do, the one it shares the longest stretch with, the first of the catalogue on a tie. None where
// its curve ends on no earlier one. The tables decide it, not the sensors' names.
std::optional<SharedCurve> SharedCurveOf(const SensorRow& row,
                                         std::span<const SensorRow> catalogue = SensorCatalogue());

}  // namespace rivantix
