// The equation solver with complete pivoting: systems solved by hand, the
// single-precision pivot bookkeeping, the status values and the message.
#include "layer/gelim.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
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

// The solver against the elimination written step by step as the method
// gives it, the next pivot searched row by row while the rows are reduced:
// the solutions, the reduced matrix (with its interchanges) and the status
// agree to the bit, on matrices made to test the pivot search: equal
// magnitudes, magnitudes that round to the same single-precision value,
// sparse rows like the interface systems, zero columns, zeros of either
// sign, elements that the pivot row's scaling takes to 0, pivots beyond
// single precision.
namespace reference {

void gelim(std::vector<double>& rs, std::vector<double>& am, int me, int nrhs, float rtol, int& ier) {
  auto A = [&](long l) -> double& { return am[static_cast<std::size_t>(l - 1)]; };
  auto R = [&](long l) -> double& { return rs[static_cast<std::size_t>(l - 1)]; };
  const long mm = static_cast<long>(me) * me, nm = static_cast<long>(nrhs) * me;
  ier = 0;
  float piv = 0;
  long i = 0;
  for (long l = 1; l <= mm; ++l)
    if (std::fabs(A(l)) - piv > 0) piv = static_cast<float>(std::fabs(A(l))), i = l;
  const float tol = rtol * piv;
  long lst = 1;
  for (int k = 1; k <= me; ++k) {
    if (piv <= 0) {
      ier = -1;
      return;
    }
    if (ier == 0 && piv - tol <= 0) ier = k - 1;
    float pivi = static_cast<float>(1.0 / A(i));
    long j = (i - 1) / me;
    i = i - j * me - k;
    j = j + 1 - k;
    for (long l = k; l <= nm; l += me) {
      const double tb = pivi * R(l + i);
      R(l + i) = R(l);
      R(l) = tb;
    }
    if (k == me) break;
    const long lend = lst + me - k;
    if (j > 0)
      for (long l = lst; l <= lend; ++l) std::swap(A(l), A(l + j * me));
    for (long l = lst; l <= mm; l += me) {
      const double tb = pivi * A(l + i);
      A(l + i) = A(l);
      A(l) = tb;
    }
    A(lst) = static_cast<double>(j);
    piv = 0;
    lst = lst + 1;
    j = 0;
    for (long ii = lst; ii <= lend; ++ii) {
      pivi = static_cast<float>(-A(ii));
      j = j + 1;
      for (long l = ii + me; l <= mm; l += me) {
        A(l) = A(l) + pivi * A(l - j);
        if (std::fabs(A(l)) - piv > 0) piv = static_cast<float>(std::fabs(A(l))), i = l;
      }
      for (long l = k; l <= nm; l += me) R(l + j) = R(l + j) + pivi * R(l);
    }
    lst = lst + me;
  }
  if (me > 1) {
    long ist = mm + me;
    const long lstb = me + 1;
    for (int ib = 2; ib <= me; ++ib) {
      const long ii = lstb - ib;
      ist = ist - lstb;
      const long l = static_cast<long>(A(ist - me) + 0.5);
      for (long jj = ii; jj <= nm; jj += me) {
        double tb = R(jj);
        long ll = jj;
        for (long kk = ist; kk <= mm; kk += me) tb = tb - A(kk) * R(++ll);
        R(jj) = R(jj + l);
        R(jj + l) = tb;
      }
    }
  }
}

}  // namespace reference

// The same bits, the sign of 0 included; any two NaNs count as the same
// (which of two NaNs a sum passes on is the processor's choice).
bool same_bits(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

TEST(Gelim, TheSameBitsAsTheStepByStepElimination) {
  std::mt19937 random(20261227);
  auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  const double one_and_a_bit = 1 + std::ldexp(1.0, -30);  // the same single value as 1
  for (int trial = 0; trial < 700; ++trial) {
    const int me = 1 + trial % 30, nrhs = trial % 4;
    const int kind = trial % 8;
    std::vector<double> am(static_cast<std::size_t>(me * me)), rs(static_cast<std::size_t>(me * std::max(nrhs, 1)));
    for (std::size_t at = 0; at < am.size(); ++at) {
      double& v = am[at];
      const bool huge_row = at % static_cast<std::size_t>(me) < 2;
      switch (kind) {
        case 0: v = uniform(-1, 1); break;                                                // dense
        case 1: v = std::round(uniform(-2, 2));                                           // ties of 1 and 2
                break;
        case 2: v = uniform(0, 1) < 0.8 ? 0 : (uniform(0, 1) < 0.5 ? 1 : -1) * uniform(0.5, 3); break;  // sparse
        case 3: v = (uniform(0, 1) < 0.5 ? 1.0 : one_and_a_bit) * (uniform(0, 1) < 0.5 ? -1 : 1); break;
        case 4: v = std::ldexp(uniform(-1, 1), static_cast<int>(uniform(-60, 60))); break;  // wide range
        case 5: v = uniform(0, 1) < 0.7 ? (uniform(0, 1) < 0.5 ? -0.0 : 0.0) : uniform(-2, 2); break;  // signed zeros
        case 6: v = huge_row ? uniform(-1e300, 1e300) : uniform(-1, 1); break;  // pivots whose single reciprocal is 0
        default:  // sparse, some elements so small that a pivot's reciprocal times them is 0
          v = uniform(0, 1) < 0.7 ? 0.0 : uniform(0, 1) < 0.5 ? 4.9e-324 * std::round(uniform(1, 3)) : uniform(-1e3, 1e3);
          break;
      }
    }
    if (kind == 2 && me > 2) {
      for (int r = 0; r < me; ++r) am[static_cast<std::size_t>(r + me)] = 0;  // a zero column
      for (int c = 0; c < me; ++c) am[static_cast<std::size_t>(c * me + c)] += 1;
    }
    for (double& v : rs) v = uniform(-10, 10);
    std::vector<double> am_ref = am, rs_ref = rs;
    int ier = 99, ier_ref = 99;
    Lines io;
    GELIM(rs, am, me, nrhs, 0.001f, ier, io);
    reference::gelim(rs_ref, am_ref, me, nrhs, 0.001f, ier_ref);
    SCOPED_TRACE("trial " + std::to_string(trial) + ", " + std::to_string(me) + " equations");
    ASSERT_EQ(ier, ier_ref);
    for (std::size_t k = 0; k < am.size(); ++k) ASSERT_TRUE(same_bits(am[k], am_ref[k])) << k << ": " << am[k] << " " << am_ref[k];
    for (std::size_t k = 0; k < rs.size(); ++k) ASSERT_TRUE(same_bits(rs[k], rs_ref[k])) << k << ": " << rs[k] << " " << rs_ref[k];
  }
}

}  // namespace
