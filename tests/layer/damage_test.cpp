// The damage analysis: the damage records with their echo and the depths of
// the rows; allowable repetitions, damage ratios and sums worked by hand
// from the power laws on a small case (a second pass of a tandem and the
// doubling of a tridem's); the summary and the design life.
#include <gtest/gtest.h>

#include <cmath>

#include "layer/damage.hpp"
#include "material_file.hpp"
#include "material_run.hpp"

namespace layer_test {
namespace {

using pave::Real;
using pave::layer::LayerRun;

std::string F15(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%15.2f", v);
  return b;
}

TEST(DamageInput, EchoAndTheDepthsOfTheRows) {
  Problem p;
  p.NDAMA = 1;
  p.TH = {4, 6};
  p.PR = {.35, .4, .45};
  p.E = {{1e5, 1e4, 5e3}};
  p.groups.assign(12, LoadGroup{});
  Damage d;
  d.LNBT = {1, 2};
  d.LNTC = {3, 1};
  d.TNLR = {{}};
  for (int lg = 1; lg <= 12; ++lg) d.TNLR[0].push_back(1000.0 * lg);
  d.FTB = {{0.0796, 3.291, 0.854}, {0.0796, 3.291, 0.854}};
  d.FTT = {{1.365e-9, 4.477}, {1.0e-8, 4.0}};
  MaterialRun r;
  r.read_general(one_problem(p, nullptr, nullptr, &d));
  r.read_materials_and_damage();

  std::string first = blanks(10) + "LOAD REPETITIONS (TNLR) IN PERIOD  1 FOR EACH LOAD GROUP ARE :";
  for (int lg = 1; lg <= 3; ++lg) first += F15(1000.0 * lg);
  std::string second = blanks(10);
  for (int lg = 4; lg <= 11; ++lg) second += F15(1000.0 * lg);
  const std::string ft_bottom = "  ARE :      .7960E-01      .3291E+01      .8540E+00";
  const Lines expected = {
      "",
      blanks(10) + "NUMBER OF LAYERS FOR BOTTOM TENSION (NLBT)---- =    2",
      "",
      blanks(10) + "NUMBER OF LAYERS FOR TOP COMPRESSION (NLTC)--- =    2",
      "",
      blanks(10) + "LAYER NO. FOR BOTTOM TENSION (LNBT) ARE        :    1    2",
      "",
      blanks(10) + "LAYER NO. FOR TOP COMPRESSION (LNTC) ARE       :    3    1",
      "",
      first,
      second,
      "       12000.00",
      "",
      blanks(10) + "DAMAGE COEFFICIENTS (FT) FOR BOTTOM TENSION OF LAYER   1" + ft_bottom,
      "",
      blanks(10) + "DAMAGE COEFFICIENTS (FT) FOR BOTTOM TENSION OF LAYER   2" + ft_bottom,
      "",
      blanks(10) + "DAMAGE COEFFICIENTS (FT) FOR TOP COMPRESSION OF LAYER  3  ARE :      .1365E-08      .4477E+01",
      "",
      blanks(10) + "DAMAGE COEFFICIENTS (FT) FOR TOP COMPRESSION OF LAYER  1  ARE :      .1000E-07      .4000E+01",
  };
  EXPECT_EQ(r.io.lines, expected) << shown(r.io.lines);
  // Bottoms of layers 1 and 2; the tops of layers 3 and 1 moved 0.0001 into them.
  EXPECT_EQ(r.s->NZ, 4);
  EXPECT_FLOAT_EQ(r.s->ZC(1), 4.0f);
  EXPECT_FLOAT_EQ(r.s->ZC(2), 10.0f);
  EXPECT_FLOAT_EQ(r.s->ZC(3), 10.0001f);
  EXPECT_FLOAT_EQ(r.s->ZC(4), 0.0001f);
}

TEST(DamageInput, SeventhLayerNumberRepeatsTheLabelAndFewGroupsTakeOneLine) {
  Problem p;
  p.NDAMA = 1;
  p.TH.assign(7, 2.0);
  p.PR.assign(8, 0.3);
  p.E = {std::vector<double>(8, 1e4)};
  Damage d;
  d.LNBT = {1, 2, 3, 4, 5, 6, 7};
  d.FTB.assign(7, {1, 2, 1});
  MaterialRun r;
  r.read_general(one_problem(p, nullptr, nullptr, &d));
  r.read_materials_and_damage();
  const std::string label = blanks(10) + "LAYER NO. FOR BOTTOM TENSION (LNBT) ARE        :";
  EXPECT_TRUE(has_lines(r.io.lines, {"", label + "    1    2    3    4    5    6", "", label + "    7", "",
                                     blanks(10) + "LOAD REPETITIONS (TNLR) IN PERIOD  1 FOR EACH LOAD GROUP ARE :" +
                                         F15(1000),
                                     ""}))
      << shown(r.io.lines);
  EXPECT_EQ(r.s->NZ, 7);
  EXPECT_FLOAT_EQ(r.s->ZC(7), 14.0f);
}

// A state of two rows, the bottom of layer 1 and the top of layer 2, with
// power laws that give round numbers: FNF = 1 * E ** -1 * |eps| ** -2 at the
// bottom, FNF = 1.0E-8 * |eps| ** -4 at the top.
class DamageSteps : public ::testing::Test {
 protected:
  void SetUp() override {
    s.MATL = 1, s.NL = 2, s.NLBT = 1, s.NLTC = 1, s.NZ = 2;
    s.LNBT(1) = 1, s.LNTC(1) = 2;
    s.FT(1, 1) = 1, s.FT(2, 1) = 2, s.FT(3, 1) = 1;
    s.FT(4, 1) = 1.0e-8f, s.FT(5, 1) = 4;
    s.EL(1) = 1.0e4f;
    s.TNLRV = 500;
    s.LG = 1;
  }
  void pass(int kpass, Real bottom, Real top) {
    s.KPASS = kpass;
    s.EPS(1) = bottom;
    s.EPS(2) = top;
    pave::layer::damage_steps(s, console, io);
  }
  LayerRun s;
  std::istringstream in;
  std::ostringstream out, err;
  pave::Console console{in, out, err};
  SinkLines io;
};

std::string bottom_line(const char* eps, const char* fnf, const char* dr) {
  return blanks(10) + "AT BOTTOM OF LAYER 1    TENSILE STRAIN=" + eps + "   ALLOWABLE LOAD REPETITIONS=" + fnf +
         "   DAMAGE RATIO=" + dr;
}
std::string top_line(const char* eps, const char* fnf, const char* dr) {
  return blanks(10) + "AT TOP OF LAYER 2   COMPRESSIVE STRAIN=" + eps + "   ALLOWABLE LOAD REPETITIONS=" + fnf +
         "   DAMAGE RATIO=" + dr;
}

TEST_F(DamageSteps, TridemSecondPassCountsTheDifferenceTwice) {
  s.LOAD(1) = 3;
  // Pass 1: FNF = 1.0E-4 * 1.0E8 = 1.0E4, DR = 500 / 1.0E4 = .05;
  // top: (2.0E-4) ** -4 = 6.25E14, FNF = 6.25E6, DR = 8.0E-5.
  pass(1, -1.0e-4f, 2.0e-4f);
  EXPECT_FLOAT_EQ(s.FNF(1), 1.0e4f);
  EXPECT_FLOAT_EQ(s.DR(1), 0.05f);
  EXPECT_FLOAT_EQ(s.FNF(2), 6.25e6f);
  EXPECT_FLOAT_EQ(s.DR(2), 8.0e-5f);
  // Pass 2 (between the axles): strains -0.5E-4 and 1.0E-4 there, so the
  // differences -0.5E-4 and 1.0E-4: FNF 4.0E4 and 1.0E8, ratios .0125 and
  // 5.0E-6, doubled for the tridem.
  s.EPS1(1) = s.EPS(1), s.EPS1(2) = s.EPS(2);
  pass(2, -0.5e-4f, 1.0e-4f);
  EXPECT_FLOAT_EQ(s.EPS(1), -0.5e-4f);
  EXPECT_FLOAT_EQ(s.FNF(1), 4.0e4f);
  EXPECT_FLOAT_EQ(s.DR(1), 0.025f);
  EXPECT_FLOAT_EQ(s.FNF(2), 1.0e8f);
  EXPECT_FLOAT_EQ(s.DR(2), 1.0e-5f);
  EXPECT_FLOAT_EQ(s.SUMDR(1), 0.075f);
  EXPECT_FLOAT_EQ(s.SUMDR(2), 9.0e-5f);
  const Lines expected = {"", "", bottom_line("  -.1000E-03", "  .10000E+05", "  .50000E-01"), "", "",
                          top_line("   .2000E-03", "  .62500E+07", "  .80000E-04"), "",
                          "", "", bottom_line("  -.5000E-04", "  .40000E+05", "  .25000E-01"), "", "",
                          top_line("   .1000E-03", "  .10000E+09", "  .10000E-04"), ""};
  EXPECT_EQ(io.lines, expected) << shown(io.lines);

  // Summary: the largest sum is the bottom's, .075: 13.33 years.
  io.lines.clear();
  pave::layer::damage_summary(s, console, io);
  const std::string stars = blanks(10) + std::string(30, '*');
  const std::string bottom_sum = blanks(10) + "AT BOTTOM OF LAYER 1     SUM OF DAMAGE RATIO=  .75000E-01";
  const std::string top_sum = blanks(10) + "AT TOP OF LAYER 2        SUM OF DAMAGE RATIO=  .90000E-04";
  const std::string life = blanks(10) + "MAXIMUM DAMAGE RATO=  .75000E-01     DESIGN LIFE IN YEARS=       13.33";
  EXPECT_EQ(io.lines, (Lines{"", stars, blanks(10) + "* SUMMARY OF DAMAGE ANALYSIS *", stars, bottom_sum, top_sum,
                             "", life}));
  EXPECT_EQ(lines_of(out.str()), (Lines{bottom_sum.substr(1), top_sum.substr(1), "", life.substr(1)}));
  EXPECT_FLOAT_EQ(s.YEARS, 1.0f / 0.075f);
}

TEST_F(DamageSteps, TandemSecondPassIsNotDoubled) {
  s.LOAD(1) = 2;
  pass(1, -1.0e-4f, 2.0e-4f);
  s.EPS1(1) = s.EPS(1), s.EPS1(2) = s.EPS(2);
  pass(2, -0.5e-4f, 1.0e-4f);
  EXPECT_FLOAT_EQ(s.DR(1), 0.0125f);
  EXPECT_FLOAT_EQ(s.SUMDR(1), 0.0625f);
  EXPECT_FLOAT_EQ(s.SUMDR(2), 8.5e-5f);
}

TEST_F(DamageSteps, ZeroAndUnboundedRepetitions) {
  struct Case {
    const char* name;
    int matl;
    Real modulus, bottom, top, ft2;
    Real fnf_bottom, dr_bottom;
  } cases[] = {
      // no strain: the fixed 1.0E30 and no damage
      {"zero strains", 1, 1.0e4f, 0.0f, 0.0f, 2, 1.0e30f, 0.0f},
      // (1.0E-30) ** -5 overflows: taken as 1.0E30
      {"overflow", 1, 1.0e4f, -1.0e-30f, 0.0f, 5, 1.0e30f, 500.0f / 1.0e30f},
      // a viscoelastic layer's implied modulus that is negative: no real power
      {"negative implied modulus", 3, -1.0e4f, -1.0e-4f, 0.0f, 2, 1.0e30f, 500.0f / 1.0e30f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    s.MATL = c.matl;
    s.NVL = 1, s.LNV(1) = 1;  // layer 1 viscoelastic: used only for MATL above 2
    s.EMOD(1) = c.modulus;
    s.EL(1) = c.modulus;
    s.FT(3, 1) = 0.854f;
    s.FT(2, 1) = c.ft2;
    s.SUMDR(1) = s.SUMDR(2) = 0;
    pass(1, c.bottom, c.top);
    EXPECT_EQ(s.FNF(1), c.fnf_bottom);
    EXPECT_FLOAT_EQ(s.DR(1), c.dr_bottom);
    EXPECT_EQ(s.FNF(2), 1.0e30f);
    EXPECT_EQ(s.DR(2), 0.0f);
  }
  // No damage at all: a life without bound, 1.0E30 years like the
  // repetitions of a zero strain, in exponent form.
  io.lines.clear();
  s.SUMDR(1) = s.SUMDR(2) = 0;
  pave::layer::damage_summary(s, console, io);
  EXPECT_EQ(io.lines.back(), blanks(10) + "MAXIMUM DAMAGE RATO=  .00000E+00     DESIGN LIFE IN YEARS=  .10000E+31");
  EXPECT_EQ(s.YEARS, 1.0e30f);
}

// Allowable repetitions that underflow to 0 (0.0796 * 5.0E5 ** -8.854 is
// about 1E-51): the damage ratio is too large for a real and counts as
// 1.0E30, also doubled on the second pass of a tridem, and 0 without load
// repetitions; the sum and the design life follow from it.
TEST_F(DamageSteps, RatioTooLargeForARealIsTheBound) {
  struct Case {
    const char* name;
    int load, kpass;
    Real repetitions;
    Real dr, sum;
  } cases[] = {
      {"single wheel", 0, 1, 500, 1.0e30f, 1.0e30f},
      {"tridem, second pass", 3, 2, 500, 1.0e30f, 1.0e30f},
      {"no load repetitions", 0, 1, 0, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    s.LOAD(1) = c.load;
    s.TNLRV = c.repetitions;
    s.FT(1, 1) = 0.0796f, s.FT(2, 1) = 3.291f, s.FT(3, 1) = 8.854f;
    s.EL(1) = 5.0e5f;
    s.EPS1(1) = -2.0e-4f, s.EPS1(2) = 0;
    s.SUMDR(1) = s.SUMDR(2) = 0;
    io.lines.clear();
    pass(c.kpass, -1.0e-4f, 0.0f);
    EXPECT_EQ(s.FNF(1), 0.0f);
    EXPECT_EQ(s.DR(1), c.dr);
    EXPECT_EQ(s.SUMDR(1), c.sum);
    ASSERT_GE(io.lines.size(), 3u);
    EXPECT_EQ(io.lines[2], bottom_line("  -.1000E-03", "  .00000E+00", c.dr == 0 ? "  .00000E+00" : "  .10000E+31"));
  }
  io.lines.clear();
  s.SUMDR(1) = 1.0e30f;
  pave::layer::damage_summary(s, console, io);
  EXPECT_EQ(io.lines[4], blanks(10) + "AT BOTTOM OF LAYER 1     SUM OF DAMAGE RATIO=  .10000E+31");
  EXPECT_EQ(io.lines.back(), blanks(10) + "MAXIMUM DAMAGE RATO=  .10000E+31     DESIGN LIFE IN YEARS=         .00");
}

// The design life fills its fixed-point field up to a billion years; a
// longer one, and the reciprocal of a sum of denormal size, which is too
// large for a real, are written in exponent form.
TEST_F(DamageSteps, DesignLifeIsNeverAFieldOfAsterisks) {
  struct Case {
    Real dmax;
    const char* life;
  } cases[] = {
      {0x1p-29f, "536870912.00"},  // 2^29 years
      {0x1p-30f, "  .10737E+10"},  // 2^30 years
      {1.0e-40f, "  .10000E+31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.life);
    io.lines.clear();
    s.SUMDR(1) = c.dmax, s.SUMDR(2) = 0;
    pave::layer::damage_summary(s, console, io);
    EXPECT_EQ(io.lines.back().substr(io.lines.back().size() - 12), c.life);
    for (std::size_t i = 4; i < io.lines.size(); ++i) EXPECT_EQ(io.lines[i].find('*'), std::string::npos) << io.lines[i];
  }
}

TEST(DamageLaws, BottomTensionTakesTheLayersModulus) {
  // 0.0796 * 3000 ** -0.854 * 2.0E-4 ** -3.291, worked in double precision.
  const double expected = 0.0796 * std::pow(3000.0, -0.854) * std::pow(2.0e-4, -3.291);
  EXPECT_NEAR(pave::layer::bottom_tension_repetitions(0.0796f, 3.291f, 0.854f, 3000.0f, -2.0e-4f), expected,
              expected * 2e-6);
  EXPECT_NEAR(pave::layer::top_compression_repetitions(1.365e-9f, 4.477f, 3.0e-4f),
              1.365e-9 * std::pow(3.0e-4, -4.477), 1.365e-9 * std::pow(3.0e-4, -4.477) * 2e-6);
}

}  // namespace
}  // namespace layer_test
