#include "physics/gas.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace rivantix {
namespace {

TEST(GasTable, HoldsTheEightGasesInTheEnumsOrderWithTheCitedConstants) {
  struct Cited {
    Gas gas;
    std::string name;
    double molarMass;   // kg/mol
    double mu0;         // Pa s at 273 K
    double sutherland;  // K
  };
  const Cited cited[] = {
      {Gas::Luft, "Luft", 0.028964, 1.716e-5, 110.4},
      {Gas::Stickstoff, "Stickstoff", 0.0280134, 1.663e-5, 107},
      {Gas::Sauerstoff, "Sauerstoff", 0.0319988, 1.919e-5, 139},
      {Gas::Kohlendioxid, "Kohlendioxid", 0.0440095, 1.370e-5, 222},
      {Gas::Methan, "Methan", 0.0160425, 1.024e-5, 198},
      {Gas::Argon, "Argon", 0.039948, 2.125e-5, 114},
      {Gas::Helium, "Helium", 0.0040026, 1.870e-5, 79.4},
      {Gas::Wasserstoff, "Wasserstoff", 0.00201588, 8.411e-6, 97},
  };
  ASSERT_EQ(GasTable().size(), std::size(cited));
  for (std::size_t i = 0; i < std::size(cited); ++i) {
    const GasData& row = GasTable()[i];
    const Cited& c = cited[i];
    EXPECT_EQ(row.gas, c.gas) << c.name;
    EXPECT_EQ(&DataOf(c.gas), &row) << c.name;
    EXPECT_EQ(row.name, c.name);
    EXPECT_DOUBLE_EQ(row.molarMass, c.molarMass) << c.name;
    EXPECT_DOUBLE_EQ(row.referenceViscosity, c.mu0) << c.name;
    EXPECT_DOUBLE_EQ(row.referenceTemperature, 273.0) << c.name;
    EXPECT_DOUBLE_EQ(row.sutherlandConstant, c.sutherland) << c.name;
  }
}

TEST(DynamicViscosity, MeetsTabulatedViscositiesWithinTwoPercent) {
  struct Tabulated {
    Gas gas;
    double celsius;
    double microPascalSeconds;  // at 1 bar, as the usual property tables give it
  };
  const Tabulated tabulated[] = {
      {Gas::Luft, 0, 17.2},        {Gas::Luft, 100, 21.8},      {Gas::Kohlendioxid, 20, 14.7},
      {Gas::Wasserstoff, 20, 8.8}, {Gas::Helium, 20, 19.6},     {Gas::Methan, 20, 11.0},
      {Gas::Stickstoff, 20, 17.6}, {Gas::Sauerstoff, 20, 20.4}, {Gas::Argon, 20, 22.3},
      {Gas::Wasserstoff, 0, 8.4},  {Gas::Helium, 0, 18.7},      {Gas::Methan, 0, 10.3},
  };
  for (const auto& t : tabulated) {
    const double expected = t.microPascalSeconds * 1e-6;
    EXPECT_NEAR(DynamicViscosity(t.gas, t.celsius + 273.15), expected, 0.02 * expected)
        << DataOf(t.gas).name << " at " << t.celsius << " °C";
  }
}

TEST(DynamicViscosity, IsTheReferenceViscosityAtTheReferenceTemperature) {
  for (const GasData& row : GasTable()) {
    EXPECT_DOUBLE_EQ(DynamicViscosity(row.gas, row.referenceTemperature), row.referenceViscosity)
        << row.name;
  }
}

TEST(Density, MeetsTheStandardDensitiesOfAirAndHydrogen) {
  // At 1.01325 bar and 0 °C: air 1.2922 kg/m3, hydrogen 0.08994 kg/m3.
  EXPECT_NEAR(Density(Gas::Luft, 1.01325, 273.15), 1.2922, 0.0001);
  EXPECT_NEAR(Density(Gas::Wasserstoff, 1.01325, 273.15), 0.08994, 0.00001);
  // Proportional to the pressure, inversely to the absolute temperature.
  EXPECT_DOUBLE_EQ(Density(Gas::Luft, 3, 293.15), 3 * Density(Gas::Luft, 1, 293.15));
  EXPECT_DOUBLE_EQ(Density(Gas::Argon, 1, 2 * 300.0), Density(Gas::Argon, 1, 300.0) / 2);
}

}  // namespace
}  // namespace rivantix
