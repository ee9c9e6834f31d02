#pragma once

#include <span>

namespace rivantix {

// One wall thickness a standard gives for an outside diameter, in mm, with the name of the series
// it belongs to where the standard names one ("Sch 40 / STD", "Reihe M"); none where the standard
// only lists thicknesses.
struct PipeWall {
  double millimetres;
  const char* series;
};

// One outside diameter of a standard with its wall thicknesses, thinnest first.
struct PipeSize {
  // The nominal size with both names where both exist ("DN 50 (2\")"); none where the standard
  // names its tubes by the outside diameter alone (copper).
  const char* nominal;
  double outside;  // mm
  std::span<const PipeWall> walls;
  // The wall chosen unless the user chooses another; one of walls.
  double defaultWall;
};

// A standard's table of pipe dimensions, the sizes in increasing outside diameter.
struct PipeTable {
  const char* name;     // as the record names it: "EN 10220"
  const char* caption;  // as the dialog offers it: "EN 10220 / ISO 4200 (Stahlrohr)"
  // What the default wall is, where the dialog marks it ("normale Wanddicke"); none where the
  // default is simply the first choice of the series.
  const char* defaultWallMark;
  std::span<const PipeSize> sizes;
};

// EN 10220, EN 10255, ASME B36.10M, ASME B36.19M and EN 1057, in that order.
std::span<const PipeTable> PipeTables();

// Outside diameter less twice the wall, to the hundredth of a millimetre that the tables give, so
// that 60.3 - 2 x 3.91 is 52.48 and not a neighbour of it.
double InnerDiameter(double outside, double wall);

}  // namespace rivantix
