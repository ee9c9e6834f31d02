#include "ui/chart/pf_chart_window.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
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

// The widths of a window's frame, none where the window system has not framed it yet.
QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inside = window.geometry();
  return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
          frame.bottom() - inside.bottom()};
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
  QWidget& chart = *window_;
  // Before it was first shown the chart window has no frame yet; the calculator's is as good a
  // guess, as the window system frames both alike.
  QMargins frame = FrameMargins(chart);
  if (frame.isNull()) frame = FrameMargins(*calculator_);
  if (!chart.testAttribute(Qt::WA_Resized)) chart.adjustSize();  // the size it opens with
  const QRect place =
      ChartPlace(calculator_->screen()->availableGeometry(), calculator_->frameGeometry(),
                 chart.size().grownBy(frame), chart.minimumSize().grownBy(frame));
  // Set as the window's inside: a position that includes the frame is taken as the inside's
  // by some window managers before the window is first shown.
  chart.setGeometry(place.marginsRemoved(frame));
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
