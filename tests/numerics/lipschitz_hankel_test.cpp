// The Lipschitz-Hankel integrals and the half-space response built on them,
// against closed forms on the axis and at the surface, and against an
// independent integration over t written here: the Hankel integrals summed
// with Simpson's rule on a fine grid to where exp(-zeta t) has fallen below
// 1E-14, with the library's Bessel functions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "numerics/elliptic.hpp"
#include "numerics/lipschitz_hankel.hpp"

namespace {

using namespace pave::numerics;

// integral of t^n J1(t) K(rho t) exp(-zeta t) dt with K = J0 (q false) or
// J1(x)/x (q true), by Simpson's rule with 200 steps per unit of t.
double by_simpson(int n, bool q, double rho, double zeta) {
  const double end = 33 / zeta;
  const int steps = 2 * static_cast<int>(100 * end);
  const double h = end / steps;
  auto f = [&](double t) {
    if (t == 0) return n == -1 ? (q ? 0.25 : 0.5) : 0.0;
    const double x = rho * t;
    const double k = q ? (x == 0 ? 0.5 : std::cyl_bessel_j(1.0, x) / x) : std::cyl_bessel_j(0.0, x);
    return std::pow(t, n) * std::cyl_bessel_j(1.0, t) * k * std::exp(-zeta * t);
  };
  double s = f(0) + f(end);
  for (int i = 1; i < steps; ++i) s += (i % 2 ? 4 : 2) * f(i * h);
  return s * h / 3;
}

TEST(LipschitzHankel, OnTheAxisTheLaplaceTransforms) {
  for (double z : {0.001, 0.05, 0.5, 2.0, 20.0}) {
    const double g = std::sqrt(z * z + 1);
    const LipschitzHankel l = lipschitz_hankel(0, z);
    EXPECT_NEAR(l.P_1, g - z, 1e-12) << z;
    EXPECT_NEAR(l.P0, 1 - z / g, 1e-12) << z;
    EXPECT_NEAR(l.P1, 1 / (g * g * g), 1e-12 / (g * g * g)) << z;
    EXPECT_NEAR(l.Q0, (1 - z / g) / 2, 1e-12) << z;
    EXPECT_NEAR(l.Q2, 1.5 * z / std::pow(g, 5), 1e-12) << z;
  }
}

TEST(LipschitzHankel, OffTheAxisAgainstTheHankelIntegrals) {
  struct Point {
    double rho, zeta;
  } points[] = {{0.5, 0.5}, {1.0, 0.2}, {2.0, 0.3}, {5.0, 1.0}, {0.9, 0.1}};
  for (const Point& p : points) {
    const LipschitzHankel l = lipschitz_hankel(p.rho, p.zeta);
    const std::string at = std::to_string(p.rho) + "," + std::to_string(p.zeta);
    EXPECT_NEAR(l.P_1, by_simpson(-1, false, p.rho, p.zeta), 1e-8) << at;
    EXPECT_NEAR(l.P0, by_simpson(0, false, p.rho, p.zeta), 1e-8) << at;
    EXPECT_NEAR(l.P1, by_simpson(1, false, p.rho, p.zeta), 1e-8) << at;
    EXPECT_NEAR(l.Q0, by_simpson(0, true, p.rho, p.zeta), 1e-8) << at;
    EXPECT_NEAR(l.Q1, by_simpson(1, true, p.rho, p.zeta), 1e-8) << at;
    EXPECT_NEAR(l.Q2, by_simpson(2, true, p.rho, p.zeta), 1e-8) << at;
  }
}

// Just below the surface the integrals reach their surface values: the
// vertical stress is the load (1 inside, 1/2 on the edge, 0 outside), the
// shear stress under the edge tends to 1/pi, the displacement to the
// elliptic closed form.
TEST(LipschitzHankel, HalfSpaceJustBelowTheSurface) {
  const double nu = 0.35, pi = std::numbers::pi;
  struct Case {
    double rho, sz, trz;
  } cases[] = {{0, 1, 0}, {0.5, 1, 0}, {1, 0.5, 1 / pi}, {2, 0, 0}, {5, 0, 0}};
  for (const Case& c : cases) {
    const HalfSpaceResponse near = half_space_response(c.rho, 1e-6, nu);
    const HalfSpaceResponse at = half_space_response(c.rho, 0, nu);
    const std::string where = std::to_string(c.rho);
    EXPECT_NEAR(near.sz, c.sz, 1e-4) << where;
    EXPECT_NEAR(near.trz, c.trz, 1e-4) << where;
    EXPECT_NEAR(near.w, at.w, 1e-5) << where;
    EXPECT_NEAR(near.sr, at.sr, 1e-4) << where;
    EXPECT_NEAR(near.st, at.st, 1e-4) << where;
  }
  // w(0,0) = 2(1 - nu), w(1,0) = 4(1 - nu)/pi (in units of (1 + nu) q a / E).
  EXPECT_NEAR(half_space_response(0, 0, nu).w, 2 * (1 - nu), 1e-14);
  EXPECT_NEAR(half_space_response(1, 0, nu).w, 4 * (1 - nu) / pi, 1e-14);
  // Outside, (4 (1 - nu) rho / pi) [E(k) - (1 - k^2) K(k)], k = 1/rho.
  const double k = 0.5;
  EXPECT_NEAR(half_space_response(2, 0, nu).w,
              4 * (1 - nu) * 2 / pi * (elliptic_e(k) - (1 - k * k) * elliptic_k(k)), 1e-14);
}

// On the axis, the Foster-Ahlvin closed forms.
TEST(LipschitzHankel, HalfSpaceOnTheAxis) {
  const double nu = 0.4;
  for (double z : {0.001, 0.01, 0.05, 1.0, 3.0}) {
    const double R = std::sqrt(1 + z * z);
    const HalfSpaceResponse h = half_space_response(0, z, nu);
    EXPECT_NEAR(h.sz, 1 - z * z * z / (R * R * R), 1e-12) << z;
    EXPECT_NEAR(h.sr, 0.5 * ((1 + 2 * nu) - 2 * (1 + nu) * z / R + z * z * z / (R * R * R)), 1e-12) << z;
    EXPECT_NEAR(h.st, h.sr, 1e-12) << z;
    EXPECT_NEAR(h.w, 1 / R + (1 - 2 * nu) * (R - z), 1e-12) << z;
    EXPECT_EQ(h.trz, 0.0) << z;
  }
}

}  // namespace
