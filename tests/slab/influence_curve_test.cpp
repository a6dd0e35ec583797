// The influence curve of a layered foundation: the radii of the mesh; equal
// layers, which are the half-space; and the curve of unequal layers against
// Burmister's layered solution, integrated here independently: Love's strain
// function in every layer, the surface and interface conditions solved as
// one linear system at each wave number, the Hankel integral by Simpson's
// rule on a uniform grid, and J0 by rational approximations of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "foundation_test_support.hpp"
#include "slab/flexibility.hpp"
#include "slab/influence_curve.hpp"

namespace {

using namespace pave::slab;
using pave::Real;
using slabfnd_test::FoundationRun;

constexpr double kPi = 3.14159265358979;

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

// The three-point interpolation is exact for R times the curve a quadratic
// in R, between the radii, below the first and beyond the last (where it
// extrapolates with the last three).
TEST(InfluenceCurve, InterpolationIsExactForRTimesTheCurveAQuadratic) {
  auto s = std::make_unique<SlabRun>();
  auto q = [](double r) { return 3.0 - 0.5 * r + 0.125 * r * r; };
  for (int i = 1; i <= kRadii; ++i) {
    s->RADII(i) = static_cast<Real>(0.5 * i + 0.02 * i * i);
    s->WINF(i) = static_cast<Real>(q(s->RADII(i)) / s->RADII(i));
  }
  for (double r : {0.1, 0.52, 1.3, 4.0, 9.99, 19.5, 25.0})
    EXPECT_NEAR(influence_at(static_cast<Real>(r), *s) * r, q(r), 2.0e-4 * q(r)) << r;
  s->E(1) = 2;
  EXPECT_NEAR(LYRFLP(4.0F, *s), q(4.0) / 4 / 2, 1.0e-5);
}

// The slab of 120 in square on an 11 x 11 mesh: radii from 0.09 x the half
// diagonal of an element (0.76 in) to the farthest node (170 in).
FoundationRun on_layers(const std::vector<double>& th, const std::vector<double>& e, const std::vector<double>& nu,
                        int maxic = 20) {
  FoundationRun r;
  r.slab(slabfnd_test::lines(120, 10), slabfnd_test::lines(120, 10));
  r.layers(th, e, nu, maxic);
  r.build();
  return r;
}

// Equal layers are the half-space: the curve is (1 - nu^2) / (pi R) at
// every radius, whatever the thicknesses, the number of layers and MAXIC
// (single-precision rounding: 1E-6), and the layered terms are the solid's
// (required within 0.1 per cent; they agree to the rounding, 1E-5).
TEST(InfluenceCurve, EqualLayersAreTheHalfSpace) {
  struct Case {
    std::vector<double> th;
    int maxic;
  };
  const double E = 1.0e4, nu = 0.4;
  for (const Case& c : {Case{{5}, 20}, Case{{200}, 30}, Case{{0.2, 0.3}, 1}, Case{{20, 40}, 29},
                        Case{{1, 2, 4, 8, 500}, 0}}) {
    FoundationRun r = on_layers(c.th, std::vector<double>(c.th.size() + 1, E),
                                std::vector<double>(c.th.size() + 1, nu), c.maxic);
    const SlabRun& s = *r.s;
    for (int i = 1; i <= kRadii; ++i) {
      const double want = (1 - nu * nu) / (kPi * s.RADII(i));
      EXPECT_NEAR(s.WINF(i), want, 1.0e-6 * want) << c.th[0] << " in, radius " << i;
    }
    const Real pr = static_cast<Real>(nu), ym = static_cast<Real>(E);
    for (double R : {0.3, 0.76, 5.0, 12.0, 33.3, 100.0, 169.7, 200.0}) {
      const Real want = SOLFLP(pr, static_cast<Real>(R), ym);
      EXPECT_NEAR(LYRFLP(static_cast<Real>(R), s), want, 1.0e-5 * want) << c.th[0] << " in, R " << R;
    }
    for (auto [A, B] : {std::pair{6.0, 6.0}, std::pair{0.5, 3.0}, std::pair{40.0, 25.0}}) {
      const Real want = SOLFLA(static_cast<Real>(A), static_cast<Real>(B), pr, ym);
      EXPECT_NEAR(LYRFLA(static_cast<Real>(A), static_cast<Real>(B), s), want, 1.0e-5 * want) << c.th[0];
    }
  }
}

// ---- Burmister's layered solution, independently ----

// J0 by the rational approximations of Hastings' kind (absolute error below
// 1E-8), checked against the standard library below.
double j0_rational(double x) {
  const double ax = std::fabs(x);
  if (ax < 8.0) {
    const double y = x * x;
    const double a = 57568490574.0 +
                     y * (-13362590354.0 + y * (651619640.7 + y * (-11214424.18 + y * (77392.33017 + y * -184.9052456))));
    const double b = 57568490411.0 + y * (1029532985.0 + y * (9494680.718 + y * (59272.64853 + y * (267.8532712 + y))));
    return a / b;
  }
  const double z = 8.0 / ax, y = z * z, xx = ax - 0.785398164;
  const double p = 1.0 + y * (-0.1098628627e-2 + y * (0.2734510407e-4 + y * (-0.2073370639e-5 + y * 0.2093887211e-6)));
  const double q =
      -0.1562499995e-1 + y * (0.1430488765e-3 + y * (-0.6911147651e-5 + y * (0.7621095161e-6 - y * 0.934935152e-7)));
  return std::sqrt(0.636619772 / ax) * (std::cos(xx) * p - z * std::sin(xx) * q);
}

TEST(InfluenceCurve, ReferenceBesselFunction) {
  for (double x : {0.0, 0.5, 2.40483, 7.9, 8.1, 30.0, 300.0, 3000.0})
    EXPECT_NEAR(j0_rational(x), std::cyl_bessel_j(0.0, x), 1.0e-8) << x;
}

// A stack of bonded layers: thicknesses th (one fewer than the layers), E, nu.
struct Stack {
  std::vector<double> th, e, nu;
};

// k times the surface deflection transform under a unit point load, from
// Love's strain function phi = (a + b (z - z0)) exp(s k (z - z1)) in each
// layer (z downward; in a layer of finite thickness one term of each sign
// s, anchored at the layer's top and bottom so that no exponential exceeds
// 1; in the last layer the decaying term only). With phi's z-derivatives
// f0..f3, the transforms are 2G w = (1 - 2nu) f2 - 2(1 - nu) k^2 f0,
// 2G u = k f1, sz = (1 - nu) f3 - (2 - nu) k^2 f1, trz = k (nu f2 + (1 - nu)
// k^2 f0); at the surface sz = -1/(2 pi), trz = 0; all four continuous at
// every interface.
double surface_kernel(const Stack& st, double k) {
  const int nl = static_cast<int>(st.e.size());
  const int n = 4 * (nl - 1) + 2;
  std::vector<double> z(static_cast<std::size_t>(nl), 0.0);  // z[i]: depth of the bottom of layer i (0-based)
  for (int i = 0; i + 1 < nl; ++i) z[static_cast<std::size_t>(i)] = (i > 0 ? z[static_cast<std::size_t>(i - 1)] : 0) + st.th[static_cast<std::size_t>(i)];
  auto top = [&](int i) { return i == 0 ? 0.0 : z[static_cast<std::size_t>(i - 1)]; };
  // The unknowns of layer i: its terms (s, anchor) with a and b each.
  struct Term {
    double s, anchor;
  };
  // The terms of layer i: the rising one (not in the last layer), then the
  // falling one.
  auto terms = [&](int i, Term (&t)[2]) {
    t[0] = {1.0, i + 1 < nl ? z[static_cast<std::size_t>(i)] : 0.0};
    t[1] = {-1.0, top(i)};
    return i + 1 < nl ? 0 : 1;
  };
  auto first_unknown = [&](int i) { return 4 * i; };
  std::vector<double> A(static_cast<std::size_t>(n * n), 0.0), rhs(static_cast<std::size_t>(n), 0.0);
  // Adds to row `row` the factor times quantity `what` (0 w, 1 u, 2 sz, 3 trz)
  // of layer i at depth zz, scaled so that the rows are of order 1.
  auto add = [&](int row, int i, double zz, int what, double factor) {
    const double nu = st.nu[static_cast<std::size_t>(i)], G = st.e[static_cast<std::size_t>(i)] / (2 * (1 + nu));
    const double G1 = st.e[0] / (2 * (1 + st.nu[0]));
    int col = first_unknown(i);
    Term t[2];
    for (int term = terms(i, t); term < 2; ++term) {
      const double s = t[term].s, anchor = t[term].anchor;
      const double E = std::exp(s * k * (zz - anchor)), u = zz - top(i);
      const double fa[4] = {E, s * k * E, k * k * E, s * k * k * k * E};
      const double fb[4] = {u * E, (1 + s * k * u) * E, (2 * s * k + k * k * u) * E, (3 * k * k + s * k * k * k * u) * E};
      for (int ab = 0; ab < 2; ++ab) {
        const double* f = ab == 0 ? fa : fb;
        double v = 0;
        if (what == 0) v = ((1 - 2 * nu) * f[2] - 2 * (1 - nu) * k * k * f[0]) / (2 * G) * (2 * G1) / (k * k);
        if (what == 1) v = k * f[1] / (2 * G) * (2 * G1) / (k * k);
        if (what == 2) v = ((1 - nu) * f[3] - (2 - nu) * k * k * f[1]) / (k * k * k);
        if (what == 3) v = k * (nu * f[2] + (1 - nu) * k * k * f[0]) / (k * k * k);
        A[static_cast<std::size_t>(row * n + col)] += factor * v;
        ++col;
      }
    }
  };
  add(0, 0, 0.0, 2, 1.0);
  rhs[0] = -1 / (2 * kPi) / (k * k * k);
  add(1, 0, 0.0, 3, 1.0);
  for (int i = 0; i + 1 < nl; ++i)
    for (int what = 0; what < 4; ++what) {
      const int row = 2 + 4 * i + what;
      add(row, i, z[static_cast<std::size_t>(i)], what, 1.0);
      add(row, i + 1, z[static_cast<std::size_t>(i)], what, -1.0);
    }
  // Gaussian elimination with partial pivoting.
  std::vector<double> x = rhs;
  for (int c = 0; c < n; ++c) {
    int p = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(A[static_cast<std::size_t>(r * n + c)]) > std::fabs(A[static_cast<std::size_t>(p * n + c)])) p = r;
    for (int j = 0; j < n; ++j) std::swap(A[static_cast<std::size_t>(c * n + j)], A[static_cast<std::size_t>(p * n + j)]);
    std::swap(x[static_cast<std::size_t>(c)], x[static_cast<std::size_t>(p)]);
    for (int r = c + 1; r < n; ++r) {
      const double f = A[static_cast<std::size_t>(r * n + c)] / A[static_cast<std::size_t>(c * n + c)];
      for (int j = c; j < n; ++j) A[static_cast<std::size_t>(r * n + j)] -= f * A[static_cast<std::size_t>(c * n + j)];
      x[static_cast<std::size_t>(r)] -= f * x[static_cast<std::size_t>(c)];
    }
  }
  for (int c = n - 1; c >= 0; --c) {
    double v = x[static_cast<std::size_t>(c)];
    for (int j = c + 1; j < n; ++j) v -= A[static_cast<std::size_t>(c * n + j)] * x[static_cast<std::size_t>(j)];
    x[static_cast<std::size_t>(c)] = v / A[static_cast<std::size_t>(c * n + c)];
  }
  // The surface deflection of layer 1, times k.
  A.assign(static_cast<std::size_t>(n * n), 0.0);
  add(0, 0, 0.0, 0, 1.0);
  double w = 0;
  for (int j = 0; j < n; ++j) w += A[static_cast<std::size_t>(j)] * x[static_cast<std::size_t>(j)];
  return k * w * (k * k) / (2 * (st.e[0] / (2 * (1 + st.nu[0]))));
}

