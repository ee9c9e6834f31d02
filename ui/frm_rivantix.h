#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "calculation.h"
#include "form.h"
#include "form_handlers.h"
#include "last_run.h"
#include "record_content.h"

class QGroupBox;
class QMenuBar;
class QRadioButton;
class QScrollBar;

namespace rivantix {

class HelpWindow;
class MenuBar;
class PfChartWindow;
class StatusLine;
class TextBox;

// The calculator's one window. It shows the fields, options, digits setting and commands at
// their fixed places in its form area, binds their events to the handlers and the calculation,
// and is the form that both of them work on. A menu bar lies above the form area, the status line
// with the Reynolds number of the last run below it.
class FrmRivantix : public QWidget, public Form {
 public:
  FrmRivantix();

  // The menu bar, for further menus.
  QMenuBar* Menus() const;
  // Every value as a table on the clipboard, as text and as HTML.
  void CopyAllValues() const;
  // The record of the last run with the notes given so far; false when it cannot be written.
  bool WriteRecordPdf(const QString& path) const;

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
  QSize ClientSize() const;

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
  // The menu bar, the form area that holds the controls, and the status line, one under another.
  void BuildFrame();

  // The calculation run, with what the record and the status line need from it.
  void Calculate();
  void ShowReynolds();
  QString RecordPage() const;
  // Asks for the record's notes; false when the user cancels.
  bool AskRecordNotes();
  void PrintRecord();
  void SaveRecordPdf();
  void ShowHelp();
  void ShowAbout();
  // The profile factor curves: the menu entry that opens them, and what they show of the window.
  void BuildChart();
  void FollowChart();
  void ChartSensorClicked(int sensorIndex);

  TextBox* Box(Field field) const { return boxes_[static_cast<std::size_t>(field)]; }
  QRadioButton* Button(Option option) const { return buttons_[static_cast<std::size_t>(option)]; }

  char separator_;
  QWidget* formArea_ = nullptr;
  MenuBar* menu_ = nullptr;
  StatusLine* status_ = nullptr;
  HelpWindow* help_ = nullptr;
  PfChartWindow* chart_ = nullptr;
  LastRun lastRun_;
  RecordNotes notes_;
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
