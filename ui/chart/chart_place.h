#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace rivantix {

// Where the chart window opens, as the rectangle of its frame on the screen, given the screen's
// area for windows (`available`), the calculator's frame and the chart window's frame as it would
// open (`frame`) and at its least (`least`):
// - beside the calculator, right of it where there is room, else left of it, its top level with
//   the calculator's top as far as the screen allows;
// - where neither side has room (a maximised calculator, a small screen), in the screen's
//   bottom right corner, over the calculator but away from its form at the top left and from the
//   buttons of its title bar;
// - always inside `available`, made smaller where it must be but not below `least`; a screen
//   smaller than that gets it at its top left.
QRect ChartPlace(const QRect& available, const QRect& calculator, QSize frame, QSize least);

// Puts a tool window of the calculator (the chart, the operating cases, the sensor choice) where
// ChartPlace says, with the size it opens with (its size hint until it was resized) and its least
// size.
void PlaceBesideCalculator(QWidget& window, const QWidget& calculator);

}  // namespace rivantix
