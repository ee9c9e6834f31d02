#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/form/form.h"

namespace rivantix {

// The flow fields of which an operating case gives one, which leads its run, in the form's order.
inline constexpr std::array kCaseFlowFields = kLeadingFields;
// Every field an operating case gives in place of the point's: its flow fields, then the
// operating pressure and temperature.
inline constexpr auto kCaseFields = [] {
  std::array<Field, kCaseFlowFields.size() + 2> fields{};
  std::ranges::copy(kCaseFlowFields, fields.begin());
  fields[kCaseFlowFields.size()] = Field::txtBetriebsdruck;
  fields[kCaseFlowFields.size() + 1] = Field::txtBetriebstemperatur;
  return fields;
}();

// At most this many cases side by side.
inline constexpr std::size_t kMostCases = 8;
// The most characters of a case's name, which heads its column.
inline constexpr std::size_t kLongestCaseName = 40;

// One operating case of a measuring point: what differs between the cases of its operating range.
// Everything else (the diameter, the sensor or typed profile factor, the gas, the gas state, the
// reference state and the digits) is the point's.
struct OperatingCase {
  std::string name;
  // The texts of kCaseFields, in that order, with the point's decimal separator and units.
  std::array<std::string, kCaseFields.size()> texts;
  // The relative humidity at operating conditions in %; empty: the point's gas state's.
  std::string humidity;

  std::string& Text(Field field);
  const std::string& Text(Field field) const;
  bool operator==(const OperatingCase&) const = default;
};

// The cases a new point starts with: "min", "normal", "max", all texts empty.
std::vector<OperatingCase> StartCases();

// Why a case cannot take this name beside the others: empty, or another's; none where it can.
std::optional<std::string> CaseNameProblem(const std::string& name,
                                           const std::vector<OperatingCase>& others);
// Why no case can be added to these: there are kMostCases already; none where one can.
std::optional<std::string> AddCaseProblem(const std::vector<OperatingCase>& cases);
// A name for a new case that no other has: "Fall 4", "Fall 5" …
std::string NewCaseName(const std::vector<OperatingCase>& cases);

}  // namespace rivantix
