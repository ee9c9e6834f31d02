#include "core/form/form_snapshot.h"

#include <cstddef>
#include <utility>

#include "core/form/fixed_texts.h"

namespace rivantix {
namespace {

std::size_t At(Field field) {
  return static_cast<std::size_t>(field);
}
std::size_t At(Option option) {
  return static_cast<std::size_t>(option);
}
template <class Enum>
Enum Nth(int index) {
  return static_cast<Enum>(index);
}

// The first and last option of the option's group.
std::pair<Option, Option> GroupOf(Option option) {
  switch (option) {
    case Option::optEinheitm3h1:
    case Option::optEinheitlmin1:
      return {Option::optEinheitm3h1, Option::optEinheitlmin1};
    case Option::optEinheitm3h2:
    case Option::optEinheitlmin2:
      return {Option::optEinheitm3h2, Option::optEinheitlmin2};
    case Option::optPfBerechnen:
    case Option::optPfEingabe:
      return {Option::optPfBerechnen, Option::optPfEingabe};
    default:
      return {Option::optPW16, Option::optHD20};
  }
}

}  // namespace

FormSnapshot::FormSnapshot(char decimalSeparator) {
  texts_[At(Field::txtNormdruck)] = StartStandardPressure(decimalSeparator);
  // Assigned as strings, not literals: GCC 12 warns falsely (restrict) on the literals when
  // optimising.
  texts_[At(Field::txtNormtemperatur)] = std::string("0");
  texts_[At(Field::txtStellen)] = std::string("8");
  for (Option option :
       {Option::optEinheitm3h1, Option::optEinheitm3h2, Option::optPfBerechnen, Option::optPW25}) {
    selected_[At(option)] = true;
  }
}

FormSnapshot FormSnapshot::Of(const FormView& form) {
  FormSnapshot snapshot;
  for (int field = 0; field < kFieldCount; ++field) {
    snapshot.texts_[static_cast<std::size_t>(field)] = form.Text(Nth<Field>(field));
  }
  for (int option = 0; option < kOptionCount; ++option) {
    snapshot.selected_[static_cast<std::size_t>(option)] = form.IsSelected(Nth<Option>(option));
  }
  snapshot.digits_ = form.DigitsPosition();
  return snapshot;
}

std::string FormSnapshot::Text(Field field) const {
  return texts_[At(field)];
}

bool FormSnapshot::IsSelected(Option option) const {
  return selected_[At(option)];
}

void FormSnapshot::SetText(Field field, const std::string& text) {
  texts_[At(field)] = text;
}

void FormSnapshot::Select(Option option) {
  const auto [first, last] = GroupOf(option);
  for (std::size_t i = At(first); i <= At(last); ++i) selected_[i] = false;
  selected_[At(option)] = true;
}

bool FormSnapshot::SameAs(const FormView& other) const {
  for (int field = 0; field < kFieldCount; ++field) {
    if (other.Text(Nth<Field>(field)) != texts_[static_cast<std::size_t>(field)]) return false;
  }
  for (int option = 0; option < kOptionCount; ++option) {
    if (other.IsSelected(Nth<Option>(option)) != selected_[static_cast<std::size_t>(option)]) {
      return false;
    }
  }
  return other.DigitsPosition() == digits_;
}

}  // namespace rivantix
