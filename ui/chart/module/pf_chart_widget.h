#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "sensors/pf_curve.h"
#include "sensors/sensor_catalogue.h"
#include "ui/chart/pf_chart_module.h"

class QAbstractAxis;
class QCheckBox;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace rivantix {

// The window "Profilfaktor-Kurven": one curve per sensor of its profile factor against the pipe
// inner diameter, from 20 to 500 mm (logarithmic unless the user unticks it: the series then hold
// the decimal logarithm of the diameter), with its table
// points marked; the selected sensor's curve drawn thicker; a curve that runs on an earlier one
// dashed into that one's gaps and named so in the legend; the last run's diameter as a vertical
// line with its profile factor as a point on it. Hovering over a curve tells the sensor, the
// diameter and the profile factor there; a click on a curve is handed on.
class PfChartWidget : public QWidget, public PfChart {
 public:
  PfChartWidget(QWidget* parent, PfChartCommands commands);

  QWidget* Widget() override { return this; }
  void Follow(const PfChartState& state) override;
  bool WriteImage(QIODevice& device, ChartImageFormat format) override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void BuildSeries();
  // Where a diameter lies on the x scale of the chart, and back.
  double ChartX(double diameter) const;
  double Diameter(double chartX) const;
  void SetDiameterAxis(bool logarithmic);
  // Labels the diameter axis with as many round diameters as fit its width whole and apart.
  void FitDiameterLabels();
  void ShowRun();
  // The palette's colours and the window's font.
  void ApplyLook();
  // The curves' pens: the selected sensor's thicker, a curve that runs on another one dashed into
  // the other's gaps, the two matched where they meet as drawn now.
  void ApplyCurvePens();
  // How long a curve is as drawn, in pixels, from its start to where it leaves chartX.
  double DrawnLength(QLineSeries* curve, double chartX) const;
  void ShowHover(int sensorIndex, double diameter);

  PfChartCommands commands_;
  PfChartState state_;
  QChart* chart_;
  QChartView* view_;
  QCheckBox* logarithmicBox_;
  bool logarithmic_ = true;
  QLabel* runText_;
  QLabel* hoverText_;
  QValueAxis* pfAxis_;
  QAbstractAxis* diameterAxis_ = nullptr;
  int diameterTicks_ = -1;  // which of the axis's tick choices it shows
  std::array<QLineSeries*, kSensorCount> curves_{};
  std::array<QScatterSeries*, kSensorCount> tablePoints_{};
  // Where a sensor's curve runs on an earlier sensor's, inside the chart.
  std::array<std::optional<SharedCurve>, kSensorCount> shared_{};
  QLineSeries* runLine_ = nullptr;
  QScatterSeries* runPoint_ = nullptr;
};

}  // namespace rivantix
