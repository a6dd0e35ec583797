// The joint forces and dowel stresses of a solved load group, and the joint
// transfer forces that the load vector of mode 0 adds: listing lines worked
// out by hand from the line patterns, on solutions chosen so that every
// product is exact in single precision.
#include <gtest/gtest.h>

#include "joint_test_support.hpp"
#include "slab/joint_forces.hpp"
#include "slab/load_vector.hpp"

namespace {

using namespace slabjnt_test;
using pave::slab::EquationVector;

// Two slabs of 2 x 7 nodes side by side: the joint pairs slab 1's right
// column (nodes 8 to 14) with slab 2's left column (15 to 21).
struct SevenPairs {
  JointRun run;
  EquationVector F;
  SevenPairs() {
    run.slab({0, 10}, even(60, 6), {0, 1, 0, 0});
    run.slab({0, 10}, even(60, 6), {1, 0, 0, 0});
    pave::slab::MESHGN(*run.s, run.console, run.io);
    for (int n = 1; n <= run.s->NNODE; ++n) run.s->NRENUM(n) = n;
  }
  // The deflection, -dw/dy and dw/dx of node n (band order is node order).
  void set(int n, Real w, Real r, Real t) {
    F(3 * n - 2) = w;
    F(3 * n - 1) = r;
    F(3 * n) = t;
  }
};

// A dowel joint: counts 2, 4, 4, 4, 4, 4, 2 (BS 1), SPCON 1000 and 500, a
// gap of 1/128; BD 1, SCKV x DOWFAC = 1572864 x 2**-20 = 1.5.
// Relative deflections Dw (in 128ths) 3, -3, 1/2, 1, -1, 5, -2: the pairs
// beyond the gap carry -(Dw - sign(Dw)/128) x count x 1000, the others 0;
// relative rotations dw/dx (in 1024ths) I - 4 carry -(I - 4)/1024 x count x
// 500; -dw/dy is not across the joint and counts for nothing.
//   FAJ1: -31.25, 62.5, 0, 0, 0, -125, 15.625
//   FAJ2: 2.9296875, 3.90625, 1.953125, 0, -1.953125, -3.90625, -2.9296875
//   FAJPD = FAJ1 / count: -15.625, 15.625, 0, 0, 0, -31.25, 7.8125
//   BEARS = 1.5 FAJPD: -23.4375, 23.4375, 0, 0, 0, -46.875, 11.71875
//   SHEARS = 1.273237 FAJPD: -19.8943, 19.8943, 0, 0, 0, -39.7887, 9.94716
TEST(JointForces, DowelJointListingWorkedOutByHand) {
  SevenPairs p;
  SlabRun& s = *p.run.s;
  p.run.springs(1, 1000, 500);
  s.IDOWEL(1) = 1;
  s.GDC(1) = 1.0F / 128;
  s.BS(1) = 1;
  s.BD(1) = 1;
  s.SCKV(1) = 1572864;
  s.DOWFAC(1) = 1.0F / 1048576;
  const Real counts[] = {2, 4, 4, 4, 4, 4, 2}, dw[] = {3, -3, 0.5F, 1, -1, 5, -2};
  for (int i = 1; i <= 7; ++i) {
    for (int k = 1; k <= 3; ++k) s.BARNO(k, i, 1) = counts[i - 1];
    s.SPCON(3, 1) = 500;
    p.set(7 + i, 0.5F + dw[i - 1] / 128, 99, static_cast<Real>(i - 4) / 1024);
    p.set(14 + i, 0.5F, -99, 0);
  }
  pave::slab::JNTOUT(s, p.F, p.run.io);
  EXPECT_EQ(p.run.io.lines,
            (std::vector<std::string>{
                "",
                "     FOR JOINT NO. 1 SHEAR (FAJ1) AND MOMENT (FAJ2) AT THE NODES ARE:",
                "       8     -31.250       2.930       9      62.500       3.906      10        .000       1.953"
                "      11        .000        .000",
                "      12        .000      -1.953      13    -125.000      -3.906      14      15.625      -2.930",
                "",
                "     FOR JOINT NO. 1 SHEAR IN ONE DOWEL BAR (FAJPD) AT THE NODES IS:",
                "       8     -15.625       9      15.625      10        .000      11        .000      12        .000"
                "      13     -31.250",
                "      14       7.813",
                "",
                "     FOR JOINT NO. 1 BEARING STRESS (BEARS) OF CONCRETE AND SHEAR STRESS (SHEARS) OF DOWELS AT THE"
                " NODES ARE:",
                "       8     -23.438     -19.894       9      23.438      19.894      10        .000        .000"
                "      11        .000        .000",
                "      12        .000        .000      13     -46.875     -39.789      14      11.719       9.947",
            }));
  EXPECT_EQ(s.FAJ1(7, 1), 15.625F);
  EXPECT_EQ(s.FAJ2(1, 1), 2.9296875F);
}

// A joint of shear and moment springs (no gap): only the first block.
// Dw = 1/64 at every pair, SPCON 10 per inch of joint with the tributary
// lengths 5, 10, ..., 10, 5 of the grid lines 0, 10, ..., 60.
TEST(JointForces, SpringJointListsTheShearsAndMomentsOnly) {
  SevenPairs p;
  SlabRun& s = *p.run.s;
  p.run.springs(1, 10, 0);
  pave::slab::EQSPRG(s, p.run.console, p.run.io);
  for (int i = 1; i <= 7; ++i) {
    p.set(7 + i, 1.0F / 64, 0, 0.25F);
    p.set(14 + i, 0, 0, 0);
  }
  pave::slab::JNTOUT(s, p.F, p.run.io);
  EXPECT_EQ(p.run.io.lines,
            (std::vector<std::string>{
                "",
                "     FOR JOINT NO. 1 SHEAR (FAJ1) AND MOMENT (FAJ2) AT THE NODES ARE:",
                "       8       -.781        .000       9      -1.563        .000      10      -1.563        .000"
                "      11      -1.563        .000",
                "      12      -1.563        .000      13      -1.563        .000      14       -.781        .000",
            }));
}

// The transfer forces of mode 0 on slabs of 2 x 2 nodes joined along Y
// (pairs 3-5 and 4-6, tributary lengths 5, SPCON 100 and 7, gap 0.01), from
// the solution of the pass before: pair 1 deflects 0.03 against 0.01, so
// Dw = 0.02 closes the gap and each side gets back the spring force of the
// gap, 5 x 100 x 0.01 = 5 (side 1 up, side 2 down: +5 and -5); pair 2 the
// mirror image, Dw = -0.02: -5 and +5. A relative deflection inside the gap,
// Dw = 0.004, gets back all of its spring force: 2 and -2.
TEST(JointForces, GapCorrectionOfTheLoadVectorTakesTheSignOfTheRelativeDeflection) {
  JointRun run;
  run.slab({0, 10}, {0, 10}, {0, 1, 0, 0});
  run.slab({0, 10}, {0, 10}, {1, 0, 0, 0});
  run.springs(1, 100, 7);
  run.s->GDC(1) = 0.01F;
  pave::slab::MESHGN(*run.s, run.console, run.io);
  pave::slab::EQSPRG(*run.s, run.console, run.io);
  SlabRun& s = *run.s;
  for (int n = 1; n <= 8; ++n) {
    s.NRENUM(n) = n;
    s.NC(n) = 1;  // no curling loads
  }
  s.IPY = s.LG = 1;
  s.MSOL = 0;
  s.NB = 9;  // the couplings are in the band
  EquationVector F, FPREV, RLOAD;
  auto solve = [&](Real w3, Real w5, Real w4, Real w6) {
    F.fill(0);
    F(7) = w3;
    F(13) = w5;
    F(10) = w4;
    F(16) = w6;
    pave::slab::JNTLOD(s, F, FPREV, RLOAD);
  };
  solve(0.03F, 0.01F, 0.01F, 0.03F);
  EXPECT_FLOAT_EQ(F(7), 5);
  EXPECT_FLOAT_EQ(F(13), -5);
  EXPECT_FLOAT_EQ(F(10), -5);
  EXPECT_FLOAT_EQ(F(16), 5);
  solve(0.014F, 0.01F, 0, 0);
  EXPECT_FLOAT_EQ(F(7), 2);
  EXPECT_FLOAT_EQ(F(13), -2);
  for (int e : {1, 2, 3, 8, 9, 14, 15}) EXPECT_EQ(F(e), 0.0F) << e;

  // The springs themselves are in the band: without a gap nothing is
  // transferred, whatever the previous solution.
  s.GDC(1) = 0;
  F.fill(0);
  F(7) = 0.5F;   // node 3: w
  F(9) = 0.25F;  // node 3: dw/dx
  F(15) = 2;     // node 5: dw/dx
  pave::slab::JNTLOD(s, F, FPREV, RLOAD);
  for (int e = 1; e <= 18; ++e) EXPECT_EQ(F(e), 0.0F) << e;
  // Modes 1 and 2 leave the joints to the band.
  s.MSOL = 2;
  F.fill(0);
  F(7) = 0.5F;
  pave::slab::JNTLOD(s, F, FPREV, RLOAD);
  EXPECT_EQ(F(13), 0.0F);
}

}  // namespace
