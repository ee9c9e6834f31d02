#include "core/cases/turndown.h"

#include <algorithm>
#include <cmath>

#include "core/form/form.h"
#include "core/number/calc_error.h"
#include "core/number/number_text.h"
#include "core/point/measuring_point.h"

namespace rivantix {
namespace {

std::optional<double> Ratio(const std::vector<CaseRun>& runs, Field field, char decimalSeparator) {
  std::optional<double> smallest;
  std::optional<double> largest;
  for (const CaseRun& caseRun : runs) {
    const auto value = NumberOrNone(caseRun.Result(PointFieldName(field)), decimalSeparator);
    if (!value) continue;
    smallest = std::min(smallest.value_or(*value), *value);
    largest = std::max(largest.value_or(*value), *value);
  }
  if (!smallest || *smallest <= 0) return std::nullopt;
  const double ratio = *largest / *smallest;
  return std::isfinite(ratio) ? std::optional(ratio) : std::nullopt;
}

std::string RatioText(const std::optional<double>& ratio, int digits, char decimalSeparator) {
  if (!ratio) return "–";
  try {
    double rounded = 0;
    RoundDigits(*ratio, rounded, digits);
    return NumberToText(rounded, decimalSeparator) + " : 1";
  } catch (const CalcError&) {
    return "–";
  }
}

}  // namespace

Turndown TurndownOf(const std::vector<CaseRun>& runs, char decimalSeparator) {
  return {Ratio(runs, Field::txtvbp, decimalSeparator),
          Ratio(runs, Field::txtVn, decimalSeparator)};
}

std::string TurndownLine(const Turndown& turndown, int digits, char decimalSeparator) {
  return std::string("Messspanne (größter durch kleinster Wert): ") +
         PointFieldName(Field::txtvbp) + " " +
         RatioText(turndown.pointVelocity, digits, decimalSeparator) + "; " +
         PointFieldName(Field::txtVn) + " " +
         RatioText(turndown.standardVolumeFlow, digits, decimalSeparator);
}

}  // namespace rivantix
