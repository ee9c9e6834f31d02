#pragma once

#include <functional>

#include "ui/chart/pf_chart_state.h"

class QString;
class QWidget;

namespace rivantix {

// The chart window as the chart module hands it to the program. The module links Qt Charts; the
// program reaches it only through this interface, so that it loads the module, and with it Qt
// Charts, when the chart is first opened.
class PfChart {
 public:
  virtual ~PfChart() = default;
  // The window itself: a QWidget that its parent owns.
  virtual QWidget* Window() = 0;
  virtual void Follow(const PfChartState& state) = 0;
  // Writes the chart as a picture: SVG for a path ending in ".svg", else PNG. False on failure.
  virtual bool SaveImage(const QString& path) = 0;
};

// The module's one entry point: makes the chart window as a top-level window of `parent`, which
// owns it. A click on a curve calls `onSensorClicked` with the curve's sensor index.
using MakePfChartFunction = PfChart* (*)(QWidget* parent, std::function<void(int)> onSensorClicked);
inline constexpr char kMakePfChartSymbol[] = "rivantix_make_pf_chart";

}  // namespace rivantix
