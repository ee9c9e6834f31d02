#include "sensors/pf_curve.h"

#include <algorithm>
#include <cmath>

namespace rivantix {
namespace {

// Profile factors this close are the same: tables typed alike give the same numbers, but a value
// interpolated on a segment may differ in its last bits from one on a segment cut elsewhere.
constexpr double kSameFactor = 1e-9;

bool SameAt(const SensorRow& a, const SensorRow& b, double diameter) {
  const auto pfA = ProfileFactorAt(a, diameter);
  const auto pfB = ProfileFactorAt(b, diameter);
  return pfA && pfB && std::abs(*pfA - *pfB) <= kSameFactor;
}

// Whether two curves are the same for every diameter above `from`. `corners` holds the table
// diameters of both, ascending: between two of them both curves are straight, so two points
// inside each stretch decide it, with the corners above `from` (where a curve may step) and one
// point beyond every table, where both keep their above-table value. At `from` itself they may
// differ: a curve that steps up there onto the other's runs on it from there on.
bool SameAbove(const SensorRow& a, const SensorRow& b, double from,
               const std::vector<double>& corners) {
  std::vector<double> ends{from};
  for (double d : corners) {
    if (d > from) ends.push_back(d);
  }
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    const double width = ends[i + 1] - ends[i];
    if (!SameAt(a, b, ends[i] + width / 3) || !SameAt(a, b, ends[i] + 2 * width / 3) ||
        !SameAt(a, b, ends[i + 1])) {
      return false;
    }
  }
  return SameAt(a, b, ends.back() + 1);
}

}  // namespace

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

std::optional<SharedCurve> SharedCurveOf(const SensorRow& row,
                                         std::span<const SensorRow> catalogue) {
  std::optional<SharedCurve> shared;
  for (const SensorRow& earlier : catalogue) {
    if (earlier.index >= row.index) continue;
    std::vector<double> corners;
    for (const SensorRow* r : {&row, &earlier}) {
      for (int i = 0; i <= r->segments; ++i) corners.push_back(r->points[i].diameter);
    }
    std::ranges::sort(corners);
    // The shared stretch starts at a corner of one of the tables: straight pieces that agree
    // anywhere between two corners agree on the whole stretch between them.
    for (double from : corners) {
      if (from < row.points[0].diameter) continue;
      if (shared && from >= shared->fromDiameter) break;
      if (SameAbove(row, earlier, from, corners)) {
        shared = SharedCurve{earlier.index, from};
        break;
      }
    }
  }
  return shared;
}

}  // namespace rivantix
