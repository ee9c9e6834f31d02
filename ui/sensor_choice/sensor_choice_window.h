#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/sensor_choice/sensor_choice.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace rivantix {

// What the sensor choice is worked out for: the calculator's point (pipe, gas, settings) and the
// operating cases.
struct SensorChoiceInputs {
  MeasuringPoint pipe;
  std::vector<NamedCasePoint> cases;
};

// The window "Sensorwahl": the seven sensors as rows against the pipe and every operating case,
// with the verdict for each, as the calculator's tool window beside it. It recomputes whenever
// the calculator's inputs change while it is open. Choosing a row (a double click, Enter or
// "Übernehmen") asks the calculator to take that sensor.
//
//   SensorChoiceWindow choice([&] { return inputs; }, calculator);
//   choice.Open();               // opens or raises the window, worked out for the inputs now
//   choice.InputsChanged();      // after any change of the calculator's inputs
class SensorChoiceWindow : public QWidget {
  Q_OBJECT

 public:
  SensorChoiceWindow(std::function<SensorChoiceInputs()> inputs, QWidget* calculator);

  void Open();
  // Works the table out again once the events of this change are done, while the window is open.
  void InputsChanged();
  QTableWidget* Table() const { return table_; }

 signals:
  void sensorChosen(int sensorIndex);

 private:
  void Recompute();
  void ChooseCurrentRow();

  std::function<SensorChoiceInputs()> inputs_;
  QWidget* calculator_;
  QLabel* caption_;
  QTableWidget* table_;
  QPushButton* take_;
  QTimer recompute_;
};

}  // namespace rivantix
