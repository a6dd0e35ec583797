// Physics of slabs on an elastic half-space and on a layered foundation,
// through the whole analysis: mesh, global coordinates, flexibility matrix,
// foundation stiffness, plate stiffness, band solution and pass end. Each
// check names its source and its tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "foundation_test_support.hpp"
#include "slab/foundation_stiffness.hpp"

namespace {

using namespace pave::slab;
using pave::Real;
using slabfnd_test::FoundationRun;
using slabfnd_test::lines;

constexpr double kPi = 3.14159265358979;
constexpr double kEs = 1.5e4, kNus = 0.4;

// The sums of applied forces and of reactions on the last force-balance
// line of the listing.
std::pair<double, double> last_sums(const FoundationRun& r) {
  const std::string head = "     SUM OF APPLIED FORCES (FOSUM)=";
  for (auto it = r.io.lines.rbegin(); it != r.io.lines.rend(); ++it)
    if (it->rfind(head, 0) == 0) return {std::stod(it->substr(head.size(), 10)), std::stod(it->substr(head.size() + 47))};
  return {0, 0};
}

// A quarter of a square slab of side `side` on the half-space, the axes of
// symmetry through its first row and column, `steps` elements a side.
FoundationRun quarter(double side, int steps, double h, double e) {
  FoundationRun r(h, e, 0.15, kEs, kNus);
  r.slab(lines(side / 2, steps), lines(side / 2, steps));
  r.symmetric_x();
  r.symmetric_y();
  return r;
}

// A very flexible slab (modulus 10) under a uniform pressure q over the
// whole square of side B: the slab follows the ground, and the ground
// settles as Boussinesq's uniformly loaded square does, 1.122 q B (1 - nu^2)
// / Es at the centre and 0.561 q B (1 - nu^2) / Es at a corner. Tributary
// areas of 5 x 5 and point-load couplings between nodes, and a self term
// that the five-point rule makes 0.9 per cent low: within 1.5 per cent.
TEST(SolidPhysics, FlexibleSlabSettlesAsTheUniformlyLoadedSquare) {
  const double B = 100, q = 10;
  FoundationRun r = quarter(B, 10, 1, 10);
  r.area(0, B / 2, 0, B / 2, q);
  r.analyse();
  const double unit = q * B * (1 - kNus * kNus) / kEs;
  EXPECT_NEAR(r.deflection(1) / (1.122 * unit), 1.0, 0.015);
  EXPECT_NEAR(r.deflection(r.s->NNODE) / (0.561 * unit), 1.0, 0.015);
  const auto [fosum, subsum] = last_sums(r);
  EXPECT_EQ(fosum, q * B * B / 4);
  EXPECT_NEAR(subsum / fosum, 1.0, r.s->DEL0);  // the force balance of mode 0
}

// A rigid square of side B on the half-space under a central load P settles
// by the rigid punch of Boussinesq, P (1 - nus^2) / (2 a Es) with the circle
// of equal area, a = B / sqrt(pi) (the rigid square itself settles 0.6 per
// cent less). The nodes carry the punch's singular edge pressure only as far
// as their tributary areas resolve it: a rigid quarter on the foundation
// alone, P / 4 = w times the sum of its stiffness, settles 10.7 per cent low
// with 4 elements a side and 6.7 per cent low with 8, converging as 1/n to
// within 3 per cent of the rigid square. A thick slab (20 in on a 40 in
// square, l_e = h [E (1 - nus^2) / (6 (1 - nu^2) Es)]^(1/3) = 67 in) settles
// almost uniformly, as that rigid quarter of 6 elements a side does (8 per
// cent low), with the force balance of the single-precision plate within
// 3 per cent.
TEST(SolidPhysics, RigidSlabSettlesAsTheRigidPunch) {
  const double B = 40, P = 40000;
  const double punch = P * (1 - kNus * kNus) / (2 * (B / std::sqrt(kPi)) * kEs);
  auto rigid = [&](int steps) {
    FoundationRun r = quarter(B, steps, 20, 4.0e6);
    r.build();
    r.s->IPY = 1;
    FNDSTF(*r.s, *r.w, r.console, r.io);
    double k = 0;
    for (int i = 1; i <= r.s->NNODE; ++i)
      for (int j = 1; j <= r.s->NNODE; ++j) k += r.stiffness(i, j);
    return P / 4 / k / punch;
  };
  const double w4 = rigid(4), w8 = rigid(8);
  EXPECT_NEAR(w4, 0.893, 0.005);
  EXPECT_NEAR(w8, 0.933, 0.005);
  EXPECT_NEAR((2 * w8 - w4) / 0.994, 1.0, 0.03);

  FoundationRun r = quarter(B, 6, 20, 4.0e6);
  r.force(1, P / 4);
  r.analyse();
  EXPECT_NEAR(r.deflection(r.s->NNODE) / r.deflection(1), 1.0, 0.02);
  const auto [fosum, subsum] = last_sums(r);
  EXPECT_EQ(fosum, P / 4);
  EXPECT_NEAR(subsum / fosum, 1.0, 0.03);
  EXPECT_NEAR(r.deflection(1) / (rigid(6) * punch) * fosum / subsum, 1.0, 0.02);
}

// The full slab and its quarter with both axes of symmetry give the same
// deflections and contact. The corners start out of contact over an initial
// gap: a small gap closes under the load and the second contact cycle has
// them in contact; a larger one keeps them out, condensed away from the
// foundation stiffness. The single-precision plate stiffness leaves a small
// rigid-body residue that differs between the two models: within 1E-3 of
// the largest deflection.
TEST(SolidPhysics, QuarterModelEqualsTheFullModel) {
  const double B = 60, P = 9000, h = 6;
  struct Case {
    double gap;
    int cycles, out_of_contact;
  };
  for (const Case& c : {Case{0.0005, 2, 0}, Case{0.005, 1, 1}}) {
    FoundationRun full(h, 4.0e6, 0.15, kEs, kNus);
    full.slab(lines(B, 6, -B / 2), lines(B, 6, -B / 2));
    full.force(25, 4 * P);
    for (int n : {1, 7, 43, 49}) {
      full.s->CURL(n) = static_cast<Real>(c.gap);
      full.s->NC(n) = 1;
    }
    full.s->NCYCLE = 3;
    full.analyse();
    FoundationRun part = quarter(B, 3, h, 4.0e6);
    part.force(1, P);
    part.s->CURL(16) = static_cast<Real>(c.gap);
    part.s->NC(16) = 1;
    part.s->NCYCLE = 3;
    part.analyse();
    EXPECT_EQ(full.s->ICYC, c.cycles) << c.gap;
    EXPECT_EQ(part.s->ICYC, c.cycles) << c.gap;
    int out = 0;
    for (int ix = 0; ix <= 3; ++ix)
      for (int iy = 0; iy <= 3; ++iy) {
        const int nq = ix * 4 + iy + 1, nf = (ix + 3) * 7 + iy + 4;
        EXPECT_NEAR(part.deflection(nq), full.deflection(nf), 1.0e-3 * full.deflection(25)) << c.gap << ": " << nq;
        EXPECT_EQ(part.s->NC(nq), full.s->NC(nf)) << c.gap << ": " << nq;
        out += part.s->NC(nq);
      }
    EXPECT_EQ(out, c.out_of_contact) << c.gap;
  }
}

// A slab 10 ft square and 6 in thick with its own weight, under 20000 lb at
// a corner, on the half-space and on a layered foundation: solved with every
// node in contact, the ground would pull on the slab in a band beside the
// load (on the half-space down to -0.16 psi), so those nodes let go, and the
// next cycles settle the contact within the 5 allowed. Then the reactive
// pressure that the stresses list is nowhere below 0, the reactions carry
// the load and the weight, and the contact agrees with the ground that the
// reactions themselves make, worked out here from the flexibility matrix in
// double precision: under a node in contact the ground settles with the
// slab (within 1E-3 of the largest deflection), under a node that lifted
// the slab stands above it.
TEST(SolidPhysics, CornerLoadedSlabLiftsOffTheFoundation) {
  for (const bool layered : {false, true}) {
    SCOPED_TRACE(layered ? "layered" : "half-space");
    FoundationRun r(6, 4.0e6, 0.15, kEs, kNus);
    r.slab(lines(120, 8), lines(120, 8));
    if (layered) r.layers({6, 12}, {3.0e4, 1.5e4, 7.5e3}, {0.35, 0.4, 0.45});
    r.force(1, 20000);
    r.s->NWT = 1;
    r.s->GAMA(1) = 0.0868F;
    r.s->NCYCLE = 5;
    r.analyse();
    const SlabRun& s = *r.s;
    ASSERT_EQ(s.NNODE, 81);
    EXPECT_EQ(s.ICHG, 0) << "the contact still changes after " << s.ICYC << " cycles";
    int lifted = 0;
    double sum = 0, scale = 0;
    std::vector<double> reaction(82);
    for (int n = 1; n <= s.NNODE; ++n) {
      // After the stresses REACT holds the listed reactive pressure.
      EXPECT_GE(s.REACT(n), 0.0F) << n;
      if (s.NC(n) != 0) {
        EXPECT_EQ(s.REACT(n), 0.0F) << n;
      }
      lifted += s.NC(n);
      reaction[static_cast<std::size_t>(n)] = static_cast<double>(s.REACT(n)) * static_cast<double>(s.AREA(n));
      sum += reaction[static_cast<std::size_t>(n)];
      scale = std::max(scale, std::fabs(r.deflection(n)));
    }
    EXPECT_GT(lifted, 0);
    EXPECT_EQ(s.NC(1), 0);
    EXPECT_NEAR(sum / (20000 + 0.0868 * 6 * 120 * 120), 1.0, 1.0e-3);
    for (int i = 1; i <= s.NNODE; ++i) {
      double ground = 0;
      for (int j = 1; j <= s.NNODE; ++j) ground += r.flex(i, j) * reaction[static_cast<std::size_t>(j)];
      if (s.NC(i) == 0) {
        EXPECT_NEAR(r.deflection(i), ground, 1.0e-3 * scale) << i;
      } else {
        EXPECT_LT(r.deflection(i), ground) << i;
      }
    }
  }
}

// Slabs whose contact used to go to and fro. A node that lifts because the
// ground pulls on it stands above the ground by less than 1.0E-5 in once it
// is out (a stiff foundation opens 1.0E-5 in under a pull of about 10 lb),
// and taken back into contact by that gap it was pulled again, at every
// other cycle; with an odd NCYCLE the last cycle listed the ground pulling.
// A node at the edge of the contact that carries next to nothing (SUMP not
// above 0.1) lifts too, and out of contact the slab touches the ground
// there within rounding. A 10 ft slab of 8 in on a granular base and a
// 180 x 144 in slab of 6 in on a stiff half-space, graded to 6 in elements
// at the loaded corner, each with its weight and 20000 lb at a corner; and a
// slab of 8 in curled by a difference of 20 degrees under 9000 lb at its
// centre on a layered foundation, which settles on a patch under the load:
// the contact must settle within the cycles allowed, with no pressure below
// 0, no node in contact carrying a pull and no node out of contact more than
// 1.0E-5 in below the ground.
TEST(SolidPhysics, LiftedNodesDoNotComeBackByTheGapTheirPullOpened) {
  struct Case {
    const char* what;
    std::vector<double> xs, ys;
    double h, yms;
    bool layered, curled;
  };
  const std::vector<double> x6 = {0, 6, 12, 18, 24, 30, 36, 44, 56, 70, 86, 104, 126, 152, 180};
  const std::vector<double> y6 = {0, 6, 12, 18, 24, 30, 38, 50, 64, 82, 104, 126, 144};
  const Case cases[] = {{"granular base", lines(120, 8), lines(120, 8), 8, kEs, true, false},
                        {"stiff half-space", x6, y6, 6, 3.0e4, false, false},
                        {"curled on a granular base", lines(180, 14), lines(144, 12), 8, kEs, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FoundationRun r(c.h, 4.0e6, 0.15, c.yms, kNus);
    r.slab(c.xs, c.ys);
    SlabRun& s = *r.s;
    if (c.curled) {
      r.layers({6}, {3.0e4, 7.5e3}, {0.35, 0.45});
      r.area(85, 95, 67, 77, 90);
      s.NTEMP = 1;
      s.TEMP = 20.0F;
      s.CT = 5.5e-6F;
      s.NCYCLE = 14;
    } else {
      if (c.layered) r.layers({12}, {2.5e4, 5.0e3}, {0.35, 0.45});
      r.area(0, 10, 0, 10, 200);
      s.NWT = 1;
      s.GAMA(1) = 0.0868F;
      s.NCYCLE = 5;
    }
    r.analyse();
    EXPECT_EQ(s.ICHG, 0) << "the contact still changes after " << s.ICYC << " cycles";
    EXPECT_LT(s.ICYC, s.NCYCLE);
    int lifted = 0;
    for (int n = 1; n <= s.NNODE; ++n) {
      // After the stresses REACT holds the listed reactive pressure.
      EXPECT_GE(s.REACT(n), 0.0F) << n;
      if (s.NC(n) == 0) {
        EXPECT_GT(s.SUMP(n), 0.1F) << n;
      } else {
        EXPECT_GT(s.CURL(n) - r.deflection(n) + s.SUBD(n), -1.0e-5) << n;
      }
      lifted += s.NC(n);
    }
    EXPECT_GT(lifted, 0);
  }
}

// A seasonal factor scales the foundation's stiffness, so a half-space with
// FSAF = 0.5 (or 2) is the half-space of half (or twice) the modulus with
// FSAF = 1. A 10 ft slab, 8 in thick with its own weight, under 20000 lb at a
// corner lifts over several contact cycles; both runs must find the same
// contact at every node, the same deflections of slab and subgrade, the same
// gaps and the same reactive pressure. The subgrade under the reactions is
// the flexibility over the scaled modulus: taken with the modulus as read,
// the ground under a node in contact settled FSAF times the slab, and with
// FSAF = 0.5 nodes that the slab stands clear of came back into contact.
TEST(SolidPhysics, SeasonalFactorIsTheFoundationOfTheScaledModulus) {
  for (const double fsaf : {0.5, 2.0}) {
    SCOPED_TRACE(fsaf);
    auto run = [](double yms, double factor) {
      FoundationRun r(8, 4.0e6, 0.15, yms, kNus);
      r.slab(lines(120, 8), lines(120, 8));
      r.area(0, 10, 0, 10, 200);
      r.s->NWT = 1;
      r.s->GAMA(1) = 0.0868F;
      r.s->NCYCLE = 5;
      r.s->FSAF(1) = static_cast<Real>(factor);
      r.analyse();
      return r;
    };
    const FoundationRun scaled = run(3000, fsaf), plain = run(3000 * fsaf, 1.0);
    const SlabRun &a = *scaled.s, &b = *plain.s;
    ASSERT_EQ(a.NNODE, 81);
    EXPECT_EQ(a.ICYC, b.ICYC);
    double scale = 0;
    int lifted = 0;
    for (int n = 1; n <= b.NNODE; ++n) {
      scale = std::max(scale, std::fabs(plain.deflection(n)));
      lifted += b.NC(n);
    }
    EXPECT_GT(lifted, 0);
    for (int n = 1; n <= a.NNODE; ++n) {
      EXPECT_EQ(a.NC(n), b.NC(n)) << n;
      EXPECT_NEAR(scaled.deflection(n), plain.deflection(n), 1.0e-4 * scale) << n;
      EXPECT_NEAR(a.SUBD(n), b.SUBD(n), 1.0e-4 * scale) << n;
      EXPECT_NEAR(a.GAP(n), b.GAP(n), 1.0e-4 * scale) << n;
      EXPECT_NEAR(a.REACT(n), b.REACT(n), 1.0e-4 * std::max(1.0F, std::fabs(b.REACT(n)))) << n;
      if (a.NC(n) == 0) {
        EXPECT_NEAR(a.SUBD(n), scaled.deflection(n), 1.0e-4 * scale) << n;
      }
    }
  }
}

// On a layered foundation too, the quarter model equals the full slab, here
// with both axes of symmetry through its last node (the quarter lies below
// and left of the origin). Both models span the same distances, nodes and
// mirror images alike, so their influence curves share the radii; within
// 1E-3 of the largest deflection, as above.
TEST(SolidPhysics, LayeredQuarterModelThroughItsLastNodeEqualsTheFullModel) {
  const double B = 60, P = 9000, h = 6;
  const std::vector<double> th{6, 12}, e{3.0e4, 1.5e4, 7.5e3}, prbf{0.35, 0.4, 0.45};
  FoundationRun full(h, 4.0e6, 0.15, kEs, kNus);
  full.slab(lines(B, 6), lines(B, 6));
  full.layers(th, e, prbf);
  full.force(25, 4 * P);
  full.analyse();
  FoundationRun part(h, 4.0e6, 0.15, kEs, kNus);
  part.slab(lines(B / 2, 3), lines(B / 2, 3));
  part.layers(th, e, prbf);
  pave::slab::testing::symmetry_on_top_row(*part.s);
  pave::slab::testing::symmetry_on_last_column(*part.s);
  part.force(16, P);
  part.analyse();
  EXPECT_FLOAT_EQ(part.s->RADII(21), full.s->RADII(21));
  for (int ix = 0; ix <= 3; ++ix)
    for (int iy = 0; iy <= 3; ++iy) {
      const int nq = ix * 4 + iy + 1, nf = ix * 7 + iy + 1;
      EXPECT_NEAR(part.deflection(nq), full.deflection(nf), 1.0e-3 * full.deflection(25)) << nq;
    }
}

// Two slabs side by side, tied by stiff shear and moment springs (1E8 and
// 1E9 per inch, about 10^3 times the plate beside them), settle on the
// half-space as the one slab of their combined width: the nodes on both
// sides of the joint share one foundation point, the point's stiffness
// spread half on each. Both problems are solved with the whole band, every
// foundation coupling in it (mode 1). Within 0.5 per cent of the largest
// deflection.
TEST(SolidPhysics, StiffJointMakesOneSlabOfTheCombinedWidth) {
  FoundationRun two(6, 4.0e6, 0.15, kEs, kNus);
  two.slab(lines(60, 5), lines(60, 5), {0, 1, 0, 0});
  two.slab(lines(60, 5), lines(60, 5), {1, 0, 0, 0});
  two.springs(1, 1.0e8, 1.0e9);
  two.area(48, 60, 24, 36, 9000.0 / 144);
  two.analyse();
  FoundationRun one(6, 4.0e6, 0.15, kEs, kNus);
  one.slab(lines(120, 10), lines(60, 5));
  one.area(48, 60, 24, 36, 9000.0 / 144);
  one.analyse();
  ASSERT_EQ(two.s->MSOL, 1);
  ASSERT_EQ(one.s->MSOL, 1);
  double scale = 0, worst = 0;
  for (int ix = 1; ix <= 6; ++ix)
    for (int iy = 1; iy <= 6; ++iy) {
      const int left = (ix - 1) * 6 + iy, right = 36 + left;
      const double w1 = one.deflection(left), w2 = one.deflection((ix + 4) * 6 + iy);
      scale = std::max({scale, std::fabs(w1), std::fabs(w2)});
      worst = std::max({worst, std::fabs(two.deflection(left) - w1), std::fabs(two.deflection(right) - w2)});
    }
  EXPECT_LT(worst, 0.005 * scale);
}

// Four slabs meeting at one point (two rows of two, joints 1 (1|2), 2 (3|4),
// 3 (1/3), 4 (2/4)), tied as above, settle as the one slab: the four
// corners at the middle share one foundation point, its stiffness spread in
// quarters.
TEST(SolidPhysics, FourSlabsTiedAtOnePointMakeOneSlab) {
  FoundationRun four(6, 4.0e6, 0.15, kEs, kNus);
  four.slab(lines(30, 3), lines(30, 3), {0, 1, 0, 3});
  four.slab(lines(30, 3), lines(30, 3), {1, 0, 0, 4});
  four.slab(lines(30, 3), lines(30, 3), {0, 2, 3, 0});
  four.slab(lines(30, 3), lines(30, 3), {2, 0, 4, 0});
  for (int j = 1; j <= 4; ++j) four.springs(j, 1.0e8, 1.0e9);
  four.area(20, 30, 20, 30, 9000.0 / 100);
  four.analyse();
  ASSERT_EQ(four.s->NTSM, 1);
  FoundationRun one(6, 4.0e6, 0.15, kEs, kNus);
  one.slab(lines(60, 6), lines(60, 6));
  one.area(20, 30, 20, 30, 9000.0 / 100);
  one.analyse();
  double scale = 0, worst = 0;
  for (int k = 0; k < 4; ++k)
    for (int ix = 1; ix <= 4; ++ix)
      for (int iy = 1; iy <= 4; ++iy) {
        const int n = 16 * k + (ix - 1) * 4 + iy;
        const int m = (3 * (k % 2) + ix - 1) * 7 + 3 * (k / 2) + iy;
        scale = std::max(scale, std::fabs(one.deflection(m)));
        worst = std::max(worst, std::fabs(four.deflection(n) - one.deflection(m)));
      }
  EXPECT_LT(worst, 0.005 * scale);
}

}  // namespace
