#include "core/point/operating_case.h"

#include <algorithm>
#include <stdexcept>

namespace rivantix {
namespace {

std::size_t IndexOf(Field field) {
  const auto* found = std::ranges::find(kCaseFields, field);
  if (found == kCaseFields.end()) throw std::out_of_range("no field of an operating case");
  return static_cast<std::size_t>(found - kCaseFields.begin());
}

}  // namespace

std::string& OperatingCase::Text(Field field) {
  return texts[IndexOf(field)];
}

const std::string& OperatingCase::Text(Field field) const {
  return texts[IndexOf(field)];
}

std::vector<OperatingCase> StartCases() {
  return {{"min", {}, {}}, {"normal", {}, {}}, {"max", {}, {}}};
}

std::optional<std::string> CaseNameProblem(const std::string& name,
                                           const std::vector<OperatingCase>& others) {
  if (name.find_first_not_of(' ') == std::string::npos) return "Ein Fall braucht einen Namen.";
  for (const OperatingCase& other : others) {
    if (other.name == name) return "Einen Fall „" + name + "“ gibt es schon.";
  }
  return std::nullopt;
}

std::optional<std::string> AddCaseProblem(const std::vector<OperatingCase>& cases) {
  if (cases.size() < kMostCases) return std::nullopt;
  return "Mehr als " + std::to_string(kMostCases) + " Fälle sind nicht möglich.";
}

std::string NewCaseName(const std::vector<OperatingCase>& cases) {
  for (std::size_t number = cases.size() + 1;; ++number) {
    std::string name = "Fall " + std::to_string(number);
    if (!CaseNameProblem(name, cases)) return name;
  }
}

}  // namespace rivantix
