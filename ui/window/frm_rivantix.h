#pragma once

#include <QWidget>
#include <memory>

#include "ui/record/last_run.h"

namespace rivantix {

class Calculation;
class FormArea;
class FormHandlers;
class HelpWindow;
class MenuBar;
class PfChartWindow;
class RecordCommands;
class StatusLine;
struct RecordNotes;

// The calculator's one window: the menu bar, the form area with every field, option and command,
// and the status line with the Reynolds number of the last run, one under another. It binds the
// form's events to the handlers and "&Rechnen" to the calculation run, and keeps what the record,
// the status line and the chart need of the last run.
class FrmRivantix : public QWidget {
 public:
  FrmRivantix();
  ~FrmRivantix() override;

  // The menu bar, for the commands that the tests trigger.
  MenuBar* Menus() const { return menu_; }
  // The record of the last run with the notes given so far; false when it cannot be written.
  bool WriteRecordPdf(const QString& path) const;

 private:
  void BuildFrame();
  // The size of the window's inside that shows every control, restored and at its least.
  QSize ClientSize() const;
  void BindFormEvents();

  // The calculation run, with what the record, the status line and the chart need from it.
  void Calculate();
  void ShowReynolds();
  void CopyAllValues() const;
  QString RecordPage(const RecordNotes& notes) const;
  void ShowHelp();
  void ShowAbout();
  // The chart follows the sensor, the mode and the last run; a click on a curve selects that
  // sensor as a click on its option would.
  void FollowChart();
  void ChartSensorClicked(int sensorIndex);

  char separator_;
  FormArea* form_ = nullptr;
  MenuBar* menu_ = nullptr;
  StatusLine* status_ = nullptr;
  HelpWindow* help_ = nullptr;
  PfChartWindow* chart_ = nullptr;
  std::unique_ptr<RecordCommands> record_;
  LastRun lastRun_;
  std::unique_ptr<Calculation> calculation_;
  std::unique_ptr<FormHandlers> handlers_;
};

}  // namespace rivantix
