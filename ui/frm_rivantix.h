#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "calculation.h"
#include "form.h"
#include "form_handlers.h"

class QGroupBox;
class QRadioButton;
class QScrollBar;

namespace rivantix {

class TextBox;

// The calculator's one window. It shows the fields, options, digits setting and commands at
// their fixed places, binds their events to the handlers and the calculation, and is the form
// that both of them work on.
class FrmRivantix : public QWidget, public Form {
 public:
  FrmRivantix();

  std::string Text(Field field) const override;
  void SetText(Field field, const std::string& text) override;
  bool IsSelected(Option option) const override;
  void Select(Option option) override;
  int DigitsPosition() const override;
  void SetBackColour(Field field, BackColour colour) override;
  void SetEnabled(Field field, bool enabled) override;
  void SetSensorFrameVisible(bool visible) override;
  void Notice(const std::string& text) override;
  bool Question(const std::string& text, const std::string& caption) override;

 private:
  // The size of the window's inside that shows every control, restored and at its least.
  static QSize ClientSize();

  void BuildLines();
  void BuildTextBoxes();
  void BuildMarks();
  void BuildOptions();
  void BuildDigitsSetting();
  void BuildCommands();
  void ConnectHandlers();
  void OrderTabKey();
  // Each run ends the undo history of every text box, as the run's own writes do for the boxes
  // they reach, so that edits between runs do not pile up.
  void ForgetUndoHistory();

  TextBox* Box(Field field) const { return boxes_[static_cast<std::size_t>(field)]; }
  QRadioButton* Button(Option option) const { return buttons_[static_cast<std::size_t>(option)]; }

  char separator_;
  std::array<TextBox*, kFieldCount> boxes_{};
  std::array<QRadioButton*, kOptionCount> buttons_{};
  QGroupBox* sensorFrame_ = nullptr;
  std::array<QWidget*, 3> sensorFrameLines_{};
  QScrollBar* digits_ = nullptr;
  int digitsAtDragStart_ = 0;
  Calculation calculation_;
  FormHandlers handlers_;
};

}  // namespace rivantix
