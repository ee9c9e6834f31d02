#pragma once

#include <QDialog>
#include <functional>

#include "core/installation/installation.h"
#include "core/installation/installation_figures.h"
#include "core/installation/installation_input.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace rivantix {

// "Einbau": the disturbance upstream of the sensor, the straight lengths before and after it in
// multiples of D or in metres (the one typed last counts, the other shows it converted through
// the pipe's inner diameter), the mounting socket's height above the pipe's outer wall and the
// wall, typed or the pipe's from "Rohrmaß…". It shows the insertion length from the socket's top
// face to the pipe's centre and whether the straight lengths meet the published requirement, as
// the user types. It is not modal: "OK" checks the fields, hands the installation to `apply` and
// closes; a field that is no number or below 0 gets its message and the dialog stays open.
class InstallationDialog : public QDialog {
 public:
  InstallationDialog(char decimalSeparator, std::function<void(const Installation&)> apply,
                     QWidget* parent);

  // Shows the dialog with the installation in force and the window's pipe.
  void OpenWith(const Installation& installation, const PipeGeometry& pipe);
  // The window's pipe changed while the dialog is open: the converted lengths, the wall and the
  // results follow it.
  void FollowPipe(const PipeGeometry& pipe);

 private:
  // One straight length's two fields; the one typed last leads.
  struct LengthFields {
    QLineEdit* diameters;
    QLineEdit* metres;
    LengthUnit typed = LengthUnit::Diameters;
  };
  void ShowLength(LengthFields& fields, const std::optional<StraightLength>& length);
  void Convert(LengthFields& fields);
  // The wall's field: the pipe's wall, read only, while the window has one; else the wall typed,
  // or, with `reset`, the installation's.
  void ShowWall(bool reset);
  void ShowResults();
  InstallationTexts Texts() const;
  void TakeInstallation();

  char separator_;
  std::function<void(const Installation&)> apply_;
  Installation shown_;  // the installation the dialog was opened with
  PipeGeometry pipe_;
  QComboBox* disturbance_;
  LengthFields upstream_;
  LengthFields downstream_;
  QLineEdit* socket_;
  QLineEdit* wall_;
  QLabel* wallSource_;
  QLabel* inner_;
  QLabel* requirement_;
  QLabel* verdict_;
  QLabel* insertion_;
};

}  // namespace rivantix
