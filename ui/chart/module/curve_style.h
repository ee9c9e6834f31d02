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

// Dashes the pens of two curves that meet and run on together so that both show, taking turns:
// `over`, the curve on top, gets the pattern of `under` turned by one, its dashes where `under`
// has gaps and its gaps where `under` has dashes, starting with a dash; `under` keeps its pattern,
// moved so that the two fit where the curves meet, since a pattern starts where its curve starts.
// `underLength` and `overLength` are how long (pixels) the drawn curves are from their starts to
// there. Patterns are in pen widths, so one of them drawn thicker changes nothing of this. Where
// `under` has no gaps, both stay as they are.
void Interleave(QPen& under, QPen& over, qreal underLength, qreal overLength);

// Whether the palette is a dark colour scheme: light text on a dark background.
bool IsDark(const QPalette& palette);

}  // namespace rivantix
