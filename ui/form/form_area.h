#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "core/form/form.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace rivantix {

class ControlStyle;
class TextBox;

// The form: the thirteen fields, the four option groups, the digits setting, the three commands,
// the wordmark and the connector lines at their fixed places (form_design.h), in the window's
// colours. It is the Form that the calculation and the handlers work on. It decides nothing: what
// the user does to its controls it reports as signals, and the window binds them to the handlers.
class FormArea : public QWidget, public Form {
  Q_OBJECT

 public:
  FormArea(char decimalSeparator, QWidget* parent);

  QPushButton* CalculateCommand() const { return commands_[0]; }
  QPushButton* ClearCommand() const { return commands_[1]; }
  QPushButton* ExitCommand() const { return commands_[2]; }
  QRadioButton* OptionButton(Option option) const;
  TextBox* Box(Field field) const;

  // Ends the undo history of every text box, as a text set by the program does, keeping each box's
  // text and cursor; a run does this so that edits between runs do not pile up.
  void ForgetUndoHistory();
  // The operating pressure's caption: "Betriebsdruck [bar ü]" for a gauge pressure, else as
  // designed ("Betriebsdruck [bar abs.]").
  void ShowGaugePressure(bool gauge);

  std::string Text(Field field) const override;
  void SetText(Field field, const std::string& text) override;
  bool IsSelected(Option option) const override;
  void Select(Option option) override;
  int DigitsPosition() const override;
  void SetDigitsPosition(int position) override;
  void SetBackColour(Field field, BackColour colour) override;
  void SetFieldEnabled(Field field, bool enabled) override;
  void SetSensorFrameVisible(bool visible) override;
  void Notice(const std::string& text) override;
  bool Question(const std::string& text, const std::string& caption) override;

 signals:
  // An option became selected, by the user or by the program.
  void optionClicked(rivantix::Option option);
  // A mouse click into a text box, also when it has the focus.
  void textBoxClicked(rivantix::Field field);
  // The user typed, deleted, pasted, cut or undid in a text box (not a text set by the program).
  void textBoxEdited(rivantix::Field field);
  // A text box took the focus, by mouse or keyboard.
  void textBoxFocused(rivantix::Field field);
  // The digits scroll bar changed its value: while its thumb is dragged, or otherwise.
  void digitsScrolled();
  void digitsChanged();
  // A notice is about to be shown.
  void noticeShown(const std::string& text);

 private:
  void BuildLines();
  void BuildTextBoxes();
  void BuildMarks();
  void BuildOptions();
  void BuildDigitsSetting();
  void BuildCommands();
  void OrderTabKey();
  void ReportEvents();

  char separator_;
  ControlStyle* style_ = nullptr;
  std::array<TextBox*, kFieldCount> boxes_{};
  std::array<QRadioButton*, kOptionCount> buttons_{};
  std::array<QPushButton*, 3> commands_{};
  QGroupBox* sensorFrame_ = nullptr;
  std::array<QWidget*, 3> sensorFrameLines_{};
  QScrollBar* digits_ = nullptr;
};

}  // namespace rivantix
