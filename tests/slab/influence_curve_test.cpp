// The influence curve of a layered foundation: its own J0 against the
// library's Bessel function, the radii of the mesh, and, for a stack of equal
// layers (the half-space), the curve against the integral that defines it:
// (1 - nu^2) / (pi R) times the integral of J0 from 0 to the last zero whose
// interval lies within the cut-off.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "foundation_test_support.hpp"
#include "platform/io/stops.hpp"
#include "slab/flexibility.hpp"
#include "slab/influence_curve.hpp"

namespace {

using namespace pave::slab;
using pave::Real;
using slabfnd_test::FoundationRun;

constexpr double kPi = 3.14159265358979;

TEST(InfluenceCurve, OwnBesselFunctionAgreesWithTheLibrary) {
  double worst = 0;
  for (double x = 0.003; x < 94.0; x += 0.0731) {
    Real bj = 0;
    int jerr = -1;
    JBESSL(static_cast<Real>(x), 0, bj, 0.001F, jerr);
    EXPECT_EQ(jerr, 0) << x;
    worst = std::max(worst, std::fabs(bj - std::cyl_bessel_j(0.0, static_cast<double>(static_cast<Real>(x)))));
  }
  EXPECT_LT(worst, 2.0e-5);  // single precision, two estimates agreeing to 1E-3
  Real bj = 0;
  int jerr = 0;
  JBESSL(2.0F, 1, bj, 0.001F, jerr);
  EXPECT_EQ(jerr, 0);
  EXPECT_NEAR(bj, std::cyl_bessel_j(1.0, 2.0), 1.0e-6);
}

TEST(InfluenceCurve, BesselErrorCodes) {
  struct Case {
    Real x;
    int n, jerr;
  };
  // X = 1: NTEST = 29, so N = 29 is too large. X = 100: the recurrence
  // starts at 140 = NTEST, one estimate only, and keeps it.
  for (const Case& c : {Case{0.0F, 0, 2}, Case{-1.0F, 0, 2}, Case{1.0F, -1, 1}, Case{1.0F, 29, 4}, Case{100.0F, 0, 3}}) {
    Real bj = 7;
    int jerr = 0;
    JBESSL(c.x, c.n, bj, 0.001F, jerr);
    EXPECT_EQ(jerr, c.jerr) << c.x << ", " << c.n;
    if (c.jerr != 3) EXPECT_EQ(bj, 0.0F) << c.x << ", " << c.n;
    else EXPECT_NEAR(bj, std::cyl_bessel_j(0.0, 100.0), 1.0e-5);
  }
}

// The zeros of J0 that end the intervals.
const std::vector<double> kZeros{2.40483,  5.52008,  8.65373,  11.79153, 14.93092, 18.07106, 21.21164, 24.35247,
                                 27.49348, 30.63461, 33.77582, 36.91710, 40.05843, 43.19979, 46.34119, 49.48261,
                                 52.62405, 55.76551, 58.90698, 62.04847, 65.18996, 68.33147, 71.47298, 74.61450,
                                 77.75603, 80.89756, 84.03909, 87.18063, 90.32217, 93.46372};

// The integral of J0 from 0 to the k-th zero, by Simpson's rule in double
// precision on each interval.
double integral_of_j0(int k) {
  static const std::vector<double> table = [] {
    std::vector<double> t;
    double sum = 0, a = 0;
    for (double b : kZeros) {
      const int n = 400;
      const double h = (b - a) / n;
      double part = std::cyl_bessel_j(0.0, a) + std::cyl_bessel_j(0.0, b);
      for (int i = 1; i < n; ++i) part += (i % 2 == 1 ? 4 : 2) * std::cyl_bessel_j(0.0, a + i * h);
      sum += part * h / 3;
      t.push_back(sum);
      a = b;
    }
    return t;
  }();
  return table[static_cast<std::size_t>(k - 1)];
}

// One slab of one element of half sizes 3 and 4: HMIN = HMAX = 5, the last
// node at distance 10.
TEST(InfluenceCurve, RadiiOfOneElement) {
  FoundationRun r;
  r.slab({0, 6}, {0, 8});
  r.layers({6, 12}, {3.0e4, 1.5e4, 7.5e3}, {0.35, 0.4, 0.45}, 3);
  r.build();
  const SlabRun& s = *r.s;
  EXPECT_FLOAT_EQ(s.RADII(1), 0.45F);
  EXPECT_FLOAT_EQ(s.RADII(2), 0.45F + 0.05F * 4.55F);
  EXPECT_FLOAT_EQ(s.RADII(10), 0.45F + 0.8F * 4.55F);
  EXPECT_FLOAT_EQ(s.RADII(11), 5.0F);
  EXPECT_FLOAT_EQ(s.RADII(12), 5.25F);
  EXPECT_FLOAT_EQ(s.RADII(21), 10.0F);
  for (int i = 2; i <= 21; ++i) EXPECT_GT(s.RADII(i), s.RADII(i - 1));
}

// Equal layers: the half-space. A thin stack keeps every interval for every
// radius; a thick one drops, for each radius, the interval whose last Gauss
// point passes the cut-off in lambda = m HTOT / R, and all after it. For the
// half-space the bottom coefficients are 2 nu exp(-lambda) and exp(-lambda),
// so the guard of 80 on their logarithms cuts at lambda = 80 + ln 2 nu.
TEST(InfluenceCurve, HomogeneousStackMatchesItsIntegral) {
  struct Case {
    std::vector<double> th;
    int maxic;
  };
  for (const Case& c : {Case{{0.2, 0.3}, 30}, Case{{0.2, 0.3}, 29}, Case{{0.2, 0.3}, 1}, Case{{10, 10, 20}, 30}}) {
    FoundationRun r;
    r.slab(slabfnd_test::lines(80, 8), slabfnd_test::lines(80, 8));
    const double nu = 0.3, e = 2.0e4;
    r.layers(c.th, std::vector<double>(c.th.size() + 1, e), std::vector<double>(c.th.size() + 1, nu), c.maxic);
    r.build();
    const SlabRun& s = *r.s;
    double htot = 0;
    for (double t : c.th) htot += t;
    for (int i = 1; i <= kRadii; ++i) {
      const double R = s.RADII(i);
      int kept = 0;
      for (int k = 1; k <= c.maxic; ++k) {
        const double a = k == 1 ? 0 : kZeros[static_cast<std::size_t>(k - 2)], b = kZeros[static_cast<std::size_t>(k - 1)];
        const double last = (k == 1 ? 0.997264 : 0.960290) * (b - a) / 2 + (b + a) / 2;
        if (last * htot / R >= 80 + std::log(2 * nu)) break;
        kept = k;
      }
      const double integral = kept == 0 ? 0 : integral_of_j0(kept);
      const double want = (1 - nu * nu) / (kPi * R) * integral;
      EXPECT_NEAR(s.WINF(i), want, 2.0e-5 * (1 - nu * nu) / (kPi * R)) << "radius " << i << ", MAXIC " << c.maxic;
    }
  }
}

// The radii reach the farthest distance between a node and a node or its
// mirror image, wherever the axes of symmetry cut the mesh: a slab of 2 x 2
// elements of 10 x 10 (half diagonal 7.071), its far corner 28.284 from the
// near one, twice that from its image across both axes, sqrt(40^2 + 20^2)
// from its image across one axis through the slab's edge. With both axes
// through the last node the slab lies below and left of the origin.
TEST(InfluenceCurve, RadiiReachTheFarthestNodeOrImage) {
  using pave::slab::testing::symmetry_on_bottom_row;
  using pave::slab::testing::symmetry_on_first_column;
  using pave::slab::testing::symmetry_on_last_column;
  using pave::slab::testing::symmetry_on_top_row;
  struct Case {
    const char* what;
    double from;
    void (*axes)(SlabRun&);
    double rfar;
  };
  const Case cases[] = {
      {"no axis", 0, [](SlabRun&) {}, std::sqrt(800.0)},
      {"no axis, the slab about the origin", -10, [](SlabRun&) {}, std::sqrt(800.0)},
      {"both axes through the first node", 0, [](SlabRun& s) { symmetry_on_bottom_row(s), symmetry_on_first_column(s); },
       2 * std::sqrt(800.0)},
      {"both axes through the last node", 0, [](SlabRun& s) { symmetry_on_top_row(s), symmetry_on_last_column(s); },
       2 * std::sqrt(800.0)},
      {"Y axis through the last column", 0, symmetry_on_last_column, std::sqrt(2000.0)},
      {"X axis through the top row", 0, symmetry_on_top_row, std::sqrt(2000.0)},
  };
  for (const Case& c : cases) {
    FoundationRun r;
    r.slab(slabfnd_test::lines(20, 2, c.from), slabfnd_test::lines(20, 2, c.from));
    r.layers({6, 12}, {3.0e4, 1.5e4, 7.5e3}, {0.35, 0.4, 0.45});
    c.axes(*r.s);
    r.build();
    const SlabRun& s = *r.s;
    EXPECT_NEAR(s.RADII(11), std::sqrt(50.0), 1.0e-5) << c.what;
    EXPECT_NEAR(s.RADII(21), c.rfar, 1.0e-5 * c.rfar) << c.what;
    for (int i = 2; i <= 21; ++i) EXPECT_GT(s.RADII(i), s.RADII(i - 1)) << c.what << ": " << i;
  }
}

// The three-point interpolation is exact for a curve that is a quadratic in
// R, between the radii, below the first and beyond the last (where it
// extrapolates with the last three).
TEST(InfluenceCurve, InterpolationIsExactForAQuadratic) {
  auto s = std::make_unique<SlabRun>();
  auto curve = [](double r) { return 3.0 - 0.5 * r + 0.125 * r * r; };
  for (int i = 1; i <= kRadii; ++i) {
    s->RADII(i) = static_cast<Real>(0.5 * i + 0.02 * i * i);
    s->WINF(i) = static_cast<Real>(curve(s->RADII(i)));
  }
  for (double r : {0.1, 0.52, 1.3, 4.0, 9.99, 19.5, 25.0}) EXPECT_NEAR(influence_at(static_cast<Real>(r), *s), curve(r), 2.0e-4) << r;
  s->E(1) = 2;
  EXPECT_NEAR(LYRFLP(4.0F, *s), curve(4.0) / 2, 1.0e-4);
}

}  // namespace
