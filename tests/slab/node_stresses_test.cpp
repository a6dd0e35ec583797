// Nodal stresses: the corner moments against the derivatives of the
// element's displacement polynomial, and the listing of a small slab under a
// field of constant curvature, worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "liquid_test_support.hpp"
#include "slab/node_stresses.hpp"

namespace {

using pave::Real;
using pave::slab::corner_moments;
using pave::slab::CornerMoments;
using pave::slab::EquationVector;
using pave::slab::NODSTR;
using slabliq_test::Lines;

// w(x, y) = sum c_k m_k over the twelve terms of the plate element
// (1, x, y, x^2, xy, y^2, x^3, x^2y, xy^2, y^3, x^3y, xy^3), element centred
// at the origin. Any such w is reproduced exactly by the element, so its
// corner moments are -D (w_xx + nu w_yy), -D (w_yy + nu w_xx), (1-nu) D w_xy.
struct Poly {
  double c[12];
  double w(double x, double y) const {
    const double m[12] = {1, x, y, x * x, x * y, y * y, x * x * x, x * x * y, x * y * y, y * y * y, x * x * x * y,
                          x * y * y * y};
    double v = 0;
    for (int k = 0; k < 12; ++k) v += c[k] * m[k];
    return v;
  }
  double wx(double x, double y) const {
    return c[1] + 2 * c[3] * x + c[4] * y + 3 * c[6] * x * x + 2 * c[7] * x * y + c[8] * y * y +
           3 * c[10] * x * x * y + c[11] * y * y * y;
  }
  double wy(double x, double y) const {
    return c[2] + c[4] * x + 2 * c[5] * y + c[7] * x * x + 2 * c[8] * x * y + 3 * c[9] * y * y + c[10] * x * x * x +
           3 * c[11] * x * y * y;
  }
  double wxx(double x, double y) const { return 2 * c[3] + 6 * c[6] * x + 2 * c[7] * y + 6 * c[10] * x * y; }
  double wyy(double x, double y) const { return 2 * c[5] + 2 * c[8] * x + 6 * c[9] * y + 6 * c[11] * x * y; }
  double wxy(double x, double y) const {
    return c[4] + 2 * c[7] * x + 2 * c[8] * y + 3 * c[10] * x * x + 3 * c[11] * y * y;
  }
};

TEST(CornerMoments, AgreeWithThePolynomialAtEveryCorner) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int trial = 0; trial < 20; ++trial) {
    Poly p{};
    for (double& c : p.c) c = u(gen) * 0.01;
    const double a = 3.0 + 2.0 * (u(gen) + 1.0), b = 2.0 + 3.0 * (u(gen) + 1.0);
    const double nu = 0.15 + 0.1 * u(gen), dr = 1000.0;
    const double xs[4] = {-a, -a, a, a}, ys[4] = {-b, b, -b, b};
    Real w[4], r[4], t[4];
    for (int i = 0; i < 4; ++i) {
      w[i] = static_cast<Real>(p.w(xs[i], ys[i]));
      r[i] = static_cast<Real>(-p.wy(xs[i], ys[i]));
      t[i] = static_cast<Real>(p.wx(xs[i], ys[i]));
    }
    for (int corner = 1; corner <= 4; ++corner) {
      const double x = xs[corner - 1], y = ys[corner - 1];
      const CornerMoments m = corner_moments(corner, w, r, t, static_cast<Real>(a), static_cast<Real>(b),
                                             static_cast<Real>(nu), static_cast<Real>(dr));
      const double mx = -dr * (p.wxx(x, y) + nu * p.wyy(x, y));
      const double my = -dr * (p.wyy(x, y) + nu * p.wxx(x, y));
      const double mxy = (1 - nu) * dr * p.wxy(x, y);
      const double scale = std::fabs(mx) + std::fabs(my) + std::fabs(mxy);
      EXPECT_NEAR(m.mx, mx, 1e-4 * scale) << "corner " << corner;
      EXPECT_NEAR(m.my, my, 1e-4 * scale) << "corner " << corner;
      EXPECT_NEAR(m.mxy, mxy, 1e-4 * scale) << "corner " << corner;
    }
  }
}

