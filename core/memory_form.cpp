#include "memory_form.h"

#include "fixed_texts.h"

namespace rivantix {
namespace {

std::size_t At(Field field) {
  return static_cast<std::size_t>(field);
}
std::size_t At(Option option) {
  return static_cast<std::size_t>(option);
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

MemoryForm::MemoryForm(char decimalSeparator) {
  texts_[At(Field::txtNormdruck)] = StartStandardPressure(decimalSeparator);
  // Assigned as strings, not literals: GCC 12 warns falsely (restrict) on the literals when
  // optimising.
  texts_[At(Field::txtNormtemperatur)] = std::string("0");
  texts_[At(Field::txtStellen)] = std::string("8");
  for (Option option :
       {Option::optEinheitm3h1, Option::optEinheitm3h2, Option::optPfBerechnen, Option::optPW25}) {
    selected_[At(option)] = true;
  }
  colours_.fill(BackColour::WindowBackground);
  colours_[At(Field::txtvbp)] = BackColour::White;
  colours_[At(Field::txtvnp)] = BackColour::InactiveTitleBar;
  colours_[At(Field::txtProfilfaktor)] = BackColour::DarkGrey;
  colours_[At(Field::txtStellen)] = BackColour::WindowColour;
  enabled_.fill(true);
  enabled_[At(Field::txtvnp)] = false;
  enabled_[At(Field::txtStellen)] = false;
}

std::string MemoryForm::Text(Field field) const {
  return texts_[At(field)];
}

void MemoryForm::SetText(Field field, const std::string& text) {
  texts_[At(field)] = text;
  writes.push_back(field);
}

bool MemoryForm::IsSelected(Option option) const {
  return selected_[At(option)];
}

void MemoryForm::Select(Option option) {
  const auto [first, last] = GroupOf(option);
  for (std::size_t i = At(first); i <= At(last); ++i) selected_[i] = false;
  selected_[At(option)] = true;
}

void MemoryForm::SetBackColour(Field field, BackColour colour) {
  colours_[At(field)] = colour;
}
void MemoryForm::SetEnabled(Field field, bool enabled) {
  enabled_[At(field)] = enabled;
}
BackColour MemoryForm::BackColourOf(Field field) const {
  return colours_[At(field)];
}
bool MemoryForm::IsEnabled(Field field) const {
  return enabled_[At(field)];
}

void MemoryForm::Notice(const std::string& text) {
  messages.push_back(text);
}

bool MemoryForm::Question(const std::string& text, const std::string& /*caption*/) {
  messages.push_back(text);
  return answerYes;
}

}  // namespace rivantix
