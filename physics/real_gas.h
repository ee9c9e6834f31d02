#pragma once

#include "physics/gas.h"

namespace rivantix {

// Where the program offers the real-gas factor: from -20 °C to 200 °C and up to 40 bar absolute.
// The reference equations hold far beyond; the program promises Z only within this range.
inline constexpr double kRealGasLowestKelvin = 253.15;
inline constexpr double kRealGasHighestKelvin = 473.15;
inline constexpr double kRealGasHighestPascal = 40e5;

bool InRealGasRange(double pascal, double kelvin);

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

// Carbon dioxide's vapour pressure, Pa, for 216.592 K (triple point) to 304.1282 K: the auxiliary
// vapour-pressure equation of Span and Wagner (1996).
double CarbonDioxideVapourPressure(double kelvin);

// The molar mass and gas constant the reference equation of a gas is written with.
double EquationMolarMass(Gas gas);
double EquationGasConstant(Gas gas);

}  // namespace rivantix
