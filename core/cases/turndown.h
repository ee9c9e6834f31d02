#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/cases/case_run.h"

namespace rivantix {

// The turndown of the operating range: the largest over the smallest value across the cases that
// computed, of the operating point velocity and of the standard volume flow; none where no case
// gives a value above 0.
struct Turndown {
  std::optional<double> pointVelocity;
  std::optional<double> standardVolumeFlow;
};
Turndown TurndownOf(const std::vector<CaseRun>& runs, char decimalSeparator);

// The line under the cases: "Messspanne (größter durch kleinster Wert): punktuelle
// Betriebsgeschwindigkeit 7,5 : 1; Normvolumenstrom 6,2 : 1", each ratio to `digits` significant
// digits; "–" for a ratio there is none of.
std::string TurndownLine(const Turndown& turndown, int digits, char decimalSeparator);

}  // namespace rivantix
