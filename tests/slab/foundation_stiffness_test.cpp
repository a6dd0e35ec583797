// The foundation stiffness of the nodes in contact: the inverse of the
// condensed flexibility matrix times FSAF, checked against a double-precision
// inverse, and the spreading of a shared point's stiffness over its nodes in
// contact; the stop on a pivot that is not positive.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "dense.hpp"
#include "foundation_test_support.hpp"
#include "platform/io/stops.hpp"
#include "slab/foundation_stiffness.hpp"

namespace {

using namespace pave::slab;
using pave::Real;
using pave::slab::testing::Matrix;
using slabfnd_test::FoundationRun;

// The inverse, in double precision, of the flexibility among `nodes`.
Matrix inverse_among(const FoundationRun& r, const std::vector<int>& nodes) {
  const int n = static_cast<int>(nodes.size());
  Matrix a = pave::slab::testing::zeros(n, n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
          r.flex(nodes[static_cast<std::size_t>(i)], nodes[static_cast<std::size_t>(j)]);
  return pave::slab::testing::solve(a, pave::slab::testing::identity(n));
}

double at(const Matrix& m, std::size_t i, std::size_t j) { return m[i][j]; }

// One slab of the given grid lines, or two side by side joined along Y
// (nodes 7 to 9 paired with 10 to 12), with its flexibility matrix built.
FoundationRun one_slab(const std::vector<double>& xs, const std::vector<double>& ys) {
  FoundationRun r;
  r.slab(xs, ys);
  r.build();
  r.s->IPY = 1;
  return r;
}
FoundationRun two_slabs() {
  FoundationRun r;
  r.slab({0, 10, 20}, {0, 10, 20}, {0, 1, 0, 0});
  r.slab({0, 10, 20}, {0, 10, 20}, {1, 0, 0, 0});
  r.build();
  r.s->IPY = 1;
  return r;
}

void stiffness(FoundationRun& r) { FNDSTF(*r.s, *r.w, r.console, r.io); }

// One slab, every node in contact: FLEX times Kf is FSAF times the identity.
TEST(FoundationStiffness, FlexibilityTimesStiffnessIsFsafTimesIdentity) {
  FoundationRun r = one_slab(slabfnd_test::lines(60, 4), slabfnd_test::lines(45, 3));
  SlabRun& s = *r.s;
  s.FSAF(1) = 1.3F;
  stiffness(r);
  EXPECT_EQ(s.NPACK, 20 * 21 / 2);
  double worst = 0;
  for (int i = 1; i <= s.NNODE; ++i)
    for (int j = 1; j <= s.NNODE; ++j) {
      double sum = 0;
      for (int k = 1; k <= s.NNODE; ++k) sum += r.flex(i, k) * r.stiffness(k, j);
      worst = std::max(worst, std::fabs(sum - (i == j ? 1.3 : 0.0)));
    }
  EXPECT_LT(worst, 1.0e-4);  // single precision over 20 unknowns
}

// A node out of contact leaves the others the stiffness of the matrix
// without it, and a stiffness of the order of 1.0E-20 itself.
TEST(FoundationStiffness, NodeOutOfContactIsCondensedAway) {
  FoundationRun r = one_slab(slabfnd_test::lines(40, 3), slabfnd_test::lines(40, 3));
  SlabRun& s = *r.s;
  s.NC(6) = 1;
  stiffness(r);
  std::vector<int> rest;
  for (int n = 1; n <= s.NNODE; ++n)
    if (n != 6) rest.push_back(n);
  const Matrix inv = inverse_among(r, rest);
  for (std::size_t i = 0; i < rest.size(); ++i)
    for (std::size_t j = 0; j < rest.size(); ++j)
      EXPECT_NEAR(r.stiffness(rest[i], rest[j]), at(inv, i, j), 2.0e-4 * at(inv, i, i)) << rest[i] << ", " << rest[j];
  EXPECT_LT(std::fabs(r.stiffness(6, 6)), 1.0e-19);
  EXPECT_GT(r.stiffness(6, 6), 0.0);
}

// Two slabs side by side, nodes 7 to 9 paired with 10 to 12 across the
// joint; node 1 is ordinary. The point's stiffness, from the inverse of
// the matrix of the foundation points in contact, is shared among the
// pair's nodes in contact.
struct PairCase {
  const char* what;
  std::vector<int> out_of_contact;
  double share;  // the part of the point's stiffness each node in contact gets
};

TEST(FoundationStiffness, SharedPointsSpreadOverTheirNodesInContact) {
  for (const PairCase& c : {PairCase{"both in contact", {}, 0.5}, PairCase{"only the second in contact", {7}, 1.0},
                            PairCase{"only the first in contact", {10}, 1.0}}) {
    FoundationRun r = two_slabs();
    SlabRun& s = *r.s;
    for (int n : c.out_of_contact) s.NC(n) = 1;
    stiffness(r);
    // The foundation points: nodes 1 to 9 (7 to 9 carrying the pairs), then 13 to 18.
    std::vector<int> points;
    for (int n = 1; n <= 18; ++n)
      if (s.NDTY(n) != 0) points.push_back(n);
    const Matrix inv = inverse_among(r, points);
    const std::size_t i7 = 6, i1 = 0, i8 = 7;  // places of nodes 7, 1 and 8 among the points
    for (int n : {7, 10}) {
      const bool in_contact = s.NC(n) == 0;
      const double kpp = at(inv, i7, i7), kp1 = at(inv, i7, i1), kp8 = at(inv, i7, i8);
      if (c.share == 0.5 || in_contact) {
        EXPECT_NEAR(r.stiffness(n, n), c.share * kpp, 2.0e-4 * kpp) << c.what << ", node " << n;
        EXPECT_NEAR(r.stiffness(n, 1), c.share * kp1, 2.0e-4 * kpp) << c.what << ", node " << n;
        // Between two pairs: divided by the product of their counts.
        const double both = s.NC(8) == 0 && s.NC(11) == 0 ? 2 : 1;
        EXPECT_NEAR(r.stiffness(n, 11), c.share * kp8 / both, 2.0e-4 * kpp) << c.what << ", node " << n;
      }
    }
    if (c.share == 1.0) {
      // The node in contact takes the whole point, the other one the same
      // values (which the band never reads, the node being out of contact).
      EXPECT_FLOAT_EQ(r.stiffness(7, 7), r.stiffness(10, 10)) << c.what;
    }
    // Two ordinary nodes keep their coupling as the inversion gave it.
    EXPECT_NEAR(r.stiffness(1, 2), at(inv, 0, 1), 2.0e-4 * at(inv, 0, 0)) << c.what;
  }
}

// A pair with neither node in contact: both inactive, nothing spread.
TEST(FoundationStiffness, PairWithoutContactIsLeftAsInverted) {
  FoundationRun r = two_slabs();
  r.s->NC(7) = r.s->NC(10) = 1;
  stiffness(r);
  EXPECT_LT(std::fabs(r.stiffness(7, 7)), 1.0e-19);
  EXPECT_LT(std::fabs(r.stiffness(10, 10)), 1.0e-19);
  EXPECT_LT(std::fabs(r.stiffness(7, 1)), 1.0e-19);
}

TEST(FoundationStiffness, ZeroSeasonalFactorGivesNoStiffness) {
  FoundationRun r = one_slab({0, 10, 20}, {0, 10, 20});
  r.s->FSAF(1) = 0.0F;
  stiffness(r);
  for (int k = 1; k <= r.s->NPACK; ++k) EXPECT_EQ(r.w->PACK1.at(k), 0.0F);
}

// The elimination of INVPAK step by step as its rule reads, row by row, on
// a dense single-precision matrix: the factorisation at the first column,
// then each column of the identity solved forward and back.
std::vector<std::vector<Real>> stepwise_inverse(std::vector<std::vector<Real>> a) {
  const int n = static_cast<int>(a.size());
  auto A = [&](int i, int j) -> Real& { return a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)]; };
  std::vector<std::vector<Real>> s(a.size(), std::vector<Real>(a.size(), 0.0F)), r = s;
  std::vector<Real> b(a.size());
  for (int L = 1; L <= n; ++L) {
    for (int i = 1; i <= n; ++i) b[static_cast<std::size_t>(i - 1)] = i == L ? 1.0F : 0.0F;
    auto B = [&](int i) -> Real& { return b[static_cast<std::size_t>(i - 1)]; };
    auto S = [&](int k, int i) -> Real& { return s[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i - 1)]; };
    for (int K = 1; K <= n - 1; ++K) {
      if (L == 1) {
        for (int I = K + 1; I <= n; ++I) {
          S(K, I) = A(K, I);
          A(K, I) = A(K, I) / A(K, K);
        }
        for (int I = K + 1; I <= n; ++I)
          for (int J = I; J <= n; ++J) A(I, J) = A(I, J) - A(K, J) * S(K, I);
      }
      B(K) = B(K) / A(K, K);
      for (int I = K + 1; I <= n; ++I) B(I) = B(I) - S(K, I) * B(K);
    }
    B(n) = B(n) / A(n, n);
    for (int I = n - 1; I >= 1; --I)
      for (int J = I + 1; J <= n; ++J) B(I) = B(I) - A(I, J) * B(J);
    for (int I = L; I <= n; ++I) r[static_cast<std::size_t>(L - 1)][static_cast<std::size_t>(I - 1)] = B(I);
  }
  return r;
}

