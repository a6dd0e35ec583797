// The analysis loops driven through a band of independent node springs (a
// "plate" that only holds each deflection with a stiffness of 1): the order
// of the console and listing lines, the restart of a contact cycle, the
// iteration lines of mode 0 and the stops of the loops.
#include <gtest/gtest.h>

#include <algorithm>

#include "liquid_test_support.hpp"
#include "platform/io/stops.hpp"
#include "slab/analysis_loops.hpp"

namespace {

using pave::Real;
using namespace pave::slab;
using slabliq_test::Lines;

class SpringBand : public BandEngine {
 public:
  EquationVector& F() override { return f_; }
  EquationVector& RLOAD() override { return rload_; }
  EquationVector& FPREV() override { return fprev_; }
  pave::Dbl& diagonal(int equation) override { return diag_(equation); }
  pave::Dbl& entry(int equation, int column) override { return column == 1 ? diag_(equation) : coupling_; }
  void SLBSTF(SlabRun& s) override {
    ++builds;
    for (int i = 1; i <= s.NEQ; ++i) diag_(i) = 1.0F;
    for (int n = 1; n <= s.NNODE; ++n) s.AREA(n) = 25.0F;
  }
  void TRIANG(const SlabRun&) override { ++reductions; }
  void BAKSUB(const SlabRun& s) override { solve(s); }
  void BANSOL(const SlabRun& s) override { solve(s); }
  int builds = 0, reductions = 0;

