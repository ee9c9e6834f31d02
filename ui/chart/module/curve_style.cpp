#include "ui/chart/module/curve_style.h"

#include <QPalette>
#include <array>
#include <cmath>
#include <numeric>

namespace rivantix {
namespace {

struct SensorLook {
  QRgb rgb;  // 0 for the palette's text colour
  Qt::PenStyle penStyle;
  std::initializer_list<qreal> dashes;
  QScatterSeries::MarkerShape markerShape;
  bool hollowMarker;
};

// PW16, PW18, PW25, PW30, WX, HD10, HD20. Where a curve runs on an earlier one (PW30 on PW25,
// HD20 on HD10), the chart dashes it into the other's gaps instead (Interleave).
const std::array<SensorLook, 7> kLooks{{
    {0xE69F00, Qt::SolidLine, {}, QScatterSeries::MarkerShapeCircle, false},             // orange
    {0x56B4E9, Qt::DashLine, {}, QScatterSeries::MarkerShapeRectangle, false},           // sky blue
    {0x009E73, Qt::CustomDashLine, {6, 3}, QScatterSeries::MarkerShapeTriangle, false},  // green
    {0x0072B2, Qt::DotLine, {}, QScatterSeries::MarkerShapeRotatedRectangle, false},     // blue
    {0xD55E00, Qt::DashDotLine, {}, QScatterSeries::MarkerShapeStar, false},          // vermillion
    {0xCC79A7, Qt::DashDotDotLine, {}, QScatterSeries::MarkerShapePentagon, false},   // purple
    {0, Qt::CustomDashLine, {10, 3, 2, 3}, QScatterSeries::MarkerShapeCircle, true},  // text
}};

constexpr qreal kLineWidth = 2;
constexpr qreal kEmphasisedLineWidth = 4.5;

}  // namespace

QPen CurveStyle::Pen(bool emphasised) const {
  QPen pen(colour, emphasised ? kEmphasisedLineWidth : kLineWidth, penStyle, Qt::FlatCap,
           Qt::RoundJoin);
  if (penStyle == Qt::CustomDashLine) pen.setDashPattern(dashes);
  return pen;
}

CurveStyle StyleOfSensor(int sensorIndex, const QPalette& palette) {
  const SensorLook& look = kLooks.at(static_cast<std::size_t>(sensorIndex));
  return {look.rgb != 0 ? QColor(look.rgb) : palette.color(QPalette::Text), look.penStyle,
          QList<qreal>(look.dashes), look.markerShape, look.hollowMarker};
}

void Interleave(QPen& under, QPen& over, qreal underLength, qreal overLength) {
  const QList<qreal> dashes = under.dashPattern();  // dash, gap, dash, gap … in its widths
  if (dashes.size() < 2) return;
  const qreal scale = under.widthF() / over.widthF();
  QList<qreal> turned;
  for (qsizetype i = 1; i < dashes.size(); ++i) turned << dashes[i] * scale;
  turned << dashes[0] * scale;
  over.setDashPattern(turned);
  over.setDashOffset(0);
  // Where they meet, the top pattern stands at overLength; the one underneath must stand at its
  // first gap there. Moving it rather than the top one keeps a dash at the start of the top one,
  // which is what its legend entry shows.
  const qreal period = std::accumulate(dashes.begin(), dashes.end(), 0.0) * under.widthF();
  qreal offset = std::fmod(overLength + dashes[0] * under.widthF() - underLength, period);
  if (offset < 0) offset += period;
  under.setDashOffset(offset / under.widthF());
}

bool IsDark(const QPalette& palette) {
  return palette.color(QPalette::Base).lightness() < palette.color(QPalette::Text).lightness();
}

}  // namespace rivantix
