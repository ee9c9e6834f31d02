#include "physics/real_gas.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>

namespace rivantix {
namespace {

constexpr double kBar = 1e5;

// Z from each gas's reference equation of state, at 0 °C and 1.01325 bar (which agree with the
// compression factors of ISO 6976:2016) and at 20 °C and 10, 16 and 40 bar, to five decimals.
TEST(RealGas, MeetsTheReferenceValuesToFiveDecimals) {
  struct Row {
    Gas gas;
    std::array<double, 4> z;
  };
  const Row rows[] = {
      {Gas::Luft, {0.99940, 0.99654, 0.99473, 0.98933}},
      {Gas::Stickstoff, {0.99954, 0.99782, 0.99673, 0.99418}},
      {Gas::Sauerstoff, {0.99903, 0.99317, 0.98919, 0.97432}},
      {Gas::Kohlendioxid, {0.99326, 0.94542, 0.91030, 0.74083}},
      {Gas::Methan, {0.99761, 0.98170, 0.97083, 0.92855}},
      {Gas::Argon, {0.99906, 0.99333, 0.98947, 0.97516}},
      {Gas::Helium, {1.00053, 1.00486, 1.00777, 1.01938}},
      {Gas::Wasserstoff, {1.00062, 1.00594, 1.00951, 1.02392}},
  };
  const std::array<std::array<double, 2>, 4> states{
      {{1.01325 * kBar, 273.15}, {10 * kBar, 293.15}, {16 * kBar, 293.15}, {40 * kBar, 293.15}}};
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < states.size(); ++i) {
      EXPECT_NEAR(RealGasAt(row.gas, states[i][0], states[i][1]).z, row.z[i], 5e-6)
          << DataOf(row.gas).name << " at " << states[i][0] / kBar << " bar";
    }
  }
}

// Points at other temperatures, from published tables: ISO 6976:2016's summation factor of
// methane at 15 °C and 20 °C (Z = 1 - s^2 at 101.325 kPa); Span and Wagner's saturated vapour of
// carbon dioxide at 0 °C, 34.851 bar and 97.65 kg/m3; dry air at 20 °C and 1.01325 bar,
// 1.20429 kg/m3 by Lemmon et al.'s equation with its molar mass of 28.9586 g/mol (the usual
// tables' 1.2041 kg/m3 rest on another molar mass).
TEST(RealGas, MeetsPublishedPointsAtOtherTemperatures) {
  EXPECT_NEAR(RealGasAt(Gas::Methan, 101325, 288.15).z, 1 - 0.04452 * 0.04452, 1e-5);
  EXPECT_NEAR(RealGasAt(Gas::Methan, 101325, 293.15).z, 1 - 0.04317 * 0.04317, 1e-5);
  EXPECT_NEAR(CarbonDioxideVapourPressure(273.15), 34.851 * kBar, 0.0005 * kBar);
  EXPECT_NEAR(RealGasAt(Gas::Kohlendioxid, CarbonDioxideVapourPressure(273.15), 273.15).density,
              97.65, 0.005);
  EXPECT_NEAR(RealGasAt(Gas::Luft, 101325, 293.15).density, 1.20429, 1.20429e-5);
}

// Over the whole range the density solve finds every gas's Z wherever it is a gas, and Z tends to
// 1 as the pressure goes to 0.
TEST(RealGas, HasAZEverywhereInTheRange) {
  for (const GasData& gas : GasTable()) {
    for (double celsius = kRealGasLowestCelsius; celsius <= kRealGasHighestCelsius; celsius += 10) {
      const double kelvin = celsius + 273.15;
      for (double bar = 0.5; bar <= 40; bar += 0.5) {
        if (!IsGaseous(gas.gas, bar * kBar, kelvin)) break;
        const RealGasState state = RealGasAt(gas.gas, bar * kBar, kelvin);
        EXPECT_TRUE(std::isfinite(state.z) && state.z > 0.5 && state.z < 1.1)
            << gas.name << " " << kelvin << " K " << bar << " bar: " << state.z;
      }
      EXPECT_NEAR(RealGasAt(gas.gas, 1000, kelvin).z, 1, 1e-4) << gas.name << " " << kelvin;
    }
  }
}

TEST(RealGas, CarbonDioxideIsNoGasAtOrAboveItsVapourPressure) {
  EXPECT_TRUE(IsGaseous(Gas::Kohlendioxid, 34 * kBar, 273.15));
  EXPECT_FALSE(IsGaseous(Gas::Kohlendioxid, 40 * kBar, 273.15));
  EXPECT_TRUE(IsGaseous(Gas::Kohlendioxid, 40 * kBar, 304.2));  // above the critical point
  EXPECT_TRUE(IsGaseous(Gas::Methan, 40 * kBar, 253.15));
  EXPECT_FALSE(IsGaseous(Gas::Methan, 1 * kBar, 150));  // below its critical temperature
}

// The phase and the vapour pressure the message names come from the equation of state, so that
// they agree to the last digits: the auxiliary vapour-pressure equation lies 0.4 to 1.2 mbar below
// it between -20 °C and 5 °C (at 0 °C 34.850284 bar against 34.851407 bar), and a state between
// the two is a gas. Where no liquid can be at the pressure (far below the vapour pressure, near
// the critical point) the gas is found alone.
TEST(RealGas, CarbonDioxidesPhaseAndVapourPressureComeFromItsEquationOfState) {
  EXPECT_TRUE(IsGaseous(Gas::Kohlendioxid, 34.851059 * kBar, 273.15));
  EXPECT_FALSE(IsGaseous(Gas::Kohlendioxid, 34.8515 * kBar, 273.15));
  for (double kelvin : {216.6, 253.15, 263.15, 273.15, 278.15, 290.0, 300.0}) {
    const double vapour = CarbonDioxideVapourPressure(kelvin);
    EXPECT_TRUE(IsGaseous(Gas::Kohlendioxid, vapour * (1 - 1e-9), kelvin)) << kelvin;
    EXPECT_FALSE(IsGaseous(Gas::Kohlendioxid, vapour * (1 + 1e-9), kelvin)) << kelvin;
    EXPECT_TRUE(IsGaseous(Gas::Kohlendioxid, 0.2 * kBar, kelvin)) << kelvin;
    EXPECT_FALSE(IsGaseous(Gas::Kohlendioxid, 2 * vapour, kelvin)) << kelvin;
  }
}

// In the units the fields hold, so that each typed edge is in the range; just outside it is not.
TEST(RealGas, TheRangeIsMinusTwentyToTwoHundredDegreesUpToFortyBar) {
  EXPECT_TRUE(InRealGasRange(40, -20));
  EXPECT_TRUE(InRealGasRange(1e-5, 200));
  EXPECT_TRUE(InRealGasRange(38.98675 + 1013.25 / 1000, 20));
  EXPECT_FALSE(InRealGasRange(40.0000000000001, 20));
  EXPECT_FALSE(InRealGasRange(1, -20.000000000001));
  EXPECT_FALSE(InRealGasRange(1, 200.00000000001));
  EXPECT_FALSE(InRealGasRange(0, 20));
}

}  // namespace
}  // namespace rivantix
