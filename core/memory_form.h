#pragma once

#include <array>
#include <string>
#include <vector>

#include "form.h"

namespace rivantix {

// A form held in memory, in the window's start state, that records the messages it is shown.
class MemoryForm : public Form {
 public:
  // The start texts use the given decimal separator ("1,013" or "1.013").
  explicit MemoryForm(char decimalSeparator = ',');

  std::string Text(Field field) const override;
  void SetText(Field field, const std::string& text) override;
  bool IsSelected(Option option) const override;
  void Select(Option option) override;
  int DigitsPosition() const override { return digits_; }
  void SetDigitsPosition(int position) { digits_ = position; }
  void SetBackColour(Field field, BackColour colour) override;
  void SetEnabled(Field field, bool enabled) override;
  void SetSensorFrameVisible(bool visible) override { sensorFrameVisible_ = visible; }
  void Notice(const std::string& text) override;
  bool Question(const std::string& text, const std::string& caption) override;

  BackColour BackColourOf(Field field) const;
  bool IsEnabled(Field field) const;
  bool SensorFrameVisible() const { return sensorFrameVisible_; }

  // Every notice and question text, in the order shown.
  std::vector<std::string> messages;
  // Every text write, in order.
  std::vector<Field> writes;
  // The answer to the next questions.
  bool answerYes = false;

 private:
  std::array<std::string, kFieldCount> texts_;
  std::array<bool, kOptionCount> selected_{};
  std::array<BackColour, kFieldCount> colours_{};
  std::array<bool, kFieldCount> enabled_{};
  int digits_ = 8;
  bool sensorFrameVisible_ = true;
};

}  // namespace rivantix
