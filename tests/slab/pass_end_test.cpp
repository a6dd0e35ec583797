// Pass end on a liquid foundation and the convergence check: reactions with
// the curl condition of the load vector, the force-balance pass, the contact
// update and its tables, the iteration check and its stop.
#include <gtest/gtest.h>

#include "liquid_test_support.hpp"
#include "platform/io/stops.hpp"
#include "slab/load_vector.hpp"
#include "slab/pass_end.hpp"

namespace {

using pave::Real;
using namespace pave::slab;
using slabliq_test::Lines;

// Four nodes (one element 10 x 10), tributary area 25, modulus 100: a node
// spring of 2500.
class FourNodes : public ::testing::Test {
 protected:
  void SetUp() override {
    s = slabliq_test::one_slab(2, 2, 10.0F);
    s->NCYCLE = 2;
    s->DEL = s->DEL0 = 0.01F;
    s->NUDL(1) = 0;
    s->NCNF(1) = 1;
    for (int n = 1; n <= 4; ++n) {
      s->AREA(n) = 25.0F;
      s->SUBMOD(n) = 100.0F;
      RLOAD(3 * n - 2) = 250.0F;  // 1000 in all
      F(3 * n - 2) = 0.1F;
    }
  }
  std::unique_ptr<SlabRun> s;
  EquationVector F, RLOAD, FPREV;
  Lines console, io;
};

TEST_F(FourNodes, SumsGapsAndDeflectionsListed) {
  CONTCK(*s, F, RLOAD, console, io);
  EXPECT_EQ(console.lines,
            (std::vector<std::string>{"", "     SUM OF APPLIED FORCES=         1000.0",
                                      "     SUM OF TOTAL REACTION=         1000.0"}));
  // All nodes stay in contact (gap -0.1): ICHG = 0, so the gaps and the
  // deflections are listed.
  const std::vector<std::string> expected = {
      "", "", "     SUM OF APPLIED FORCES (FOSUM)=    1000.0     SUM OF TOTAL REACTIONS (SUBSUM)=    1000.0", "",
      "", "", "     THE GAP (GAP) AT EACH NODE IS: (GAP IS POSITIVE,PRECOMPRESSION IS NEGATIVE)",
      "    1  -.10000E+00    2  -.10000E+00    3  -.10000E+00    4  -.10000E+00",
      "", "", "     DEFLECTIONS OF SLABS (F) ARE: (DOWNWARD POSITIVE)",
      "   1   .1000E+00   2   .1000E+00   3   .1000E+00   4   .1000E+00"};
  EXPECT_EQ(io.lines, expected);
  EXPECT_EQ(s->ICHG, 0);
  EXPECT_EQ(s->IPASS, 0);
  for (int n = 1; n <= 4; ++n) EXPECT_FLOAT_EQ(s->REACT(n), 250.0F);
}

TEST_F(FourNodes, ReactionFollowsTheCurlConditionOfTheLoadVector) {
  // CURL -0.02 at node 1: with loads and no temperature the foundation does
  // not pull it down, in the load vector nor in the reaction; in a load group
  // without loads it does, in both.
  s->CURL(1) = -0.02F;
  s->NCYCLE = 1;
  CONTCK(*s, F, RLOAD, console, io);
  EXPECT_FLOAT_EQ(s->REACT(1), 250.0F);
  s->NCNF(1) = 0;
  CONTCK(*s, F, RLOAD, console, io);
  EXPECT_FLOAT_EQ(s->REACT(1), (0.1F + 0.02F) * 2500.0F);
  // The same condition in the load vector: the solved system K w + k A w =
  // P + k A CURL balances the reactions k A (w - CURL).
  JNTLOD(*s, F, FPREV, RLOAD);
  EXPECT_FLOAT_EQ(F(1), 250.0F + (-0.02F) * 2500.0F);
  EXPECT_FLOAT_EQ(FPREV(1), 0.1F);
}

TEST_F(FourNodes, NodeAtTheContactLimitAndOneLiftingOff) {
  // Node 2: gap exactly 1.0E-5 stays in contact; node 3 lifts off.
  s->CURL(2) = 1.0E-5F;
  F(3 * 2 - 2) = 0.0F;
  F(3 * 3 - 2) = -0.05F;
  CONTCK(*s, F, RLOAD, console, io);
  EXPECT_FLOAT_EQ(s->GAP(2), 1.0E-5F);
  EXPECT_EQ(s->NC(2), 0);
  EXPECT_EQ(s->NC(3), 1);
  EXPECT_EQ(s->ICHG, 1);
  // A changed contact lists neither the gaps (MDPO /= 1) nor the deflections.
  EXPECT_EQ(io.lines.size(), 4U);
}

TEST_F(FourNodes, NoContactUpdateWithOneCycleAndNoWeight) {
  s->NCYCLE = 1;
  s->NDAMA = 1;
  s->LG = 2;
  F(1) = -1.0F;
  CONTCK(*s, F, RLOAD, console, io);
  EXPECT_EQ(s->NC(1), 0);
  EXPECT_EQ(s->ICHG, 0);
  EXPECT_EQ(io.lines.size(), 4U);  // damage, not the first group: no deflections
}

TEST_F(FourNodes, ModeZeroForceBalanceAndCounterPasses) {
  s->MSOL = 0;
  s->DF = 1.0E-3F;
  F(1) = 0.2F;  // reactions 1250: the balance is off by 25 per cent
  CONTCK(*s, F, RLOAD, console, io);
  EXPECT_EQ(s->IPASS, 1);
  EXPECT_FLOAT_EQ(s->DEL, 1.0E-4F);
  EXPECT_EQ(s->NC(1), 0);  // no contact update on a forced pass
  F(1) = 0.1F;             // balanced now: the counter step asks once more
  s->IPASS = 0;
  CONTCK(*s, F, RLOAD, console, io);
  EXPECT_EQ(s->NBAL, 1);
  EXPECT_EQ(s->IPASS, 1);
  EXPECT_FLOAT_EQ(s->DEL, 1.0E-6F);
  // With NBAL = 1 every pass with a difference above 1.0E-5 is forced.
  s->IPASS = 0;
  CONTCK(*s, F, RLOAD, console, io);
  EXPECT_EQ(s->IPASS, 1);
  s->DF = 0.0F;  // converged: neither test applies
  s->IPASS = 0;
  CONTCK(*s, F, RLOAD, console, io);
  EXPECT_EQ(s->IPASS, 0);
}

TEST_F(FourNodes, ConvergenceCheck) {
  s->MSOL = 1;
  s->IPASS = 1;
  CONVCK(*s, F, console, io);
  EXPECT_EQ(s->IPASS, 0);  // modes 1 and 2 do not iterate

  s->MSOL = 0;
  s->NNCK = 2;
  s->FNNCK = 0.0F;
  s->DFPREV = 1.0E6F;
  s->IC = 1;
  CONVCK(*s, F, console, io);
  EXPECT_EQ(s->IPASS, 1);
  EXPECT_EQ(io.lines.back(), "     ITERATION NO. (IC) =  1 DIFFERENCE IN DEFLECTION (DF) =   .10000000");
  s->IC = 2;
  CONVCK(*s, F, console, io);
  EXPECT_EQ(s->IPASS, 1);  // even passes are not checked
  s->IC = 3;
  CONVCK(*s, F, console, io);
  EXPECT_EQ(s->IPASS, 0);  // no change: converged
  EXPECT_EQ(s->DF, 0.0F);

  // A check node that has not moved while the difference is not negligible.
  s->FNNCK = 0.5F;
  F(3 * 2 - 2) = 0.0F;
  s->IC = 5;
  CONVCK(*s, F, console, io);
  EXPECT_EQ(s->IPASS, 1);
}

// Convergence is judged before divergence: at a tenth pass a difference that
// grew since the check before stops the run only when it has not converged
// (DEL 0.01, the check node at 0.1).
TEST_F(FourNodes, ConvergedPassIsNeverStoppedAsDivergent) {
  struct Case {
    const char* what;
    int ic;
    Real before, df;  // DF of the check before, DF of this check
    bool stops;
    int ipass;
  };
  const Case cases[] = {
      {"noise after convergence", 11, -1.5E-6F, -1.93E-6F, false, 0},
      {"grown, but small against the deflection", 21, 2.0E-4F, 5.0E-4F, false, 0},
      {"grown and not converged", 11, 2.0E-3F, 5.0E-3F, true, 0},
      {"shrunk and not converged", 11, 8.0E-3F, 5.0E-3F, false, 1},
      {"grown, not a tenth pass", 13, 2.0E-3F, 5.0E-3F, false, 1},
  };
  for (const Case& c : cases) {
    s->MSOL = 0;
    s->NNCK = 1;
    s->IC = c.ic;
    s->DF = c.before;
    s->FNNCK = 0.1F - c.df;
    s->IPASS = 1;
    if (c.stops) {
      EXPECT_THROW(CONVCK(*s, F, console, io), pave::DataErrorStop) << c.what;
      continue;
    }
    EXPECT_NO_THROW(CONVCK(*s, F, console, io)) << c.what;
    EXPECT_EQ(s->IPASS, c.ipass) << c.what;
    EXPECT_FLOAT_EQ(s->DFPREV, c.before) << c.what;
  }
}

TEST_F(FourNodes, IterationThatDoesNotConvergeStops) {
  s->MSOL = 0;
  s->NNCK = 1;
  s->IC = 11;
  s->DF = -0.05F;    // becomes DFPREV
  s->FNNCK = 0.15F;  // DF = 0.1 - 0.15 = -0.05: |DF| = |DFPREV|
  EXPECT_THROW(CONVCK(*s, F, console, io), pave::DataErrorStop);
  const std::string stop =
      " DF=  -.05000000 ITERATION DOES NOT CONVERGE TO THE DESIRED ACCURACY, SO COMPUTATION IS STOPPED.";
  EXPECT_EQ(io.lines, (std::vector<std::string>{
                          "     ITERATION NO. (IC) = 11 DIFFERENCE IN DEFLECTION (DF) =  -.05000000", "", stop}));
  EXPECT_EQ(console.lines, (std::vector<std::string>{"", stop}));
}

TEST_F(FourNodes, IterationStillGoingAfterAThousandPassesStops) {
  s->MSOL = 0;
  s->NNCK = 1;
  s->NDAMA = 1;  // not the first period: no iteration line
  s->IPY = 2;
  s->IC = 991;
  s->DF = -0.06F;
  s->FNNCK = 0.15F;  // DF = -0.05, shrinking
  CONVCK(*s, F, console, io);
  EXPECT_EQ(s->IPASS, 1);
  s->IC = 1001;
  s->DF = -0.06F;
  s->FNNCK = 0.15F;
  EXPECT_THROW(CONVCK(*s, F, console, io), pave::DataErrorStop);
  EXPECT_EQ(console.lines, (std::vector<std::string>{"", " DF=  -.05000000 ITERATION DOES NOT CONVERGE TO THE DESIRED"
                                                         " ACCURACY, SO COMPUTATION IS STOPPED."}));
}

}  // namespace