// E(1) times the surface deflection at the radii: the top layer's
// half-space (1 - nu1^2) / (pi R) plus the Hankel integral of the kernel's
// difference from it, out to 20 / TH(1) (where it has fallen as exp(-40)),
// by Simpson's rule with steps of at most 0.2 / R and 0.02 / TH(1) (the
// first step by its midpoint).
std::vector<double> burmister_curve(const Stack& st, const std::vector<double>& radii) {
  const double e1 = st.e[0], nu1 = st.nu[0];
  const double half_space = (1 - nu1 * nu1) / (kPi * e1);
  const double kmax = 20 / st.th[0];
  double rmax = 0;
  for (double R : radii) rmax = std::max(rmax, R);
  const double step0 = std::min(0.1 / rmax, 0.02 / st.th[0]);
  int steps = static_cast<int>(std::ceil(kmax / step0));
  steps += 1 - steps % 2;  // odd: an even number of Simpson steps from h on
  const double h = kmax / steps;
  std::vector<double> ks{h / 2}, ws{h};
  for (int j = 1; j <= steps; ++j) {
    ks.push_back(j * h);
    ws.push_back((j == 1 || j == steps ? 1.0 : (j % 2 == 0 ? 4.0 : 2.0)) * h / 3);
  }
  std::vector<double> diff(ks.size());
  for (std::size_t j = 0; j < ks.size(); ++j) diff[j] = surface_kernel(st, ks[j]) - half_space;
  std::vector<double> curve;
  for (double R : radii) {
    double sum = 0;
    for (std::size_t j = 0; j < ks.size(); ++j) sum += ws[j] * j0_rational(ks[j] * R) * diff[j];
    curve.push_back(e1 * (half_space / R + sum));
  }
  return curve;
}