// INVPAK works column by column of the packed triangle, but each value takes
// the products of the rule in the rule's order: the inverse is the stepwise
// one bit for bit, here for a symmetric positive definite matrix of order 37
// with couplings of every size.
TEST(FoundationStiffness, InversionIsTheStepwiseEliminationBitForBit) {
  const int n = 37;
  std::vector<std::vector<Real>> a(n, std::vector<Real>(n, 0.0F));
  for (int i = 1; i <= n; ++i)
    for (int j = i; j <= n; ++j) {
      const Real v = i == j ? 3.0F + 0.01F * static_cast<Real>(i)
                            : 0.9F * std::cos(static_cast<Real>(i * 7 + j * 3)) / static_cast<Real>(1 + j - i);
      a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] = v;
    }
  auto w = std::make_unique<BandStorage>();
  slabliq_test::Lines console, io;
  w->PACK1.shape(n);
  for (int i = 1; i <= n; ++i)
    for (int j = i; j <= n; ++j) w->PACK1(i, j) = a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
  INVPAK(n, *w, console, io);
  const std::vector<std::vector<Real>> r = stepwise_inverse(a);
  for (int i = 1; i <= n; ++i)
    for (int j = i; j <= n; ++j)
      EXPECT_EQ(w->PACK1(i, j), r[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)]) << i << ", " << j;
  // And it is the inverse.
  for (int i = 1; i <= n; ++i) {
    double product = 0;
    for (int k = 1; k <= n; ++k) {
      const double aik = i <= k ? a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k - 1)]
                                : a[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i - 1)];
      product += aik * w->PACK1(k, 1);
    }
    EXPECT_NEAR(product, i == 1 ? 1.0 : 0.0, 1e-5) << i;
  }
}

