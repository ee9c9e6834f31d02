#include "ui/chart/module/pf_chart_widget.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QScatterSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <vector>

#include "sensors/pf_curve.h"
#include "ui/chart/module/chart_image.h"
#include "ui/chart/module/curve_style.h"

namespace rivantix {
namespace {

constexpr double kDiameterMin = 20;  // mm
constexpr double kDiameterMax = 500;
constexpr double kPfStep = 0.05;  // the profile factor axis starts on a multiple of it

// Where the logarithmic diameter axis may be labelled, mm, from the most labels to the fewest;
// the chart takes the first whose labels fit its width.
const std::vector<std::vector<int>> kLogarithmicTicks{
    {20, 25, 30, 40, 50, 60, 70, 80, 100, 120, 150, 200, 250, 300, 400, 500},
    {20, 30, 40, 50, 60, 80, 100, 150, 200, 300, 400, 500},
    {20, 30, 40, 50, 70, 100, 150, 200, 300, 400, 500},
    {20, 30, 50, 70, 100, 150, 200, 300, 500},
    {20, 30, 50, 100, 200, 300, 500},
    {20, 50, 100, 200, 500},
};
// The linear diameter axis's tick intervals, mm, likewise.
constexpr int kLinearIntervals[] = {25, 50, 100};

// Qt Charts gives each label of an axis the same share of the axis's width, less a padding of 4
// pixels on either side, and elides a label that is wider; its text items are a pixel wider than
// their text on either side. A logarithmic axis's layout counts its start value as one more label.
constexpr double kLabelPadding = 4;
constexpr double kTextItemMargin = 1;

struct AxisLabel {
  double x;  // pixels from the axis's left end
  QString text;
};

// Whether these labels stay whole and apart, with a blank between neighbours, on an axis `width`
// pixels wide whose layout has `entries` labels.
bool LabelsFit(const std::vector<AxisLabel>& labels, int entries, double width,
               const QFontMetricsF& metrics) {
  const double share = width / entries - 2 * kLabelPadding;
  const double blank = metrics.horizontalAdvance(QLatin1Char(' '));
  double previousX = 0, previousHalf = 0;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const double textWidth = metrics.horizontalAdvance(labels[i].text) + 2 * kTextItemMargin;
    if (textWidth + 1 > share) return false;  // a pixel for rounding
    if (i > 0 && labels[i].x - previousX < previousHalf + textWidth / 2 + blank) return false;
    previousX = labels[i].x;
    previousHalf = textWidth / 2;
  }
  return true;
}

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

PfChartWidget::PfChartWidget(QWidget* parent, PfChartCommands commands)
    : QWidget(parent, Qt::Tool),
      commands_(std::move(commands)),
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
  // The plot gets the width that a chart's default margins and rounded background would take.
  chart_->setMargins(QMargins(4, 4, 4, 4));
  chart_->layout()->setContentsMargins(0, 0, 0, 0);
  chart_->setBackgroundRoundness(0);
  chart_->legend()->setContentsMargins(0, 0, 0, 0);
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

