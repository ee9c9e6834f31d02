#pragma once

#include <array>

namespace rivantix {

// Which point velocity the user types while the sensor is chosen.
enum class PointVelocity { Operating, Standard };

struct TablePoint {
  double diameter;  // pipe inner diameter, mm
  double profileFactor;
};

inline constexpr int kMaxTablePoints = 15;

struct SensorRow {
  int index;
  const char* caption;
  const char* toolTip;
  PointVelocity pointVelocity;
  int segments;  // the table has segments + 1 points
  std::array<TablePoint, kMaxTablePoints> points;
  double aboveTable;    // profile factor for every diameter above the last table point
  double tbmin, tbmax;  // permitted operating temperature, °C
  double pbmax;         // highest permitted operating pressure, bar
};

inline constexpr int kSensorCount = 7;

// The seven sensors, by index 0 to 6.
const std::array<SensorRow, kSensorCount>& SensorCatalogue();

// The row of a sensor index, none outside 0 to 6.
const SensorRow* SensorByIndex(double index);

}  // namespace rivantix
