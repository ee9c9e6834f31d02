#include "core/pipe_choice.h"

#include "core/number_text.h"

namespace rivantix {

std::string PipeDescription(const PipeChoice& pipe, char decimalSeparator) {
  std::string text = pipe.table != nullptr ? pipe.table->name : "eigene Maße";
  text += ", " + NumberToText(pipe.outside, decimalSeparator) + " × " +
          NumberToText(pipe.wall, decimalSeparator) + " mm";
  if (pipe.size != nullptr && pipe.size->nominal != nullptr) {
    text += std::string(", ") + pipe.size->nominal;
  }
  if (pipe.series != nullptr) text += std::string(", ") + pipe.series;
  return text;
}

std::string RememberedPipe::Take(Form& form, const PipeChoice& pipe, char decimalSeparator) {
  written_ = NumberToText(pipe.Inner(), decimalSeparator);
  description_ = PipeDescription(pipe, decimalSeparator);
  form.SetText(Field::txtDurchmesser, written_);
  return written_;
}

void RememberedPipe::Forget() {
  description_.clear();
  written_.clear();
}

std::string RememberedPipe::Description(const FormView& form) const {
  if (description_.empty() || form.Text(Field::txtDurchmesser) != written_) return {};
  return description_;
}

}  // namespace rivantix
