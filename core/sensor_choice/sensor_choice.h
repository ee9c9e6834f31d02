#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/point/measuring_point.h"
#include "sensors/sensor_catalogue.h"

namespace rivantix {

// An operating case as a point of its own: its name ("max") and everything the run needs.
struct NamedCasePoint {
  std::string name;
  MeasuringPoint point;
};

// The point velocity a sensor measures in one case, as the window shows it after a run with that
// sensor; empty where the run gives none, and then why.
struct CaseVelocity {
  std::string value;
  std::string reason;
};

// One sensor against the pipe and every case, its numbers written with the point's decimal
// separator.
struct SensorChoiceRow {
  const SensorRow* sensor;
  // As the window shows it with this sensor; empty where the pipe gives none.
  std::string profileFactor;
  std::string smallestDiameter;                       // mm
  std::optional<bool> pipeLargeEnough;                // none where the diameter is no number
  std::string lowestTemperature, highestTemperature;  // °C
  std::string highestPressure;                        // bar absolute
  std::vector<CaseVelocity> velocities;               // one per case, in the cases' order
  // "geeignet", or why not: the pipe, then each case ("Fall max: 600 °C über 550 °C").
  std::string verdict;
  bool suitable;
};

// The seven sensors, in the catalogue's order, for the pipe, gas and settings of `pipe` and the
// operating cases; each case computed by RunPoint in profile factor calculation mode with the
// sensor selected, the case's leading value as it is.
std::vector<SensorChoiceRow> ChooseSensor(const MeasuringPoint& pipe,
                                          const std::vector<NamedCasePoint>& cases);

}  // namespace rivantix
