// The load vector and the pass end of a solid or layered foundation on two
// and four nodes with stiffness, flexibility and deflections chosen by hand
// (binary fractions, so that every listed value is exact): the curl loads
// through the foundation stiffness, reactions, subgrade deflections, the sums of
// reaction and precompression, the listing lines worked out from their
// patterns, the force-balance passes of mode 0 and the contact update.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "liquid_test_support.hpp"
#include "slab/band_storage.hpp"
#include "slab/foundation_load.hpp"
#include "slab/foundation_pass_end.hpp"

namespace {

using namespace pave::slab;
using pave::Real;
using slabliq_test::Lines;

struct Fixture {
  std::unique_ptr<SlabRun> s = std::make_unique<SlabRun>();
  std::unique_ptr<BandStorage> w = std::make_unique<BandStorage>();
  Lines console, io;
  explicit Fixture(int nnode) {
    s->NNODE = nnode;
    s->NEQ = 3 * nnode;
    s->NB = 3 * nnode;
    s->MSOL = 1;
    s->NCYCLE = 1;
    s->NPY = s->NLG = 1;
    s->IPY = s->LG = 1;
    s->NUDL(1) = 1;  // a load group with loads: only a positive CURL loads a node
    s->DEL = s->DEL0 = 0.01F;
    w->PACK1.shape(nnode);
    w->PACK2.shape(nnode);
    for (int n = 1; n <= nnode; ++n) s->NDTY(n) = 1;
  }
  void contsl() { CONTSL(*s, w->F, w->RLOAD, w->PACK1, w->PACK2, console, io); }
};

// Four nodes, node 3 out of contact: each node in contact takes the curl
// loads of the nodes in contact whose curl counts, through its couplings.
TEST(SolidLoadVector, CurlLoadsThroughTheFoundationStiffness) {
  Fixture f(4);
  SlabRun& s = *f.s;
  s.NB = 12;
  s.NC(3) = 1;
  PackedMatrix& k = f.w->PACK1;
  k(1, 1) = k(2, 2) = k(3, 3) = k(4, 4) = 4;
  k(1, 2) = -1;
  k(1, 3) = k(2, 3) = k(3, 4) = -0.5F;
  k(1, 4) = -0.25F;
  k(2, 4) = -0.5F;
  const std::vector<Real> curl{0.1F, -0.2F, 0.3F, 0.4F};
  for (int n = 1; n <= 4; ++n) {
    s.CURL(n) = curl[static_cast<std::size_t>(n - 1)];
    f.w->F(3 * n - 2) = 0.01F * static_cast<Real>(n);
    f.w->F(3 * n - 1) = 5;
    f.w->RLOAD(3 * n - 2) = 100.0F * static_cast<Real>(n);
    f.w->RLOAD(3 * n) = 7;
  }
  JNTLSL(s, f.w->F, f.w->FPREV, f.w->RLOAD, k);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_FLOAT_EQ(f.w->FPREV(3 * n - 2), 0.01F * static_cast<Real>(n));
    EXPECT_EQ(f.w->FPREV(3 * n - 1), 5);
    EXPECT_EQ(f.w->F(3 * n - 1), 0);
    EXPECT_EQ(f.w->F(3 * n), 7);
  }
  // Node 1: 4 x 0.1 of its own, -0.25 x 0.4 of node 4 (node 2's CURL is
  // negative and does not count).
  EXPECT_FLOAT_EQ(f.w->F(1), 100 + 0.4F - 0.1F);
  // Node 2: -1 x 0.1 of node 1, -0.5 x 0.4 of node 4.
  EXPECT_FLOAT_EQ(f.w->F(4), 200 - 0.1F - 0.2F);
  EXPECT_FLOAT_EQ(f.w->F(7), 300);  // out of contact
  // Node 4: -0.25 x 0.1 of node 1, 4 x 0.4 of its own.
  EXPECT_FLOAT_EQ(f.w->F(10), 400 - 0.025F + 1.6F);
}

