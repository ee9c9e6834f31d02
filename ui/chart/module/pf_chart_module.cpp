// The chart module's plugin, which the program finds by the interface id when the chart window is
// first opened.
#include <QObject>

#include "ui/chart/module/pf_chart_widget.h"
#include "ui/chart/pf_chart_module.h"

namespace rivantix {

class PfChartPlugin : public QObject, public PfChartFactory {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID RIVANTIX_PF_CHART_IID)
  Q_INTERFACES(rivantix::PfChartFactory)

 public:
  PfChart* MakeChart(QWidget* parent, PfChartCommands commands) override {
    return new PfChartWidget(parent, std::move(commands));
  }
};

}  // namespace rivantix

#include "pf_chart_module.moc"
