#pragma once

#include <optional>
#include <string>

#include "core/installation/installation.h"

namespace rivantix {

// The straight lengths a velocity measurement at one point on the pipe's axis needs after a
// disturbance, for a developed, swirl-free profile, in multiples of D.
struct StraightRunRequirement {
  // Whether a published figure covers the disturbance; without one nothing is judged upstream.
  bool published = false;
  // Upstream; none where nothing lies upstream that the profile must recover from.
  std::optional<double> upstream;
  double downstream = 0;
};
StraightRunRequirement RequirementFor(Disturbance disturbance);

// The requirement in words, with its source: "mindestens 25 D davor und 5 D danach (ISO 7145 …)",
// or "keine Anforderung hinterlegt".
std::string RequirementText(Disturbance disturbance, char decimalSeparator);

enum class Judgement { Met, NotMet, NoRequirement, NotJudged };
struct StraightRunVerdict {
  Judgement judgement;
  std::string text;  // "erfüllt", "nicht erfüllt: davor 20 D statt mindestens 25 D" …
};

// The straight lengths in multiples of D against the requirement for the disturbance; a length
// equal to the requirement meets it. A length none is not given (or cannot be turned into
// multiples of D); `missing` then names what is missing for the verdict.
StraightRunVerdict JudgeStraightRuns(Disturbance disturbance, std::optional<double> upstream,
                                     std::optional<double> downstream, const std::string& missing,
                                     char decimalSeparator);

}  // namespace rivantix
