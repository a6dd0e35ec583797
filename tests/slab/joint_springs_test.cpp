// The joint springs: tributary lengths along a joint, the equivalent spring
// of dowels and its listing, the checks of the dowel data, and the springs
// in the band with the couplings that fit in it.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "joint_test_support.hpp"
#include "platform/io/stops.hpp"
#include "slab/joint_pairs.hpp"

namespace {

using namespace slabjnt_test;
using pave::slab::EQSPRG;
using pave::slab::JNTSTF;
using pave::slab::MESHGN;

// The joints of a run, numbered and paired by the mesh generation, then
// prepared by EQSPRG.
void prepare(JointRun& run) {
  MESHGN(*run.s, run.console, run.io);
  EQSPRG(*run.s, run.console, run.io);
}

TEST(JointSprings, TributaryLengthsAlongYAndAlongX) {
  // Along Y: the grid of the slab on side 2 (0, 10, 25) gives 5, 12.5, 7.5.
  JointRun y;
  y.slab({0, 10}, {0, 20, 25}, {0, 1, 0, 0});
  y.slab({0, 10}, {0, 10, 25}, {1, 0, 0, 0});
  y.springs(1, 100, 50);
  prepare(y);
  // Along X: slab 2 stands on slab 1, its grid lines 0, 4, 10, 18 give 2, 5, 7, 4.
  JointRun x;
  x.slab({0, 4, 10, 18}, {0, 10}, {0, 0, 0, 1});
  x.slab({0, 4, 10, 18}, {0, 10}, {0, 0, 1, 0});
  x.springs(1, 100, 0);
  prepare(x);
  const Real along_y[] = {5, 12.5F, 7.5F}, along_x[] = {2, 5, 7, 4};
  for (int k = 1; k <= 3; ++k) {
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(y.s->BARNO(k, i, 1), along_y[i - 1]) << k << " " << i;
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(x.s->BARNO(k, i, 1), along_x[i - 1]) << k << " " << i;
  }
  EXPECT_EQ(y.s->SPCON(1, 1), 100.0F);  // springs as read
  EXPECT_EQ(y.s->SPCON(3, 1), 50.0F);   // the moment spring for the third unknown
  EXPECT_TRUE(y.io.lines.empty());      // no dowel joint, no listing
}

// The equivalent spring of 1.25 in. dowels (YMSB 2.9E7, PRSB 0.3, SCKV 1.5E6,
// joint width 0.25), worked out by hand:
//   EI = 0.049 x 2.9E7 x 1.25**4 = 3.46924E6
//   beta = (1.5E6 x 1.25 / (4 EI))**0.25 = 0.135116**0.25 = 0.606285
//   DOWFAC = (2 + 0.25 beta) / (4 beta**3 EI) = 2.151571 / 3.092668E6 = 6.95715E-7
//   S = 2 x 0.25 x 1.3 / (1.25**2 x 2.9E7 x 0.7854) = 1.82644E-8
//   per dowel 1 / (2 DOWFAC + S) = 7.09374E5; per inch at BS = 12: 5.91145E4.
// Joint 1 counts its dowels (NNAJ = 4: BS becomes 1), joint 2 does not (per
// inch), joint 3 has springs of its own and is not listed.
TEST(JointSprings, EquivalentSpringOfDowelsPerDowelAndPerInch) {
  JointRun run;
  const std::vector<Real> g = {0, 48, 96, 144};
  run.slab(g, g, {0, 1, 0, 0});
  run.slab(g, g, {1, 2, 0, 0});
  run.slab(g, g, {2, 0, 0, 3});
  run.slab(g, g, {0, 0, 3, 0});
  run.dowels(1, 0);
  run.s->NNAJ(1) = 4;
  const Real counts[] = {2, 4, 4, 2};
  for (int i = 1; i <= 4; ++i) run.s->BARNO(1, i, 1) = counts[i - 1];
  run.dowels(2, 0);
  run.springs(3, 2.5e4F, 1.0e5F);
  prepare(run);
  SlabRun& s = *run.s;
  EXPECT_NEAR(s.SPCON(1, 1), 7.09374e5, 0.5);
  EXPECT_EQ(s.BS(1), 1.0F);
  EXPECT_NEAR(s.SPCON(1, 2), 5.91145e4, 0.05);
  EXPECT_EQ(s.BS(2), 12.0F);
  EXPECT_NEAR(s.DOWFAC(1), 6.95715e-7, 1e-11);
  EXPECT_EQ(s.DOWFAC(1), s.DOWFAC(2));
  EXPECT_EQ(s.SPCON(1, 3), 2.5e4F);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(s.BARNO(3, i, 1), counts[i - 1]);                 // the counts as read
    EXPECT_EQ(s.BARNO(1, i, 2), i == 1 || i == 4 ? 24 : 48);   // tributary lengths
  }
  EXPECT_EQ(run.io.lines, (std::vector<std::string>{"", "", "     JOINT NO.     EQUIVALENT SPRING CONSTANT (SPCON)",
                                                    "         1                        .709E+06",
                                                    "         2                        .591E+05"}));
}

