#include "physics/water_vapour.h"

#include <array>
#include <cmath>
#include <limits>

namespace rivantix {
namespace {

// IAPWS-IF97, Table 34: the coefficients n1 … n10 of the saturation-pressure equation.
constexpr std::array<double, 10> kIf97{
    0.11670521452767e4,  -0.72421316703206e6, -0.17073846940092e2, 0.12020824702470e5,
    -0.32325550322333e7, 0.14915108613530e2,  -0.48232657361591e4, 0.40511340542057e6,
    -0.23855557567849,   0.65017534844798e3,
};

// IAPWS R14-08(2011), the sublimation-pressure equation of ice Ih: its coefficients a_i and
// exponents b_i, with the triple point it is reduced by.
constexpr double kTriplePointKelvin = 273.16;
constexpr double kTriplePointPascal = 611.657;
constexpr std::array<double, 3> kSublimationA{-0.212144006e2, 0.273203819e2, -0.610598130e1};
constexpr std::array<double, 3> kSublimationB{0.333333333e-2, 0.120666667e1, 0.170333333e1};

constexpr double kPascalPerMegapascal = 1e6;

}  // namespace

double SaturationPressureOverWater(double kelvin) {
  const auto& n = kIf97;
  const double theta = kelvin + n[8] / (kelvin - n[9]);
  const double a = theta * theta + n[0] * theta + n[1];
  const double b = n[2] * theta * theta + n[3] * theta + n[4];
  const double c = n[5] * theta * theta + n[6] * theta + n[7];
  const double root = 2 * c / (-b + std::sqrt(b * b - 4 * a * c));
  return root * root * root * root * kPascalPerMegapascal;
}

double SublimationPressureOverIce(double kelvin) {
  const double theta = kelvin / kTriplePointKelvin;
  double sum = 0;
  for (std::size_t i = 0; i < kSublimationA.size(); ++i) {
    sum += kSublimationA[i] * std::pow(theta, kSublimationB[i]);
  }
  return kTriplePointPascal * std::exp(sum / theta);
}

double WaterVapourPressure(double kelvin) {
  if (kelvin > kWaterCriticalKelvin) return std::numeric_limits<double>::infinity();
  if (kelvin >= kWaterFreezingKelvin) return SaturationPressureOverWater(kelvin);
  return SublimationPressureOverIce(kelvin);
}

}  // namespace rivantix
