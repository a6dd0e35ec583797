// Damage analysis: allowable repetitions of the PCA criteria and of the
// fatigue coefficients, cracking-index lines and the design life, worked out
// by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "liquid_test_support.hpp"
#include "slab/damage.hpp"

namespace {

using pave::Real;
using namespace pave::slab;
using slabliq_test::Lines;

TEST(AllowableRepetitions, PcaAndFatigueCoefficients) {
  SlabRun s;
  s.NDAMA = 1;
  // 0.50: (4.2577 / 0.0675) ** 3.268, about 7.6E5; 0.55: the upper branch,
  // 10 ** (11.737 - 6.64235), about 1.24E5; below 0.45 no damage.
  EXPECT_NEAR(allowable_repetitions(s, 1, 0.50F), 7.6e5, 0.01 * 7.6e5);
  EXPECT_NEAR(allowable_repetitions(s, 1, 0.55F), 1.2436e5, 0.001 * 1.2436e5);
  EXPECT_TRUE(std::isinf(allowable_repetitions(s, 1, 0.449F)));
  s.NDAMA = -1;  // a negative NDAMA is taken as the PCA criteria
  EXPECT_TRUE(std::isinf(allowable_repetitions(s, 1, 0.449F)));
  s.NDAMA = 2;
  s.F1(1) = s.F2(1) = 17.61F;
  EXPECT_NEAR(allowable_repetitions(s, 1, 0.5F), std::pow(10.0, 8.805), 1e-4 * std::pow(10.0, 8.805));
  s.F1(1) = 60.0F;  // past the largest real: unbounded, no floating-point failure
  s.F2(1) = 0.0F;
  EXPECT_TRUE(std::isinf(allowable_repetitions(s, 1, 0.5F)));
}

// F1 = 4, F2 = 2: ratio 1 allows 100 repetitions, ratio 0 allows 10**4.
// With 50 repetitions the primary index is 0.5 and the secondary 0.005.
struct Case {
  int nspt;
  std::vector<std::string> lines;
  Real sum;
};

TEST(CrackingIndices, StressPointsAndLines) {
  const Case cases[] = {
      {1, {"", "     FOR PERIOD  2  LOAD GROUP  3  CRACKING INDEX (CI) FOR LAYER 1 IS  .50000E+00"}, 0.5F},
      {2,
       {"", "     FOR PERIOD  2  LOAD GROUP  3  CRACKING INDEX (CI) FOR LAYER 1 IS  .50500E+00",
        "     PRIMARY CRACKING INDEX IS  .50000E+00  SECONDARY CRACKING INDEX IS  .50000E-02"},
       0.505F},
      // The third point counts the second twice and lists it doubled.
      {3,
       {"", "     FOR PERIOD  2  LOAD GROUP  3  CRACKING INDEX (CI) FOR LAYER 1 IS  .51000E+00",
        "     PRIMARY CRACKING INDEX IS  .50000E+00  SECONDARY CRACKING INDEX IS  .10000E-01"},
       0.51F},
  };
  for (const Case& c : cases) {
    SlabRun s;
    s.NDAMA = 2;
    s.NLAYER = 1;
    s.IPY = 2;
    s.LG = 3;
    s.F1(1) = 4.0F;
    s.F2(1) = 2.0F;
    s.PMR(1) = 600.0F;
    s.SMAX(1, 1) = 600.0F;
    s.SMAX(1, 2) = 0.0F;
    s.NSPT(1) = c.nspt;
    s.TNLR(2, 3) = 50.0F;
    s.SUMCI(1) = 1.0F;
    Lines io;
    cracking_indices(s, io);
    EXPECT_EQ(io.lines, c.lines) << "NSPT " << c.nspt;
    EXPECT_NEAR(s.SUMCI(1), 1.0F + c.sum, 1e-6) << "NSPT " << c.nspt;
  }
}

TEST(CrackingIndices, PcaBelowTheThresholdCausesNoDamage) {
  SlabRun s;
  s.NDAMA = 1;
  s.NLAYER = 1;
  s.IPY = s.LG = 1;
  s.PMR(1) = 1000.0F;
  s.SMAX(1, 1) = 449.0F;
  s.SMAX(1, 2) = 100.0F;
  s.NSPT(1) = 3;
  s.TNLR(1, 1) = 1.0E6F;
  Lines io;
  cracking_indices(s, io);
  EXPECT_EQ(io.lines[1], "     FOR PERIOD  1  LOAD GROUP  1  CRACKING INDEX (CI) FOR LAYER 1 IS  .00000E+00");
  EXPECT_EQ(s.SUMCI(1), 0.0F);
}

TEST(DesignLife, LinesOnConsoleThenListingAndOverflowingLives) {
  SlabRun s;
  s.NLAYER = 2;
  s.SUMCI(1) = 0.25F;
  s.SUMCI(2) = 0.0F;  // no damage: unbounded life, a field of asterisks
  Lines console, io;
  design_life(s, console, io);
  const std::vector<std::string> expected = {
      "", "     FOR LAYER 1, SUM OF CRACKING INDEX (SUMCI) OVER ALL PERIODS AND LOAD GROUPS =  .25000E+00",
      "                  DESIGN LIFE (DL) IN YEARS =        4.00",
      "", "     FOR LAYER 2, SUM OF CRACKING INDEX (SUMCI) OVER ALL PERIODS AND LOAD GROUPS =  .00000E+00",
      "                  DESIGN LIFE (DL) IN YEARS =************"};
  EXPECT_EQ(console.lines, expected);
  EXPECT_EQ(io.lines, expected);
  EXPECT_FLOAT_EQ(s.DL(1), 4.0F);

  s.NLAYER = 1;
  s.SUMCI(1) = 1.0E-9F;  // a life of 1E9 years does not fit F12.2
  Lines c2, l2;
  design_life(s, c2, l2);
  EXPECT_EQ(l2.lines[2], "                  DESIGN LIFE (DL) IN YEARS =************");
}

}  // namespace
