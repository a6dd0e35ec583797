// The band solvers against a dense double-precision solution and against each
// other, the product skip, and the refusal of equations that are singular or
// whose solution does not satisfy them.
#include "slab/band_solver.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "dense.hpp"
#include "platform/io/stops.hpp"

namespace pave::slab {
namespace {

using testing::Matrix;

// A symmetric positive definite band matrix of NEQ equations and half band
// width NB (diagonally dominant), and a right-hand side.
Matrix spd_band_matrix(int neq, int nb) {
  Matrix a = testing::zeros(neq, neq);
  for (int i = 0; i < neq; ++i)
    for (int j = i; j < neq && j < i + nb; ++j) {
      double v = j == i ? 10.0 + i : std::cos(1.0 + i + 2.0 * j) / (1 + j - i);
      a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = v;
      a[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = v;
    }
  return a;
}

void load(BandStorage& w, const Matrix& a, int nb, const std::vector<double>& f) {
  int neq = static_cast<int>(a.size());
  w.BAND.shape(neq, nb);
  for (int i = 1; i <= neq; ++i)
    for (int k = 1; k <= nb && i + k - 1 <= neq; ++k)
      w.BAND(i, k) = a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(i + k - 2)];
  for (int i = 1; i <= neq; ++i) w.F(i) = static_cast<Real>(f[static_cast<std::size_t>(i - 1)]);
}

std::vector<double> right_hand_side(int neq) {
  std::vector<double> f;
  for (int i = 0; i < neq; ++i) f.push_back(std::sin(0.7 * i) * 100.0);
  return f;
}

TEST(BandSolver, BothWaysSolveASmallSpdSystemAlike) {
  const int neq = 12, nb = 6;
  Matrix a = spd_band_matrix(neq, nb);
  std::vector<double> f = right_hand_side(neq);
  Matrix b = testing::zeros(neq, 1);
  // The right-hand side as F holds it.
  for (int i = 0; i < neq; ++i) b[static_cast<std::size_t>(i)][0] = static_cast<Real>(f[static_cast<std::size_t>(i)]);
  Matrix x = testing::solve(a, b);

  BandStorage one, two;
  load(one, a, nb, f);
  load(two, a, nb, f);
  BANSOL(one);
  TRIANG(two);
  BAKSUB(two);
  for (int i = 1; i <= neq; ++i) {
    double exact = x[static_cast<std::size_t>(i - 1)][0];
    EXPECT_NEAR(one.X(i), exact, 1e-12 * std::fabs(exact)) << "equation " << i;  // double precision
    EXPECT_EQ(one.F(i), static_cast<Real>(one.X(i))) << "equation " << i;    // rounded once
    EXPECT_EQ(one.F(i), two.F(i)) << "equation " << i;  // identical, not just close
  }
  EXPECT_TRUE(one.BAND == two.BAND);
  // The second copy holds the reduced diagonal and the unscaled reduced rows:
  // scaling its row by the diagonal gives the reduced band.
  for (int i = 1; i <= neq; ++i) {
    EXPECT_EQ(two.BAND2(i, 1), two.BAND(i, 1));
    for (int k = 2; k <= nb && i + k - 1 <= neq; ++k)
      EXPECT_EQ(two.BAND2(i, k) / two.BAND2(i, 1), two.BAND(i, k)) << i << ", " << k;
  }
}

TEST(BandSolver, BaksubAgainAndAgainGivesTheSameAnswer) {
  const int neq = 15, nb = 4;
  Matrix a = spd_band_matrix(neq, nb);
  std::vector<double> f = right_hand_side(neq);
  BandStorage w;
  load(w, a, nb, f);
  TRIANG(w);
  Band band = w.BAND, copy = w.BAND2;
  BAKSUB(w);
  std::vector<Real> first(w.F.begin(), w.F.begin() + neq);
  for (int i = 1; i <= neq; ++i) w.F(i) = static_cast<Real>(f[static_cast<std::size_t>(i - 1)]);
  BAKSUB(w);
  for (int i = 1; i <= neq; ++i) EXPECT_EQ(w.F(i), first[static_cast<std::size_t>(i - 1)]);
  EXPECT_TRUE(w.BAND == band);
  EXPECT_TRUE(w.BAND2 == copy);
}

TEST(BandSolver, DiagonalSystem) {
  BandStorage w;
  w.BAND.shape(3, 1);
  const Dbl d[] = {2.0, -4.0, 0.5};
  const Real f[] = {1.0f, 2.0f, 3.0f};
  for (int i = 1; i <= 3; ++i) {
    w.BAND(i, 1) = d[i - 1];
    w.F(i) = f[i - 1];
  }
  BANSOL(w);
  EXPECT_EQ(w.F(1), 0.5f);
  EXPECT_EQ(w.F(2), -0.5f);
  EXPECT_EQ(w.F(3), 6.0f);
}

TEST(BandSolver, ZeroRightHandSideGivesZeros) {
  const int neq = 9, nb = 3;
  BandStorage w;
  load(w, spd_band_matrix(neq, nb), nb, std::vector<double>(neq, 0.0));
  TRIANG(w);
  BAKSUB(w);
  for (int i = 1; i <= neq; ++i) EXPECT_EQ(w.F(i), 0.0f);
}

// With F = (1.0E-36, 0) the product of the first value and the coupling 2 is
// skipped: the second unknown stays 0 and the first is not corrected.
TEST(BandSolver, ProductsWithATinyFactorAreSkipped) {
  for (bool bansol : {true, false}) {
    BandStorage w;
    load(w, {{1, 2}, {2, 5}}, 2, {1.0e-36, 0});
    if (bansol) {
      BANSOL(w);
    } else {
      TRIANG(w);
      BAKSUB(w);
    }
    EXPECT_EQ(w.F(1), 1.0e-36f);
    EXPECT_EQ(w.F(2), 0.0f);
    EXPECT_EQ(w.BAND(2, 1), 1.0f);  // 5 - 2 * 2: the band products are not tiny
  }
}

// A system that nothing holds is refused before anything that is not a
// number reaches the solution. A pivot is judged against its equation's
// diagonal before the reduction: 1 - 1 / (1 + d) of the diagonal 1 + d is
// left of the second row; it must be above 1.0E-12 of it.
TEST(BandSolver, SingularOrNearlySingularIsRefused) {
  struct Case {
    const char* what;
    Matrix a;
    bool fails;
  };
  const Case cases[] = {
      {"zero diagonal", {{0, 0}, {0, 1}}, true},
      {"singular", {{1, 1}, {1, 1}}, true},
      {"pivot below 1.0E-35", {{1.0e-36, 0}, {0, 1}}, true},
      {"pivot 1.0E-13 of its diagonal", {{1, 1}, {1, 1 + 1.0e-13}}, true},
      {"pivot 1.0E-10 of its diagonal", {{1, 1}, {1, 1 + 1.0e-10}}, false},
      {"pivot 1.2E-7 of its diagonal, which single precision lost", {{1, 1}, {1, 1 + 1.2e-7}}, false},
      {"small but well conditioned", {{1.0e-20, 0}, {0, 1.0e-20}}, false},
  };
  for (const Case& c : cases) {
    BandStorage one, two;
    load(one, c.a, 2, {1, 1});
    load(two, c.a, 2, {1, 1});
    if (c.fails) {
      EXPECT_THROW(BANSOL(one), UnsolvableEquations) << c.what;
      EXPECT_THROW(TRIANG(two), UnsolvableEquations) << c.what;
    } else {
      EXPECT_NO_THROW(BANSOL(one)) << c.what;
      EXPECT_NO_THROW(TRIANG(two)) << c.what;
    }
  }
  try {
    BandStorage w;
    load(w, {{1, 1}, {1, 1}}, 2, {1, 1});
    BANSOL(w);
    ADD_FAILURE() << "a singular system solved";
  } catch (const UnsolvableEquations& e) {
    EXPECT_EQ(e.cause, UnsolvableEquations::kSingular);
    EXPECT_EQ(e.equation, 2);
    EXPECT_EQ(e.value, 0.0);
    EXPECT_EQ(e.against, 1.0);
  }
}

// The pivots of an indefinite system need not vanish, but its reduction
// without pivoting grows: a first diagonal of 1.0E-17 beside couplings of 1
// leaves second and third pivots of about -1.0E17 and 1, so rounding takes
// the digits of the third equation, and the solution misses its equations.
// Such a solution is refused with its residual, never returned; a solution
// beyond the range of F is refused alike.
TEST(BandSolver, ASolutionThatDoesNotSatisfyItsEquationsIsRefused) {
  struct Case {
    const char* what;
    Matrix a;
    std::vector<double> f;
  };
  const Case cases[] = {
      {"growth without pivoting", {{1.0e-17, 1, 0}, {1, 1, 1}, {0, 1, 3}}, {1, 2, 3}},
      {"beyond the range of F", {{1.0e-30, 0}, {0, 1}}, {1.0e10, 1}},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.a.size());
    for (bool bansol : {true, false}) {
      BandStorage w;
      load(w, c.a, n, c.f);
      try {
        if (bansol) {
          BANSOL(w);
        } else {
          TRIANG(w);
          BAKSUB(w);
        }
        ADD_FAILURE() << c.what << ": solved";
      } catch (const UnsolvableEquations& e) {
        EXPECT_EQ(e.cause, UnsolvableEquations::kUnbalanced) << c.what;
      }
    }
  }
}

}  // namespace
}  // namespace pave::slab
