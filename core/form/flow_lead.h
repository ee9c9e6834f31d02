#pragma once

#include <optional>

#include "core/form/form.h"

namespace rivantix {

// Which flow field a run leads with. The user's input leads: the flow field the user entered last
// (a click into it, or an edit of its text: its click handler ran) while it holds a text; otherwise
// the first field in the order of kLeadingFields that holds one, as for texts that no handler
// saw. A run remembers the field it leads with, so that pressing "Rechnen" again leads with the
// same value and not with a result the run wrote; "Löschen" forgets it.
class FlowLead {
 public:
  void Entered(Field flowField) { entered_ = flowField; }
  void Forget() { entered_.reset(); }
  // The field a run leads with on the form as it is now; none when all seven are empty.
  std::optional<Field> Of(const FormView& form) const;

 private:
  std::optional<Field> entered_;
};

}  // namespace rivantix
