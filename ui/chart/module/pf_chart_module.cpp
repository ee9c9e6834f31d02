// The chart module's entry point, looked up by name when the chart window is first opened.
#include "ui/chart/pf_chart_module.h"
#include "ui/chart/module/pf_chart_widget.h"

extern "C" Q_DECL_EXPORT rivantix::PfChart* rivantix_make_pf_chart(
    QWidget* parent, std::function<void(int)> onSensorClicked) {
  return new rivantix::PfChartWidget(parent, std::move(onSensorClicked));
}
