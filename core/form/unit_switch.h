#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/form/form.h"

namespace rivantix {

// The unit options and the volume flow field whose unit each sets.
struct UnitOption {
  Option option;
  Field field;
  bool litresPerMinute;
};
inline constexpr std::array<UnitOption, 4> kUnitOptions{
    {{Option::optEinheitm3h1, Field::txtVb, false},
     {Option::optEinheitlmin1, Field::txtVb, true},
     {Option::optEinheitm3h2, Field::txtVn, false},
     {Option::optEinheitlmin2, Field::txtVn, true}}};

// A volume flow text in the other unit, as choosing a unit option rewrites it: divided by the
// factor between m³/h and l/min for litres per minute, multiplied for cubic metres per hour. None
// for a text that is no number, or a result beyond the double range: the text stays as it was.
std::optional<std::string> VolumeFlowInUnit(const std::string& text, bool litresPerMinute,
                                            char decimalSeparator);

}  // namespace rivantix
