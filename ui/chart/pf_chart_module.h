#pragma once

#include <QtPlugin>
#include <functional>

#include "ui/chart/pf_chart_state.h"

class QIODevice;
class QWidget;

namespace rivantix {

enum class ChartImageFormat { Png, Svg };

// The chart window as the chart module hands it to the program. The module links Qt Charts; the
// program reaches it only through these interfaces, so that it loads the module, and with it Qt
// Charts, when the chart is first opened.
class PfChart {
 public:
  virtual ~PfChart() = default;
  // The window itself: a QWidget that its parent owns.
  virtual QWidget* Widget() = 0;
  virtual void Follow(const PfChartState& state) = 0;
  // Writes the chart as a picture on paper, black on white whatever the screen's colours: the
  // window's title above the chart and the last run's caption below it, at twice the window's size
  // at least (a PNG's pixels). False when the picture could not be made or written.
  virtual bool WriteImage(QIODevice& device, ChartImageFormat format) = 0;
};

// What the chart window hands back to the program.
struct PfChartCommands {
  // A click on a curve, with the curve's sensor index.
  std::function<void(int)> sensorClicked;
  // The button "Bild speichern…".
  std::function<void()> saveImage;
};

// What the program finds in the chart module: the plugin object, which makes the chart window.
class PfChartFactory {
 public:
  virtual ~PfChartFactory() = default;
  // Makes the chart window as a tool window of `parent` (Qt::Tool), which owns it and which it
  // stays in front of.
  virtual PfChart* MakeChart(QWidget* parent, PfChartCommands commands) = 0;
};

}  // namespace rivantix

// The interface id names the version of the two classes above: the program refuses a module built
// with another one, whose classes may differ. Count the version up with every change to them.
#define RIVANTIX_PF_CHART_IID "example.vestrano.Rivantix.PfChart/3"
Q_DECLARE_INTERFACE(rivantix::PfChartFactory, RIVANTIX_PF_CHART_IID)
