#include "core/form/unit_switch.h"

#include "core/number/calc_error.h"
#include "core/number/checked.h"
#include "core/number/number_text.h"
#include "core/number/units.h"

namespace rivantix {

std::optional<std::string> VolumeFlowInUnit(const std::string& text, bool litresPerMinute,
                                            char decimalSeparator) {
  try {
    const Checked value = TextToNumber(text, decimalSeparator);
    const Checked result = litresPerMinute ? value / kCubicMetresPerHourPerLitrePerMinute
                                           : value * kCubicMetresPerHourPerLitrePerMinute;
    return NumberToText(result.value(), decimalSeparator);
  } catch (const CalcError&) {
    return std::nullopt;
  }
}

}  // namespace rivantix
