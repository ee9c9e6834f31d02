#include "ui/chart/pf_chart_window.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

#include "ui/chart/chart_place.h"
#include "ui/files/documents_folder.h"
#include "ui/files/whole_file.h"
#include "ui/form/form_design.h"
#include "ui/loader/module_loader.h"

namespace rivantix {
namespace {

const QString kPngFilter = QStringLiteral("PNG-Bild (*.png)");
const QString kSvgFilter = QStringLiteral("SVG-Grafik (*.svg)");

ChartImageFormat FormatOf(const QString& path) {
  return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? ChartImageFormat::Svg
                                                                    : ChartImageFormat::Png;
}

}  // namespace

PfChartWindow::PfChartWindow(QWidget* calculator, QStringList modulePaths)
    : QObject(calculator), calculator_(calculator), modulePaths_(std::move(modulePaths)) {
  askImagePath = [this](const QString& suggested) {
    QFileDialog dialog(window_.data(), QStringLiteral("Bild speichern"), suggested,
                       kPngFilter + QStringLiteral(";;") + kSvgFilter);
    dialog.setObjectName(QStringLiteral("saveImageDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted) return std::pair(QString(), ChartImageFormat::Png);
    return std::pair(dialog.selectedFiles().value(0), dialog.selectedNameFilter() == kSvgFilter
                                                          ? ChartImageFormat::Svg
                                                          : ChartImageFormat::Png);
  };
}

PfChartWindow::~PfChartWindow() {
  delete window_.data();
}

QStringList PfChartWindow::ChartModulePaths() {
  return ModulePaths(QStringLiteral(RIVANTIX_CHART_MODULE_FILE));
}

bool PfChartWindow::Open() {
  if (window_.isNull() && !Load()) return false;
  if (!window_->isVisible()) Place();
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

void PfChartWindow::AskAndSaveImage() {
  const auto [chosen, format] =
      askImagePath(QDir(DocumentsFolder()).filePath(QStringLiteral("profilfaktor-kurven.png")));
  if (chosen.isEmpty()) return;
  const QString path = WithImageSuffix(chosen, format);
  const QString reason = SaveImage(path);
  if (!reason.isEmpty()) {
    QMessageBox::warning(
        window_.data(), design::kNoticeTitle,
        QStringLiteral("Das Bild konnte nicht gespeichert werden:\n%1\n%2").arg(path, reason));
  }
}

QString PfChartWindow::SaveImage(const QString& path) const {
  if (window_.isNull()) return QStringLiteral("Das Kurvenfenster ist nicht geöffnet.");
  return WriteWholeFile(path, [this, format = FormatOf(path)](QIODevice& device) {
    return chart_->WriteImage(device, format)
               ? QString()
               : QStringLiteral("Das Bild ließ sich nicht zeichnen.");
  });
}

QString PfChartWindow::WithImageSuffix(const QString& path, ChartImageFormat chosen) {
  if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ||
      path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    return path;
  }
  return path + (chosen == ChartImageFormat::Svg ? QStringLiteral(".svg") : QStringLiteral(".png"));
}

void PfChartWindow::Place() {
  PlaceBesideCalculator(*window_, *calculator_);
}

bool PfChartWindow::Load() {
  QStringList errors;
  for (const QString& path : modulePaths_) {
    auto* factory = LoadModule<PfChartFactory>(path, errors);
    if (factory == nullptr) continue;
    chart_ = factory->MakeChart(
        calculator_, {.sensorClicked = [this](int sensorIndex) { emit sensorClicked(sensorIndex); },
                      .saveImage = [this] { AskAndSaveImage(); }});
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