 private:
  void solve(const SlabRun& s) {
    for (int i = 1; i <= s.NEQ; ++i) f_(i) = static_cast<Real>(f_(i) / diag_(i));
  }
  EquationVector f_, rload_, fprev_;
  pave::Table1<pave::Dbl, kMaxEquations> diag_;
  pave::Dbl coupling_ = 0.0;  // the springs hold no couplings
};

// One slab, modulus 100 on areas of 25: a spring of 2500 beside the plate's 1.
std::unique_ptr<SlabRun> problem(int nx, int ny) {
  auto s = slabliq_test::one_slab(nx, ny, 10.0F);
  s->NCYCLE = 1;
  s->DEL = s->DEL0 = 0.001F;
  s->FMAX = 10.0F;
  s->NNCK = 1;
  s->PR(1) = 0.15F;
  s->NPRINT = 1;
  s->NP(1) = 1;
  for (int n = 1; n <= s->NNODE; ++n) {
    s->SUBMOD(n) = 100.0F;
    s->T(1, n) = 10.0F;
  }
  for (int e = 1; e <= s->LASTEN(1); ++e) s->DRIG(1, e) = 1.0F;
  return s;
}

// Two slabs of nx x ny nodes side by side, joined along Y by a joint of no
// springs that has a dowel gap: solution mode 0, each slab as it would be
// alone.
std::unique_ptr<SlabRun> gap_joined(int nx, int ny) {
  auto s = problem(nx, ny);
  const int n1 = s->NNODE, e1 = s->LASTEN(1);
  s->NSLAB = 2;
  s->NX(2) = nx;
  s->NY(2) = ny;
  s->INITNP(2) = n1 + 1;
  s->LASTNP(2) = 2 * n1;
  s->INITEN(2) = e1 + 1;
  s->LASTEN(2) = 2 * e1;
  s->NNODE = 2 * n1;
  s->NEQ = 3 * s->NNODE;
  for (int n = 1; n <= n1; ++n) {
    s->XN(n1 + n) = s->XN(n);
    s->YN(n1 + n) = s->YN(n);
    s->NRENUM(n1 + n) = n1 + n;
    s->SUBMOD(n1 + n) = 100.0F;
    s->T(1, n1 + n) = 10.0F;
  }
  for (int e = 1; e <= e1; ++e) s->DRIG(1, e1 + e) = 1.0F;
  slabliq_test::side_joint(*s, 1, 1);
  s->GDC(1) = 0.01F;
  return s;
}

const std::string kSubrHead = "     NODAL NUMBER AND REACTIVE PRESSURE (SUBR) ARE: (COMPRESSION POSITIVE)";

TEST(AnalysisLoops, ModeOneLinesInOrder) {
  auto s = problem(3, 3);
  s->NCNF(1) = 1;
  s->FLOAD(5, 1) = 2501.0F;  // deflection 1 at node 5
  SpringBand band;
  Lines console, io;
  analysis_loops(*s, band, console, io);
  EXPECT_EQ(console.lines,
            (std::vector<std::string>{"", "     PERIOD  1  LOAD GROUP  1  AND CYCLE NO. 1", "",
                                      "     SUM OF APPLIED FORCES=         2501.0",
                                      "     SUM OF TOTAL REACTION=         2500.0"}));
  ASSERT_GE(io.lines.size(), 12U);
  const std::vector<std::string> head(io.lines.begin(), io.lines.begin() + 12);
  EXPECT_EQ(head, (std::vector<std::string>{
                      "", "     HALF BAND WIDTH (NB) =   15", "", "", "",
                      "     PERIOD  1  LOAD GROUP  1  AND CYCLE NO. 1", "", "",
                      "     SUM OF APPLIED FORCES (FOSUM)=    2501.0     SUM OF TOTAL REACTIONS (SUBSUM)=    2500.0",
                      "", "", "", }));
  EXPECT_EQ(io.lines[12], "     DEFLECTIONS OF SLABS (F) ARE: (DOWNWARD POSITIVE)");
  EXPECT_EQ(io.lines[17], kSubrHead);
  EXPECT_EQ(band.builds, 1);
  EXPECT_EQ(band.reductions, 0);
  EXPECT_FLOAT_EQ(s->REACT(5), 100.0F);  // pressure: 2500 / 25
}

TEST(AnalysisLoops, ChangedContactRestartsTheCycle) {
  // Node 5 is lifted (a load of -100): it loses contact in cycle 1; cycle 2
  // builds the band again without its spring and keeps it out of contact.
  auto s = problem(3, 3);
  s->NCYCLE = 3;
  s->NCNF(1) = 1;
  s->FLOAD(5, 1) = -100.0F;
  SpringBand band;
  Lines console, io;
  analysis_loops(*s, band, console, io);
  std::vector<std::string> periods;
  for (const std::string& l : io.lines) {
    if (l.find("PERIOD") != std::string::npos) periods.push_back(l);
  }
  EXPECT_EQ(periods, (std::vector<std::string>{"     PERIOD  1  LOAD GROUP  1  AND CYCLE NO. 1",
                                               "     PERIOD  1  LOAD GROUP  1  AND CYCLE NO. 2"}));
  EXPECT_EQ(band.builds, 2);
  EXPECT_EQ(s->NC(5), 1);
  EXPECT_EQ(s->ICHG, 0);
  EXPECT_EQ(std::count(io.lines.begin(), io.lines.end(), kSubrHead), 1);
  EXPECT_FLOAT_EQ(s->GAP(5), 100.0F);  // w = -100 on the plate alone
}

TEST(AnalysisLoops, ModeZeroListsTheIterationOnOddPassesOnly) {
  auto s = gap_joined(5, 5);
  s->NLG = 2;
  s->NCNF(1) = s->NCNF(2) = 1;
  for (int n = 1; n <= s->NNODE; ++n) s->FLOAD(n, 1) = s->FLOAD(n, 2) = 2501.0F;
  SpringBand band;
  Lines console, io;
  analysis_loops(*s, band, console, io);
  EXPECT_EQ(s->MSOL, 0);
  EXPECT_EQ(band.reductions, 1);
  std::vector<std::string> iterations;
  for (const std::string& l : console.lines) {
    if (l.find("ITERATION") != std::string::npos) iterations.push_back(l);
  }
  EXPECT_EQ(iterations, (std::vector<std::string>{" ITERATION NO.  1 DIFFERENCE IN DEFLECTION  1.00000000",
                                                  " ITERATION NO.  3 DIFFERENCE IN DEFLECTION   .00000000",
                                                  " ITERATION NO.  1 DIFFERENCE IN DEFLECTION  1.00000000",
                                                  " ITERATION NO.  3 DIFFERENCE IN DEFLECTION   .00000000"}));
  EXPECT_EQ(console.lines[0], "");
  EXPECT_EQ(console.lines[1], " COMPLETE UPPER TRIANGULAR MATRIX");
}

TEST(AnalysisLoops, DeflectionLimitOfModeZeroStops) {
  auto s = gap_joined(5, 5);
  s->FMAX = 0.5F;
  for (int n = 1; n <= s->NNODE; ++n) s->FLOAD(n, 1) = 2501.0F;
  SpringBand band;
  Lines console, io;
  EXPECT_THROW(analysis_loops(*s, band, console, io), pave::DataErrorStop);
  const std::string message = " VERTICAL DISPLACEMENT AT NODE NNCK IS  1.000 SO COMPUTATION IS TERMINATED.";
  EXPECT_EQ(io.lines.back(), message);
  const std::vector<std::string> tail(console.lines.end() - 6, console.lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"", message, "", "", "",
                                            " YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT"}));
}

