#include "ui/chart/pf_chart_window.h"

#include <QMessageBox>
#include <QWidget>

#include "ui/chart/pf_chart_module.h"
#include "ui/loader/module_loader.h"

namespace rivantix {

PfChartWindow::PfChartWindow(QWidget* calculator, QStringList modulePaths)
    : QObject(calculator), calculator_(calculator), modulePaths_(std::move(modulePaths)) {}

PfChartWindow::~PfChartWindow() {
  delete window_.data();
}

QStringList PfChartWindow::ChartModulePaths() {
  return ModulePaths(QStringLiteral(RIVANTIX_CHART_MODULE_FILE));
}

bool PfChartWindow::Open() {
  if (window_.isNull() && !Load()) return false;
  window_->show();
  window_->raise();
  window_->activateWindow();
  return true;
}

void PfChartWindow::Follow(const PfChartState& state) {
  state_ = state;
  if (!window_.isNull()) chart_->Follow(state_);
}

QWidget* PfChartWindow::Window() const {
  return window_.data();
}

bool PfChartWindow::SaveImage(const QString& path) const {
  return !window_.isNull() && chart_->SaveImage(path);
}

bool PfChartWindow::Load() {
  QStringList errors;
  for (const QString& path : modulePaths_) {
    auto* factory = LoadModule<PfChartFactory>(path, errors);
    if (factory == nullptr) continue;
    chart_ = factory->MakeChart(calculator_,
                                [this](int sensorIndex) { emit sensorClicked(sensorIndex); });
    if (chart_ == nullptr) {
      errors << ModuleErrorLine(path,
                                QStringLiteral("Das Modul hat kein Kurvenfenster geliefert."));
      continue;
    }
    window_ = chart_->Widget();
    chart_->Follow(state_);
    return true;
  }
  QMessageBox::warning(calculator_, QString(),
                       QStringLiteral("Die Profilfaktor-Kurven können nicht geöffnet werden.\n\n") +
                           errors.join(QLatin1Char('\n')));
  return false;
}

}  // namespace rivantix