// Two nodes, every table listed (MDPO = 1, INPUT = 1, NCYCLE = 2). Reactions
// 2000 x 1/32 - 1000 x 1/128 = 54.6875 and -1000 x 1/32 + 2000 x 1/128 =
// -15.625; node 2 in tension lets go of the foundation, its gap kept as
// computed, -1/128 + SUBD(2) = -.0020904541, and the contact has changed.
// The listing is the same either way (MDPO = 1).
TEST(SolidPassEnd, ReactionsSubgradeAndTheirListing) {
  Fixture f(2);
  SlabRun& s = *f.s;
  s.MDPO = 1;
  s.INPUT = 1;
  s.NCYCLE = 2;
  s.NWT = 1;
  s.PRECOM(1) = 5;
  f.w->PACK1(1, 1) = f.w->PACK1(2, 2) = 2000;
  f.w->PACK1(1, 2) = -1000;
  f.w->PACK2(1, 1) = f.w->PACK2(2, 2) = 1.0F / 2048;
  f.w->PACK2(1, 2) = 1.0F / 4096;
  f.w->F(1) = 1.0F / 32;
  f.w->F(4) = 1.0F / 128;
  f.w->RLOAD(1) = 39.0625F;
  f.contsl();
  EXPECT_EQ(s.REACT(1), 54.6875F);
  EXPECT_EQ(s.REACT(2), -15.625F);
  EXPECT_EQ(s.SUBD(1), 0.02288818359375F);
  EXPECT_EQ(s.SUBD(2), 0.0057220458984375F);
  EXPECT_EQ(s.SUMP(1), 59.6875F);
  EXPECT_EQ(s.SUMP(2), -15.625F);
  EXPECT_EQ(s.NC(1), 0);
  EXPECT_EQ(s.NC(2), 1);
  EXPECT_EQ(s.GAP(1), 0.0F);
  EXPECT_EQ(s.GAP(2), -0.0020904541015625F);
  EXPECT_EQ(s.ICHG, 1);
  EXPECT_EQ(s.IPASS, 0);
  EXPECT_EQ(f.console.lines, (std::vector<std::string>{"", "     SUM OF APPLIED FORCES=           39.1",
                                                       "     SUM OF TOTAL REACTION=           39.1"}));
  EXPECT_EQ(f.io.lines,
            (std::vector<std::string>{
                "", "     SUM OF APPLIED FORCES (FOSUM)=      39.1     SUM OF TOTAL REACTIONS (SUBSUM)=      39.1", "",
                "", "", "     THE GAP (GAP) AT EACH NODE IS: (GAP IS POSITIVE,PRECOMPRESSION IS ZERO)",
                "    1   .00000E+00    2  -.20905E-02", "", "",
                "     DEFLECTIONS OF SLABS (F) ARE: (DOWNWARD POSITIVE)", "   1   .3125E-01   2   .7813E-02", "", "",
                "     DEFLECTIONS OF SUBGRADE (SUBD) ARE:(DOWNWARD POSITIVE)", "   1   .2289E-01   2   .5722E-02", "",
                "", "     SUM OF REACTION FORCE AND PRECOMPRESSION (SUMP) IS : (TENSION IS NEGATIVE)",
                "    1      59.7    2     -15.6"}));

  // The second node of a pair across a joint bears on its partner's point.
  Fixture g(2);
  g.s->NDTY(1) = 2;
  g.s->NPOP(1) = 2;
  g.s->NDTY(2) = 0;
  g.s->NPOP(2) = 1;
  g.w->PACK1(1, 1) = g.w->PACK1(2, 2) = 1000;
  g.w->PACK2(1, 1) = 1.0F / 1024;
  g.w->PACK2(1, 2) = 7;
  g.w->PACK2(2, 2) = 1.0E20F;
  g.w->F(1) = g.w->F(4) = 1.0F / 16;
  g.contsl();
  EXPECT_EQ(g.s->SUBD(1), 2 * 62.5F / 1024);
  EXPECT_EQ(g.s->SUBD(2), g.s->SUBD(1));
  // NCYCLE = 1 and NWT = 0: no update and no gap table; the deflections only.
  EXPECT_EQ(g.io.lines.size(), 3U + 4U);
}