// A 3 x 3 node slab on grid lines 0, 8, 16 (four 8 x 8 elements), one layer
// 10 thick, rigidity 3200, Poisson's ratio 0.25, bent to
// w = -(x^2 + y^2 / 2) / 64: w_xx = -1/32, w_yy = -1/64, so in every element
// Mx = 3200 (1/32 + 0.25/64) = 112.5, My = 3200 (1/64 + 0.25/32) = 75, Mxy = 0.
// Bottom stresses 6M/h^2: 6.75 and 4.5. Printout nodes 2 (left side), 5
// (interior), 8 (right side): on a free side the normal moment across it is 0.
class CurvedSlab : public ::testing::Test {
 protected:
  void SetUp() override {
    s = slabliq_test::one_slab(3, 3, 8.0F);
    s->PR(1) = 0.25F;
    for (int e = 1; e <= 4; ++e) s->DRIG(1, e) = 3200.0F;
    for (int n = 1; n <= 9; ++n) {
      const Real x = s->XN(n), y = s->YN(n);
      s->T(1, n) = 10.0F;
      s->AREA(n) = 16.0F;
      s->REACT(n) = 8.0F * static_cast<Real>(n);
      F(3 * n - 2) = -(x * x + y * y / 2.0F) / 64.0F;
      F(3 * n - 1) = y / 64.0F;   // -dw/dy
      F(3 * n) = -x / 32.0F;      // dw/dx
    }
    s->NPRINT = 3;
    s->NP(1) = 2;
    s->NP(2) = 5;
    s->NP(3) = 8;
  }
  std::unique_ptr<pave::slab::SlabRun> s;
  EquationVector F;
  Lines io;
};

const char* const kSubrHead = "     NODAL NUMBER AND REACTIVE PRESSURE (SUBR) ARE: (COMPRESSION POSITIVE)";
const char* const kSubr1 =
    "    1    .50000    2   1.00000    3   1.50000    4   2.00000    5   2.50000    6   3.00000    7   3.50000"
    "    8   4.00000";
const char* const kSubr2 = "    9   4.50000";
const char* const kStressHead =
    "      NODE   LAYER  STRESS X        STRESS Y       STRESS XY           MAJOR           MINOR         MAX.SHEAR";
// Side nodes: sx = 0, sy = 4.5, R = 2.25; interior: 6.75, 4.5, R = 1.125.
const char* const kNode2 =
    "         2    1     .000000E+00     .450000E+01     .000000E+00     .000000E+00     .450000E+01     .225000E+01";
const char* const kNode5 =
    "         5    1     .675000E+01     .450000E+01     .000000E+00     .450000E+01     .675000E+01     .112500E+01";
const char* const kNode8 =
    "         8    1     .000000E+00     .450000E+01     .000000E+00     .000000E+00     .450000E+01     .225000E+01";

TEST_F(CurvedSlab, ListingWithoutDamage) {
  NODSTR(*s, F, io);
  const std::vector<std::string> expected = {
      "", "", kSubrHead, kSubr1, kSubr2, "", kStressHead, kNode2, kNode5, kNode8, "",
      "     MAXIMUM STRESS (SMAX) IN LAYER 1 IS   6.75000 AND OCCURS AT NODE   5"};
  EXPECT_EQ(io.lines, expected);
  for (int n = 1; n <= 9; ++n) EXPECT_FLOAT_EQ(s->REACT(n), 0.5F * static_cast<Real>(n));  // SUBR in place
}

TEST_F(CurvedSlab, ListingWithDamageAndRotations) {
  s->NDAMA = 2;
  s->MDPO = 2;
  s->LG = 2;  // not the first load group: no reactive pressures
  NODSTR(*s, F, io);
  // Rotations -dw/dy = y/64 and dw/dx = -x/32 at y = 0, 8, 16 and x = 0, 8, 16.
  const std::vector<std::string> expected = {
      "", "", "",
      "   NODE     ROTAT.X     ROTAT.Y   NODE     ROTAT.X     ROTAT.Y   NODE     RORAT.X     ROTAT.Y   NODEROTAT.X"
      "     ROTAT.Y",
      "      1   .0000E+00   .0000E+00      2   .1250E+00   .0000E+00      3   .2500E+00   .0000E+00      4"
      "   .0000E+00  -.2500E+00",
      "      5   .1250E+00  -.2500E+00      6   .2500E+00  -.2500E+00      7   .0000E+00  -.5000E+00      8"
      "   .1250E+00  -.5000E+00",
      "      9   .2500E+00  -.5000E+00",
      "", kStressHead, kNode2, kNode5, kNode8,
      // STRPT = 0, 6.75, 0: STRPT(3) - STRPT(2) < 0 and NODMAX = 5, so two
      // stress points with the differential SMAX - STRPT(1) = 6.75.
      "", "     STRESS DIFFERENTIAL FOR MULTIPLE WHEELS IS   6.75000", "",
      "     MAXIMUM STRESS (SMAX) AT BOTTOM OF LAYER 1 IS   6.75000 AND OCCURS AT NODE   5"};
  EXPECT_EQ(io.lines, expected);
  EXPECT_EQ(s->NSPT(1), 2);
  EXPECT_FLOAT_EQ(s->SMAX(1, 2), 6.75F);
}

