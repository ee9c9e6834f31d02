#pragma once

namespace rivantix {

// Molar mass of water, kg/mol (IAPWS).
inline constexpr double kWaterMolarMass = 0.018015268;
// Water's critical temperature, K: above it no vapour pressure exists.
inline constexpr double kWaterCriticalKelvin = 647.096;
// Where the vapour pressure switches from over ice to over water: 0 °C.
inline constexpr double kWaterFreezingKelvin = 273.15;

// Saturation pressure of water over liquid water, Pa: the saturation-pressure equation of
// IAPWS-IF97 (region 4, its equation 30), for 273.15 K to 647.096 K.
double SaturationPressureOverWater(double kelvin);

// Sublimation pressure of ice Ih, Pa: IAPWS R14-08(2011), for 50 K to 273.16 K.
double SublimationPressureOverIce(double kelvin);

// The saturation vapour pressure as a hygrometer's relative humidity means it: over water from
// 0 °C, over ice below; infinite above the critical temperature, where water cannot condense and
// any humidity is meaningless.
double WaterVapourPressure(double kelvin);

}  // namespace rivantix
