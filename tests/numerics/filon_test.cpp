// Filon's way against integrals over [-1, 1] with closed forms: every power
// t^m the rule's polynomials hold, exactly; exp(a t) and exp(i b t), which
// the polynomial through 16 points holds to rounding for |a|, |b| up to 1.5; and the spherical
// Bessel functions against their closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstddef>
#include <vector>

#include "numerics/filon.hpp"
#include "numerics/gauss_legendre.hpp"

namespace {

using pave::numerics::FilonLegendre;
using pave::numerics::GaussLegendre;
using pave::numerics::spherical_bessel_j;
using C = std::complex<double>;

const C kI(0, 1);

// The integral of t^m exp(i w t) over [-1, 1], by parts:
// I(m) = (exp(i w) - (-1)^m exp(-i w)) / (i w) - m / (i w) I(m - 1).
std::vector<C> power_integrals(double w, int count) {
  std::vector<C> I;
  C previous = 0;
  for (int m = 0; m < count; ++m) {
    const C ends = (std::exp(kI * w) - (m % 2 == 0 ? 1.0 : -1.0) * std::exp(-kI * w)) / (kI * w);
    previous = ends - static_cast<double>(m) / (kI * w) * previous;
    I.push_back(previous);
  }
  return I;
}

TEST(Filon, EveryPowerOfTheRulesDegreeExactly) {
  const GaussLegendre rule(16);
  const FilonLegendre filon(rule);
  for (double w : {20.0, 30.0, 100.0, 1000.0}) {
    const std::vector<C> exact = power_integrals(w, 16);
    for (int m = 0; m < 16; ++m) {
      std::vector<double> f, zero(16, 0.0);
      for (double x : rule.x) f.push_back(std::pow(x, m));
      const C real_part = filon.integral(f, zero, w), imaginary_part = filon.integral(zero, f, w);
      EXPECT_NEAR(std::abs(real_part - exact[static_cast<std::size_t>(m)]), 0.0, 1e-14) << w << ", t^" << m;
      EXPECT_NEAR(std::abs(imaginary_part - kI * exact[static_cast<std::size_t>(m)]), 0.0, 1e-14)
          << w << ", i t^" << m;
    }
  }
}

// exp(a t) exp(i w t) integrates to 2 sinh(a + i w) / (a + i w), and
// exp(i b t) exp(i w t) to 2 sin(w + b) / (w + b).
TEST(Filon, SmoothFunctionsWithClosedForms) {
  const GaussLegendre rule(16);
  const FilonLegendre filon(rule);
  for (double w : {30.0, 75.5, 400.0}) {
    for (double a : {-1.5, 0.5, 1.0}) {
      std::vector<double> g, zero(16, 0.0);
      for (double x : rule.x) g.push_back(std::exp(a * x));
      const C s(a, w);
      EXPECT_NEAR(std::abs(filon.integral(g, zero, w) - 2.0 * std::sinh(s) / s), 0.0, 1e-14) << w << ", a " << a;
    }
    for (double b : {-1.5, 0.5, 1.25}) {
      std::vector<double> g, h;
      for (double x : rule.x) {
        g.push_back(std::cos(b * x));
        h.push_back(std::sin(b * x));
      }
      EXPECT_NEAR(std::abs(filon.integral(g, h, w) - 2 * std::sin(w + b) / (w + b)), 0.0, 1e-14) << w << ", b " << b;
    }
  }
}

TEST(SphericalBessel, ClosedFormsOfTheFirstFour) {
  for (double w : {17.0, 30.0, 123.4}) {
    const double s = std::sin(w), c = std::cos(w);
    const std::vector<double> j = spherical_bessel_j(w, 4);
    EXPECT_NEAR(j[0], s / w, 1e-16) << w;
    EXPECT_NEAR(j[1], s / (w * w) - c / w, 1e-16) << w;
    EXPECT_NEAR(j[2], (3 / (w * w * w) - 1 / w) * s - 3 * c / (w * w), 1e-16) << w;
    EXPECT_NEAR(j[3], (15 / std::pow(w, 4) - 6 / (w * w)) * s - (15 / (w * w * w) - 1 / w) * c, 1e-16) << w;
  }
}

}  // namespace
