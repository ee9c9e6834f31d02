#include "ui/chart/module/pf_chart_widget.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScatterSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "sensors/pf_curve.h"
#include "ui/chart/module/chart_image.h"
#include "ui/chart/module/curve_style.h"

namespace rivantix {
namespace {

constexpr double kDiameterMin = 20;  // mm
constexpr double kDiameterMax = 500;
constexpr double kPfStep = 0.05;  // the profile factor axis starts and ends on a multiple of it

// Where the logarithmic diameter axis is labelled, mm.
constexpr int kLogarithmicLabels[] = {20, 30, 40, 50, 60, 80, 100, 150, 200, 300, 400, 500};

const QString kDiameterTitle = QStringLiteral("Rohrinnendurchmesser Di [mm]");
const QString kPfTitle = QStringLiteral("Profilfaktor [-]");

// A number with the user's decimal separator and no group separators.
QString Number(double value, char format, int precision) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(value, format, precision);
}

void HideFromLegend(QChart& chart, QAbstractSeries* series) {
  for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(false);
}

}  // namespace

PfChartWidget::PfChartWidget(QWidget* parent, std::function<void(int)> onSensorClicked)
    : QWidget(parent, Qt::Window),
      onSensorClicked_(std::move(onSensorClicked)),
      chart_(new QChart),
      view_(new QChartView(chart_)),
      logarithmicBox_(new QCheckBox(QStringLiteral("&Logarithmisch"))),
      runText_(new QLabel),
      hoverText_(new QLabel),
      pfAxis_(new QValueAxis) {
  setWindowTitle(QStringLiteral("Profilfaktor-Kurven"));
  setObjectName(QStringLiteral("PfChartWindow"));
  view_->setObjectName(QStringLiteral("chartView"));
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setMinimumSize(640, 420);
  logarithmicBox_->setObjectName(QStringLiteral("logarithmic"));
  runText_->setObjectName(QStringLiteral("runText"));
  hoverText_->setObjectName(QStringLiteral("hoverText"));
  auto* save = new QPushButton(QStringLiteral("Bild &speichern…"));
  save->setObjectName(QStringLiteral("saveImage"));

  chart_->setLocalizeNumbers(true);
  chart_->legend()->setAlignment(Qt::AlignRight);
  chart_->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  BuildSeries();
  pfAxis_->setTitleText(kPfTitle);
  chart_->addAxis(pfAxis_, Qt::AlignLeft);
  for (QAbstractSeries* series : chart_->series()) series->attachAxis(pfAxis_);
  SetDiameterAxis(true);
  logarithmicBox_->setChecked(true);

  auto* controls = new QHBoxLayout;
  controls->addWidget(logarithmicBox_);
  controls->addWidget(hoverText_, 1);
  controls->addWidget(save);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_, 1);
  layout->addWidget(runText_);
  layout->addLayout(controls);

  connect(logarithmicBox_, &QCheckBox::toggled, this, [this](bool on) { SetDiameterAxis(on); });
  connect(save, &QPushButton::clicked, this, [this] { AskAndSaveImage(); });
}

