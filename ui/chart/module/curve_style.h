#pragma once

#include <QColor>
#include <QPen>
#include <QScatterSeries>

class QPalette;

namespace rivantix {

// How a sensor's curve looks, by sensor index 0 to 6: colours of the Okabe–Ito palette, which
// stay apart for colour-blind readers, with the palette's text colour in place of its yellow and
// black; a line style and a marker shape of its own, so that no curve depends on colour alone.
struct CurveStyle {
  QColor colour;
  Qt::PenStyle penStyle;
  QList<qreal> dashes;  // for Qt::CustomDashLine
  QScatterSeries::MarkerShape markerShape;
  bool hollowMarker;  // the marker filled with the background

  QPen Pen(bool emphasised) const;
};

CurveStyle StyleOfSensor(int sensorIndex, const QPalette& palette);

// Whether the palette is a dark colour scheme: light text on a dark background.
bool IsDark(const QPalette& palette);

}  // namespace rivantix
