#pragma once

#include <string>
#include <vector>

#include "core/form/form.h"
#include "core/form/form_snapshot.h"

namespace rivantix {

// A form held in memory, in the window's start state, that records the messages it is shown and
// every text it is written, in order. Colours, enabled states and the sensor frame only show in a
// window; here they are not kept.
class MemoryForm : public Form {
 public:
  // The start texts use the given decimal separator ("1,013" or "1.013").
  explicit MemoryForm(char decimalSeparator = ',') : state_(decimalSeparator) {}

  std::string Text(Field field) const override { return state_.Text(field); }
  bool IsSelected(Option option) const override { return state_.IsSelected(option); }
  int DigitsPosition() const override { return state_.DigitsPosition(); }
  void SetDigitsPosition(int position) override { state_.SetDigitsPosition(position); }

  void SetText(Field field, const std::string& text) override;
  void Select(Option option) override { state_.Select(option); }
  void SetBackColour(Field /*field*/, BackColour /*colour*/) override {}
  void SetFieldEnabled(Field /*field*/, bool /*enabled*/) override {}
  void SetSensorFrameVisible(bool /*visible*/) override {}
  void Notice(const std::string& text) override { messages.push_back(text); }
  bool Question(const std::string& text, const std::string& caption) override;

  // Every notice and question text, in the order shown.
  std::vector<std::string> messages;
  // Every text write, in order.
  std::vector<Field> writes;
  // The answer to the next questions.
  bool answerYes = false;

 private:
  FormSnapshot state_;
};

}  // namespace rivantix
