#include "physics/reynolds.h"

#include <cmath>

namespace rivantix {

Regime RegimeOf(double reynolds) {
  if (reynolds < kLaminarBelow) return Regime::Laminar;
  if (reynolds < kTurbulentFrom) return Regime::Transitional;
  return Regime::Turbulent;
}

double ReynoldsNumber(Gas gas, double velocity, double diameterMillimetres, double barAbsolute,
                      double kelvin) {
  return Density(gas, barAbsolute, kelvin) * std::abs(velocity) * (diameterMillimetres / 1000) /
         DynamicViscosity(gas, kelvin);
}

double ReynoldsNumberAtDensity(Gas gas, double density, double velocity, double diameterMillimetres,
                               double kelvin) {
  return density * std::abs(velocity) * (diameterMillimetres / 1000) /
         DynamicViscosity(gas, kelvin);
}

}  // namespace rivantix
