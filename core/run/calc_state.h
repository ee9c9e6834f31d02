#pragma once

#include <cstdint>

#include "core/number/optional_number.h"

namespace rivantix {

// The variables that all calculation procedures share. They start empty or 0, live as long as the
// window and are reset by nothing: a value stored by one run is seen by the next. The names are the
// calculation's own and stay; the flow quantities are named as their fields (core/form/form.h), an
// "R" at the end marks the rounded value that is written into the field.
//
//   vbp vbm Vb      operating point velocity, mean velocity (m/s), volume flow (m3/h or l/min)
//   vnp vnm Vn      the same at standard conditions (m/s, Nm3/h or Nl/min)
//   Ms              mass flow (kg/h): the leading value, or the one worked out after the run
//   Di              pipe inner diameter ("Durchmesser innen"), mm
//   Pf              profile factor: mean velocity over point velocity
//   SensorNr        index 0 to 6 of the selected sensor in the catalogue
//   tbmin tbmax     the sensor's lowest and highest operating temperature, °C
//   pbmax           the sensor's highest operating pressure, bar
//   tb pb           operating temperature (°C) and pressure (bar absolute)
//   tn pn           standard temperature (°C) and pressure (bar absolute)
//   Pi              the circle constant, set at every run
//   PosOk           the last check of a typed value: 1 accepted, 0 refused
//   NormOk          1 when the last conversion between the conditions took place
//   Done            1 once this run has found its leading flow quantity
//   FromBetrieb     1 when the run leads with an operating quantity (or the mass flow), 0 with a
//                   standard one
//   FromMassenstrom 1 when the run leads with the mass flow: the operating volume flow it gives
//                   is handed over as the mirror hands a value over, written rounded
//   Stellen         significant digits of the results ("Stellen"), 1 to 15
struct CalcState {
  OptionalNumber vbp, vbm, vnp, vnm;
  double Vb = 0, Vn = 0;
  OptionalNumber vbpR, vbmR, vnpR, vnmR;
  double VbR = 0, VnR = 0;
  double Ms = 0, MsR = 0;

  OptionalNumber Di;
  double Pf = 0;
  double PfR = 0;
  OptionalNumber SensorNr;

  OptionalNumber tbmin;
  double tbmax = 0;
  OptionalNumber pbmax;

  OptionalNumber tb, pb;
  double tn = 0;
  OptionalNumber pn;

  double Pi = 0;
  OptionalNumber PosOk;
  std::int16_t NormOk = 0;
  OptionalNumber Done;
  std::int16_t FromBetrieb = 0;
  std::int16_t FromMassenstrom = 0;
  std::int16_t Stellen = 0;
};

}  // namespace rivantix
