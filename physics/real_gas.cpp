#include "physics/real_gas.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "physics/reference_equations.h"

namespace rivantix {
namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// The δ-derivatives of the residual Helmholtz energy a Newton step needs.
struct Derivatives {
  double first;   // δ · ∂αr/∂δ, which is Z - 1
  double second;  // δ² · ∂²αr/∂δ²
};

// The largest term count of the eight equations, and the highest powers of δ they use.
constexpr std::size_t kMaxTerms = 48;
constexpr int kMaxDensityExponent = 12;
constexpr int kMaxExponentialExponent = 6;

// The residual Helmholtz energy along one isotherm: every factor that depends on τ alone is
// worked out once, so that each density the solve tries costs only the δ-dependent factors.
class Isotherm {
 public:
  Isotherm(const ReferenceEquation& equation, double tau) : equation_(equation), tau_(tau) {
    const double logTau = std::log(tau);
    std::size_t i = 0;
    for (const PowerTerm& term : equation.power) {
      factor_[i++] = term.n * std::exp(term.t * logTau);
    }
    for (const GaussianTerm& term : equation.gaussian) {
      const double fromGamma = tau - term.gamma;
      factor_[i++] = term.n * std::exp(term.t * logTau - term.beta * fromGamma * fromGamma);
    }
  }

  Derivatives At(double delta) const {
    std::array<double, kMaxDensityExponent + 1> deltaPower{};
    deltaPower[0] = 1;
    for (int d = 1; d <= kMaxDensityExponent; ++d) deltaPower[d] = deltaPower[d - 1] * delta;
    std::array<double, kMaxExponentialExponent + 1> decay{};
    for (int l = 1; l <= kMaxExponentialExponent; ++l) decay[l] = std::exp(-deltaPower[l]);

    // For a term g with δ·g' = g·h: δ²·g'' = g·(h² - h + δ·h').
    Derivatives sum{0, 0};
    const auto add = [&sum](double g, double h, double deltaTimesHPrime) {
      sum.first += g * h;
      sum.second += g * (h * h - h + deltaTimesHPrime);
    };
    std::size_t i = 0;
    for (const PowerTerm& term : equation_.power) {
      double g = factor_[i++] * deltaPower[term.d];
      if (term.l == 0) {
        add(g, term.d, 0);
      } else {
        const double deltaL = deltaPower[term.l];
        g *= decay[term.l];
        add(g, term.d - term.l * deltaL, -term.l * term.l * deltaL);
      }
    }
    for (const GaussianTerm& term : equation_.gaussian) {
      const double fromEpsilon = delta - term.epsilon;
      const double g =
          factor_[i++] * deltaPower[term.d] * std::exp(-term.eta * fromEpsilon * fromEpsilon);
      add(g, term.d - 2 * term.eta * delta * fromEpsilon,
          -2 * term.eta * delta * (2 * delta - term.epsilon));
    }
    for (const NonAnalyticTerm& term : equation_.nonAnalytic) sum.first += NonAnalytic(term, delta);
    return sum;
  }

 private:
  // δ · ∂/∂δ of n Δ^b δ ψ. Its second derivative is left out of the Newton step: it only steers
  // the step, the solution is where the pressure is met, and near the critical point, where the
  // term matters, the program never asks for Z.
  double NonAnalytic(const NonAnalyticTerm& term, double delta) const {
    const double fromOne = delta - 1;
    const double squared = fromOne * fromOne;
    if (squared == 0) return 0;
    const double theta = (1 - tau_) + term.bigA * std::pow(squared, 1 / (2 * term.beta));
    const double bigDelta = theta * theta + term.bigB * std::pow(squared, term.a);
    const double fromTau = tau_ - 1;
    const double psi = std::exp(-term.bigC * squared - term.bigD * fromTau * fromTau);
    const double dPsi = -2 * term.bigC * fromOne * psi;
    const double dBigDelta =
        fromOne * (term.bigA * theta * 2 / term.beta * std::pow(squared, 1 / (2 * term.beta) - 1) +
                   2 * term.bigB * term.a * std::pow(squared, term.a - 1));
    const double bigDeltaToB = std::pow(bigDelta, term.b);
    const double dBigDeltaToB = term.b * bigDeltaToB / bigDelta * dBigDelta;
    return delta * term.n * (bigDeltaToB * (psi + delta * dPsi) + dBigDeltaToB * delta * psi);
  }

  const ReferenceEquation& equation_;
  double tau_;
  std::array<double, kMaxTerms> factor_{};
};

constexpr int kMostNewtonSteps = 50;
constexpr double kRelativeTolerance = 1e-13;

// Carbon dioxide's auxiliary vapour-pressure equation: Span and Wagner (1996), the coefficients a_i
// and exponents t_i of ln(p_s / p_c) = (T_c / T) * sum a_i (1 - T / T_c)^t_i.
constexpr double kCarbonDioxideCriticalPascal = 7.3773e6;
constexpr std::array<double, 4> kVapourA{-7.0602087, 1.9391218, -1.6463597, -3.2995634};
constexpr std::array<double, 4> kVapourT{1, 1.5, 2, 4};

}  // namespace

bool InRealGasRange(double pascal, double kelvin) {
  return kelvin >= kRealGasLowestKelvin && kelvin <= kRealGasHighestKelvin && pascal > 0 &&
         pascal <= kRealGasHighestPascal;
}

RealGasState RealGasAt(Gas gas, double pascal, double kelvin) {
  const ReferenceEquation& equation = ReferenceEquationOf(gas);
  const Isotherm isotherm(equation, equation.criticalKelvin / kelvin);
  // p = δ ρc R T (1 + δ αr_δ); Newton's method on δ from the ideal gas.
  const double scale = equation.criticalDensity * equation.gasConstant * kelvin;
  double delta = pascal / scale;
  for (int step = 0; step < kMostNewtonSteps; ++step) {
    const Derivatives at = isotherm.At(delta);
    const double residual = scale * delta * (1 + at.first) - pascal;
    const double slope = scale * (1 + 2 * at.first + at.second);
    if (!(slope > 0)) break;  // no gas-like root from here
    const double change = residual / slope;
    delta -= change;
    if (!(delta > 0)) break;
    if (std::abs(change) <= kRelativeTolerance * delta) {
      const double z = 1 + isotherm.At(delta).first;
      return {z, delta * equation.criticalDensity * equation.molarMass};
    }
  }
  return {kNotANumber, kNotANumber};
}

double CriticalTemperature(Gas gas) {
  return ReferenceEquationOf(gas).criticalKelvin;
}

double CarbonDioxideVapourPressure(double kelvin) {
  const double criticalKelvin = CriticalTemperature(Gas::Kohlendioxid);
  const double below = 1 - kelvin / criticalKelvin;
  double sum = 0;
  for (std::size_t i = 0; i < kVapourA.size(); ++i)
    sum += kVapourA[i] * std::pow(below, kVapourT[i]);
  return kCarbonDioxideCriticalPascal * std::exp(criticalKelvin / kelvin * sum);
}

bool IsGaseous(Gas gas, double pascal, double kelvin) {
  if (kelvin >= CriticalTemperature(gas)) return true;
  if (gas != Gas::Kohlendioxid) return false;
  return pascal < CarbonDioxideVapourPressure(kelvin);
}

double EquationMolarMass(Gas gas) {
  return ReferenceEquationOf(gas).molarMass;
}

double EquationGasConstant(Gas gas) {
  return ReferenceEquationOf(gas).gasConstant;
}

}  // namespace rivantix
