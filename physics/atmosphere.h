#pragma once

namespace rivantix {

// The ISO 2533 standard atmosphere's troposphere, from which the air pressure follows for an
// altitude when no barometer reading is at hand.
inline constexpr double kStandardSeaLevelKelvin = 288.15;
inline constexpr double kStandardSeaLevelPascal = 101325;
inline constexpr double kStandardLapseRate = 0.0065;    // K/m
inline constexpr double kStandardGravity = 9.80665;     // m/s2
inline constexpr double kAirMolarMass = 0.0289644;      // kg/mol, ISO 2533's dry air
inline constexpr double kIso2533GasConstant = 8.31432;  // J/(mol K), the value ISO 2533 uses

// The troposphere reaches from below sea level to 11 000 m; above it the temperature stops falling
// and this formula no longer holds.
inline constexpr double kTroposphereLowestMetres = -500;
inline constexpr double kTroposphereHighestMetres = 11000;

// Air pressure in Pa at a geopotential altitude in metres above sea level:
//   p = p0 * (1 - L * h / T0) ^ (g0 * M / (R * L)).
double StandardAtmospherePressure(double geopotentialMetres);

}  // namespace rivantix