void PfChartWidget::BuildSeries() {
  double pfMin = INFINITY, pfMax = -INFINITY;
  for (const SensorRow& row : SensorCatalogue()) {
    auto* curve = new QLineSeries;
    curve->setName(QString::fromUtf8(row.caption));
    for (const CurvePoint& p : CurvePoints(row, kDiameterMin, kDiameterMax)) {
      pfMin = std::min(pfMin, p.profileFactor);
      pfMax = std::max(pfMax, p.profileFactor);
    }
    auto* marks = new QScatterSeries;
    marks->setName(curve->name());
    marks->setMarkerSize(9);
    const int index = row.index;
    for (QXYSeries* series : {static_cast<QXYSeries*>(curve), static_cast<QXYSeries*>(marks)}) {
      connect(series, &QXYSeries::clicked, this, [this, index] { onSensorClicked_(index); });
      connect(series, &QXYSeries::hovered, this, [this, index](const QPointF& point, bool on) {
        if (on) {
          ShowHover(index, Diameter(point.x()));
        } else {
          hoverText_->clear();
        }
      });
    }
    chart_->addSeries(curve);
    chart_->addSeries(marks);
    HideFromLegend(*chart_, marks);
    curves_[static_cast<std::size_t>(index)] = curve;
    tablePoints_[static_cast<std::size_t>(index)] = marks;
  }
  pfAxis_->setRange(std::floor(pfMin / kPfStep) * kPfStep, std::ceil(pfMax / kPfStep) * kPfStep);
  pfAxis_->setTickInterval(kPfStep);
  pfAxis_->setTickType(QValueAxis::TicksDynamic);
  pfAxis_->setTickAnchor(0);
  pfAxis_->setLabelFormat(QStringLiteral("%.2f"));

  runLine_ = new QLineSeries;
  runLine_->setName(QStringLiteral("Di der letzten Rechnung"));
  runPoint_ = new QScatterSeries;
  runPoint_->setName(QStringLiteral("Letzte Rechnung"));
  runPoint_->setMarkerSize(13);
  chart_->addSeries(runLine_);
  chart_->addSeries(runPoint_);
  HideFromLegend(*chart_, runLine_);
}

double PfChartWidget::ChartX(double diameter) const {
  return logarithmic_ ? std::log10(diameter) : diameter;
}

double PfChartWidget::Diameter(double chartX) const {
  return logarithmic_ ? std::pow(10.0, chartX) : chartX;
}

void PfChartWidget::SetDiameterAxis(bool logarithmic) {
  logarithmic_ = logarithmic;
  for (QAbstractAxis* old : chart_->axes(Qt::Horizontal)) {
    chart_->removeAxis(old);
    delete old;
  }
  QAbstractAxis* axis = nullptr;
  if (logarithmic) {
    // The logarithm of the diameter on a linear scale, labelled with round diameters.
    auto* log = new QCategoryAxis;
    log->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    log->setStartValue(ChartX(kDiameterMin / 2));
    for (int d : kLogarithmicLabels) log->append(QString::number(d), ChartX(d));
    axis = log;
  } else {
    auto* linear = new QValueAxis;
    linear->setTickType(QValueAxis::TicksDynamic);
    linear->setTickAnchor(0);
    linear->setTickInterval(50);
    linear->setLabelFormat(QStringLiteral("%.0f"));
    axis = linear;
  }
  axis->setTitleText(kDiameterTitle);
  chart_->addAxis(axis, Qt::AlignBottom);
  axis->setRange(ChartX(kDiameterMin), ChartX(kDiameterMax));
  for (QAbstractSeries* series : chart_->series()) series->attachAxis(axis);
  for (const SensorRow& row : SensorCatalogue()) {
    const auto i = static_cast<std::size_t>(row.index);
    QList<QPointF> curve, marks;
    for (const CurvePoint& p : CurvePoints(row, kDiameterMin, kDiameterMax)) {
      curve.append({ChartX(p.diameter), p.profileFactor});
    }
    for (int j = 0; j <= row.segments; ++j) {
      marks.append({ChartX(row.points[j].diameter), row.points[j].profileFactor});
    }
    curves_[i]->replace(curve);
    tablePoints_[i]->replace(marks);
  }
  ApplyColours();
  ShowRun();
}

void PfChartWidget::Follow(const PfChartState& state) {
  state_ = state;
  ApplyColours();  // the selected sensor's curve is drawn thicker
  ShowRun();
}

