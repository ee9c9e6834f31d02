#pragma once

#include <array>
#include <string>

#include "core/form/form.h"

namespace rivantix {

// The texts, options and digits setting of a form at one moment, such as the form as a run left
// it. Selecting an option deselects the others of its group.
class FormSnapshot : public FormView {
 public:
  // The window's start state, its standard pressure "1,013" with the given decimal separator.
  explicit FormSnapshot(char decimalSeparator = ',');
  static FormSnapshot Of(const FormView& form);

  std::string Text(Field field) const override;
  bool IsSelected(Option option) const override;
  int DigitsPosition() const override { return digits_; }

  void SetText(Field field, const std::string& text);
  void Select(Option option);
  void SetDigitsPosition(int position) { digits_ = position; }

  // Whether every text, option and the digits setting equal the other form's.
  bool SameAs(const FormView& other) const;

 private:
  std::array<std::string, kFieldCount> texts_;
  std::array<bool, kOptionCount> selected_{};
  int digits_ = 8;
};

}  // namespace rivantix