// The force-balance test of mode 0 (DEL0 = 0.01; the reactions sum to
// 39.0625) and the counter step.
TEST(SolidPassEnd, ForceBalancePassesOfModeZero) {
  struct Case {
    int nbal;
    Real fosum, df;
    bool forced, counted;
  };
  const Case cases[] = {
      {0, 40.0F, 0.1F, true, false},      // FBRAT .023 reaches DEL0
      {0, 39.2F, 0.1F, false, true},      // FBRAT .0035: the counter step instead
      {1, 39.2F, 0.1F, true, false},      // reaches 0.1 DEL0
      {1, 39.07F, 0.1F, false, false},    // FBRAT .0002: done
      {2, 39.0625F, 0.1F, true, false},   // any other count forces
      {0, 40.0F, 0.0F, false, false},     // DF = 0: neither
      {0, 0.5F, 0.1F, false, true},       // FOSUM below 1: no balance test
  };
  for (const Case& c : cases) {
    Fixture f(2);
    SlabRun& s = *f.s;
    s.MSOL = 0;
    s.NBAL = c.nbal;
    s.DF = c.df;
    f.w->PACK1(1, 1) = f.w->PACK1(2, 2) = 2000;
    f.w->PACK1(1, 2) = -1000;
    f.w->F(1) = 1.0F / 32;
    f.w->F(4) = 1.0F / 128;
    f.w->RLOAD(1) = c.fosum;
    f.contsl();
    const bool tightened = s.DEL == 0.01F * 0.01F;
    EXPECT_EQ(s.IPASS, c.forced || c.counted ? 1 : 0) << c.nbal << ", " << c.fosum;
    EXPECT_EQ(tightened, c.forced || c.counted) << c.nbal << ", " << c.fosum;
    EXPECT_EQ(s.NBAL, c.counted ? c.nbal + 1 : c.nbal) << c.nbal << ", " << c.fosum;
    // A forced pass lists nothing after the sums, nor does a pass that is to
    // be repeated; otherwise the deflections follow.
    EXPECT_EQ(f.io.lines.size(), c.forced || c.counted ? 3U : 7U) << c.nbal << ", " << c.fosum;
  }
}

// A gap of exactly 1.0E-5: a node in contact without compression goes out,
// a node out of contact comes in (its gap set to 0).
TEST(SolidPassEnd, ContactUpdateAtTheGapLimit) {
  Fixture f(2);
  SlabRun& s = *f.s;
  s.NCYCLE = 2;
  s.CURL(1) = s.CURL(2) = 1.0E-5F;
  s.NC(2) = 1;
  f.contsl();
  EXPECT_EQ(s.NC(1), 1);
  EXPECT_EQ(s.GAP(1), 1.0E-5F);
  EXPECT_EQ(s.NC(2), 0);
  EXPECT_EQ(s.GAP(2), 0.0F);
  EXPECT_EQ(s.ICHG, 1);
  EXPECT_EQ(s.SUMP(2), 0.0F);  // out of contact when the reactions were formed

  Fixture g(2);  // NCYCLE = 1: no update whatever NWT (node 1 would lift)
  g.s->NWT = 1;
  g.s->CURL(1) = 1.0F;
  g.contsl();
  EXPECT_EQ(g.s->NC(1), 0);
  EXPECT_EQ(g.s->ICHG, 0);
}

// The reaction that keeps a node in contact: a sum of reaction and
// precompression (SUMP) above 0.1. Node 1 bears 0.1 exactly (stiffness 0.1,
// deflection 1) and lets go, though its gap is 0 (the ground under it
// settles 10 x 0.1 = 1, as the slab does); node 2 bears nothing but its
// precompression of 0.125 and stays, its gap 0; node 3, pressed with 0.25,
// stays.
TEST(SolidPassEnd, ContactUpdateAtTheReactionLimit) {
  Fixture f(3);
  SlabRun& s = *f.s;
  s.NCYCLE = 2;
  f.w->PACK1(1, 1) = 0.1F;
  f.w->PACK1(3, 3) = 0.25F;
  f.w->PACK2(1, 1) = 10;
  f.w->PACK2(3, 3) = 4;
  f.w->F(1) = f.w->F(7) = 1;
  s.PRECOM(2) = 0.125F;
  f.contsl();
  EXPECT_EQ(s.SUBD(1), 1.0F);
  const Real sump[] = {0.1F, 0.125F, 0.25F};
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(s.SUMP(n), sump[n - 1]) << n;
    EXPECT_EQ(s.NC(n), n == 1 ? 1 : 0) << n;
    EXPECT_EQ(s.GAP(n), 0.0F) << n;
  }
  EXPECT_EQ(s.ICHG, 1);
}

}  // namespace