void PfChartWidget::ShowRun() {
  runLine_->clear();
  runPoint_->clear();
  const auto& di = state_.diameter;
  const auto& pf = state_.profileFactor;
  if (di && *di > 0) {
    runLine_->append(ChartX(*di), pfAxis_->min());
    runLine_->append(ChartX(*di), pfAxis_->max());
    if (pf) runPoint_->append(ChartX(*di), *pf);
  }
  if (!di && !pf) {
    runText_->setText(QStringLiteral("Noch keine Rechnung."));
    return;
  }
  QStringList parts;
  if (di) parts << QStringLiteral("Di = %1 mm").arg(Number(*di, 'g', 6));
  if (pf) parts << QStringLiteral("Profilfaktor = %1").arg(Number(*pf, 'g', 6));
  // The run's own sensor: a sensor chosen since, in the calculator or by a click on its curve,
  // has given no profile factor yet.
  const SensorRow* row = state_.runSensor ? SensorByIndex(*state_.runSensor) : nullptr;
  const QString source =
      row ? QStringLiteral("berechnet, Sensor %1").arg(QString::fromUtf8(row->caption))
          : QStringLiteral("eingegeben");
  runText_->setText(QStringLiteral("Letzte Rechnung: %1 (Profilfaktor %2)")
                        .arg(parts.join(QStringLiteral(", ")), source));
}

void PfChartWidget::ShowHover(int sensorIndex, double diameter) {
  const SensorRow& row = SensorCatalogue().at(static_cast<std::size_t>(sensorIndex));
  const auto pf = ProfileFactorAt(row, diameter);
  if (!pf) return;
  const QString text =
      QStringLiteral("%1: Di = %2 mm, Profilfaktor = %3")
          .arg(QString::fromUtf8(row.caption), Number(diameter, 'f', 1), Number(*pf, 'f', 3));
  hoverText_->setText(text);
  QToolTip::showText(QCursor::pos(), text, view_);
}

void PfChartWidget::ApplyColours() {
  const QPalette& p = palette();
  const QChart::ChartTheme theme = IsDark(p) ? QChart::ChartThemeDark : QChart::ChartThemeLight;
  if (chart_->theme() != theme) chart_->setTheme(theme);  // which redecorates everything
  chart_->setBackgroundBrush(p.color(QPalette::Base));
  chart_->setPlotAreaBackgroundVisible(false);
  chart_->legend()->setLabelColor(p.color(QPalette::Text));
  for (QAbstractAxis* axis : chart_->axes()) {
    axis->setLabelsColor(p.color(QPalette::Text));
    axis->setTitleBrush(p.color(QPalette::Text));
    axis->setLinePenColor(p.color(QPalette::Text));
    axis->setGridLineColor(p.color(QPalette::Mid));
    axis->setMinorGridLineColor(p.color(QPalette::Midlight));
  }
  for (const SensorRow& row : SensorCatalogue()) {
    const CurveStyle style = StyleOfSensor(row.index, p);
    const auto i = static_cast<std::size_t>(row.index);
    curves_[i]->setPen(style.Pen(state_.selectedSensor == row.index));
    tablePoints_[i]->setMarkerShape(style.markerShape);
    tablePoints_[i]->setColor(style.hollowMarker ? p.color(QPalette::Base) : style.colour);
    tablePoints_[i]->setBorderColor(style.colour);
  }
  QPen runPen(p.color(QPalette::Text), 1.5, Qt::DashLine);
  runLine_->setPen(runPen);
  runPoint_->setColor(p.color(QPalette::Text));
  runPoint_->setBorderColor(p.color(QPalette::Base));
  chart_->setLocale(QLocale());
}

void PfChartWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) ApplyColours();
  QWidget::changeEvent(event);
}

bool PfChartWidget::SaveImage(const QString& path) {
  return SaveWidgetImage(*view_, path);
}

void PfChartWidget::AskAndSaveImage() {
  const QString png = QStringLiteral("PNG-Bild (*.png)");
  const QString svg = QStringLiteral("SVG-Grafik (*.svg)");
  QString filter = png;
  QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Bild speichern"),
                                              QStringLiteral("profilfaktor-kurven.png"),
                                              png + QStringLiteral(";;") + svg, &filter);
  if (path.isEmpty()) return;
  const QString suffix = filter == svg ? QStringLiteral(".svg") : QStringLiteral(".png");
  if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) &&
      !path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    path += suffix;
  }
  if (!SaveImage(path)) {
    QMessageBox::warning(this, QString(),
                         QStringLiteral("Das Bild konnte nicht gespeichert werden:\n%1").arg(path));
  }
}

}  // namespace rivantix
