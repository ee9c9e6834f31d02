#include "sensors/pf_curve.h"

namespace rivantix {

std::optional<double> ProfileFactorAt(const SensorRow& row, double diameter) {
  std::optional<double> pf;
  const auto& p = row.points;
  // Every segment is tested, in ascending order, and the last one that matches wins.
  for (int i = 0; i < row.segments; ++i) {
    if (p[i].diameter <= diameter && diameter <= p[i + 1].diameter) {
      const double slope =
          (p[i + 1].profileFactor - p[i].profileFactor) / (p[i + 1].diameter - p[i].diameter);
      pf = p[i].profileFactor + (diameter - p[i].diameter) * slope;
    }
    if (diameter > p[i + 1].diameter) pf = row.aboveTable;
  }
  return pf;
}

std::vector<CurvePoint> CurvePoints(const SensorRow& row, double xMin, double xMax) {
  std::vector<CurvePoint> curve;
  const auto add = [&](double diameter) {
    if (const auto pf = ProfileFactorAt(row, diameter)) curve.push_back({diameter, *pf});
  };
  const TablePoint& last = row.points[row.segments];
  add(xMin);
  for (int i = 0; i <= row.segments; ++i) {
    const double d = row.points[i].diameter;
    if (d > xMin && d < xMax) add(d);
  }
  if (last.diameter >= xMin && last.diameter < xMax && row.aboveTable != last.profileFactor) {
    curve.push_back({last.diameter, row.aboveTable});  // the step up to the above-table value
  }
  if (xMax > xMin) add(xMax);
  return curve;
}

}  // namespace rivantix