TEST(AnalysisLoops, OneSlabHasNoJointsWhateverItsJointCount) {
  // A joint count on a problem of one slab, with joint tables that an
  // earlier problem left (a dowel gap, no slabs): no joint is taken, so
  // the mode stays 1 and the plan does not look at the joint tables.
  auto s = problem(3, 3);
  s->NJOINT = 2;
  s->GDC(1) = 0.5F;
  s->NCNF(1) = 1;
  s->FLOAD(5, 1) = 2501.0F;
  SpringBand band;
  Lines console, io;
  analysis_loops(*s, band, console, io);
  EXPECT_EQ(s->MSOL, 1);
  EXPECT_EQ(s->NJOINT, 0);
  EXPECT_EQ(band.reductions, 0);
}

TEST(AnalysisLoops, LaterLoadGroupsOfACycleKeepTheContactOfTheBand) {
  // One contact cycle with the contact update (slab weight): load group 1
  // lifts node 5 off (a load of -100), but the band of the cycle still holds
  // its spring, so load group 2 (2501 at node 5) is loaded, solved and given
  // its reaction on that spring: deflection 1, reaction 2500, pressure 100,
  // and the update of group 2 finds node 5 in contact again.
  auto s = problem(3, 3);
  s->NWT = 1;
  s->NLG = 2;
  s->NCNF(1) = s->NCNF(2) = 1;
  s->FLOAD(5, 1) = -100.0F;
  s->FLOAD(5, 2) = 2501.0F;
  SpringBand band;
  Lines console, io;
  analysis_loops(*s, band, console, io);
  EXPECT_EQ(band.builds, 1);
  EXPECT_EQ(console.lines.back(), "     SUM OF TOTAL REACTION=         2500.0");
  EXPECT_FLOAT_EQ(s->REACT(5), 100.0F);
  EXPECT_EQ(s->NC(5), 0);
}

TEST(AnalysisLoops, DataTheLoopsCannotAnalyseStop) {
  struct Case {
    const char* what;
    void (*change)(SlabRun&);
    std::string message;
  };
  const Case cases[] = {
      {"no contact cycle", [](SlabRun& s) { s.NCYCLE = 0; },
       " THE MAXIMUM NUMBER OF CONTACT CYCLES (NCYCLE) IS    0"},
      {"printout node outside", [](SlabRun& s) { s.NP(1) = 10; }, " THE NODE FOR STRESS PRINTOUT (NP) IS   10"},
  };
  for (const Case& c : cases) {
    auto s = problem(3, 3);
    c.change(*s);
    SpringBand band;
    Lines console, io;
    EXPECT_THROW(analysis_loops(*s, band, console, io), pave::DataErrorStop) << c.what;
    EXPECT_NE(std::find(io.lines.begin(), io.lines.end(), c.message), io.lines.end()) << c.what;
    EXPECT_EQ(console.lines.back(), " YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT") << c.what;
    EXPECT_EQ(band.builds, 0) << c.what;
  }
}

}  // namespace
