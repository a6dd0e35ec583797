// Just below the surface, where the kernels of the Hankel integrals decay
// only like exp(-m z): the responses of a homogeneous half-space (one layer,
// and three equal bonded layers, whose remainder integral runs through the
// layered coefficients) at depths 0, .001, .01, .05 and distances 0, a/2, a,
// 2a, 5a, against the Love integrals evaluated here independently:
//   w   = (1 + nu) q a / E  int [2(1 - nu) + t z] J1(t) J0(r t) exp(-t z) dt / t
//   sz  = q int (1 + t z) J1(t) J0(r t) exp(-t z) dt
//   trz = q int t z J1(t) J1(r t) exp(-t z) dt
//   sr  = q int J1(t) {(1 - t z) J0(r t) - [(1 - 2nu) - t z] J1(r t)/(r t)} exp(-t z) dt
//   st  = q int J1(t) {2nu J0(r t) + [(1 - 2nu) - t z] J1(r t)/(r t)} exp(-t z) dt
// (a = 1; r and z in units of a), by Simpson's rule with 20 steps per unit
// of t up to where exp(-t z) is 1E-13 (good to about 1E-4 of q). At the
// surface the closed forms: the load (q inside, q/2 on the edge, 0 outside),
// sr = st = q(1 + 2nu)/2 inside,
// sr = -st = -(1 - 2nu) q / (2 r^2) outside, nu q and q/2 on the edge, and
// w = 4(1 - nu^2) q a/(pi E) E(r) inside, 4(1 - nu^2) q r/(pi E) [E(1/r) -
// (1 - 1/r^2) K(1/r)] outside, with the standard library's elliptic
// integrals. Just below the edge the shear stress tends to q/pi.
// Allowed: 0.2 per cent of w, 0.5 per cent of max(|s|, 0.05 q) for the
// stresses, at the tolerance of a design run.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "layer/integration.hpp"
#include "layer_fixture.hpp"

namespace {

using namespace layertest;

constexpr double kQ = 100, kE = 30000, kNu = 0.35;
constexpr double kPi = std::numbers::pi;

struct Response {
  double w, sz, sr, st, trz;
};

Response love_integrals(double r, double z) {
  const double end = 30 / z;
  const long steps = 2 * static_cast<long>(10 * end);
  const double h = end / static_cast<double>(steps);
  double w = 0, sz = 0, sr = 0, st = 0, trz = 0;
  for (long i = 1; i <= steps; ++i) {  // every integrand is 0 at t = 0 but w's, whose limit is 1/2 (2 - 2nu)
    const double t = static_cast<double>(i) * h, c = (i == steps ? 1 : i % 2 ? 4 : 2) * h / 3;
    const double j1 = std::cyl_bessel_j(1.0, t), j0r = std::cyl_bessel_j(0.0, r * t);
    const double j1r = std::cyl_bessel_j(1.0, r * t), q = r == 0 ? 0.5 : j1r / (r * t);
    const double e = c * j1 * std::exp(-t * z), a = (1 - 2 * kNu) - t * z;
    w += e * (2 * (1 - kNu) + t * z) * j0r / t;
    sz += e * (1 + t * z) * j0r;
    trz += e * t * z * j1r;
    sr += e * ((1 - t * z) * j0r - a * q);
    st += e * (2 * kNu * j0r + a * q);
  }
  w += h / 3 * (1 - kNu);
  const double wf = (1 + kNu) * kQ / kE;
  return {wf * w, kQ * sz, kQ * sr, kQ * st, kQ * trz};
}

Response surface(double r) {
  const double wf = 4 * (1 - kNu * kNu) * kQ / (kPi * kE);
  if (r < 1) return {wf * std::comp_ellint_2(r), kQ, kQ * (1 + 2 * kNu) / 2, kQ * (1 + 2 * kNu) / 2, 0};
  if (r == 1) return {wf, kQ / 2, kNu * kQ, kQ / 2, 0};
  const double k = 1 / r, far = (1 - 2 * kNu) * kQ / (2 * r * r);
  return {wf * r * (std::comp_ellint_2(k) - (1 - k * k) * std::comp_ellint_1(k)), 0, -far, far, 0};
}

TEST(NearSurface, HalfSpaceAgainstTheLoveIntegrals) {
  const float depths[] = {0.0f, 0.001f, 0.01f, 0.05f};
  const float radii[] = {0.0f, 0.5f, 1.0f, 2.0f, 5.0f};
  Response expected[4][5];
  for (int I = 0; I < 4; ++I)
    for (int J = 0; J < 5; ++J)
      expected[I][J] = depths[I] == 0 ? surface(radii[J]) : love_integrals(radii[J], depths[I]);
  // Just below the edge, the shear tends to q/pi.
  EXPECT_NEAR(expected[1][2].trz, kQ / kPi, 5e-3 * kQ);
  for (int nl : {1, 3}) {
    auto s = new_run();
    set_equal_layers(*s, nl, static_cast<float>(kE), static_cast<float>(kNu), 0.3f);
    set_depths(*s, {depths[0], depths[1], depths[2], depths[3]});
    set_wheel(*s, 1.0f, static_cast<float>(kQ), {radii[0], radii[1], radii[2], radii[3], radii[4]});
    s->DEL = 0.001f;
    s->ICL = 80;
    run_layers(*s, 9);
    for (int I = 1; I <= 4; ++I)
      for (int J = 1; J <= 5; ++J) {
        const Response& x = expected[I - 1][J - 1];
        const std::string at = "NL=" + std::to_string(nl) + " r=" + std::to_string(radii[J - 1]) +
                               " z=" + std::to_string(depths[I - 1]);
        auto stress = [&](double v) { return 5e-3 * std::max(std::fabs(v), 0.05 * kQ); };
        EXPECT_NEAR(s->RES(J, I, 1), x.w, 2e-3 * x.w) << at;
        EXPECT_NEAR(s->RES(J, I, 2), x.sz, stress(x.sz)) << at;
        EXPECT_NEAR(s->RES(J, I, 3), x.sr, stress(x.sr)) << at;
        EXPECT_NEAR(s->RES(J, I, 4), x.st, stress(x.st)) << at;
        EXPECT_NEAR(s->RES(J, I, 5), x.trz, stress(x.trz)) << at;
      }
  }
}

}  // namespace
