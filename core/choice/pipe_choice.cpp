#include "core/choice/pipe_choice.h"

#include "core/number/number_text.h"

namespace rivantix {

std::optional<PipeChoice> PipeOfTable(const PipeTable& table, double outside, double wall) {
  for (const PipeSize& size : table.sizes) {
    if (size.outside != outside) continue;
    for (const PipeWall& each : size.walls) {
      if (each.millimetres == wall) return PipeChoice{&table, &size, outside, wall, each.series};
    }
  }
  return std::nullopt;
}

std::optional<PipeChoice> OwnPipe(double outside, double wall) {
  PipeChoice pipe;
  pipe.outside = outside;
  pipe.wall = wall;
  if (!pipe.HasBore()) return std::nullopt;
  return pipe;
}

bool SamePipe(const PipeChoice& a, const PipeChoice& b) {
  return a.table == b.table && a.size == b.size && a.outside == b.outside && a.wall == b.wall;
}

std::string PipeDescription(const PipeChoice& pipe, char decimalSeparator) {
  std::string text = pipe.table != nullptr ? pipe.table->name : kOwnDimensions;
  text += ", " + NumberToText(pipe.outside, decimalSeparator) + " × " +
          NumberToText(pipe.wall, decimalSeparator) + " mm";
  if (pipe.size != nullptr && pipe.size->nominal != nullptr) {
    text += std::string(", ") + pipe.size->nominal;
  }
  if (pipe.series != nullptr) text += std::string(", ") + pipe.series;
  return text;
}

std::string InnerDiameterText(const PipeChoice& pipe, char decimalSeparator) {
  return NumberToText(pipe.Inner(), decimalSeparator);
}

std::string RememberedPipe::Take(Form& form, const PipeChoice& pipe, char decimalSeparator) {
  Restore(pipe, decimalSeparator);
  form.SetText(Field::txtDurchmesser, written_);
  return written_;
}

void RememberedPipe::Restore(const PipeChoice& pipe, char decimalSeparator) {
  pipe_ = pipe;
  written_ = InnerDiameterText(pipe, decimalSeparator);
  description_ = PipeDescription(pipe, decimalSeparator);
}

void RememberedPipe::Forget() {
  pipe_.reset();
  description_.clear();
  written_.clear();
}

std::string RememberedPipe::Description(const FormView& form) const {
  if (description_.empty() || form.Text(Field::txtDurchmesser) != written_) return {};
  return description_;
}

std::optional<PipeChoice> RememberedPipe::Choice(const FormView& form) const {
  if (!pipe_ || form.Text(Field::txtDurchmesser) != written_) return std::nullopt;
  return pipe_;
}

}  // namespace rivantix
