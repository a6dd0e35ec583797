// Slabs joined by springs or dowels on a dense liquid, through the whole
// analysis: a joint that ties two slabs rigidly gives the one slab of their
// combined size, a joint without springs two independent slabs; a problem and
// its mirror image across the joint agree, with a gap between dowel and
// concrete too; the joint forces balance the reactions of the slab they load;
// the iteration of mode 0 gives the solution of mode 1 when it has nothing to
// correct, and the band holds the couplings of slabs far apart in the band
// order. Each check names its tolerance.
#include <gtest/gtest.h>

#include <cmath>

#include "joint_test_support.hpp"

namespace {

using namespace slabjnt_test;

const std::vector<Real> kSide = even(144, 6);  // 12 ft in steps of 24 in.

// A 9000 lb load on a 14 x 20 area against the right side of a slab (x = 130
// to 144) in the middle of its height, or against its left side.
void load_at_the_right_edge(JointRun& run, int slab) { run.area(slab, 130, 144, 62, 82, 9000.0F / (14 * 20)); }
void load_at_the_left_edge(JointRun& run, int slab) { run.area(slab, 0, 14, 62, 82, 9000.0F / (14 * 20)); }

// The largest deflection of a run, the scale of its deflection differences.
double largest_deflection(const JointRun& run) {
  double m = 0;
  for (int n = 1; n <= run.s->NNODE; ++n) m = std::max(m, std::fabs(run.deflection(n)));
  return m;
}

double largest_stress(const std::map<int, std::vector<double>>& stresses) {
  double m = 0;
  for (const auto& [node, values] : stresses) {
    for (double v : values) m = std::max(m, std::fabs(v));
  }
  return m;
}

struct Pair {
  int a, b;  // a node of one run and the node that stands for it in the other
};

double worst_deflection_difference(const JointRun& x, const JointRun& y, const std::vector<Pair>& pairs) {
  double worst = 0;
  for (const Pair& p : pairs) worst = std::max(worst, std::fabs(x.deflection(p.a) - y.deflection(p.b)));
  return worst;
}

// Shear springs of 1E8 and moment springs of 1E9 per inch of joint hold the
// two sides of a joint about 10^3 times stiffer than the plate elements
// beside it (stiffer springs lose more to single precision than they gain);
// the rotation along the joint is not tied. That leaves the deflections
// within 0.5 per cent of the largest one and the stresses, at nodes next to
// the joint row, within 1 per cent of the largest stress there.
constexpr Real kStiffShear = 1.0e8F, kStiffMoment = 1.0e9F;

// Two 12 ft slabs side by side (the joint along Y at x = 144) and the one
// 24 ft slab of the same grid: node (ix, iy) of the right slab is node
// (6 + ix, iy) of the long one.
TEST(JointPhysics, StiffSpringsAlongYMakeOneSlabOfTheCombinedWidth) {
  JointRun two;
  two.slab(kSide, kSide, {0, 1, 0, 0});
  two.slab(kSide, kSide, {1, 0, 0, 0});
  two.springs(1, kStiffShear, kStiffMoment);
  load_at_the_right_edge(two, 1);
  // Under the load, and beside it across the joint.
  two.analyse({two.node(1, 6, 4), two.node(2, 2, 4)});
  JointRun one;
  one.slab(even(288, 12), kSide);
  load_at_the_right_edge(one, 1);
  one.analyse({one.node(1, 6, 4), one.node(1, 8, 4)});

  std::vector<Pair> pairs;
  for (int ix = 1; ix <= 7; ++ix) {
    for (int iy = 1; iy <= 7; ++iy) {
      pairs.push_back({two.node(1, ix, iy), one.node(1, ix, iy)});
      pairs.push_back({two.node(2, ix, iy), one.node(1, 6 + ix, iy)});
    }
  }
  const double scale = largest_deflection(one);
  EXPECT_LT(worst_deflection_difference(two, one, pairs), 0.005 * scale);
  const auto got = two.stresses(), want = one.stresses();
  ASSERT_EQ(got.size(), 2U);
  const double stress_scale = largest_stress(want);
  for (auto [g, w] : {Pair{two.node(1, 6, 4), one.node(1, 6, 4)}, Pair{two.node(2, 2, 4), one.node(1, 8, 4)}}) {
    for (std::size_t c = 0; c < 6; ++c) EXPECT_NEAR(got.at(g)[c], want.at(w)[c], 0.01 * stress_scale) << g << " " << c;
  }
}

// Two 12 x 6 ft slabs stacked (the joint along X at y = 72; the band order
// numbers their columns through the stack) and the one 12 ft square slab:
// node (ix, iy) of the upper slab is node (ix, 3 + iy) of the square one.
TEST(JointPhysics, StiffSpringsAlongXMakeOneSlabOfTheCombinedHeight) {
  const std::vector<Real> half = even(72, 3);
  JointRun two;
  two.slab(kSide, half, {0, 0, 0, 1});
  two.slab(kSide, half, {0, 0, 1, 0});
  two.springs(1, kStiffShear, kStiffMoment);
  two.area(1, 62, 82, 58, 72, 9000.0F / (14 * 20));
  two.analyse({two.node(1, 4, 3), two.node(2, 4, 2)});
  JointRun one;
  one.slab(kSide, kSide);
  one.area(1, 62, 82, 58, 72, 9000.0F / (14 * 20));
  one.analyse({one.node(1, 4, 3), one.node(1, 4, 5)});
  EXPECT_EQ(two.s->NRENUM(two.node(2, 1, 1)), 5);  // right above the first column of the lower slab

  std::vector<Pair> pairs;
  for (int ix = 1; ix <= 7; ++ix) {
    for (int iy = 1; iy <= 4; ++iy) {
      pairs.push_back({two.node(1, ix, iy), one.node(1, ix, iy)});
      pairs.push_back({two.node(2, ix, iy), one.node(1, ix, 3 + iy)});
    }
  }
  const double scale = largest_deflection(one);
  EXPECT_LT(worst_deflection_difference(two, one, pairs), 0.005 * scale);
  const auto got = two.stresses(), want = one.stresses();
  const double stress_scale = largest_stress(want);
  for (auto [g, w] : {Pair{two.node(1, 4, 3), one.node(1, 4, 3)}, Pair{two.node(2, 4, 2), one.node(1, 4, 5)}}) {
    for (std::size_t c = 0; c < 6; ++c) EXPECT_NEAR(got.at(g)[c], want.at(w)[c], 0.01 * stress_scale) << g << " " << c;
  }
}

// Four 12 ft slabs in two columns of two (joints along Y at x = 144 and
// along X at y = 144; the band order numbers each column of the stacks as a
// whole) and the one 24 ft square slab: node (ix, iy) of slab s is node
// (ix + 6 [s = 2, 4], iy + 6 [s = 3, 4]) of the square one. The load is at
// the corner where the four slabs meet.
TEST(JointPhysics, StiffSpringsMakeOneSlabOfFourMeetingAtAPoint) {
  JointRun four;
  four.slab(kSide, kSide, {0, 1, 0, 3});
  four.slab(kSide, kSide, {1, 0, 0, 4});
  four.slab(kSide, kSide, {0, 2, 3, 0});
  four.slab(kSide, kSide, {2, 0, 4, 0});
  for (int j = 1; j <= 4; ++j) four.springs(j, kStiffShear, kStiffMoment);
  four.area(1, 130, 144, 130, 144, 9000.0F / (14 * 14));
  four.analyse({four.node(1, 6, 6)});
  JointRun one;
  one.slab(even(288, 12), even(288, 12));
  one.area(1, 130, 144, 130, 144, 9000.0F / (14 * 14));
  one.analyse({one.node(1, 6, 6)});
  EXPECT_EQ(four.s->NB, 48);  // a column of a stack is 14 nodes high
  std::vector<Pair> pairs;
  for (int slab = 1; slab <= 4; ++slab) {
    const int dx = slab % 2 == 0 ? 6 : 0, dy = slab > 2 ? 6 : 0;
    for (int ix = 1; ix <= 7; ++ix) {
      for (int iy = 1; iy <= 7; ++iy) pairs.push_back({four.node(slab, ix, iy), one.node(1, ix + dx, iy + dy)});
    }
  }
  EXPECT_LT(worst_deflection_difference(four, one, pairs), 0.005 * largest_deflection(one));
}

// A joint with a shear spring of 1E-30 and no moment spring: the loaded slab
// is the slab alone (within 1E-6 of its largest deflection; the band holds
// the other slab's rows as well), the other one does not move.
TEST(JointPhysics, NoSpringsMakeIndependentSlabs) {
  JointRun two;
  two.slab(kSide, kSide, {0, 1, 0, 0});
  two.slab(kSide, kSide, {1, 0, 0, 0});
  two.springs(1, 1.0e-30F, 0);
  load_at_the_right_edge(two, 1);
  two.analyse({two.node(1, 6, 4)});
  JointRun one;
  one.slab(kSide, kSide);
  load_at_the_right_edge(one, 1);
  one.analyse({one.node(1, 6, 4)});
  const double scale = largest_deflection(one);
  for (int n = 1; n <= 49; ++n) {
    EXPECT_NEAR(two.deflection(n), one.deflection(n), 1e-6 * scale) << n;
    EXPECT_NEAR(two.deflection(49 + n), 0.0, 1e-20) << 49 + n;
  }
  EXPECT_EQ(two.stresses().at(two.node(1, 6, 4)), one.stresses().at(one.node(1, 6, 4)));
  // No moment crosses: the joint side of the loaded slab is free of moment.
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(two.s->FAJ2(i, 1), 0.0F);
}

// Dowels (the equivalent spring per inch of joint) with a gap of 0.002 in.
// between dowel and concrete, and a moment spring: the load against the
// joint on the left slab, and its mirror image, the load against the joint
// on the right slab. Mirrored nodes deflect alike, the joint shears change
// sign (FAJ1 acts on the side-1 node, now the unloaded one), the moments
// stay. Both iterations stop at the same tolerance, not at the same pass:
// they agree within 0.5 per cent of the largest deflection and of the
// largest joint force.
struct MirrorCase {
  JointRun run;
  explicit MirrorCase(bool mirrored) {
    run.slab(kSide, kSide, {0, 1, 0, 0});
    run.slab(kSide, kSide, {1, 0, 0, 0});
    run.dowels(1, 0.002F, 2.0e5F);
    if (mirrored) {
      load_at_the_left_edge(run, 2);
      run.s->NNCK = run.node(2, 2, 4);
    } else {
      load_at_the_right_edge(run, 1);
      run.s->NNCK = run.node(1, 6, 4);
    }
    run.analyse({run.s->NNCK});
  }
};

TEST(JointPhysics, MirrorImagesWithADowelGapAgree) {
  MirrorCase a(false), b(true);
  ASSERT_EQ(a.run.s->MSOL, 0);
  const double scale = largest_deflection(a.run);
  for (int ix = 1; ix <= 7; ++ix) {
    for (int iy = 1; iy <= 7; ++iy) {
      EXPECT_NEAR(a.run.deflection(a.run.node(1, ix, iy)), b.run.deflection(b.run.node(2, 8 - ix, iy)), 0.005 * scale);
      EXPECT_NEAR(a.run.deflection(a.run.node(2, ix, iy)), b.run.deflection(b.run.node(1, 8 - ix, iy)), 0.005 * scale);
    }
  }
  double force = 0;
  for (int i = 1; i <= 7; ++i) force = std::max(force, static_cast<double>(std::fabs(a.run.s->FAJ1(i, 1))));
  ASSERT_GT(force, 100.0);
  for (int i = 1; i <= 7; ++i) {
    EXPECT_NEAR(a.run.s->FAJ1(i, 1), -b.run.s->FAJ1(i, 1), 0.005 * force) << i;
    EXPECT_NEAR(a.run.s->FAJ2(i, 1), b.run.s->FAJ2(i, 1), 0.005 * force) << i;
  }
}

// The joint shears are the only vertical forces on the unloaded slab: its
// reactions add up to the shears its side of the joint takes (minus the
// sum of FAJ1, the forces on the side-1 nodes), and the reactions of both
// slabs to the load. Tight dowels (mode 1): within 1E-4 of the load, the
// rounding of single precision. Dowels with a gap of 0.0002 in. (mode 0):
// the loaded pairs close it and stay closed, so the iteration settles in a
// few passes; the shears come from the last pass and the reactions from the
// correction of the pass before it, within 1E-3 of the load. (The iteration
// is judged at the check node alone; where pairs stay open, as with the gap
// of the mirror-image test, it stops well before the balance of the other
// slab is reached.)
TEST(JointPhysics, JointShearsBalanceTheReactionsOfTheUnloadedSlab) {
  for (Real gdc : {0.0F, 0.0002F}) {
    JointRun run;
    run.slab(kSide, kSide, {0, 1, 0, 0});
    run.slab(kSide, kSide, {1, 0, 0, 0});
    run.dowels(1, gdc, 2.0e5F);
    load_at_the_right_edge(run, 1);
    run.s->NNCK = run.node(1, 6, 4);
    run.analyse({run.s->NNCK});
    EXPECT_EQ(run.s->MSOL, gdc == 0.0F ? 1 : 0);
    double shears = 0;
    for (int i = 1; i <= 7; ++i) shears -= run.s->FAJ1(i, 1);
    const double tolerance = (gdc == 0.0F ? 1e-4 : 1e-3) * 9000;
    EXPECT_GT(shears, 1000.0) << gdc;
    EXPECT_NEAR(run.slab_reaction(2), shears, tolerance) << gdc;
    EXPECT_NEAR(run.slab_reaction(1) + run.slab_reaction(2), 9000.0, tolerance) << gdc;
  }
}

// A gap of 1E-20 chooses mode 0 but leaves nothing to correct: the
// iteration gives the solution of mode 1 within 1E-6 of the largest
// deflection, and the same joint forces.
TEST(JointPhysics, ModeZeroWithAVanishingGapGivesTheModeOneSolution) {
  JointRun runs[2];
  for (int m = 0; m < 2; ++m) {
    JointRun& run = runs[m];
    run.slab(kSide, kSide, {0, 1, 0, 0});
    run.slab(kSide, kSide, {1, 0, 0, 0});
    run.dowels(1, m == 0 ? 1.0e-20F : 0.0F, 2.0e5F);
    load_at_the_right_edge(run, 1);
    run.s->NNCK = run.node(1, 6, 4);
    run.analyse({run.s->NNCK});
    EXPECT_EQ(run.s->MSOL, m == 0 ? 0 : 1);
  }
  const double scale = largest_deflection(runs[1]);
  for (int n = 1; n <= 98; ++n) EXPECT_NEAR(runs[0].deflection(n), runs[1].deflection(n), 1e-6 * scale) << n;
  for (int i = 1; i <= 7; ++i) {
    EXPECT_NEAR(runs[0].s->FAJ1(i, 1), runs[1].s->FAJ1(i, 1), 1e-3) << i;
    EXPECT_NEAR(runs[0].s->FAJ2(i, 1), runs[1].s->FAJ2(i, 1), 1e-3) << i;
  }
}

// Slabs 1 and 3 (15 x 4 nodes) joined along Y, with slab 2 (5 x 5, free)
// between them in the node order, so the 4 node pairs of the joint lie 29
// band places apart. The band holds them whatever the number of load
// groups (NB = 90): one load group is solved in one sweep (mode 1), two
// share one reduction (mode 2), and both give the same deflections and
// joint forces.
TEST(JointPhysics, CouplingsFarApartInTheBandOrderAreHeldByTheBand) {
  JointRun runs[2];
  for (int m = 0; m < 2; ++m) {
    JointRun& run = runs[m];
    run.slab(even(140, 14), even(72, 3), {0, 1, 0, 0});
    run.slab(even(48, 4), even(48, 4));
    run.slab(even(140, 14), even(72, 3), {1, 0, 0, 0});
    run.springs(1, 2.0e4F, 2.0e5F);
    run.area(1, 120, 140, 26, 46, 9000.0F / 400);
    if (m == 0) {
      run.s->NLG = 2;
      run.s->NUDL(2) = 0;
      run.area(1, 120, 140, 26, 46, 9000.0F / 400, 2);
    }
    run.s->NNCK = run.node(1, 15, 2);
    run.analyse({run.s->NNCK});
  }
  EXPECT_EQ(runs[0].s->NB, 90);
  EXPECT_EQ(runs[0].s->MSOL, 2);
  EXPECT_EQ(runs[1].s->NB, 90);
  EXPECT_EQ(runs[1].s->MSOL, 1);
  const double scale = largest_deflection(runs[1]);
  for (int n = 1; n <= 145; ++n) EXPECT_NEAR(runs[0].deflection(n), runs[1].deflection(n), 1e-6 * scale) << n;
  double force = 0;
  for (int i = 1; i <= 4; ++i) force = std::max(force, static_cast<double>(std::fabs(runs[1].s->FAJ1(i, 1))));
  ASSERT_GT(force, 100.0);
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(runs[0].s->FAJ1(i, 1), runs[1].s->FAJ1(i, 1), 1e-5 * force) << i;
}

}  // namespace