// INVPAK on matrices of order 1 and 2 worked by hand, and a matrix that is
// not positive definite: its second pivot is 1 - 2 x 2 = -3.
TEST(FoundationStiffness, InversionByHandAndItsPivotStop) {
  auto w = std::make_unique<BandStorage>();
  slabliq_test::Lines console, io;
  w->PACK1.shape(1);
  w->PACK1(1, 1) = 4.0F;
  INVPAK(1, *w, console, io);
  EXPECT_EQ(w->PACK1(1, 1), 0.25F);

  w->PACK1.shape(2);
  w->PACK1(1, 1) = 2.0F;
  w->PACK1(1, 2) = 1.0F;
  w->PACK1(2, 2) = 2.0F;
  INVPAK(2, *w, console, io);
  EXPECT_FLOAT_EQ(w->PACK1(1, 1), 2.0F / 3);
  EXPECT_FLOAT_EQ(w->PACK1(1, 2), -1.0F / 3);
  EXPECT_FLOAT_EQ(w->PACK1(2, 2), 2.0F / 3);

  w->PACK1(1, 1) = 1.0F;
  w->PACK1(1, 2) = 2.0F;
  w->PACK1(2, 2) = 1.0F;
  EXPECT_THROW(INVPAK(2, *w, console, io), pave::DataErrorStop);
  const std::vector<std::string> message{
      "", " THE PIVOT OF NODE   2 IN THE INVERSION OF THE FOUNDATION FLEXIBILITY MATRIX IS  -.3000E+01",
      " WHICH IS NOT A POSITIVE NUMBER, SO COMPUTATION STOPS.",
      " THE MESH IS GRADED TOO STEEPLY FOR THE POINT TERMS OF THE FOUNDATION: ELEMENTS OF MORE EVEN SIZE AVOID IT."};
  EXPECT_EQ(std::vector<std::string>(io.lines.begin(), io.lines.end()), message);
  // A check outside the main program stops right after its message: no end line.
  EXPECT_EQ(std::vector<std::string>(console.lines.begin(), console.lines.end()), message);
}

// A slab whose elements of 73.5 in stand next to elements of 6.7 in: the
// point terms between the nodes of the large elements outweigh the self
// terms of the small ones, and the flexibility matrix is not positive
// definite, on the solid and on the layered foundation alike. The same slab
// in three even elements a side is inverted.
TEST(FoundationStiffness, SteeplyGradedMeshStopsWithItsCause) {
  const std::vector<double> graded{0, 73.5, 80.2, 86.9}, even{0, 28.9, 57.9, 86.9};
  auto built = [](const std::vector<double>& g, bool layered) {
    auto r = std::make_unique<FoundationRun>();
    r->slab(g, g);
    if (layered) r->layers({6, 12}, {3.0e4, 1.5e4, 7.5e3}, {0.35, 0.4, 0.45});
    r->build();
    r->s->IPY = 1;
    return r;
  };
  for (bool layered : {false, true}) {
    auto e = built(even, layered), g = built(graded, layered);
    EXPECT_NO_THROW(FNDSTF(*e->s, *e->w, e->console, e->io)) << layered;
    EXPECT_THROW(FNDSTF(*g->s, *g->w, g->console, g->io), pave::DataErrorStop) << layered;
    ASSERT_GE(g->io.lines.size(), 3U);
    EXPECT_EQ(g->io.lines.end()[-2], " WHICH IS NOT A POSITIVE NUMBER, SO COMPUTATION STOPS.");
    EXPECT_EQ(g->io.lines.back(),
              " THE MESH IS GRADED TOO STEEPLY FOR THE POINT TERMS OF THE FOUNDATION: ELEMENTS OF MORE EVEN SIZE AVOID"
              " IT.");
  }
}

}  // namespace
