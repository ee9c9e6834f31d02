#pragma once

#include <QFont>

namespace rivantix {

// The window's sans serif at a pixel size. The places were made for an 8-point sans serif at 96
// dots per inch; a font with Arial's metrics at 11 pixels fits every caption on one line at its
// place. Liberation Sans is asked for alone, as a list of families costs a font look-up per family
// at start-up; the others with the same metrics are the fallback where it is not installed.
QFont WindowFont(int pixelSize);

inline constexpr int kWindowFontPixels = 11;

}  // namespace rivantix
