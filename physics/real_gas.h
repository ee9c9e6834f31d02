#pragma once

#include "physics/gas.h"

namespace rivantix {

// Where the program offers the real-gas factor: from -20 °C to 200 °C and up to 40 bar absolute.
// The reference equations hold far beyond; the program promises Z only within this range. The
// range is in the units the fields hold, so that a typed edge is in it: -20 °C is
// 253.14999999999998 K in doubles, below 253.15 K. A gauge pressure typed to reach 40 bar with
// an air pressure of 300 to 1100 hPa to two decimals sums to 40 exactly in doubles.
inline constexpr double kRealGasLowestCelsius = -20;
inline constexpr double kRealGasHighestCelsius = 200;
inline constexpr double kRealGasHighestBar = 40;

// Whether an absolute pressure (bar) and a temperature (°C) lie within the range.
bool InRealGasRange(double bar, double celsius);

// A gas at one pressure and temperature by its reference equation of state.
struct RealGasState {
  double z;        // compressibility factor p / (rho_molar * R * T)
  double density;  // kg/m3
};

// Z and density at p (Pa, above 0) and T (K, above 0): the residual Helmholtz energy of the gas's
// reference equation of state, Z = 1 + delta * d(alpha_r)/d(delta), with the density that gives
// p found by Newton's method from the ideal gas. Both are NaN where the solve does not converge.
RealGasState RealGasAt(Gas gas, double pascal, double kelvin);

// The temperature above which the gas cannot be liquefied, K.
double CriticalTemperature(Gas gas);

// Whether the gas is a gas at p and T: above its critical temperature, or below its vapour
// pressure. Of the eight gases only carbon dioxide can be liquid from -20 °C up; its vapour
// pressure is known here, and below the critical temperature any other gas counts as not a gas.
bool IsGaseous(Gas gas, double pascal, double kelvin);

// Carbon dioxide's vapour pressure, Pa, by its own equation of state (the pressure at which the
// saturated liquid and vapour have the same Gibbs energy), so that the phase and Z come from one
// equation; for 216.592 K (triple point) up to the critical temperature, 304.1282 K; NaN where
// the solve does not converge, which happens only within a kelvin of the critical point (above
// 72 bar, far beyond the 40 bar the program asks about).
double CarbonDioxideVapourPressure(double kelvin);

// The molar mass and gas constant the reference equation of a gas is written with.
double EquationMolarMass(Gas gas);
double EquationGasConstant(Gas gas);

}  // namespace rivantix