// Dowel data that the equivalent spring divides by, or takes a root of,
// must be above 0; the spacing only where the spring is per inch of joint.
TEST(JointSprings, DowelDataThatGiveNoSpringStop) {
  struct Case {
    const char* what;
    void (*change)(SlabRun&);
    std::vector<std::string> message;  // empty: accepted
  };
  const std::string tail = " WHICH IS NOT GREATER THAN 0, SO THE DOWEL JOINT HAS NO SPRING AND COMPUTATION STOPS.";
  const Case cases[] = {
      {"diameter 0", [](SlabRun& s) { s.BD(1) = 0; }, {"", " THE DOWEL DIAMETER (BD) OF JOINT  1 IS  .000E+00", tail}},
      {"diameter of denormal size", [](SlabRun& s) { s.BD(1) = 1.0e-45F; },
       {"", " THE DOWEL DIAMETER (BD) OF JOINT  1 IS  .140E-44",
        " WHICH IS TOO SMALL TO DIVIDE BY, SO THE DOWEL JOINT HAS NO SPRING AND COMPUTATION STOPS."}},
      {"support modulus negative", [](SlabRun& s) { s.SCKV(1) = -1.5e6F; },
       {"", " THE MODULUS OF DOWEL SUPPORT (SCKV) OF JOINT  1 IS -.150E+07", tail}},
      {"dowel modulus 0", [](SlabRun& s) { s.YMSB = 0; },
       {"", " THE YOUNG MODULUS OF DOWEL BAR (YMSB) FOR JOINT  1 IS  .000E+00", tail}},
      {"spacing 0 per inch", [](SlabRun& s) { s.BS(1) = 0; },
       {"", " THE DOWEL SPACING (BS) OF JOINT  1 IS  .000E+00", tail}},
      {"spacing 0 with dowel counts",
       [](SlabRun& s) {
         s.BS(1) = 0;
         s.NNAJ(1) = 2;
         s.BARNO(1, 1, 1) = s.BARNO(1, 2, 1) = 1;
       },
       {}},
      {"springs of its own with no dowel data",
       [](SlabRun& s) {
         s.SPCON(1, 1) = 1.0e4F;
         s.IDOWEL(1) = 0;
         s.BD(1) = s.SCKV(1) = s.BS(1) = s.YMSB = 0;
       },
       {}},
  };
  for (const Case& c : cases) {
    JointRun run;
    run.slab({0, 10}, {0, 10}, {0, 1, 0, 0});
    run.slab({0, 10}, {0, 10}, {1, 0, 0, 0});
    run.dowels(1, 0);
    c.change(*run.s);
    MESHGN(*run.s, run.console, run.io);
    if (c.message.empty()) {
      EXPECT_NO_THROW(EQSPRG(*run.s, run.console, run.io)) << c.what;
      EXPECT_GT(run.s->SPCON(1, 1), 0.0F) << c.what;
      continue;
    }
    EXPECT_THROW(EQSPRG(*run.s, run.console, run.io), pave::DataErrorStop) << c.what;
    EXPECT_EQ(run.console.lines, c.message) << c.what;
    EXPECT_EQ(run.io.lines, c.message) << c.what;
  }
}

