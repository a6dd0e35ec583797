// The result tables line by line, worked out by hand from the line patterns
// (blank counts spelled out field by field), and the governing strains and
// moduli kept for the damage analysis.
#include "layer/result_tables.hpp"

#include <gtest/gtest.h>

#include "layer_fixture.hpp"

namespace {

using namespace layertest;
using namespace pave::layer;
using Text = std::vector<std::string>;

std::string b(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Two radial coordinates 0 and 12.5, depths 0 and 6.25 (OUTRAD), or
// response point 3 (OUTPNT); displacements exactly representable.
void set_radial(LayerRun& s, int nstd) {
  s.NSTD = nstd;
  s.NZ = 2;
  s.ZC(1) = 0;
  s.ZC(2) = 6.25f;
  s.RPW(1, 1, 1) = 0;
  s.RPW(2, 1, 1) = 12.5f;
  s.RES(1, 1, 1) = 0.03125f;
  s.RES(1, 2, 1) = 0.0234375f;
  s.RES(2, 1, 1) = -0.015625f;
  s.RES(2, 2, 1) = 1.5f;
}

// One depth 0.5 with all nine components.
void set_nine(LayerRun& s, int nstd) {
  s.NSTD = nstd;
  s.NZ = 1;
  s.ZC(1) = 0.5f;
  s.RPW(1, 1, 1) = 3;
  const float res[9] = {0.001953125f, 100, -2.5f, 37.75f, 0, 0.0001220703125f, -0.000244140625f, 0.5f, -1.25f};
  for (int K = 1; K <= 9; ++K) s.RES(1, 1, K) = res[K - 1];
}

// The five responses of set_nine in F14.5.
const std::string kFive =
    b(8) + ".00195" + b(5) + "100.00000" + b(6) + "-2.50000" + b(6) + "37.75000" + b(8) + ".00000";

TEST(ResultTables, RadialDisplacementsOnly) {
  auto s = new_run();
  set_radial(*s, 3);
  Lines io;
  OUTRAD(*s, 1, 1, 2, io);
  const Text expected = {
      "",
      b(26) + "RADIAL" + b(10) + "VERTICAL" + b(9) + "VERTICAL",
      b(24) + "COORDINATE" + b(7) + "COORDINATE" + b(6) + "DISPLACEMENT",
      b(16) + b(11) + ".00000" + b(11) + ".00000" + b(11) + ".03125",
      b(16) + b(11) + ".00000" + b(10) + "6.25000" + b(11) + ".02344",
      b(16) + b(9) + "12.50000" + b(11) + ".00000" + b(10) + "-.01563",
      b(16) + b(9) + "12.50000" + b(10) + "6.25000" + b(10) + "1.50000",
  };
  EXPECT_EQ(io.lines, expected);
}

TEST(ResultTables, RadialDisplacementsAndStresses) {
  auto s = new_run();
  set_nine(*s, 5);
  Lines io;
  OUTRAD(*s, 1, 1, 1, io);
  const Text expected = {
      "",
      b(21) + "RADIAL" + b(7) + "VERTICAL" + b(6) + "VERTICAL" + b(6) + "VERTICAL" + b(7) + "RADIAL" + b(6) +
          "TANGENTIAL" + b(6) + "SHEAR",
      b(19) + "COORDINATE" + b(4) + "COORDINATE" + b(3) + "DISPLACEMENT" + b(5) + "STRESS" + b(8) + "STRESS" + b(8) +
          "STRESS" + b(8) + "STRESS",
      b(14) + b(7) + "3.00000" + b(8) + ".50000" + kFive,
  };
  EXPECT_EQ(io.lines, expected);
}

const std::string kWideRadialHead1 = b(3) + "RADIAL" + b(5) + "VERTICAL" + b(4) + "VERTICAL" + b(4) + "VERTICAL" +
                                     b(5) + "RADIAL" + b(4) + "TANGENTIAL" + b(4) + "SHEAR" + b(6) + "VERTICAL" +
                                     b(5) + "RADIAL" + b(4) + "TANGENTIAL" + b(4) + "SHEAR";
const std::string kWideRadialHead2 = b(1) + "COORDINATE" + b(2) + "COORDINATE" + b(5) + "DISP." + b(6) + "STRESS" +
                                     b(6) + "STRESS" + b(6) + "STRESS" + b(6) + "STRESS" + b(6) + "STRAIN" + b(6) +
                                     "STRAIN" + b(6) + "STRAIN" + b(6) + "STRAIN";
// The nine values in E12.4, then the first seven only (NSTD = 7).
const std::string kNine = b(3) + ".1953E-02" + b(3) + ".1000E+03" + b(2) + "-.2500E+01" + b(3) + ".3775E+02" + b(3) +
                          ".0000E+00" + b(3) + ".1221E-03" + b(2) + "-.2441E-03" + b(3) + ".5000E+00" + b(2) +
                          "-.1250E+01";
const std::string kSeven = kNine.substr(0, 7 * 12);

TEST(ResultTables, RadialWithStrains) {
  for (int nstd : {9, 7}) {
    auto s = new_run();
    set_nine(*s, nstd);
    Lines io;
    OUTRAD(*s, 1, 1, 1, io);
    const Text expected = {"", kWideRadialHead1, kWideRadialHead2,
                           b(3) + "3.00000" + b(6) + ".50000" + (nstd == 9 ? kNine : kSeven)};
    EXPECT_EQ(io.lines, expected) << nstd;
  }
}

TEST(ResultTables, PointDisplacementsOnly) {
  auto s = new_run();
  set_radial(*s, 1);
  Lines io;
  OUTPNT(*s, 3, 1, 1, 1, io);
  const Text expected = {
      "",
      b(26) + "POINT" + b(11) + "VERTICAL" + b(9) + "VERTICAL",
      b(27) + "NO." + b(11) + "COORDINATE" + b(6) + "DISPLACEMENT",
      b(24) + "    3" + b(4) + b(11) + ".00000" + b(11) + ".03125",
      b(24) + "    3" + b(4) + b(10) + "6.25000" + b(11) + ".02344",
  };
  EXPECT_EQ(io.lines, expected);
}

TEST(ResultTables, PointDisplacementsAndPrincipalStresses) {
  auto s = new_run();
  set_nine(*s, 5);
  Lines io;
  OUTPNT(*s, 12, 1, 1, 1, io);
  const Text expected = {
      "",
      b(21) + "POINT" + b(8) + "VERTICAL" + b(6) + "VERTICAL" + b(6) + "VERTICAL" + b(7) + "MAJOR" + b(7) +
          "INTERMEDIATE" + b(4) + "MINOR",
      b(76) + "PRINCIPAL" + b(5) + "PRINCIPAL" + b(4) + "PRINCIPAL",
      b(22) + "NO." + b(8) + "COORDINATE" + b(3) + "DISPLACEMENT" + b(5) + "STRESS" + b(8) + "STRESS" + b(8) +
          "STRESS" + b(8) + "STRESS",
      b(19) + "   12" + b(4) + b(8) + ".50000" + kFive,
  };
  EXPECT_EQ(io.lines, expected);
}

TEST(ResultTables, PointWithStrains) {
  auto s = new_run();
  set_nine(*s, 9);
  Lines io;
  OUTPNT(*s, 12, 1, 1, 1, io);
  const Text expected = {
      "",
      b(3) + "POINT" + b(6) + "VERTICAL" + b(4) + "VERTICAL" + b(4) + "VERTICAL" + b(5) + "MAJOR" + b(4) +
          "INTERMEDIATE" + b(3) + "MINOR" + b(6) + "VERTICAL" + b(5) + "MAJOR" + b(7) + "MINOR" + b(5) + "HORIZONTAL",
      b(49) + "PRINCIPAL" + b(4) + "PRINCIPAL" + b(3) + "PRINCIPAL" + b(14) + "PRINCIPAL" + b(3) + "PRINCIPAL" + b(3) +
          "PRINCIPAL",
      b(4) + "NO." + b(6) + "COORDINATE" + b(5) + "DISP." + b(6) + "STRESS" + b(6) + "STRESS" + b(6) + "STRESS" +
          b(6) + "STRESS" + b(6) + "STRAIN" + b(6) + "STRAIN" + b(6) + "STRAIN" + b(6) + "STRAIN",
      "    12" + b(10) + ".50000" + kNine,
  };
  EXPECT_EQ(io.lines, expected);
}

// With damage analysis the wide table is written for the first period's
// first group only; the strains are kept whether listed or not.
TEST(ResultTables, WideTableOnlyForTheFirstGroupOfTheFirstPeriod) {
  struct Case {
    int ipy, lg, ndama;
    bool listed;
  } cases[] = {{1, 1, 1, true}, {1, 2, 1, false}, {2, 1, 1, false}, {2, 3, 0, true}};
  for (const Case& c : cases) {
    auto s = new_run();
    set_nine(*s, 9);
    s->NDAMA = c.ndama;
    s->NLBT = 0;
    s->LZ(1) = 1;
    Lines rad, pnt;
    OUTRAD(*s, c.ipy, c.lg, 1, rad);
    EXPECT_EQ(rad.lines.size(), c.listed ? 4u : 0u) << c.ipy << " " << c.lg;
    OUTPNT(*s, 1, c.lg, c.ipy, 1, pnt);
    EXPECT_EQ(pnt.lines.size(), c.listed ? 5u : 0u) << c.ipy << " " << c.lg;
    if (c.ndama) {
      EXPECT_FLOAT_EQ(s->EPS(1), 0.0001220703125f);  // top row: the vertical strain
    }
  }
}

// Row 1 is a bottom-tension row of layer 1, row 2 a top-compression row.
// Radial coordinate 1: radial strain -0.002, EMOD (-20 - 0.25 (10 - 5)) /
// -0.002 = 10625; coordinate 2: tangential strain -0.004, EMOD (-30 - 0.25
// (1 + 2)) / -0.004 = 7687.5. Top row: the largest vertical strain, 0.005.
TEST(ResultTables, GoverningStrainsOfRadialCoordinates) {
  auto s = new_run();
  s->NSTD = 9;
  s->NDAMA = 1;
  s->NLBT = 1;
  s->NZ = 2;
  s->LZ(1) = 1;
  s->LZ(2) = 2;
  s->PR(1) = 0.25f;
  s->EL(1) = 5.0e5f;
  auto set = [&](int J, float r2, float r3, float r4, float r7, float r8, float top) {
    s->RES(J, 1, 2) = r2;
    s->RES(J, 1, 3) = r3;
    s->RES(J, 1, 4) = r4;
    s->RES(J, 1, 7) = r7;
    s->RES(J, 1, 8) = r8;
    s->RES(J, 2, 6) = top;
  };
  set(1, 10, -20, -5, -0.002f, -0.001f, 0.003f);
  set(2, 1, 2, -30, -0.001f, -0.004f, 0.005f);
  s->EPS(1) = 9;
  Lines io;
  OUTRAD(*s, 2, 1, 2, io);  // not listed
  EXPECT_TRUE(io.lines.empty());
  EXPECT_FLOAT_EQ(s->EPS(1), -0.004f);
  EXPECT_NEAR(s->EMOD(1), 7687.5, 1e-6 * 7687.5);
  EXPECT_FLOAT_EQ(s->EPS(2), 0.005f);
  // Without tension the strain of 0 ties, and its modulus is the layer's.
  set(1, 10, -20, -5, 0, 0.001f, 0.003f);
  set(2, 1, 2, -30, 0.001f, 0.002f, 0.005f);
  OUTRAD(*s, 2, 1, 2, io);
  EXPECT_EQ(s->EPS(1), 0.0f);
  EXPECT_EQ(s->EMOD(1), 5.0e5f);
  // NSTD of 5: no damage step, EPS stays 0.
  s->NSTD = 5;
  OUTRAD(*s, 2, 1, 2, io);
  EXPECT_EQ(s->EPS(2), 0.0f);
}

// Pass 1 over two response points finds the governing strain of each row
// and the point where it occurs; pass 2 reads the strain of that point only.
TEST(ResultTables, GoverningStrainsOfResponsePointsOverTwoPasses) {
  auto s = new_run();
  s->NSTD = 9;
  s->NDAMA = 1;
  s->NLBT = 1;
  s->NZ = 2;
  s->LZ(1) = 1;
  s->LZ(2) = 2;
  s->PR(1) = 0.25f;
  Lines io;
  auto point = [&](int ipt, int kpass, float r3, float r4, float r5, float r8, float r9, float top) {
    s->RES(1, 1, 3) = r3;
    s->RES(1, 1, 4) = r4;
    s->RES(1, 1, 5) = r5;
    s->RES(1, 1, 8) = r8;
    s->RES(1, 1, 9) = r9;
    s->RES(1, 2, 6) = top;
    OUTPNT(*s, ipt, 1, 1, kpass, io);
  };
  point(1, 1, 50, 20, -10, -0.002f, -0.001f, 0.004f);
  EXPECT_FLOAT_EQ(s->EPS(1), -0.001f);
  EXPECT_NEAR(s->EMOD(1), 13750, 1e-6 * 13750);  // (-10 - 0.25 * 70) / -0.002
  point(2, 1, 40, 20, -12, -0.004f, -0.003f, 0.002f);
  EXPECT_FLOAT_EQ(s->EPS(1), -0.003f);
  EXPECT_EQ(s->IPEPS(1), 2);
  EXPECT_NEAR(s->EMOD(1), 6750, 1e-6 * 6750);  // (-12 - 0.25 * 60) / -0.004
  EXPECT_FLOAT_EQ(s->EPS(2), 0.004f);
  EXPECT_EQ(s->IPEPS(2), 1);
  point(1, 2, 0, 0, 0, -0.001f, -0.0005f, 0.0035f);
  EXPECT_EQ(s->EPS(1), 0.0f);  // cleared at point 1; row 1 governs at point 2
  EXPECT_FLOAT_EQ(s->EPS(2), 0.0035f);
  point(2, 2, 0, 0, 0, -0.001f, 0.0001f, 0.001f);
  EXPECT_EQ(s->EPS(1), 0.0f);  // no tension at point 2 on pass 2
  EXPECT_FLOAT_EQ(s->EPS(2), 0.0035f);
  EXPECT_NEAR(s->EMOD(1), 6750, 1e-6 * 6750);  // kept from pass 1
  EXPECT_EQ(s->IPEPS(1), 2);
}

}  // namespace
