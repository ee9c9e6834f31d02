#include "core/form/memory_form.h"

namespace rivantix {

void MemoryForm::SetText(Field field, const std::string& text) {
  state_.SetText(field, text);
  writes.push_back(field);
}

bool MemoryForm::Question(const std::string& text, const std::string& /*caption*/) {
  messages.push_back(text);
  return answerYes;
}

}  // namespace rivantix