// The reference itself on equal layers: the kernel is the half-space's.
TEST(InfluenceCurve, ReferenceKernelOfEqualLayersIsTheHalfSpace) {
  const Stack st{{5, 20}, {1.0e4, 1.0e4, 1.0e4}, {0.4, 0.4, 0.4}};
  for (double k : {0.001, 0.1, 1.0, 7.0})
    EXPECT_NEAR(surface_kernel(st, k) * kPi * 1.0e4 / (1 - 0.16), 1.0, 1.0e-9) << k;
}

// The curve of unequal layers at all 21 radii, from a tenth of the smallest
// element to the farthest node, against the independent integration:
// within 0.5 per cent (both integrations are far closer than that; the
// curve is single precision).
TEST(InfluenceCurve, CurveOfUnequalLayersIsBurmisters) {
  const std::vector<Stack> stacks{
      {{8}, {5.0e4, 5.0e3}, {0.25, 0.45}},                    // stiff over soft
      {{8}, {1.0e7, 1.0e3}, {0.25, 0.45}},                    // a plate on a far softer solid
      {{20}, {5.0e3, 5.0e4}, {0.35, 0.3}},                    // soft over stiff
      {{6, 12}, {3.0e4, 1.5e4, 7.5e3}, {0.35, 0.4, 0.45}},    // the shipped example's
      {{2, 30}, {1.0e5, 1.0e4, 2.0e4}, {0.3, 0.4, 0.35}},     // a thin top layer
      {{300}, {1.0e4, 1.0e3}, {0.4, 0.45}},                   // a thick top layer
  };
  for (const Stack& st : stacks) {
    FoundationRun r = on_layers(st.th, st.e, st.nu);
    const SlabRun& s = *r.s;
    std::vector<double> radii;
    for (int i = 1; i <= kRadii; ++i) radii.push_back(s.RADII(i));
    const std::vector<double> want = burmister_curve(st, radii);
    for (int i = 1; i <= kRadii; ++i)
      EXPECT_NEAR(s.WINF(i), want[static_cast<std::size_t>(i - 1)], 5.0e-3 * want[static_cast<std::size_t>(i - 1)])
          << "top layer " << st.th[0] << " in, radius " << s.RADII(i);
  }
}

}  // namespace
