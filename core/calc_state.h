#pragma once

#include <cstdint>

#include "optional_number.h"

namespace rivantix {

// The variables that all calculation procedures share. They start empty or 0, live as long as the
// window and are reset by nothing: a value stored by one run is seen by the next.
struct CalcState {
  // Flow quantities, unrounded and rounded.
  OptionalNumber vbp, vbm, vnp, vnm;
  double Vb = 0, Vn = 0;
  OptionalNumber vbpR, vbmR, vnpR, vnmR;
  double VbR = 0, VnR = 0;

  OptionalNumber Di;  // pipe inner diameter, mm
  double Pf = 0;      // profile factor
  double PfR = 0;
  OptionalNumber SensorNr;

  // Limits of the sensor.
  OptionalNumber tbmin;
  double tbmax = 0;
  OptionalNumber pbmax;

  // Operating and standard conditions: °C and bar absolute.
  OptionalNumber tb, pb;
  double tn = 0;
  OptionalNumber pn;

  double Pi = 0;
  OptionalNumber PosOk;
  std::int16_t NormOk = 0;
  OptionalNumber Done;
  std::int16_t FromBetrieb = 0;
  std::int16_t Stellen = 0;
};

}  // namespace rivantix
