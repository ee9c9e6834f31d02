// A chart module of the program's interface whose factory makes no chart.
#include <QObject>

#include "ui/chart/pf_chart_module.h"

namespace {

class EmptyChartPlugin : public QObject, public rivantix::PfChartFactory {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID RIVANTIX_PF_CHART_IID)
  Q_INTERFACES(rivantix::PfChartFactory)

 public:
  rivantix::PfChart* MakeChart(QWidget* /*parent*/,
                               rivantix::PfChartCommands /*commands*/) override {
    return nullptr;
  }
};

}  // namespace

#include "empty_chart_module.moc"
