// The Gauss-Legendre rule: exact on polynomials up to degree 2n - 1, off on
// x^2n by exactly its error term, the known rules of 2 and 3 points, and
// the Legendre polynomials against their closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "numerics/gauss_legendre.hpp"

namespace {

using pave::numerics::GaussLegendre;
using pave::numerics::legendre_polynomials;

double rule_of_power(const GaussLegendre& g, int k) {
  double sum = 0;
  for (std::size_t i = 0; i < g.x.size(); ++i) sum += g.w[i] * std::pow(g.x[i], k);
  return sum;
}

TEST(GaussLegendre, ExactOnEveryPowerUpToDegreeTwoNMinusOne) {
  for (int n = 1; n <= 24; ++n) {
    const GaussLegendre g(n);
    for (int k = 0; k <= 2 * n - 1; ++k) {
      const double exact = k % 2 == 0 ? 2.0 / (k + 1) : 0.0;
      EXPECT_NEAR(rule_of_power(g, k), exact, 1e-14) << n << " points, x^" << k;
    }
  }
}

// The error of the n-point rule is 2^(2n+1) (n!)^4 / ((2n+1) ((2n)!)^3)
// times the 2n-th derivative somewhere in [-1, 1]: on x^2n, whose derivative
// is (2n)!, exactly 2^(2n+1) (n!)^4 / ((2n+1) ((2n)!)^2).
TEST(GaussLegendre, MissesXToTheTwoNByItsErrorTerm) {
  for (int n = 1; n <= 12; ++n) {
    double nf = 1, n2f = 1;
    for (int i = 1; i <= n; ++i) nf *= i;
    for (int i = 1; i <= 2 * n; ++i) n2f *= i;
    const double error = std::pow(2.0, 2 * n + 1) * std::pow(nf, 4) / ((2 * n + 1) * n2f * n2f);
    EXPECT_NEAR(2.0 / (2 * n + 1) - rule_of_power(GaussLegendre(n), 2 * n), error, 1e-14) << n << " points";
  }
}

TEST(GaussLegendre, RulesOfTwoAndThreePoints) {
  const GaussLegendre two(2);
  EXPECT_NEAR(two.x[0], -1 / std::sqrt(3.0), 1e-15);
  EXPECT_NEAR(two.x[1], 1 / std::sqrt(3.0), 1e-15);
  EXPECT_NEAR(two.w[0], 1.0, 1e-15);
  EXPECT_NEAR(two.w[1], 1.0, 1e-15);
  const GaussLegendre three(3);
  EXPECT_NEAR(three.x[0], -std::sqrt(0.6), 1e-15);
  EXPECT_NEAR(three.x[1], 0.0, 1e-16);
  EXPECT_NEAR(three.x[2], std::sqrt(0.6), 1e-15);
  EXPECT_NEAR(three.w[0], 5.0 / 9, 1e-15);
  EXPECT_NEAR(three.w[1], 8.0 / 9, 1e-15);
  EXPECT_NEAR(three.w[2], 5.0 / 9, 1e-15);
}

// The abscissae are the zeros of P_n, ascending and symmetric about 0, the
// weights positive and symmetric.
TEST(GaussLegendre, AbscissaeAreTheZerosOfPn) {
  for (int n : {1, 4, 7, 16, 32}) {
    const GaussLegendre g(n);
    const auto last = static_cast<std::size_t>(n) - 1;
    for (std::size_t i = 0; i <= last; ++i) {
      EXPECT_NEAR(legendre_polynomials(g.x[i], n + 1)[last + 1], 0.0, 1e-14) << n << ": " << i;
      EXPECT_NEAR(g.x[i], -g.x[last - i], 1e-15) << n << ": " << i;
      EXPECT_NEAR(g.w[i], g.w[last - i], 1e-14) << n << ": " << i;
      EXPECT_GT(g.w[i], 0.0) << n << ": " << i;
      if (i > 0) {
        EXPECT_GT(g.x[i], g.x[i - 1]) << n << ": " << i;
      }
    }
  }
}

TEST(LegendrePolynomials, ClosedFormsAndEnds) {
  for (double x : {-1.0, -0.7, -0.1, 0.0, 0.3, 0.95, 1.0}) {
    const auto p = legendre_polynomials(x, 21);
    EXPECT_EQ(p[0], 1.0);
    EXPECT_EQ(p[1], x);
    EXPECT_NEAR(p[2], (3 * x * x - 1) / 2, 1e-15) << x;
    EXPECT_NEAR(p[3], (5 * x * x * x - 3 * x) / 2, 1e-15) << x;
    EXPECT_NEAR(p[4], (35 * std::pow(x, 4) - 30 * x * x + 3) / 8, 1e-15) << x;
    EXPECT_NEAR(p[5], (63 * std::pow(x, 5) - 70 * std::pow(x, 3) + 15 * x) / 8, 1e-15) << x;
  }
  const auto at_one = legendre_polynomials(1.0, 21), at_minus_one = legendre_polynomials(-1.0, 21);
  for (std::size_t n = 0; n < 21; ++n) {
    EXPECT_NEAR(at_one[n], 1.0, 1e-14) << n;
    EXPECT_NEAR(at_minus_one[n], n % 2 == 0 ? 1.0 : -1.0, 1e-14) << n;
  }
  EXPECT_EQ(legendre_polynomials(0.5, 1).size(), 1U);
}

}  // namespace
