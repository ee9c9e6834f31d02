#pragma once

#include <QtPlugin>
#include <functional>

#include "ui/chart/pf_chart_state.h"

class QString;
class QWidget;

namespace rivantix {

// The chart window as the chart module hands it to the program. The module links Qt Charts; the
// program reaches it only through these interfaces, so that it loads the module, and with it Qt
// Charts, when the chart is first opened.
class PfChart {
 public:
  virtual ~PfChart() = default;
  // The window itself: a QWidget that its parent owns.
  virtual QWidget* Widget() = 0;
  virtual void Follow(const PfChartState& state) = 0;
  // Writes the chart as a picture: SVG for a path ending in ".svg", else PNG. False on failure.
  virtual bool SaveImage(const QString& path) = 0;
};

// What the program finds in the chart module: the plugin object, which makes the chart window.
class PfChartFactory {
 public:
  virtual ~PfChartFactory() = default;
  // Makes the chart window as a tool window of `parent` (Qt::Tool), which owns it and which it
  // stays in front of. A click on a curve calls `onSensorClicked` with the curve's sensor index.
  virtual PfChart* MakeChart(QWidget* parent, std::function<void(int)> onSensorClicked) = 0;
};

}  // namespace rivantix

// The interface id names the version of the two classes above: the program refuses a module built
// with another one, whose classes may differ. Count the version up with every change to them.
#define RIVANTIX_PF_CHART_IID "example.vestrano.Rivantix.PfChart/2"
Q_DECLARE_INTERFACE(rivantix::PfChartFactory, RIVANTIX_PF_CHART_IID)