TEST_F(CurvedSlab, SymmetryAxesKeepTheNormalMoment) {
  // Node 2 on the Y axis of symmetry keeps Mx; node 8 on the right free side
  // does not. A corner node (1) on both axes keeps both.
  s->NSY = 2;
  s->NODSY(1) = 1;
  s->NODSY(2) = 2;
  s->NSX = 1;
  s->NODSX(1) = 1;
  s->NPRINT = 3;
  s->NP(1) = 2;
  s->NP(2) = 8;
  s->NP(3) = 1;
  NODSTR(*s, F, io);
  ASSERT_EQ(io.lines.size(), 12U);
  EXPECT_EQ(io.lines[7],
            "         2    1     .675000E+01     .450000E+01     .000000E+00     .450000E+01     .675000E+01"
            "     .112500E+01");
  EXPECT_EQ(io.lines[8], kNode8);
  EXPECT_EQ(io.lines[9],
            "         1    1     .675000E+01     .450000E+01     .000000E+00     .450000E+01     .675000E+01"
            "     .112500E+01");
}

TEST_F(CurvedSlab, CornerNodeUsesOneElementAndLosesBothMoments) {
  s->NPRINT = 1;
  s->NP(1) = 9;
  NODSTR(*s, F, io);
  ASSERT_EQ(io.lines.size(), 10U);
  EXPECT_EQ(io.lines[7],
            "         9    1     .000000E+00     .000000E+00     .000000E+00     .000000E+00     .000000E+00"
            "     .000000E+00");
}

// Two bonded layers of equal modulus act as one layer of the whole
// thickness: bottom of layer 2 at +6M/h^2, top of layer 1 at -6M/h^2 (M the
// moment of the whole section); unbonded layers each bend on their own.
TEST_F(CurvedSlab, BondedAndUnbondedTwoLayerSections) {
  s->NLAYER = 2;
  s->PR(2) = 0.25F;
  s->YM(1) = s->YM(2) = 4.0E6F;
  const double h1 = 6.0, h2 = 4.0, h = h1 + h2, z = h / 2;
  const double i1 = h1 * h1 * h1 / 12 + h1 * (h1 / 2 - z) * (h1 / 2 - z);
  const double i2 = h2 * h2 * h2 / 12 + h2 * (h1 + h2 / 2 - z) * (h1 + h2 / 2 - z);
  const double dtotal = 3200.0;
  for (int e = 1; e <= 4; ++e) {
    s->DRIG(1, e) = static_cast<Real>(dtotal * i1 / (i1 + i2));
    s->DRIG(2, e) = static_cast<Real>(dtotal * i2 / (i1 + i2));
  }
  for (int n = 1; n <= 9; ++n) {
    s->T(1, n) = static_cast<Real>(h1);
    s->T(2, n) = static_cast<Real>(h2);
  }
  s->NPRINT = 1;
  s->NP(1) = 5;
  s->NBOND = 1;
  NODSTR(*s, F, io);
  // Header lines, then layer 1 top and bottom, layer 2 top and bottom.
  ASSERT_EQ(io.lines.size(), 15U);
  auto value = [&](int line, int k) { return std::stod(io.lines[line].substr(15 + 16 * k, 16)); };
  EXPECT_NEAR(value(7, 0), -6.75, 1e-4);
  EXPECT_NEAR(value(10, 0), 6.75, 1e-4);
  EXPECT_NEAR(value(10, 1), 4.5, 1e-4);
  EXPECT_NEAR(value(8, 0), 6.75 * (h1 - z) / z, 1e-4);  // linear through the section
  EXPECT_EQ(io.lines[11], "");

  Lines unbonded;
  s->NBOND = 0;
  NODSTR(*s, F, unbonded);
  ASSERT_EQ(unbonded.lines.size(), 13U);
  auto uvalue = [&](int line, int k) { return std::stod(unbonded.lines[line].substr(15 + 16 * k, 16)); };
  const double mx = 112.5;  // every element's total moment, shared by rigidity
  EXPECT_NEAR(uvalue(7, 0), 6 * mx * i1 / (i1 + i2) / (h1 * h1), 1e-4);
  EXPECT_NEAR(uvalue(8, 0), 6 * mx * i2 / (i1 + i2) / (h2 * h2), 1e-4);
}

}  // namespace
