#include "last_run.h"

#include <array>

namespace rivantix {
namespace {

constexpr std::array kFlowFields{Field::txtvbp, Field::txtvbm, Field::txtVb,
                                 Field::txtvnp, Field::txtvnm, Field::txtVn};

template <class Enum>
Enum Nth(int index) {
  return static_cast<Enum>(index);
}

}  // namespace

void LastRun::Begin(const Form& form) {
  running_ = true;
  notices_.clear();
  leading_.reset();
  for (Field field : kFlowFields) {
    if (!form.Text(field).empty()) {
      leading_ = field;
      break;
    }
  }
}

void LastRun::Noticed(const std::string& text) {
  if (running_) notices_.push_back(text);
}

void LastRun::End(const Form& form) {
  running_ = false;
  for (int field = 0; field < kFieldCount; ++field) {
    fields_.SetText(Nth<Field>(field), form.Text(Nth<Field>(field)));
  }
  for (int option = 0; option < kOptionCount; ++option) {
    if (form.IsSelected(Nth<Option>(option))) fields_.Select(Nth<Option>(option));
  }
  fields_.SetDigitsPosition(form.DigitsPosition());
  time_ = QDateTime::currentDateTime();
}

bool LastRun::ChangedIn(const Form& form) const {
  for (int field = 0; field < kFieldCount; ++field) {
    if (form.Text(Nth<Field>(field)) != fields_.Text(Nth<Field>(field))) return true;
  }
  for (int option = 0; option < kOptionCount; ++option) {
    if (form.IsSelected(Nth<Option>(option)) != fields_.IsSelected(Nth<Option>(option))) {
      return true;
    }
  }
  return form.DigitsPosition() != fields_.DigitsPosition();
}

}  // namespace rivantix
