#include "core/form/flow_lead.h"

namespace rivantix {

std::optional<Field> FlowLead::Of(const FormView& form) const {
  if (entered_ && !form.Text(*entered_).empty()) return entered_;
  for (Field field : kLeadingFields) {
    if (!form.Text(field).empty()) return field;
  }
  return std::nullopt;
}

}  // namespace rivantix
