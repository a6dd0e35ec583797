// The responses right at the surface. A uniform circular load (radius a,
// pressure q) on a homogeneous half-space (Boussinesq; compression
// positive), at the surface:
//   sz = q inside the circle, q/2 on its edge, 0 outside; no shear;
//   w(0,0) = 2(1 - nu^2) q a / E;
//   inside, sr = st = q (1 + 2 nu) / 2 (the radial displacement is
//   -(1 - 2nu)(1 + nu) q r / (2E), so er = et and sr + st = (1 + 2 nu) q);
//   outside, sr = -st = -(1 - 2 nu) q a^2 / (2 r^2) (sr in tension);
//   on the edge, the mean of the two sides: sr = nu q, st = q/2.
// These hold for one layer and for any stack of equal bonded layers. The
// runs use the tolerance of a design run (DEL = 0.001); allowed: 0.5 per
// cent of q for the stresses, 0.2 per cent of w, 0.5 per cent of q/E for
// the strains.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "layer/integration.hpp"
#include "layer_fixture.hpp"
#include "layer_run.hpp"

namespace {

using namespace layertest;

constexpr float kA = 5, kQ = 100, kE = 30000;

struct Surface {
  double sz, sr, st;
};

Surface half_space_surface(double rho, double nu) {
  if (rho < 1) return {kQ, kQ * (1 + 2 * nu) / 2, kQ * (1 + 2 * nu) / 2};
  if (rho == 1) return {kQ / 2, nu * kQ, kQ / 2};
  const double far = (1 - 2 * nu) * kQ / (2 * rho * rho);
  return {0, -far, far};
}

void design_run(pave::layer::LayerRun& s) {
  s.DEL = 0.001f;
  s.ICL = 80;
}

TEST(Surface, HalfSpaceOneLayerAndEqualBondedLayers) {
  const float rc[] = {0.0f, 0.5f * kA, kA, 2 * kA};
  for (int nl : {1, 2})
    for (float nu : {0.25f, 0.45f}) {
      auto s = new_run();
      set_equal_layers(*s, nl, kE, nu, 3.0f);
      set_depths(*s, {0.0f});
      set_wheel(*s, kA, kQ, {rc[0], rc[1], rc[2], rc[3]});
      design_run(*s);
      run_layers(*s, 9);
      const std::string what = "NL=" + std::to_string(nl) + " nu=" + std::to_string(nu);
      const double w = 2 * (1 - nu * nu) * kQ * kA / kE;
      EXPECT_NEAR(s->RES(1, 1, 1), w, 2e-3 * w) << what;
      for (int J = 1; J <= 4; ++J) {
        const Surface x = half_space_surface(rc[J - 1] / kA, nu);
        const std::string at = what + " r=" + std::to_string(rc[J - 1]);
        EXPECT_NEAR(s->RES(J, 1, 2), x.sz, 5e-3 * kQ) << at;
        EXPECT_NEAR(s->RES(J, 1, 3), x.sr, 5e-3 * kQ) << at;
        EXPECT_NEAR(s->RES(J, 1, 4), x.st, 5e-3 * kQ) << at;
        EXPECT_EQ(s->RES(J, 1, 5), 0.0f) << at;
        // The strains follow from the stresses.
        EXPECT_NEAR(s->RES(J, 1, 6), (x.sz - nu * (x.sr + x.st)) / kE, 5e-3 * kQ / kE) << at;
        EXPECT_NEAR(s->RES(J, 1, 7), (x.sr - nu * (x.sz + x.st)) / kE, 5e-3 * kQ / kE) << at;
        EXPECT_NEAR(s->RES(J, 1, 8), (x.st - nu * (x.sz + x.sr)) / kE, 5e-3 * kQ / kE) << at;
        EXPECT_EQ(s->RES(J, 1, 9), 0.0f) << at;
      }
    }
}

// The stress points of the nonlinear layers take the same surface values,
// however many cycles run: 40 here (ICL 39), ending at a zero of J1, where
// the vertical stress's integral, CP (1 - J0(x)), would stand 10 per cent off.
TEST(Surface, StressPointOfANonlinearLayerAtTheSurface) {
  const float nu = 0.4f;
  auto s = new_run();
  set_equal_layers(*s, 1, kE, nu, 0);
  s->CR(1) = kA;
  s->CP(1) = kQ;
  design_run(*s);
  s->ICL = 39;
  s->NOLAY = 1;
  s->ZCNOL(1) = 0.0f;
  s->RNL(1, 1, 1) = 0.0f;
  s->RNL(2, 1, 1) = 2 * kA;
  Lines console, listing;
  pave::layer::NONLAY(*s, 1, 2, console, listing);
  for (int J = 1; J <= 2; ++J) {
    const Surface x = half_space_surface(J == 1 ? 0.0 : 2.0, nu);
    EXPECT_NEAR(s->RES(J, 1, 1), x.sz, 5e-3 * kQ) << J;
    EXPECT_NEAR(s->RES(J, 1, 2), x.sr, 5e-3 * kQ) << J;
    EXPECT_NEAR(s->RES(J, 1, 3), x.st, 5e-3 * kQ) << J;
  }
}

// A layered system has no closed form at the surface, but its responses are
// smooth in depth within the top layer: the surface values are the limit of
// those below. Here 3 in of a stiff layer on a soft one; the values at depths
// h, 2h, 3h (h = a/40), integrated to the end (ICL 800, x to 1260, where the
// kernels have decayed to exp(-x h/a) = 4E-14), extrapolated to the surface
// by the quadratic through them, 3 f(h) - 3 f(2h) + f(3h), whose error is of
// the order h^3 f''' (it falls eightfold with each halving of h, to 1E-3 q
// at this h, where the radial stress under the load is 4.6 q). Inside the
// load and outside it; allowed 0.5 per cent of q.
TEST(Surface, LayeredSurfaceIsTheLimitOfTheValuesBelowIt) {
  const float h = kA / 40;
  auto surface = new_run(), below = new_run();
  for (auto* s : {surface.get(), below.get()}) {
    set_layers(*s, {4.0e5f, 1.0e4f}, {0.35f, 0.45f}, {3.0f});
    set_wheel(*s, kA, kQ, {0.0f, 0.5f * kA, 2 * kA});
  }
  set_depths(*surface, {0.0f});
  design_run(*surface);
  set_depths(*below, {h, 2 * h, 3 * h});
  below->DEL = 1e-9f;
  below->ICL = 800;
  run_layers(*surface, 5);
  run_layers(*below, 5);
  for (int J = 1; J <= 3; ++J)
    for (int K = 2; K <= 5; ++K) {
      const double limit = 3 * below->RES(J, 1, K) - 3 * below->RES(J, 2, K) + below->RES(J, 3, K);
      EXPECT_NEAR(surface->RES(J, 1, K), limit, 5e-3 * kQ) << "J=" << J << " K=" << K;
    }
  // w, whose integral converges at the surface too: within 0.2 per cent.
  for (int J = 1; J <= 3; ++J) {
    const double limit = 3 * below->RES(J, 1, 1) - 3 * below->RES(J, 2, 1) + below->RES(J, 3, 1);
    EXPECT_NEAR(surface->RES(J, 1, 1), limit, 2e-3 * limit) << J;
  }
}

}  // namespace

