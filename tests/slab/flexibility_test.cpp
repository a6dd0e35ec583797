// The flexibility matrix of a solid foundation: the element term against
// Boussinesq's settlement of a uniformly loaded rectangle, the assembly of
// self and mutual terms, the mirror images of the axes of symmetry, and the
// nodes that share a foundation point across joints and where three or four
// slabs meet, with the topology listing worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation_test_support.hpp"
#include "listing_match.hpp"
#include "platform/io/stops.hpp"
#include "slab/coordinates.hpp"

namespace {

using namespace pave::slab;
using pave::Real;
using pave::slab::reading_test::holds_block;
using slabfnd_test::FoundationRun;

constexpr double kPi = 3.14159265358979;
constexpr double kNu = 0.4, kEs = 1.5e4;

// Boussinesq: settlement at a corner of a rectangle a x b under pressure q.
double corner_settlement(double q, double a, double b) {
  const double d = std::sqrt(a * a + b * b);
  return q * a * (1 - kNu * kNu) / (kPi * kEs) * (std::log((b + d) / a) + (b / a) * std::log((a + d) / b));
}

double point_load(double r) { return (1 - kNu * kNu) / (kPi * kEs * r); }

// The self term of an interior node of equal elements of half sizes A, B is
// the settlement at the centre of its tributary rectangle 2A x 2B under a
// unit force spread over it: four corner settlements of A x B at pressure
// 1/(4AB). The five-point rule on the 1/r singularity at the corner comes
// out low: by 0.9 per cent on a square, 2.2 per cent at a side ratio of 3.
TEST(SolidFlexibility, ElementTermAgainstBoussinesqRectangle) {
  struct Case {
    double A, B, tolerance;
  };
  for (const Case& c : {Case{5, 5, 0.010}, Case{5, 10, 0.017}, Case{10, 5, 0.017}, Case{5, 15, 0.025}}) {
    const double exact = 4 * corner_settlement(1 / (4 * c.A * c.B), c.A, c.B);
    const double got = 4 * SOLFLA(static_cast<Real>(c.A), static_cast<Real>(c.B), kNu, kEs);
    EXPECT_LT(got, exact) << c.A << " x " << c.B;
    EXPECT_NEAR(got / exact, 1.0, c.tolerance) << c.A << " x " << c.B;
  }
}

// One slab of unequal columns: corner, edge and interior self terms from
// the element terms, mutual terms of point loads, both copies alike.
TEST(SolidFlexibility, OneSlabSelfAndMutualTerms) {
  FoundationRun r;
  r.slab({0, 10, 30}, {0, 10, 20});
  r.build();
  const SlabRun& s = *r.s;
  const double e1 = SOLFLA(5, 5, kNu, kEs), e2 = SOLFLA(10, 5, kNu, kEs);
  // Nodes 1 to 3 on x = 0, 4 to 6 on x = 10, 7 to 9 on x = 30.
  EXPECT_FLOAT_EQ(r.flex(1, 1), 4 * e1);
  EXPECT_FLOAT_EQ(r.flex(2, 2), 2 * (e1 + e1));
  EXPECT_FLOAT_EQ(r.flex(4, 4), 2 * (e1 + e2));
  EXPECT_FLOAT_EQ(r.flex(5, 5), e1 + e1 + e2 + e2);
  EXPECT_FLOAT_EQ(r.flex(9, 9), 4 * e2);
  EXPECT_FLOAT_EQ(r.flex(1, 9), point_load(std::sqrt(30.0 * 30 + 20 * 20)));
  EXPECT_FLOAT_EQ(r.flex(9, 1), r.flex(1, 9));
  EXPECT_FLOAT_EQ(r.flex(5, 6), point_load(10));
  for (int n = 1; n <= s.NNODE; ++n) {
    EXPECT_EQ(s.NDTY(n), 1);
    EXPECT_EQ(s.NPOP(n), 0);
  }
  for (int k = 1; k <= r.w->PACK1.size(); ++k) EXPECT_EQ(r.w->PACK1.at(k), r.w->PACK2.at(k));
}

// Mirror images: a Y axis through the first column, an X axis through the
// bottom row, or both. A node on the axis of an image is its own image.
TEST(SolidFlexibility, MirrorImagesOfTheAxesOfSymmetry) {
  const double e = SOLFLA(5, 5, kNu, kEs);
  const double corner = 4 * e, edge = 4 * e, interior = 4 * e;  // equal elements
  {
    FoundationRun r;  // KSYM = 2
    r.slab({0, 10, 20}, {0, 10, 20});
    r.symmetric_y();
    r.build();
    EXPECT_EQ(r.s->KSYM, 2);
    EXPECT_FLOAT_EQ(r.flex(1, 1), 2 * corner);
    EXPECT_FLOAT_EQ(r.flex(1, 4), 2 * point_load(10));
    EXPECT_FLOAT_EQ(r.flex(4, 7), point_load(10) + point_load(30));
    EXPECT_FLOAT_EQ(r.flex(4, 4), edge + point_load(20));
  }
  {
    FoundationRun r;  // KSYM = 3: images 1 and 3 only
    r.slab({0, 10, 20}, {0, 10, 20});
    r.symmetric_x();
    r.build();
    EXPECT_EQ(r.s->KSYM, 3);
    EXPECT_FLOAT_EQ(r.flex(1, 1), 2 * corner);
    EXPECT_FLOAT_EQ(r.flex(5, 5), interior + point_load(20));
    // Node 4 lies on the X axis: its image is itself.
    EXPECT_FLOAT_EQ(r.flex(2, 4), 2 * point_load(std::sqrt(200.0)));
    EXPECT_FLOAT_EQ(r.flex(2, 6), point_load(std::sqrt(200.0)) + point_load(std::sqrt(1000.0)));
  }
  {
    FoundationRun r;  // KSYM = 4
    r.slab({0, 10, 20}, {0, 10, 20});
    r.symmetric_x();
    r.symmetric_y();
    r.build();
    EXPECT_EQ(r.s->KSYM, 4);
    EXPECT_FLOAT_EQ(r.flex(1, 1), 4 * corner);
    EXPECT_FLOAT_EQ(r.flex(5, 5), interior + 2 * point_load(20) + point_load(std::sqrt(800.0)));
  }
}

// Two slabs side by side: the nodes across the joint are pairs; the first
// node carries the mean of both diagonals, the second 1.0E20 and no coupling
// with the nodes before it.
TEST(SolidFlexibility, PairsAcrossAJointShareTheirPoint) {
  FoundationRun r;
  r.slab({0, 10, 20}, {0, 10, 20}, {0, 1, 0, 0});
  r.slab({0, 5, 10}, {0, 10, 20}, {1, 0, 0, 0});
  r.build();
  const SlabRun& s = *r.s;
  const double e1 = SOLFLA(5, 5, kNu, kEs), e2 = SOLFLA(2.5, 5, kNu, kEs);
  for (int i = 0; i < 3; ++i) {
    const int n1 = 7 + i, n2 = 10 + i;  // slab 1's right column, slab 2's left column
    EXPECT_EQ(s.NDTY(n1), 2);
    EXPECT_EQ(s.NDTY(n2), 0);
    EXPECT_EQ(s.NPOP(n1), n2);
    EXPECT_EQ(s.NPOP(n2), n1);
    EXPECT_FLOAT_EQ(r.flex(n1, n1), (4 * e1 + 4 * e2) / 2);
    EXPECT_EQ(r.flex(n2, n2), 1.0E20F);
    for (int j = 1; j < n2; ++j) EXPECT_EQ(r.flex(j, n2), 0.0F) << j << ", " << n2;
  }
  EXPECT_FLOAT_EQ(r.flex(10, 13), point_load(5));  // the second node keeps its couplings after it
  EXPECT_FLOAT_EQ(r.flex(7, 13), point_load(5));
  EXPECT_EQ(s.NTSM + s.NTSM3, 0);  // one joint: no meeting points
}

// Four slabs of one element each in two rows: slab 1 lower left, 2 lower
// right, 3 upper left, 4 upper right, joints 1 (1|2), 2 (3|4), 3 (1/3),
// 4 (2/4). Only the joint pair (2, 4) finds the point: the four corners at
// (10, 10), nodes 4, 11, 6, 13, with node 4 first. The listing at MDPO = 1
// is worked out from its line patterns.
TEST(SolidFlexibility, FourSlabsMeetAtOnePoint) {
  FoundationRun r;
  r.slab({0, 10}, {0, 10}, {0, 1, 0, 3});
  r.slab({0, 10}, {0, 10}, {1, 0, 0, 4});
  r.slab({0, 10}, {0, 10}, {0, 2, 3, 0});
  r.slab({0, 10}, {0, 10}, {2, 0, 4, 0});
  r.s->MDPO = 1;
  r.build();
  const SlabRun& s = *r.s;
  ASSERT_EQ(s.NTSM, 1);
  EXPECT_EQ(s.NTSM3, 0);
  EXPECT_EQ((std::vector<int>{s.NPSM(1, 1), s.NPSM(2, 1), s.NPSM(3, 1), s.NPSM(4, 1)}), (std::vector<int>{4, 11, 6, 13}));
  const std::vector<int> ndty{1, 2, 2, 4, 0, 0, 1, 2, 0, 1, 0, 2, 0, 0, 0, 1};
  const std::vector<int> npop{0, 9, 5, 4, 3, 4, 0, 15, 2, 0, 4, 14, 4, 12, 8, 0};
  for (int n = 1; n <= 16; ++n) {
    EXPECT_EQ(s.NDTY(n), ndty[static_cast<std::size_t>(n - 1)]) << n;
    EXPECT_EQ(s.NPOP(n), npop[static_cast<std::size_t>(n - 1)]) << n;
  }
  const double corner = 4 * SOLFLA(5, 5, kNu, kEs);
  EXPECT_FLOAT_EQ(r.flex(4, 4), corner);  // the mean of four equal corners
  EXPECT_FLOAT_EQ(r.flex(3, 3), corner);  // a pair: the mean of two
  for (int n : {5, 6, 9, 11, 13, 14, 15}) EXPECT_EQ(r.flex(n, n), 1.0E20F) << n;
  EXPECT_FLOAT_EQ(r.flex(1, 16), point_load(std::sqrt(800.0)));
  EXPECT_TRUE(holds_block(r.io.lines, {"", "     NO. OF TIMES FOUR  SLABS MEET (NTSM)    1", "",
                                       "     THE  NODAL  NUMBERS WHEN  FOUR SLABS MEET (NPSM) ARE:         4   11    6   13",
                                       "", "     NO. OF TIMES THREE SLABS MEET (NTSM3)  0"}));
  EXPECT_TRUE(holds_block(
      r.io.lines,
      {"", "      NODAL NUMBER AND TYPE OF NODES (NDTY) ARE:",
       "       1    1       2    2       3    2       4    4       5    0       6    0       7    1       8    2       9    0      10    1",
       "      11    0      12    2      13    0      14    0      15    0      16    1", "",
       "     NODAL NUMBERS AND OPPOSITE NODES (NPOP) ARE:",
       "       1    0       2    9       3    5       4    4       5    3       6    4       7    0       8   15       9    2      10    0",
       "      11    4      12   14      13    4      14   12      15    8      16    0"}));
}

// Three slabs in an L (no slab at the upper right): the second test of the
// joint pair (1, 2) finds the point (4, 11, 6); the first node carries the
// mean of the three diagonals.
TEST(SolidFlexibility, ThreeSlabsMeetAtOnePoint) {
  FoundationRun r;
  r.slab({0, 10}, {0, 10}, {0, 1, 0, 2});
  r.slab({0, 20}, {0, 10}, {1, 0, 0, 0});
  r.slab({0, 10}, {0, 10}, {0, 0, 2, 0});
  r.s->MDPO = 2;
  r.build();
  const SlabRun& s = *r.s;
  ASSERT_EQ(s.NTSM3, 1);
  EXPECT_EQ(s.NTSM, 0);
  EXPECT_EQ((std::vector<int>{s.NPSM3(1, 1), s.NPSM3(2, 1), s.NPSM3(3, 1)}), (std::vector<int>{4, 11, 6}));
  EXPECT_EQ(s.NDTY(4), 3);
  for (int n : {6, 11}) {
    EXPECT_EQ(s.NDTY(n), 0);
    EXPECT_EQ(s.NPOP(n), 4);
    EXPECT_EQ(r.flex(n, n), 1.0E20F);
  }
  const double c1 = 4 * SOLFLA(5, 5, kNu, kEs), c2 = 4 * SOLFLA(10, 5, kNu, kEs);
  EXPECT_FLOAT_EQ(r.flex(4, 4), (c1 + c2 + c1) / 3);
  EXPECT_TRUE(holds_block(r.io.lines, {"", "     NO. OF TIMES THREE SLABS MEET (NTSM3)  1", "",
                                       "     THE  NODAL  NUMBERS WHEN THREE SLABS MEET (NPSM3) ARE:         4   11    6"}));
  // MDPO 2 lists the topology but not the node types.
  EXPECT_FALSE(pave::slab::reading_test::holds_line(r.io.lines, "      NODAL NUMBER AND TYPE OF NODES (NDTY) ARE:"));
}

// Two distinct nodes at one place that share no foundation point would need
// a mutual term at distance 0.
TEST(SolidFlexibility, CoincidentNodesWithoutASharedPointStop) {
  FoundationRun r;
  r.slab({0, 10, 20}, {0, 10, 20});
  SlabRun& s = *r.s;
  for (int n = 1; n <= s.NNODE; ++n) s.T(1, n) = s.TU(1);
  MESHGN(s, r.console, r.io);
  GLCORD(s, r.console, r.io);
  s.XO(9) = s.XO(5);
  s.YO(9) = s.YO(5);
  EXPECT_THROW(FLEXMT(s, *r.w, r.console, r.io), pave::DataErrorStop);
  EXPECT_EQ(r.console.lines.back(), " NODES    5 AND    9 LIE AT ONE PLACE BUT SHARE NO FOUNDATION POINT, SO COMPUTATION STOPS.");
  EXPECT_EQ(r.io.lines.back(), r.console.lines.back());
}

}  // namespace
