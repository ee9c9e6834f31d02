#pragma once

#include <string>
#include <vector>

#include "core/point/measuring_point.h"

namespace rivantix {

// The rows of the operating cases' table: the name, the case's fields, the humidity, a heading,
// the results (the flow fields, the profile factor, the mass flow, both densities, the Reynolds
// number and the regime), the sensor's verdict and why the case has no results.
namespace case_rows {
inline constexpr int kName = 0;
inline constexpr int kFirstField = 1;
inline constexpr int kHumidity = kFirstField + static_cast<int>(kCaseFields.size());
inline constexpr int kHeading = kHumidity + 1;
inline constexpr int kFirstResult = kHeading + 1;
inline constexpr int kResultCount = static_cast<int>(kFlowFields.size()) + 1 + 5;
inline constexpr int kVerdict = kFirstResult + kResultCount;
inline constexpr int kMessage = kVerdict + 1;
inline constexpr int kCount = kMessage + 1;
}  // namespace case_rows

// The operating cases of a point as their table shows them, every case computed by the window's
// run: a label a row (the fields with the units the point's options and gas state give them), a
// column a case with a text a row, and the turndown line under the table.
struct CasesGrid {
  std::vector<std::string> labels;
  std::vector<std::vector<std::string>> columns;
  std::string turndown;
};
CasesGrid CasesGridOf(const MeasuringPoint& point, char decimalSeparator);

}  // namespace rivantix
