// A chart module of another version of the program: its factory is declared with an older
// interface id, and its classes need not be the program's. The program must not call into it.
#include <QObject>
#include <QtPlugin>
#include <cstdlib>
#include <functional>

class QWidget;

namespace older {

class PfChart;

class PfChartFactory {
 public:
  virtual ~PfChartFactory() = default;
  virtual PfChart* MakeChart(QWidget* parent, std::function<void(int)> onSensorClicked) = 0;
};

}  // namespace older

Q_DECLARE_INTERFACE(older::PfChartFactory, "example.vestrano.Rivantix.PfChart/0")

namespace older {

class PfChartPlugin : public QObject, public PfChartFactory {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "example.vestrano.Rivantix.PfChart/0")
  Q_INTERFACES(older::PfChartFactory)

 public:
  // Reached only by a program that takes this plugin for its own factory.
  PfChart* MakeChart(QWidget* /*parent*/, std::function<void(int)> /*onSensorClicked*/) override {
    std::abort();
  }
};

}  // namespace older

#include "foreign_chart_module.moc"