  // The diameter labels are chosen anew whenever the plot area changes its size, and the dashes
  // of curves that run on others are matched again.
  connect(chart_, &QChart::plotAreaChanged, this, [this] {
    FitDiameterLabels();
    ApplyCurvePens();
  });
  connect(logarithmicBox_, &QCheckBox::toggled, this, [this](bool on) { SetDiameterAxis(on); });
  connect(save, &QPushButton::clicked, this, [this] { commands_.saveImage(); });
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
      connect(series, &QXYSeries::clicked, this, [this, index] { commands_.sensorClicked(index); });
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
    // A curve that runs on an earlier one says so in the legend, from where it does.
    const auto shared = SharedCurveOf(row);
    if (shared && shared->fromDiameter < kDiameterMax) {
      shared_[static_cast<std::size_t>(index)] = shared;
      const SensorRow* under = SensorByIndex(shared->sensorIndex);
      for (QLegendMarker* marker : chart_->legend()->markers(curve)) {
        marker->setLabel(QStringLiteral("%1 (= %2 ab %3 mm)")
                             .arg(curve->name(), QString::fromUtf8(under->caption),
                                  Number(shared->fromDiameter, 'g', 6)));
      }
    }
  }
  // The top tick a little below the plot's edge: Qt Charts hides a label that reaches above the
  // axis, as one centred on the edge does.
  pfAxis_->setRange(std::floor(pfMin / kPfStep) * kPfStep,
                    std::ceil(pfMax / kPfStep) * kPfStep + kPfStep / 4);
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
  if (logarithmic) {
    // The logarithm of the diameter on a linear scale, labelled with round diameters.
    auto* log = new QCategoryAxis;
    log->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    log->setStartValue(ChartX(kDiameterMin / 2));
    diameterAxis_ = log;
  } else {
    auto* linear = new QValueAxis;
    linear->setTickType(QValueAxis::TicksDynamic);
    linear->setTickAnchor(0);
    linear->setLabelFormat(QStringLiteral("%.0f"));
    diameterAxis_ = linear;
  }
  diameterTicks_ = -1;
  diameterAxis_->setTitleText(kDiameterTitle);
  chart_->addAxis(diameterAxis_, Qt::AlignBottom);
  diameterAxis_->setRange(ChartX(kDiameterMin), ChartX(kDiameterMax));
  for (QAbstractSeries* series : chart_->series()) series->attachAxis(diameterAxis_);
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
  ApplyLook();
  FitDiameterLabels();
  ShowRun();
}

void PfChartWidget::FitDiameterLabels() {
  const double width = chart_->plotArea().width();
  const QFontMetricsF metrics(diameterAxis_->labelsFont());
  const double left = ChartX(kDiameterMin);
  const double span = ChartX(kDiameterMax) - left;
  const auto labelsAt = [&](const std::vector<int>& diameters, auto text) {
    std::vector<AxisLabel> labels;
    for (int d : diameters) labels.push_back({(ChartX(d) - left) / span * width, text(d)});
    return labels;
  };
  // The most labels that fit; the fewest where none do, as before the first layout.
  int choice = 0;
  if (auto* log = qobject_cast<QCategoryAxis*>(diameterAxis_)) {
    const auto text = [](int d) { return QString::number(d); };
    const int last = static_cast<int>(kLogarithmicTicks.size()) - 1;
    while (choice < last) {
      const std::vector<int>& ticks = kLogarithmicTicks[static_cast<std::size_t>(choice)];
      if (LabelsFit(labelsAt(ticks, text), static_cast<int>(ticks.size()) + 1, width, metrics)) {
        break;
      }
      ++choice;
    }
    if (choice == diameterTicks_) return;
    for (const QString& label : log->categoriesLabels()) log->remove(label);
    for (int d : kLogarithmicTicks[static_cast<std::size_t>(choice)]) {
      log->append(text(d), ChartX(d));
    }
  } else if (auto* linear = qobject_cast<QValueAxis*>(diameterAxis_)) {
    const auto text = [](int d) { return Number(d, 'f', 0); };
    const auto ticks = [](int interval) {
      std::vector<int> diameters;
      for (int d = interval; d <= kDiameterMax; d += interval) {
        if (d >= kDiameterMin) diameters.push_back(d);
      }
      return diameters;
    };
    const int last = static_cast<int>(std::size(kLinearIntervals)) - 1;
    while (choice < last) {
      const std::vector<int> diameters = ticks(kLinearIntervals[choice]);
      if (LabelsFit(labelsAt(diameters, text), static_cast<int>(diameters.size()), width,
                    metrics)) {
        break;
      }
      ++choice;
    }
    if (choice == diameterTicks_) return;
    linear->setTickInterval(kLinearIntervals[choice]);
  }
  diameterTicks_ = choice;
}

