#pragma once

#include "physics/gas.h"

namespace rivantix {

enum class Regime { Laminar, Transitional, Turbulent };

// Laminar below 2300, transitional from 2300 to below 4000, turbulent from 4000.
inline constexpr double kLaminarBelow = 2300;
inline constexpr double kTurbulentFrom = 4000;
Regime RegimeOf(double reynolds);

// Re = rho * |v| * D / mu of a gas at a state: velocity in m/s (its direction does not matter),
// diameter in mm, pressure in bar absolute, temperature in K (above 0).
double ReynoldsNumber(Gas gas, double velocity, double diameterMillimetres, double barAbsolute,
                      double kelvin);

// Re = rho * |v| * D / mu at a density known otherwise (kg/m3), such as a real gas's.
double ReynoldsNumberAtDensity(Gas gas, double density, double velocity, double diameterMillimetres,
                               double kelvin);

}  // namespace rivantix
