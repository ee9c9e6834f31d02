#include "ui/chart/pf_chart_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMessageBox>
#include <QWidget>

#include "ui/chart/pf_chart_module.h"

namespace rivantix {

PfChartWindow::PfChartWindow(QWidget* calculator, QStringList modulePaths)
    : QObject(calculator), calculator_(calculator), modulePaths_(std::move(modulePaths)) {}

PfChartWindow::~PfChartWindow() {
  delete window_.data();
}

QStringList PfChartWindow::ChartModulePaths() {
  const QDir programDir(QCoreApplication::applicationDirPath());
  return {programDir.filePath(QStringLiteral(RIVANTIX_CHART_MODULE_FILE)),
          QDir::cleanPath(programDir.filePath(
              QStringLiteral(RIVANTIX_CHART_MODULE_FROM_PROGRAM "/" RIVANTIX_CHART_MODULE_FILE)))};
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
    QLibrary module(path);
    const auto make = reinterpret_cast<MakePfChartFunction>(module.resolve(kMakePfChartSymbol));
    if (make == nullptr) {
      errors << module.errorString();
      continue;
    }
    chart_ = make(calculator_, [this](int sensorIndex) { emit sensorClicked(sensorIndex); });
    window_ = chart_->Window();
    chart_->Follow(state_);
    return true;
  }
  QMessageBox::warning(calculator_, QString(),
                       QStringLiteral("Die Profilfaktor-Kurven können nicht geöffnet werden.\n\n") +
                           errors.join(QLatin1Char('\n')));
  return false;
}

}  // namespace rivantix
