#pragma once

#include <QRect>

#include "window_design.h"

namespace rivantix {

// 15 twips are one device-independent pixel (1/96 inch).
inline constexpr int kTwipsPerPixel = 15;

inline constexpr int Pixels(int twips) {
  return twips / kTwipsPerPixel;
}

inline QRect Pixels(const design::Place& place) {
  return {Pixels(place.left), Pixels(place.top), Pixels(place.width), Pixels(place.height)};
}

}  // namespace rivantix
