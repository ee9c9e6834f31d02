#include "physics/atmosphere.h"

#include <gtest/gtest.h>

namespace rivantix {
namespace {

// ISO 2533's table of the standard atmosphere by geopotential altitude, in hPa.
TEST(StandardAtmosphere, GivesTheTabulatedPressures) {
  const struct {
    double metres;
    double hectopascal;
  } table[] = {{-500, 1074.78}, {0, 1013.25},   {500, 954.61},
               {1000, 898.75},  {2000, 794.95}, {11000, 226.32}};
  for (const auto& row : table) {
    EXPECT_NEAR(StandardAtmospherePressure(row.metres) / 100, row.hectopascal, 0.005)
        << row.metres << " m";
  }
}

}  // namespace
}  // namespace rivantix
