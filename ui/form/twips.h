#pragma once

#include <QRect>

#include "ui/form/form_design.h"

namespace rivantix {

// The places are kept in twips (1/1440 inch), as the form was laid out: every place and size stays
// exactly as designed and can be compared with the design, and a pixel is 15 of them.
inline constexpr int kTwipsPerPixel = 15;

inline constexpr int Pixels(int twips) {
  return twips / kTwipsPerPixel;
}

inline QRect Pixels(const design::Place& place) {
  return {Pixels(place.left), Pixels(place.top), Pixels(place.width), Pixels(place.height)};
}

namespace design {

constexpr bool WholePixels(const Place& place) {
  return place.left % kTwipsPerPixel == 0 && place.top % kTwipsPerPixel == 0 &&
         place.width % kTwipsPerPixel == 0 && place.height % kTwipsPerPixel == 0;
}

// Whether every place of the form lies on whole pixels, so that no place is rounded.
constexpr bool EveryPlaceOnWholePixels() {
  bool whole = WholePixels(kClientArea) && WholePixels(kFormArea) && WholePixels(kDigitsLabel1) &&
               WholePixels(kDigitsBox) && WholePixels(kDigitsLabel2) &&
               WholePixels(kDigitsScrollBar) && WholePixels(kSensorFrame) &&
               WholePixels(kWordmark) && WholePixels(kWebAddress);
  for (const TextBoxDesign& box : kTextBoxes)
    whole = whole && WholePixels(box.label) && WholePixels(box.box);
  for (const OptionFrameDesign& frame : kOptionFrames) {
    whole = whole && WholePixels(frame.place);
    for (const OptionDesign& option : frame.options) whole = whole && WholePixels(option.place);
  }
  for (const Place& option : kSensorOptions) whole = whole && WholePixels(option);
  for (const CommandDesign& command : kCommands) whole = whole && WholePixels(command.place);
  for (const LineDesign& line : kLines) {
    whole = whole && WholePixels({line.x1, line.y1, line.x2, line.y2});
  }
  return whole;
}
static_assert(EveryPlaceOnWholePixels(), "every place in twips is a multiple of 15");

}  // namespace design
}  // namespace rivantix
