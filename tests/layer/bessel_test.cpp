// J0 and J1 against the tabulated values (ten decimals) and at the zeros.
// The polynomial approximations are good to a few 1E-8; in single precision
// the argument of the cosine carries about 1E-7 of x, so 1E-6 is allowed.
#include "layer/bessel.hpp"

#include <gtest/gtest.h>

namespace {

using pave::layer::BESJ01;

TEST(Bessel, TabulatedValues) {
  struct Row {
    float x;
    double j0, j1;
  } table[] = {
      {0.0f, 1.0, 0.0},
      {0.5f, 0.9384698072, 0.2422684577},
      {1.0f, 0.7651976866, 0.4400505857},
      {2.0f, 0.2238907791, 0.5767248078},
      {2.5f, -0.0483837765, 0.4970941025},
      {3.0f, -0.2600519549, 0.3390589585},  // the change of formula
      {4.0f, -0.3971498099, -0.0660433280},
      {5.0f, -0.1775967713, -0.3275791376},
      {8.0f, 0.1716508071, 0.2346363469},
      {10.0f, -0.2459357645, 0.0434727462},
      {15.0f, -0.0142244728, 0.2051040386},
      {20.0f, 0.1670246643, 0.0668331242},
  };
  for (const Row& r : table) {
    float j0 = 9, j1 = 9;
    BESJ01(0, r.x, j0);
    BESJ01(1, r.x, j1);
    EXPECT_NEAR(j0, r.j0, 1e-6) << r.x;
    EXPECT_NEAR(j1, r.j1, 1e-6) << r.x;
  }
}

TEST(Bessel, OrderZeroOrLessIsJ0AndAboveIsJ1) {
  float a = 0, b = 0, c = 0;
  BESJ01(-3, 1.0f, a);
  BESJ01(0, 1.0f, b);
  BESJ01(7, 1.0f, c);
  EXPECT_EQ(a, b);
  EXPECT_NEAR(c, 0.4400505857, 1e-6);
}

TEST(Bessel, ZerosOfJ0AndJ1) {
  for (float z : {2.4048256f, 5.5200781f, 8.6537279f, 62.048469f}) {
    float j = 1;
    BESJ01(0, z, j);
    EXPECT_NEAR(j, 0.0, 1e-6) << z;
  }
  for (float z : {3.8317060f, 7.0155867f, 60.469456f}) {
    float j = 1;
    BESJ01(1, z, j);
    EXPECT_NEAR(j, 0.0, 1e-6) << z;
  }
}

}  // namespace