namespace layer_test {
namespace {

// The shipped dual-wheel example: three layers under two wheels of 100 psi,
// 13.5 in apart; points under wheel 1, midway and under wheel 2. At the
// surface the vertical stress (the fourth column) is the pressure under a
// wheel centre and 0 midway, where no load acts.
TEST_F(InTempDir, DualWheelsAtTheSurface) {
  std::ifstream f(std::string(PAVE_SOURCE_DIR) + "/examples/dual3.dat", std::ios::binary);
  std::ostringstream text;
  text << f.rdbuf();
  write_file("dual3.dat", text.str());
  const RunResult r = run("dual3.dat");
  ASSERT_EQ(r.status, 0) << r.err;
  const char* expected[] = {".1000E+03", ".0000E+00", ".1000E+03"};
  int rows = 0;
  for (const std::string& line : r.listing) {
    std::istringstream in(line);
    int point = 0;
    std::string z, w, sz;
    if (!(in >> point >> z >> w >> sz) || z != ".00000" || line.size() < 130) continue;
    ASSERT_GE(point, 1);
    ASSERT_LE(point, 3);
    EXPECT_EQ(sz, expected[point - 1]) << line;
    ++rows;
  }
  EXPECT_EQ(rows, 3);
}

}  // namespace
}  // namespace layer_test
