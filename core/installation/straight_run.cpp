#include "core/installation/straight_run.h"

#include <vector>

#include "core/number/number_text.h"

namespace rivantix {
namespace {

// ISO 7145:1982, "Determination of flowrate of fluids in closed conduits of circular
// cross-section — Method of velocity measurement at one point of the cross-section" (identical
// to BS 1042 Section 2.2:1982), table of the minimum upstream straight lengths, column "for a
// measurement on the axis of the conduit", in multiples of D; downstream at least 5 D whatever
// the disturbance. The sensor sits on the pipe's axis, so that column applies. The table's rows:
// 90° elbow or tee 25; several 90° coplanar bends 25; several 90° non-coplanar bends 50;
// convergent of 18° to 36° total angle 10; divergent of 14° to 28° total angle 25; fully opened
// butterfly valve 25; fully opened plug valve 15. It has no row for a throttling valve or damper
// nor for a fan or compressor: for them no figure is held.
constexpr double kDownstream = 5;

struct Row {
  Disturbance disturbance;
  StraightRunRequirement requirement;
};
constexpr Row kRows[] = {
    {Disturbance::None, {true, std::nullopt, kDownstream}},
    {Disturbance::Bend, {true, 25, kDownstream}},
    {Disturbance::TwoBendsInPlane, {true, 25, kDownstream}},
    {Disturbance::TwoBendsOutOfPlane, {true, 50, kDownstream}},
    {Disturbance::Reducer, {true, 10, kDownstream}},
    {Disturbance::Expander, {true, 25, kDownstream}},
    {Disturbance::OpenButterflyValve, {true, 25, kDownstream}},
    {Disturbance::OpenPlugValve, {true, 15, kDownstream}},
    {Disturbance::ThrottlingValve, {false, std::nullopt, kDownstream}},
    {Disturbance::Tee, {true, 25, kDownstream}},
    {Disturbance::FanOrCompressor, {false, std::nullopt, kDownstream}},
};

constexpr const char* kSource = "ISO 7145:1982, Messung auf der Rohrachse";
constexpr const char* kNoRequirement = "keine Anforderung hinterlegt";

std::string Diameters(double value, char separator) {
  return NumberToText(value, separator) + " D";
}

// A length as the verdict shows it: to four significant digits, as the dialog shows the lengths
// it converts.
std::string ShownDiameters(double value, char separator) {
  double rounded = value;
  if (value != 0) RoundDigits(value, rounded, 4);
  return Diameters(rounded, separator);
}

std::string Shortfall(const char* side, double length, double required, char separator) {
  return std::string(side) + " " + ShownDiameters(length, separator) + " statt mindestens " +
         Diameters(required, separator);
}

}  // namespace

StraightRunRequirement RequirementFor(Disturbance disturbance) {
  for (const Row& row : kRows) {
    if (row.disturbance == disturbance) return row.requirement;
  }
  return {};
}

std::string RequirementText(Disturbance disturbance, char decimalSeparator) {
  const StraightRunRequirement requirement = RequirementFor(disturbance);
  if (!requirement.published) return kNoRequirement;
  const std::string after = Diameters(requirement.downstream, decimalSeparator) + " danach";
  if (!requirement.upstream) return "mindestens " + after + " (" + kSource + ")";
  return "mindestens " + Diameters(*requirement.upstream, decimalSeparator) + " davor und " +
         after + " (" + kSource + ")";
}

StraightRunVerdict JudgeStraightRuns(Disturbance disturbance, std::optional<double> upstream,
                                     std::optional<double> downstream, const std::string& missing,
                                     char decimalSeparator) {
  const StraightRunRequirement requirement = RequirementFor(disturbance);
  const bool judgedUpstream = requirement.published && requirement.upstream;
  if (requirement.published && ((judgedUpstream && !upstream) || !downstream)) {
    return {Judgement::NotJudged, "nicht beurteilt: " + missing};
  }
  std::vector<std::string> shortfalls;
  if (judgedUpstream && *upstream < *requirement.upstream) {
    shortfalls.push_back(Shortfall("davor", *upstream, *requirement.upstream, decimalSeparator));
  }
  if (downstream && *downstream < requirement.downstream) {
    shortfalls.push_back(
        Shortfall("danach", *downstream, requirement.downstream, decimalSeparator));
  }
  std::string list;
  for (const std::string& shortfall : shortfalls) list += (list.empty() ? "" : "; ") + shortfall;
  if (!requirement.published) {
    return {Judgement::NoRequirement,
            list.empty() ? std::string(kNoRequirement) : std::string(kNoRequirement) + "; " + list};
  }
  if (!list.empty()) return {Judgement::NotMet, "nicht erfüllt: " + list};
  return {Judgement::Met, "erfüllt"};
}

}  // namespace rivantix
