#pragma once

#include <QDialog>

#include "core/choice/pipe_choice.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rivantix {

// "Rohrmaß": the user picks a standard, a nominal size and a wall, or types an outside diameter
// and a wall ("Eigene Maße"), and sees outside diameter, wall and inner diameter; while the own
// dimensions make no pipe, it says why under them and "Übernehmen" is disabled. It decides
// nothing about the window: "Übernehmen" accepts the dialog, and the window takes Choice(). It
// keeps its choice between openings.
class PipeDialog : public QDialog {
 public:
  PipeDialog(char decimalSeparator, QWidget* parent);

  // The pipe as the dialog shows it now; without a bore while the own dimensions make no pipe.
  PipeChoice Choice() const;

 private:
  void BuildChoices();
  void BuildResult();
  // A standard chosen: its sizes, the one nearest the outside diameter shown before selected.
  void StandardChosen();
  // A size chosen: its walls, the default selected.
  void SizeChosen();
  void ShowDimensions();
  // Why the own dimensions make no pipe: the first field that is empty, no number or not above 0,
  // or a wall of half the outside diameter or more. Empty where they make one.
  QString OwnDimensionsFault() const;
  const PipeTable* ChosenTable() const;
  QString Millimetres(double value) const;

  char separator_;
  QFormLayout* layout_ = nullptr;
  QComboBox* standard_ = nullptr;
  QComboBox* size_ = nullptr;
  QComboBox* wall_ = nullptr;
  QLineEdit* ownOutside_ = nullptr;
  QLineEdit* ownWall_ = nullptr;
  QLabel* ownFault_ = nullptr;
  QLabel* outside_ = nullptr;
  QLabel* wallShown_ = nullptr;
  QLabel* inner_ = nullptr;
  QPushButton* take_ = nullptr;
  double lastOutside_ = 0.0;
};

}  // namespace rivantix
