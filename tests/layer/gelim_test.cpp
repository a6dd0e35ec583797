// The equation solver with complete pivoting: systems solved by hand, the
// single-precision pivot bookkeeping, the status values and the message.
#include "layer/gelim.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "layer_fixture.hpp"

namespace {

using layertest::Lines;
using pave::layer::GELIM;

// 2x + y - z = 8, -3x - y + 2z = -11, -2x + y + 2z = -3: x = 2, y = 3, z = -1
// (elimination by hand); the second right-hand side is the matrix times
// (1, 1, 1). Stored by columns.
TEST(Gelim, ThreeEquationsTwoRightHandSidesSolvedByHand) {
  std::vector<double> am = {2, -3, -2, 1, -1, 1, -1, 2, 2};
  std::vector<double> rs = {8, -11, -3, 2, -2, 1};
  int ier = 99;
  Lines io;
  GELIM(rs, am, 3, 2, 0.001f, ier, io);
  EXPECT_EQ(ier, 0);
  const double expected[] = {2, 3, -1, 1, 1, 1};
  // The multipliers are single precision: about 1E-7 of the solution.
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(rs[i], expected[i], 1e-6) << i;
  EXPECT_TRUE(io.lines.empty());
}

// [[3, 1], [1, 3]] x = (4, 4), x = (1, 1). The first of the two equal largest
// elements, (1, 1), is the pivot; its reciprocal is kept in single precision
// (0.3333333432674408), and so is the second pivot's (0.375). By hand:
// RS(1) = 4 * 0.3333333432674408 = 1.3333333730697632, the reduced element
// 3 - 0.3333333432674408 = 2.6666666567325592, RS(2) = 4 - RS(1) =
// 2.6666666269302368, then x2 = 0.375 * RS(2) = 0.9999999850988388 and
// x1 = RS(1) - 0.3333333432674408 * x2.
TEST(Gelim, PivotReciprocalsAndMultipliersAreSinglePrecision) {
  std::vector<double> am = {3, 1, 1, 3};
  std::vector<double> rs = {4, 4};
  int ier = 0;
  Lines io;
  GELIM(rs, am, 2, 1, 0.001f, ier, io);
  const double x2 = 0.375 * 2.6666666269302368;
  EXPECT_DOUBLE_EQ(rs[1], x2);
  EXPECT_DOUBLE_EQ(rs[0], 1.3333333730697632 - 0.3333333432674408 * x2);
  EXPECT_NE(rs[1], 1.0);
}

TEST(Gelim, OneEquationIsOneDivisionPerRightHandSide) {
  std::vector<double> am = {4};
  std::vector<double> rs = {2, 6};
  int ier = 5;
  Lines io;
  GELIM(rs, am, 1, 2, 0.001f, ier, io);
  EXPECT_EQ(ier, 0);
  EXPECT_DOUBLE_EQ(rs[0], 0.5);
  EXPECT_DOUBLE_EQ(rs[1], 1.5);
}

// A pivot not greater than RTOL times the largest element of the given
// matrix sets IER to the step before it; the solution is still completed.
TEST(Gelim, LossOfSignificanceStatus) {
  struct Case {
    double small;
    int ier;
  } cases[] = {{1e-4, 1}, {0.001, 1}, {0.0011, 0}};
  for (const Case& c : cases) {
    std::vector<double> am = {1, 0, 0, c.small};
    std::vector<double> rs = {3, c.small * 2};
    int ier = -5;
    Lines io;
    GELIM(rs, am, 2, 1, 0.001f, ier, io);
    EXPECT_EQ(ier, c.ier) << c.small;
    EXPECT_NEAR(rs[0], 3, 1e-6);
    EXPECT_NEAR(rs[1], 2, 1e-6);
    EXPECT_TRUE(io.lines.empty());
  }
}

TEST(Gelim, SingularMatrixAndNoEquationsWriteTheMessage) {
  const std::vector<std::string> message = {"", "", "     ERROR IN EQUATION SOLVING, IER= -1", "", ""};
  struct Case {
    std::vector<double> am;
    int me;
  } cases[] = {
      {{1, 2, 2, 4}, 2},  // second row twice the first: the second pivot is 0
      {{0, 0, 0, 0}, 2},  // no pivot at all
      {{1}, 0},           // no equations
  };
  for (const Case& c : cases) {
    std::vector<double> am = c.am, rs = {1, 1};
    int ier = 0;
    Lines io;
    GELIM(rs, am, c.me, 1, 0.001f, ier, io);
    EXPECT_EQ(ier, -1) << c.me;
    EXPECT_EQ(io.lines, message) << c.me;
  }
}

TEST(Gelim, NoRightHandSideReducesTheMatrixOnly) {
  std::vector<double> am = {1, 0, 0, 1e-5};
  std::vector<double> rs = {7, 7};
  int ier = 0;
  Lines io;
  GELIM(rs, am, 2, 0, 0.001f, ier, io);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(rs, (std::vector<double>{7, 7}));
}

TEST(Gelim, StorageShorterThanTheSystemIsARangeFailure) {
  std::vector<double> am = {1, 2, 3};
  std::vector<double> rs = {1, 1};
  int ier = 0;
  Lines io;
  EXPECT_THROW(GELIM(rs, am, 2, 1, 0.001f, ier, io), pave::RangeFailure);
  EXPECT_EQ(am, (std::vector<double>{1, 2, 3}));
}

}  // namespace
