#pragma once

// The profile-factor tables of the design, typed in, so that a check never compares the
// catalogue with itself; interpolated in long double. The unit tests and the calculation fuzz
// target share them.
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace rivantix::design {

struct DesignTable {
  std::vector<std::pair<double, double>> points;  // diameter in mm, profile factor
  double aboveTable;                              // every diameter above the last point
};

// In the order of the sensor options: PW16, PW18, PW25, PW30, WX, HD10, HD20.
inline const std::array<DesignTable, 7>& DesignTables() {
  static const std::array<DesignTable, 7> tables{{
      {{{40, 0.914},
        {50, 0.933},
        {60, 0.95},
        {70, 0.964},
        {80, 0.976},
        {90, 0.987},
        {100, 0.994},
        {120, 1.004},
        {170, 1.008},
        {220, 1.008}},
       1.009},
      {{{40, 0.898},
        {50, 0.916},
        {60, 0.932},
        {70, 0.948},
        {80, 0.962},
        {90, 0.975},
        {100, 0.986},
        {120, 1.004},
        {170, 1.021},
        {220, 1.021}},
       1.022},
      {{{50, 0.735},
        {60, 0.76},
        {70, 0.784},
        {80, 0.807},
        {90, 0.829},
        {100, 0.849},
        {120, 0.882},
        {150, 0.923},
        {180, 0.945},
        {220, 0.955}},
       0.96},
      {{{80, 0.807},
        {90, 0.829},
        {100, 0.849},
        {120, 0.882},
        {150, 0.923},
        {180, 0.945},
        {220, 0.955}},
       0.96},
      {{{80, 0.719},
        {90, 0.729},
        {100, 0.738},
        {110, 0.75},
        {120, 0.761},
        {130, 0.773},
        {140, 0.784},
        {150, 0.796},
        {160, 0.808},
        {170, 0.819},
        {180, 0.83},
        {190, 0.839},
        {200, 0.842},
        {300, 0.845},
        {400, 0.85}},
       0.86},
      {{{25, 0.725}, {27.2, 0.74}, {35.9, 0.79}, {40, 0.81}, {41.8, 0.82}, {50, 0.84}}, 0.84},
      {{{80, 0.74}, {100, 0.76}, {125, 0.79}, {150, 0.82}, {200, 0.84}}, 0.84},
  }};
  return tables;
}

// The profile factor of a sensor in a pipe: linear between the two points around the diameter,
// the above-table value beyond the last point; nothing below the first point (the sensor is too
// large for the pipe).
inline std::optional<long double> DesignProfileFactor(int sensor, long double diameter) {
  const DesignTable& table = DesignTables().at(static_cast<std::size_t>(sensor));
  const auto& p = table.points;
  if (diameter < p.front().first) return std::nullopt;
  if (diameter > p.back().first) return table.aboveTable;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const long double d0 = p[i].first, d1 = p[i + 1].first;
    if (diameter <= d1) {
      const long double f0 = p[i].second, f1 = p[i + 1].second;
      return f0 + (diameter - d0) * (f1 - f0) / (d1 - d0);
    }
  }
  return table.aboveTable;
}

}  // namespace rivantix::design