// A band that records what the springs put where.
class RecordingBand : public pave::slab::BandEngine {
 public:
  pave::slab::EquationVector& F() override { return v_; }
  pave::slab::EquationVector& RLOAD() override { return v_; }
  pave::slab::EquationVector& FPREV() override { return v_; }
  pave::Dbl& diagonal(int equation) override { return entry(equation, 1); }
  pave::Dbl& entry(int equation, int column) override { return values[{equation, column}]; }
  void SLBSTF(SlabRun&) override {}
  void TRIANG(const SlabRun&) override {}
  void BAKSUB(const SlabRun&) override {}
  void BANSOL(const SlabRun&) override {}
  std::map<std::pair<int, int>, pave::Dbl> values;

 private:
  pave::slab::EquationVector v_;
};

using Entries = std::map<std::pair<int, int>, pave::Dbl>;

// Two slabs of 2 x 2 nodes; the joint pairs are nodes (3, 5) and (4, 6),
// two band places apart, tributary lengths 5 (grid lines 0, 10).
TEST(JointSprings, SpringsInTheBandAlongY) {
  JointRun run;
  run.slab({0, 10}, {0, 10}, {0, 1, 0, 0});
  run.slab({0, 10}, {0, 10}, {1, 0, 0, 0});
  run.springs(1, 100, 7);
  prepare(run);
  for (int n = 1; n <= 8; ++n) run.s->NRENUM(n) = n;
  run.s->NB = 9;  // 3 (5 - 3 + 1): the couplings fit
  RecordingBand band;
  JNTSTF(*run.s, band);
  // Shear 5 x 100 on the deflections (unknown 1), moment 5 x 7 on dw/dx (unknown 3).
  EXPECT_EQ(band.values, (Entries{{{7, 1}, 500},  {{13, 1}, 500},  {{7, 7}, -500},  {{10, 1}, 500},
                                  {{16, 1}, 500}, {{10, 7}, -500}, {{9, 1}, 35},    {{15, 1}, 35},
                                  {{9, 7}, -35},  {{12, 1}, 35},   {{18, 1}, 35},   {{12, 7}, -35}}));
  // A joint without moment springs: the shear alone.
  run.s->SPCON(3, 1) = 0;
  RecordingBand shear;
  JNTSTF(*run.s, shear);
  EXPECT_EQ(shear.values, (Entries{{{7, 1}, 500}, {{13, 1}, 500}, {{7, 7}, -500}, {{10, 1}, 500},
                                   {{16, 1}, 500}, {{10, 7}, -500}, {{9, 1}, 0}, {{15, 1}, 0},
                                   {{9, 7}, 0}, {{12, 1}, 0}, {{18, 1}, 0}, {{12, 7}, 0}}));
}

// Slab 2 on slab 1: the pairs are the top row of slab 1 (nodes 2, 4) and
// the bottom row of slab 2 (nodes 5, 7); the moment acts on -dw/dy
// (unknown 2). Stacked, the band order puts each column of slab 2 right
// above the column of slab 1: places 2 and 3, 4 and 5.
TEST(JointSprings, SpringsInTheBandAlongX) {
  JointRun run;
  run.slab({0, 10}, {0, 10}, {0, 0, 0, 1});
  run.slab({0, 10}, {0, 10}, {0, 0, 1, 0});
  run.springs(1, 100, 7);
  prepare(run);
  const int order[] = {1, 2, 5, 6, 3, 4, 7, 8};
  for (int n = 1; n <= 8; ++n) run.s->NRENUM(n) = order[n - 1];
  run.s->NB = 6;
  RecordingBand band;
  JNTSTF(*run.s, band);
  EXPECT_EQ(band.values, (Entries{{{4, 1}, 500},  {{7, 1}, 500},  {{4, 4}, -500},  {{16, 1}, 500},
                                  {{19, 1}, 500}, {{16, 4}, -500}, {{5, 1}, 35},    {{8, 1}, 35},
                                  {{5, 4}, -35},  {{17, 1}, 35},   {{20, 1}, 35},   {{17, 4}, -35}}));
}

}  // namespace