void PfChartWidget::Follow(const PfChartState& state) {
  state_ = state;
  ApplyLook();  // the selected sensor's curve is drawn thicker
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

void PfChartWidget::ApplyLook() {
  const QPalette& p = palette();
  const QChart::ChartTheme theme = IsDark(p) ? QChart::ChartThemeDark : QChart::ChartThemeLight;
  if (chart_->theme() != theme) chart_->setTheme(theme);  // which redecorates everything
  chart_->setBackgroundBrush(p.color(QPalette::Base));
  chart_->setPlotAreaBackgroundVisible(false);
  chart_->legend()->setLabelColor(p.color(QPalette::Text));
  // The window's font, which the desktop sets, rather than the theme's.
  QFont titleFont = font();
  titleFont.setBold(true);
  chart_->legend()->setFont(font());
  for (QAbstractAxis* axis : chart_->axes()) {
    axis->setLabelsFont(font());
    axis->setTitleFont(titleFont);
    axis->setLabelsColor(p.color(QPalette::Text));
    axis->setTitleBrush(p.color(QPalette::Text));
    axis->setLinePenColor(p.color(QPalette::Text));
    axis->setGridLineColor(p.color(QPalette::Mid));
    axis->setMinorGridLineColor(p.color(QPalette::Midlight));
  }
  for (const SensorRow& row : SensorCatalogue()) {
    const CurveStyle style = StyleOfSensor(row.index, p);
    const auto i = static_cast<std::size_t>(row.index);
    tablePoints_[i]->setMarkerShape(style.markerShape);
    tablePoints_[i]->setColor(style.hollowMarker ? p.color(QPalette::Base) : style.colour);
    tablePoints_[i]->setBorderColor(style.colour);
  }
  ApplyCurvePens();
  QPen runPen(p.color(QPalette::Text), 1.5, Qt::DashLine);
  runLine_->setPen(runPen);
  runPoint_->setColor(p.color(QPalette::Text));
  runPoint_->setBorderColor(p.color(QPalette::Base));
  chart_->setLocale(QLocale());
}

void PfChartWidget::ApplyCurvePens() {
  std::array<QPen, kSensorCount> pens;
  for (const SensorRow& row : SensorCatalogue()) {
    pens[static_cast<std::size_t>(row.index)] =
        StyleOfSensor(row.index, palette()).Pen(state_.selectedSensor == row.index);
  }
  for (std::size_t i = 0; i < pens.size(); ++i) {
    if (const auto& shared = shared_[i]) {
      const auto u = static_cast<std::size_t>(shared->sensorIndex);
      const double meet = ChartX(shared->fromDiameter);
      Interleave(pens[u], pens[i], DrawnLength(curves_[u], meet), DrawnLength(curves_[i], meet));
    }
  }
  for (std::size_t i = 0; i < pens.size(); ++i) curves_[i]->setPen(pens[i]);
}

double PfChartWidget::DrawnLength(QLineSeries* curve, double chartX) const {
  double length = 0;
  const QList<QPointF> points = curve->points();
  for (qsizetype i = 1; i < points.size(); ++i) {
    const QPointF from = chart_->mapToPosition(points[i - 1], curve);
    const QPointF to = chart_->mapToPosition(points[i], curve);
    if (points[i].x() <= chartX) {
      length += QLineF(from, to).length();
    } else {
      // The part of the segment up to chartX; a step up at chartX itself is counted before.
      const double share =
          std::max(0.0, (chartX - points[i - 1].x())) / (points[i].x() - points[i - 1].x());
      length += QLineF(from, to).length() * std::min(share, 1.0);
      break;
    }
  }
  return length;
}

void PfChartWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
    ApplyLook();
    FitDiameterLabels();
  }
  QWidget::changeEvent(event);
}

bool PfChartWidget::WriteImage(QIODevice& device, ChartImageFormat format) {
  // On paper for the picture, then back to the screen's colours before anything is shown again.
  const bool ownPalette = testAttribute(Qt::WA_SetPalette);
  const QPalette screen = palette();
  setPalette(PaperPalette());
  const bool written =
      WriteChartImage(*view_, {.title = windowTitle(), .caption = runText_->text(), .font = font()},
                      size(), device, format);
  setPalette(ownPalette ? screen : QPalette());
  return written;
}

}  // namespace rivantix
