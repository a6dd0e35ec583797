// J0 in double precision against its tabulated values and its zeros (to 30
// digits), on both sides of the switch from the power series to Hankel's
// expansion at 12, and the expansion's leading terms.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "numerics/bessel_j0.hpp"

namespace {

using pave::numerics::bessel_j0;
using pave::numerics::hankel_j0;

// The series loses digits to cancellation from 8 to 12, and the expansion's
// smallest term is largest from 12 to 15.
double tolerance(double x) { return x >= 8 && x < 15 ? 1e-12 : 1e-14; }

TEST(BesselJ0, TabulatedValues) {
  struct Case {
    double x, j0;
  };
  const Case cases[] = {
      {0.0, 1.0},
      {0.5, 0.9384698072408129042},
      {1.0, 0.7651976865579665514},
      {2.0, 0.2238907791412356681},
      {5.0, -0.1775967713143383043},
      {8.0, 0.1716508071375539061},
      {11.0, -0.1711903004071960883},
      {11.999, 0.04746583057345667124},
      {12.0, 0.04768931079683353662},
      {15.0, -0.01422447282678077323},
      {20.0, 0.1670246643405831547},
      {50.0, 0.05581232766925181500},
      {100.0, 0.01998585030422312242},
      {1000.0, 0.02478668615242017456},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(bessel_j0(c.x), c.j0, tolerance(c.x)) << c.x;
    EXPECT_EQ(bessel_j0(-c.x), bessel_j0(c.x)) << c.x;
  }
}

TEST(BesselJ0, VanishesAtItsZeros) {
  const double zeros[] = {2.404825557695772768622, 5.520078110286310649597, 8.653727912911012216954,
                          11.79153443901428161374, 14.93091770848778594776, 18.07106396791092254315,
                          30.63460646843197511755, 62.04846919022716988285};
  for (double z : zeros) EXPECT_NEAR(bessel_j0(z), 0.0, tolerance(z)) << z;
}

// A = sqrt(2 / (pi x)), P = 1 - 9 / (128 x^2) + 3675 / (32768 x^4) - ...,
// Q = -1 / (8 x) + 75 / (1024 x^3) - 59535 / (262144 x^5) + ...: what is
// left after two terms of each is the third to within a tenth, the fourth
// being a twentieth of it or less from x = 12 on.
TEST(HankelJ0, LeadingTermsOfTheExpansion) {
  for (double x : {12.0, 40.0, 1000.0}) {
    const auto h = hankel_j0(x);
    EXPECT_NEAR(h.A, std::sqrt(2 / (std::numbers::pi * x)), 1e-16) << x;
    const double p3 = 3675.0 / 32768 / std::pow(x, 4), q3 = -59535.0 / 262144 / std::pow(x, 5);
    EXPECT_NEAR(h.P - (1 - 9 / (128 * x * x)), p3, 0.1 * p3) << x;
    EXPECT_NEAR(h.Q - (-1 / (8 * x) + 75 / (1024 * x * x * x)), q3, -0.1 * q3) << x;
  }
}

}  // namespace
