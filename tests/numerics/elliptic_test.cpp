// Complete elliptic integrals against published values and against
// Legendre's relation E K' + E' K - K K' = pi/2 (K' = K(k'), k'^2 = 1 - k^2),
// which ties the two kinds together at every modulus.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "numerics/elliptic.hpp"

namespace {

using namespace pave::numerics;

TEST(Elliptic, PublishedValues) {
  const double pi = std::numbers::pi;
  struct Case {
    double k, K, E;
  } cases[] = {
      {0.0, pi / 2, pi / 2},
      {std::sqrt(0.5), 1.854074677301372, 1.350643881047675},  // the lemniscatic case
      {std::sin(pi / 18), 1.582842804, 1.558887197},           // modular angle 10 degrees
      {std::sin(80 * pi / 180), 3.153385252, 1.040114396},     // modular angle 80 degrees
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(elliptic_k(c.k), c.K, 1e-9 * c.K) << c.k;
    EXPECT_NEAR(elliptic_e(c.k), c.E, 1e-9 * c.E) << c.k;
  }
  EXPECT_EQ(elliptic_e(1.0), 1.0);
  EXPECT_TRUE(std::isinf(elliptic_k(1.0)));
}

TEST(Elliptic, LegendreRelation) {
  for (double k : {1e-6, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99, 0.999999}) {
    const double kp = std::sqrt((1 - k) * (1 + k));
    const EllipticKE a = elliptic_ke(k), b = elliptic_ke(kp);
    EXPECT_NEAR(a.E * b.K + b.E * a.K - a.K * b.K, std::numbers::pi / 2, 1e-13) << k;
  }
}

}  // namespace
