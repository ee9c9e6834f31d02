#include "core/cases/case_run.h"

#include <algorithm>
#include <array>

#include "core/cases/case_point.h"
#include "core/form/messages.h"

namespace rivantix {
namespace {

struct LimitWarning {
  const char* message;
  const char* verdict;
};
// The run's warnings on the sensor's limits, in the run's order, and how the verdict names them.
// A pipe too small for the sensor ends the run: its message is the case's refusal.
constexpr std::array<LimitWarning, 2> kLimitWarnings{
    {{messages::kM3Temperature, "Temperaturbeständigkeit überschritten"},
     {messages::kM4Pressure, "Druckbeständigkeit überschritten"}}};

}  // namespace

std::string CaseRun::Refusal() const {
  if (problem) return *problem;
  if (!run.refused) return {};
  std::string text;
  for (const std::string& message : run.messages) text += (text.empty() ? "" : " ") + message;
  return text;
}

std::string CaseRun::Result(const std::string& name) const {
  if (!Computed()) return {};
  for (const auto& [key, text] : run.results.values) {
    if (key == name) return text;
  }
  return {};
}

std::vector<CaseRun> RunCases(const MeasuringPoint& point) {
  std::vector<CaseRun> runs;
  runs.reserve(point.cases.size());
  for (const OperatingCase& operatingCase : point.cases) {
    CaseRun caseRun;
    caseRun.problem = CaseProblem(operatingCase, point);
    if (!caseRun.problem) caseRun.run = RunPoint(CasePoint(point, operatingCase));
    runs.push_back(std::move(caseRun));
  }
  return runs;
}

std::string SensorVerdict(const CaseRun& caseRun, const FormView& pointForm) {
  if (!caseRun.Computed()) return {};
  if (!pointForm.IsSelected(Option::optPfBerechnen)) return "kein Sensor (Profilfaktor eingegeben)";
  std::string verdict;
  for (const LimitWarning& warning : kLimitWarnings) {
    if (std::ranges::find(caseRun.run.messages, warning.message) != caseRun.run.messages.end()) {
      verdict += (verdict.empty() ? "" : "; ") + std::string(warning.verdict);
    }
  }
  return verdict.empty() ? "innerhalb der Grenzen" : verdict;
}

}  // namespace rivantix
