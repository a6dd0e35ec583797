// Nonlinear layers: the echo of their records, the geostatic stresses and
// the stress points worked by hand; one modulus update by hand for a
// granular and a clay layer; the iteration's count of solutions; and an
// iteration on a three-layer system that converges to moduli obeying the
// granular law at the stresses of their own solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "layer/integration.hpp"
#include "layer/melquath.hpp"
#include "layer/nonlinear.hpp"
#include "material_file.hpp"
#include "material_run.hpp"
#include "platform/io/edit_format.hpp"
#include "platform/io/stops.hpp"

namespace layer_test {
namespace {

using pave::Real;
using pave::layer::LayerRun;

// Three layers (TH 4 and 6); nonlinear rows: layer 2 granular at depth 7,
// layer 3 clay at depth 12; a radial group and a dual-wheel group (YW 12).
struct ThreeLayers {
  Problem p;
  Nonlinear n;
  ThreeLayers() {
    p.MATL = 2;
    p.TH = {4, 6};
    p.PR = {.35, .4, .45};
    p.E = {{4e5, 5e3, 9e3}};
    LoadGroup radial, dual;
    radial.RC = {0};
    dual.LOAD = 1, dual.YW = 12, dual.points = {{0, 6}};
    p.groups = {radial, dual};
    NonlinearLayer granular{2, 0, 7, 0.5, 0, 0, 0.6, {0}, {0}, {3000}};
    NonlinearLayer clay{3, 1, 12, 6, 1000, 200, 0.8, {1000}, {20000}, {8000}};
    n.layers = {granular, clay};
    n.RCNOL = 3, n.YPTNOL = 6, n.SLD = 0.5, n.DELNOL = 0.01;
    n.RELAX = {0.5};
    n.GAM = {0.08, 0.07, 0.06};
  }
};

TEST(NonlinearInput, EchoGeostaticStressesAndStressPoints) {
  ThreeLayers x;
  MaterialRun r;
  r.read_general(one_problem(x.p, &x.n, nullptr, nullptr));
  r.read_materials_and_damage();
  const std::string b = blanks(10);
  const Lines expected = {
      "",
      b + "NUMBER OF NONLINEAR LAYERS (NOLAY)-------------------------- =         2",
      "",
      b + "MAXIMUM NUMBER OF ITERATIONS FOR NONLINEAR ANALYSIS (ITENOL) =        10",
      "",
      b + "LAYER NUMBER (LAYNO) AND SOIL TYPE (NCLAY) OF NONLINEAR LAYERS ARE:    2    0         3    1",
      "",
      b + "Z COORDINATES (ZCNOL) FOR COMPUTING ELASTIC MODULUS ----------- =   7.00000  12.00000",
      "",
      b + "R COORDINATE (RCNOL) FOR COMPUTING ELASTIC MODULUS ------------ =   3.00000",
      "",
      b + "X COORDINATE (XPTNOL) FOR COMPUTING ELASTIC MODULUS ----------- =    .00000",
      "",
      b + "Y COORDINATE (YPTNOL) FOR COMPUTING ELASTIC MODULUS ----------- =   6.00000",
      "",
      b + "SLOPE OF LOAD DISTRIBUTION (SLD) ------------------------------ =    .50000",
      "",
      b + "TOLERANCE (DELNOL) FOR NONLINEAR ANALYSIS --------------------- =    .01000",
      "",
      b + "RELAXATION FACTORS (RELAX) FOR NONLINEAR ANALYSIS OF EACH PERIOD ARE:    .50000",
      "",
      b + "UNIT WEIGHT OF LAYERS (GAM) ARE :      .08000      .07000      .06000",
      "",
      b + "LAYER NO.=  2   NCLAY=  0   K2=      .50000   K0=      .60000",
      "",
      b + "LAYER NO.=  3   NCLAY=  1   K2=     6.00000   K3=  1000.00000   K4=   200.00000   K0=      .80000",
      // 4 * .08 + 3 * .07 = .53 and 4 * .08 + 6 * .07 + 2 * .06 = .86
      "",
      b + "LAYER NUMBER AND GEOSTATIC STRESS (GEOS) ARE:    2    .53000    3    .86000",
      "",
      b + "FOR PERIOD  1 LAYER NO.=  2   NCLAY=  0   EMIN=   .0000E+00     K1=   .3000E+04",
      "",
      b + "FOR PERIOD  1 LAYER NO.=  3   NCLAY=  1   EMIN=   .1000E+04   EMAX=   .2000E+05   K1=   .8000E+04",
      // one wheel: R = .5 * 7 + 3 and .5 * 12 + 3
      "",
      b + "FOR LOAD GROUP  1 LAYER NUMBER AND R COORDINATE FOR COMPUTING ELASTIC MODULUS ARE:",
      b + "  2     6.50000  3     9.00000",
      // duals: X = .5 * ZCNOL, Y = .5 * ZCNOL + 6
      "",
      b + "FOR LOAD GROUP  2 LAYER NUMBER AND X COORDINATE FOR COMPUTING ELASTIC MODULUS ARE:",
      b + "  2     3.50000  3     6.00000",
      "",
      b + "FOR LOAD GROUP  2 LAYER NUMBER AND Y COORDINATE FOR COMPUTING ELASTIC MODULUS ARE:",
      b + "  2     9.50000  3    12.00000",
  };
  EXPECT_EQ(r.io.lines, expected) << shown(r.io.lines);
  const LayerRun& s = *r.s;
  EXPECT_FLOAT_EQ(s.GEOS(2), 0.53f);
  EXPECT_FLOAT_EQ(s.ZTOP(3), 10.0f);
  EXPECT_FLOAT_EQ(s.RNL(1, 1, 1), 6.5f);
  // From the wheels at (0, 0) and (0, 12) to (3.5, 9.5) and (6, 12).
  EXPECT_FLOAT_EQ(s.RNL(1, 1, 2), std::sqrt(102.5f));
  EXPECT_FLOAT_EQ(s.RNL(2, 1, 2), std::sqrt(18.5f));
  EXPECT_FLOAT_EQ(s.CNL(2, 1, 2), 3.5f / std::sqrt(18.5f));
  EXPECT_FLOAT_EQ(s.SNL(2, 1, 2), -2.5f / std::sqrt(18.5f));
  EXPECT_FLOAT_EQ(s.RNL(2, 2, 2), 6.0f);
  EXPECT_FLOAT_EQ(s.CNL(2, 2, 2), 1.0f);
  EXPECT_FLOAT_EQ(s.SNL(2, 2, 2), 0.0f);
}

// Nine granular rows in layers 2 to 10 (unit thicknesses, rows at mid-layer,
// unit weight .1) over five periods: every list of the echo goes on to the
// further lines of its own pattern. GEOS = .1 (L - 1) + .05; R = .5 Z + 1.
TEST(NonlinearInput, LongListsGoOnOnTheirFurtherLines) {
  Problem p;
  p.MATL = 2, p.NPY = 5;
  p.TH.assign(10, 1.0);
  p.PR.assign(11, 0.3);
  p.E.assign(5, std::vector<double>(11, 1e4));
  Nonlinear n;
  for (int l = 2; l <= 10; ++l) {
    NonlinearLayer row{l, 0, l - 0.5, 0.5, 0, 0, 0.6, {}, {}, {}};
    row.EMIN.assign(5, 0), row.EMAX.assign(5, 0), row.K1.assign(5, 3000);
    n.layers.push_back(row);
  }
  n.RCNOL = 1, n.SLD = 0.5;
  n.RELAX.assign(5, 0.5);
  n.GAM.assign(11, 0.1);
  MaterialRun r;
  r.read_general(one_problem(p, &n, nullptr, nullptr));
  r.read_materials_and_damage();
  const std::string b = blanks(10), b5 = blanks(5), half = blanks(4) + ".50000", tenth = blanks(6) + ".10000";
  auto repeat = [](const std::string& x, int k) {
    std::string out;
    for (int i = 0; i < k; ++i) out += x;
    return out;
  };
  const Lines& l = r.io.lines;
  EXPECT_TRUE(has_lines(l, {b + "LAYER NUMBER (LAYNO) AND SOIL TYPE (NCLAY) OF NONLINEAR LAYERS ARE:" + "    2    0" +
                                b5 + "    3    0" + b5 + "    4    0",
                            blanks(17) + "    5    0" + b5 + "    6    0" + b5 + "    7    0" + b5 + "    8    0" + b5 +
                                "    9    0" + b5 + "   10    0"}))
      << shown(l);
  EXPECT_TRUE(has_lines(l, {b + "Z COORDINATES (ZCNOL) FOR COMPUTING ELASTIC MODULUS ----------- =" +
                                "   1.50000   2.50000   3.50000   4.50000   5.50000",
                            blanks(15) + "   6.50000   7.50000   8.50000   9.50000"}))
      << shown(l);
  EXPECT_TRUE(has_lines(l, {b + "RELAXATION FACTORS (RELAX) FOR NONLINEAR ANALYSIS OF EACH PERIOD ARE:" + repeat(half, 4),
                            b + half}))
      << shown(l);
  EXPECT_TRUE(has_lines(l, {b + "UNIT WEIGHT OF LAYERS (GAM) ARE :" + repeat(tenth, 7), blanks(19) + repeat(tenth, 4)}))
      << shown(l);
  EXPECT_TRUE(has_lines(l, {b + "LAYER NUMBER AND GEOSTATIC STRESS (GEOS) ARE:" + "    2    .15000    3    .25000" +
                                "    4    .35000    5    .45000    6    .55000",
                            b + "    7    .65000    8    .75000    9    .85000   10    .95000"}))
      << shown(l);
  EXPECT_TRUE(has_lines(l, {b + "FOR LOAD GROUP  1 LAYER NUMBER AND R COORDINATE FOR COMPUTING ELASTIC MODULUS ARE:",
                            b + "  2     1.75000  3     2.25000  4     2.75000  5     3.25000  6     3.75000" +
                                "  7     4.25000  8     4.75000  9     5.25000",
                            b + " 10     5.75000"}))
      << shown(l);
}

// Thirteen granular rows in layers 2 to 14 (unit thicknesses, rows at
// mid-layer, unit weight .1, moduli 10000): the lists whose further lines
// carry a group behind their indent keep that indent on every further line,
// the third as the second. GEOS = .1 (L - 1) + .05.
TEST(NonlinearInput, EveryFurtherLineKeepsItsIndent) {
  Problem p;
  p.MATL = 2;
  p.TH.assign(14, 1.0);
  p.PR.assign(15, 0.3);
  p.E.assign(1, std::vector<double>(15, 1e4));
  Nonlinear n;
  for (int l = 2; l <= 14; ++l) n.layers.push_back(NonlinearLayer{l, 0, l - 0.5, 0.5, 0, 0, 0.6, {0}, {0}, {3000}});
  n.RCNOL = 1, n.SLD = 0.5, n.ITENOL = 1;
  n.RELAX = {0.5};
  n.GAM.assign(15, 0.1);
  MaterialRun r;
  r.read_general(one_problem(p, &n, nullptr, nullptr));
  r.read_materials_and_damage();
  const std::string b = blanks(10), b5 = blanks(5), e = "   .1000E+05";
  auto pairs = [&](int from, int to, const std::string& gap) {
    std::string out;
    for (int l = from; l <= to; ++l) out += pave::render_integer(5, l) + gap;
    return out;
  };
  const Lines& l = r.io.lines;
  // 3(2I5 5X), further lines 17X 7(2I5 5X); the blanks that end a line are not written.
  EXPECT_TRUE(has_lines(l, {b + "LAYER NUMBER (LAYNO) AND SOIL TYPE (NCLAY) OF NONLINEAR LAYERS ARE:" +
                                "    2    0" + b5 + "    3    0" + b5 + "    4    0",
                            blanks(17) + pairs(5, 10, "    0" + b5) + "   11    0", blanks(17) + "   12    0" + b5 + "   13    0" + b5 +
                                "   14    0"}))
      << shown(l);
  // 5(I5 F10.5), further lines 10X 6(I5 F10.5).
  EXPECT_TRUE(has_lines(l, {b + "LAYER NUMBER AND GEOSTATIC STRESS (GEOS) ARE:" + "    2    .15000    3    .25000" +
                                "    4    .35000    5    .45000    6    .55000",
                            b + "    7    .65000    8    .75000    9    .85000   10    .95000   11   1.05000" +
                                "   12   1.15000",
                            b + "   13   1.25000   14   1.35000"}))
      << shown(l);

  // 4(I5 E12.4), further lines 10X 7(I5 E12.4): at the first solution of a
  // pass on the listing, and under MATL 4 on the console as well.
  LayerRun& s = *r.s;
  s.IPY = 1, s.LG = 1, s.NTYME = 0;
  for (int k = 1; k <= 15; ++k) s.EL(k) = 1e4f;
  r.io.lines.clear();
  auto solve = [](LayerRun&, pave::Console&, pave::RecordSink&) {};
  pave::layer::modulus_iteration_over_creep_times(s, r.console, r.io, solve);
  const Lines moduli = {"", b + "AT ITERATION  1  LAYER NO. AND ELASTIC MODULUS ARE :" + pairs(2, 5, e),
                        b + pairs(6, 12, e), b + pairs(13, 14, e)};
  EXPECT_EQ(Lines(l.begin(), l.begin() + 4), moduli) << shown(l);
  Lines on_console;  // the console shows each line without its first column
  for (const std::string& line : moduli) on_console.push_back(line.empty() ? line : line.substr(1));
  const Lines console = r.console_lines();
  ASSERT_GE(console.size(), 4u);
  EXPECT_EQ(Lines(console.begin(), console.begin() + 4), on_console) << shown(console);
  // The update of the second solution writes its moduli on the same further lines.
  const auto update = std::find_if(l.begin(), l.end(), [&](const std::string& x) {
    return x.rfind(b + "AT ITERATION  2 LAYER NO. AND ELASTIC MODULUS ARE :", 0) == 0;
  });
  ASSERT_LE(update + 3, l.end()) << shown(l);
  EXPECT_EQ(update[2].substr(0, 15), b + "   13");
  EXPECT_EQ(update[2].size(), 10u + 2 * 17);
}

// The state of ThreeLayers after its input, with moduli 5000 and 9000 and
// the stresses of a solution at the two stress points.
class ModulusUpdate : public ::testing::Test {
 protected:
  void SetUp() override {
    ThreeLayers x;
    r.read_general(one_problem(x.p, &x.n, nullptr, nullptr));
    r.read_materials_and_damage();
    r.io.lines.clear();
    s().IPY = 1, s().LG = 1, s().ITER = 2;
    s().EL(1) = 4e5f, s().EL(2) = 5000, s().EL(3) = 9000;
  }
  LayerRun& s() { return *r.s; }
  void stresses(int row, Real vertical, Real radial, Real tangential) {
    s().RES(1, row, 1) = vertical, s().RES(1, row, 2) = radial, s().RES(1, row, 3) = tangential;
  }
  MaterialRun r;
};

TEST_F(ModulusUpdate, GranularAndClayLawsByHand) {
  // Granular layer 2: 10 + .53, 2 + .6 * .53, -1 + .6 * .53 = 10.53, 2.318,
  // -.682, the last taken as 0 (EMIN 0): THETA 12.848, K1 THETA ** K2 =
  // 3000 * 3.58441 = 10753.23; relaxed by .5 from 5000: 7876.62.
  // Clay layer 3: 8.86, 1.688, 1.688: deviator 7.172 above K2 = 6:
  // 8000 - 200 * 1.172 = 7765.6; relaxed from 9000: 8382.8.
  stresses(1, 10, 2, -1);
  stresses(2, 8, 1, 1);
  pave::layer::MODUPD(s(), r.console, r.io);
  EXPECT_NEAR(s().EL(2), 7876.62f, 0.02f);
  EXPECT_NEAR(s().EL(3), 8382.8f, 0.02f);
  EXPECT_FLOAT_EQ(s().RES(1, 1, 3), 0.0f);
  EXPECT_EQ(s().NOCONV, 1);  // (7876.6 - 5000) / 7876.6 is above DELNOL
  EXPECT_EQ(r.io.lines, (Lines{"", blanks(10) + "AT ITERATION  2 LAYER NO. AND ELASTIC MODULUS ARE :    2   .7877E+04" +
                                       "    3   .8383E+04"}));
  EXPECT_EQ(r.console_lines(),
            (Lines{"", "AT ITERATION  2 LAYER NO., PREVIOUS ELASTIC MODULUS AND NEW ELASTIC MODULUS ARE :",
                   "  2  .5000E+04  .7877E+04   3  .9000E+04  .8383E+04"}));

  // At the iteration limit no further solution is asked for, and the
  // stresses with their geostatic parts are listed.
  SetUp();
  s().ITENOL = 2;
  stresses(1, 10, 2, -1);
  stresses(2, 8, 1, 1);
  pave::layer::MODUPD(s(), r.console, r.io);
  EXPECT_EQ(s().NOCONV, 0);
  ASSERT_EQ(r.io.lines.size(), 5u);
  EXPECT_EQ(r.io.lines[3], blanks(10) + "LAYER NUMBER AND THREE NORMAL STRESSES INCLUDING GEOSTATIC STRESSES FOR "
                                        "COMPUTING ELASTIC MODULUS ARE:");
  EXPECT_EQ(r.io.lines[4], blanks(10) + "    2  10.530   2.318    .000    3   8.860   1.688   1.688");
}

TEST_F(ModulusUpdate, BranchesAndBounds) {
  struct Case {
    const char* name;
    Real emax3;            // EMAX of the clay layer
    Real v1, r1, t1;       // stresses of row 1 (granular layer 2)
    Real v2, r2, t2;       // stresses of row 2 (clay layer 3)
    Real el2, el3;         // moduli after the update
    Real geos3 = 0.86f;    // geostatic stress of the clay layer
  } cases[] = {
      // clay below K2: deviator 2.86 - 1.688 = 1.172, 8000 + 1000 * 4.828 = 12828, relaxed 10914
      {"clay below K2", 20000, 10, 2, -1, 2, 1, 1, 7876.62f, 10914.0f},
      // ... bounded by EMAX 10000
      {"clay bounded by EMAX", 10000, 10, 2, -1, 2, 1, 1, 7876.62f, 10000.0f},
      // no geostatic stress: a deviator of 7 - 1 = 6, equal to K2, takes the lower branch, K1, relaxed 8500
      {"deviator at K2", 20000, 10, 2, -1, 7, 1, 1, 7876.62f, 8500.0f, 0.0f},
      // the largest stress is a horizontal one: 8.688 - (.86 + .688) / 2 = 7.914, 8000 - 200 * 1.914, relaxed 8308.6
      {"horizontal deviator", 20000, 10, 2, -1, 0, 8, 0, 7876.62f, 8308.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    s().EMAX(3, 1) = c.emax3;
    s().GEOS(3) = c.geos3;
    stresses(1, c.v1, c.r1, c.t1);
    stresses(2, c.v2, c.r2, c.t2);
    pave::layer::MODUPD(s(), r.console, r.io);
    EXPECT_NEAR(s().EL(2), c.el2, 0.02f);
    EXPECT_NEAR(s().EL(3), c.el3, 0.05f);
  }
}

TEST_F(ModulusUpdate, AModulusOfZeroOrLessStops) {
  // Granular with EMIN 0 and a stress sum of 0 or less takes EMIN, 0.
  stresses(1, -5, 0, 0);
  stresses(2, 8, 1, 1);
  EXPECT_THROW(pave::layer::MODUPD(s(), r.console, r.io), pave::DataErrorStop);
  const Lines message = {"", " THE ELASTIC MODULUS OF NONLINEAR LAYER  2 IS   .0000E+00 IN PERIOD  1 AT ITERATION  2",
                         " WHICH IS NOT GREATER THAN 0, SO COMPUTATION STOPS."};
  EXPECT_EQ(Lines(r.io.lines.end() - 3, r.io.lines.end()), message);
}

TEST_F(ModulusUpdate, TheIterationCountsItsSolutions) {
  // The stresses of each solution alternate, so the moduli never settle.
  struct Case {
    int itenol, solutions, updates;
  } cases[] = {{1, 1, 1}, {3, 2, 2}, {25, 20, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE("ITENOL " + std::to_string(c.itenol));
    SetUp();
    s().ITENOL = c.itenol;
    int solutions = 0;
    pave::layer::modulus_iteration(s(), r.console, r.io, [&](LayerRun& run, pave::Console&, pave::RecordSink&) {
      ++solutions;
      stresses(1, solutions % 2 ? 10.0f : 40.0f, 2, 1);
      stresses(2, 8, 1, 1);
      (void)run;
    });
    EXPECT_EQ(solutions, c.solutions);
    int updates = 0;
    for (const std::string& l : r.io.lines) updates += l.find(" LAYER NO. AND ELASTIC MODULUS") == 25;
    EXPECT_EQ(updates, c.updates);
  }
  // The lines of the first solution: the moduli of the period, on the listing and the console.
  EXPECT_EQ(r.io.lines[1], blanks(10) + "AT ITERATION  1  LAYER NO. AND ELASTIC MODULUS ARE :    2   .5000E+04    3" +
                               "   .9000E+04");
  const Lines console = r.console_lines();
  ASSERT_GE(console.size(), 5u);
  EXPECT_EQ(Lines(console.begin(), console.begin() + 5),
            (Lines{"", "AT ITERATION  1  LAYER NO. AND ELASTIC MODULUS ARE :", "  2  .5000E+04   3  .9000E+04", "",
                   "PERIOD NO.  1  LOAD GROUP NO.  1  ITERATION NO.  1"}));
}

TEST(NonlinearIteration, ConvergesToModuliThatObeyTheLawAtTheirOwnStresses) {
  // 4 in. of asphalt (400000) on 8 in. of granular base (K1 4000, K2 .5,
  // stress point at mid-depth under the load centre) on a subgrade of
  // 10000; 80 psi on a radius of 6 in.; no relaxation.
  Problem p;
  p.MATL = 2;
  p.TH = {4, 8};
  p.PR = {.35, .4, .45};
  p.E = {{4e5, 2e4, 1e4}};
  p.groups[0].RC = {0};
  Nonlinear n;
  n.layers = {NonlinearLayer{2, 0, 8, 0.5, 0, 0, 0.5, {0}, {0}, {4000}}};
  n.ITENOL = 20, n.DELNOL = 0.001;
  n.GAM = {0.08, 0.075, 0.07};
  MaterialRun r;
  r.read_general(one_problem(p, &n, nullptr, nullptr));
  r.read_materials_and_damage();
  LayerRun& s = *r.s;
  s.IPY = 1, s.LG = 1;
  for (int l = 1; l <= 3; ++l) s.EL(l) = s.E(l, 1);
  auto solve = [](LayerRun& run, pave::Console& console, pave::RecordSink& io) {
    pave::layer::NONLAY(run, run.LG, 1, console, io);
  };
  pave::layer::modulus_iteration(s, r.console, r.io, solve);
  EXPECT_LT(s.ITER, 10);  // a few solutions
  // Solved again with the moduli reached, the stress sum gives the same modulus.
  solve(s, r.console, r.io);
  const Real geos = s.GEOS(2);
  const Real theta = s.RES(1, 1, 1) + geos + s.RES(1, 1, 2) + s.RES(1, 1, 3) + 2 * 0.5f * geos;
  EXPECT_NEAR(s.EL(2), 4000 * std::sqrt(theta), 0.002 * s.EL(2));
  EXPECT_GT(s.EL(2), 4000 * std::sqrt(geos * 2));  // stiffer than under its own weight alone
}

}  // namespace
}  // namespace layer_test
