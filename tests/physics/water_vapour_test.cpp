#include "physics/water_vapour.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rivantix {
namespace {

// IAPWS-IF97's verification values of the saturation-pressure equation, to their nine digits.
TEST(WaterVapour, SaturationPressureMeetsTheIf97VerificationValues) {
  EXPECT_NEAR(SaturationPressureOverWater(300), 3536.58941, 5e-5);
  EXPECT_NEAR(SaturationPressureOverWater(500), 2.63889776e6, 5e-3);
  EXPECT_NEAR(SaturationPressureOverWater(600), 12.3443146e6, 5e-2);
}

// Values of the IAPWS sublimation-pressure equation, Pa, to six digits.
TEST(WaterVapour, SublimationPressureMeetsTheIapwsValues) {
  EXPECT_NEAR(SublimationPressureOverIce(230), 8.94735, 5e-6);
  EXPECT_NEAR(SublimationPressureOverIce(250), 76.0127, 5e-5);
  EXPECT_NEAR(SublimationPressureOverIce(273), 603.646, 5e-4);
}

// Over water from 0 °C, over ice below it, where the two meet at the triple point within a
// thousandth; none above water's critical temperature.
TEST(WaterVapour, TheHumidityReferenceIsWaterFromZeroDegreesAndIceBelow) {
  EXPECT_EQ(WaterVapourPressure(273.15), SaturationPressureOverWater(273.15));
  EXPECT_EQ(WaterVapourPressure(273.1499), SublimationPressureOverIce(273.1499));
  EXPECT_NEAR(WaterVapourPressure(273.1499) / WaterVapourPressure(273.15), 1, 1e-3);
  EXPECT_NEAR(WaterVapourPressure(293.15), 2339.2, 0.1);   // 20 °C
  EXPECT_NEAR(WaterVapourPressure(253.15), 103.24, 0.01);  // -20 °C, over ice
  EXPECT_TRUE(std::isinf(WaterVapourPressure(kWaterCriticalKelvin + 1)));
}

}  // namespace
}  // namespace rivantix
