#include "physics/atmosphere.h"

#include <cmath>

namespace rivantix {

double StandardAtmospherePressure(double geopotentialMetres) {
  const double exponent =
      kStandardGravity * kAirMolarMass / (kIso2533GasConstant * kStandardLapseRate);
  const double temperatureRatio =
      1 - kStandardLapseRate * geopotentialMetres / kStandardSeaLevelKelvin;
  return kStandardSeaLevelPascal * std::pow(temperatureRatio, exponent);
}

}  // namespace rivantix
