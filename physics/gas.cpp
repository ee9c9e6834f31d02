#include "physics/gas.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace rivantix {
namespace {

// Viscosity constants: F. M. White, Viscous Fluid Flow, 3rd ed., McGraw-Hill 2006, Table 1-2
// (Sutherland-law fits, T0 = 273 K). Helium and methane are not in that table; their mu0 and S
// are Sutherland fits to the viscosities at 1 bar of the CRC Handbook of Chemistry and Physics
// ("Viscosity of Gases"). Molar masses: CRC Handbook of Chemistry and Physics, standard atomic
// weights; dry air as 28.964 g/mol.
constexpr std::array<GasData, 8> kGases{{
    {Gas::Luft, "Luft", 0.028964, 1.716e-5, 273.0, 110.4},
    {Gas::Stickstoff, "Stickstoff", 0.0280134, 1.663e-5, 273.0, 107.0},
    {Gas::Sauerstoff, "Sauerstoff", 0.0319988, 1.919e-5, 273.0, 139.0},
    {Gas::Kohlendioxid, "Kohlendioxid", 0.0440095, 1.370e-5, 273.0, 222.0},
    {Gas::Methan, "Methan", 0.0160425, 1.024e-5, 273.0, 198.0},
    {Gas::Argon, "Argon", 0.039948, 2.125e-5, 273.0, 114.0},
    {Gas::Helium, "Helium", 0.0040026, 1.870e-5, 273.0, 79.4},
    {Gas::Wasserstoff, "Wasserstoff", 0.00201588, 8.411e-6, 273.0, 97.0},
}};

}  // namespace

std::span<const GasData> GasTable() {
  return kGases;
}

const GasData& DataOf(Gas gas) {
  return kGases[static_cast<std::size_t>(gas)];
}

double DynamicViscosity(Gas gas, double kelvin) {
  const GasData& data = DataOf(gas);
  const double t0 = data.referenceTemperature;
  const double s = data.sutherlandConstant;
  return data.referenceViscosity * std::pow(kelvin / t0, 1.5) * (t0 + s) / (kelvin + s);
}

double Density(Gas gas, double barAbsolute, double kelvin) {
  const double specificGasConstant = kMolarGasConstant / DataOf(gas).molarMass;
  return barAbsolute * kPascalPerBar / (specificGasConstant * kelvin);
}

}  // namespace rivantix
