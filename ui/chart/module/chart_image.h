#pragma once

#include <QFont>
#include <QString>

#include "ui/chart/pf_chart_module.h"

class QIODevice;
class QPalette;
class QSize;
class QWidget;

namespace rivantix {

// The words of a picture of the chart.
struct ChartWords {
  QString title;    // above the chart, in the font made bold and larger
  QString caption;  // below it
  QFont font;
};

// Paper's colours: black on white, with greys for grid lines.
QPalette PaperPalette();

// Writes `chart` as it shows now into a picture of `window`'s size (the chart in the middle, the
// title above, the caption below), black words on white. A PNG gets twice the pixels at least,
// more on a screen of a higher scale; an SVG is drawn in the window's units. False when the
// picture could not be made or written.
bool WriteChartImage(QWidget& chart, const ChartWords& words, QSize window, QIODevice& device,
                     ChartImageFormat format);

}  // namespace rivantix
