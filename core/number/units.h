#pragma once

namespace rivantix {

// 1 l/min is 0.06 m3/h (60 min per hour, 1000 l per m3), and 1 Nl/min is 0.06 Nm3/h.
inline constexpr double kCubicMetresPerHourPerLitrePerMinute = 0.06;

// A temperature in °C plus this is the absolute temperature in K; its negative is absolute zero.
inline constexpr double kKelvinAtZeroCelsius = 273.15;

// The volume flow in m3/h through a pipe of D mm at a mean velocity of v m/s is
//   v * 3600 s/h * (pi / 4) * (D / 1000)^2 = 36 / 40000 * pi * D * D * v,
// computed in that order, factor by factor from the left, so that every result stays the same to
// the last bit.
inline constexpr double kFlowFactorNumerator = 36;
inline constexpr double kFlowFactorDenominator = 40000;

}  // namespace rivantix
