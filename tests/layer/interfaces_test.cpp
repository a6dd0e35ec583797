// Conditions that need no formula: continuity across a bonded interface,
// no shear at a frictionless one, and the vertical equilibrium of any plane.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "layer/integration.hpp"
#include "layer_fixture.hpp"

namespace {

using namespace layertest;

constexpr float kA = 5, kQ = 80;

// Three layers, a stiff top on a softer base and subgrade; interfaces at
// depths 6 and 16. Depths: exactly at interface 1 (the layer above) and
// 0.00001 below it, the least step of a typed depth (the layer below), the
// same at interface 2. Distances inside the load, and outside it.
void set_three_layers(pave::layer::LayerRun& s) {
  set_layers(s, {3.0e5f, 3.0e4f, 1.0e4f}, {0.35f, 0.40f, 0.45f}, {6.0f, 10.0f});
  set_depths(s, {6.0f, 6.00001f, 16.0f, 16.00001f});
  set_wheel(s, kA, kQ, {0.0f, 2.5f, 7.5f});
  run_to_the_end(s);
}

// Continuous within 1E-4 of the size of the response in the pair (the depth
// step of 1E-5 changes nothing at that level).
void expect_continuous(const pave::layer::LayerRun& s, int I, int K, const char* what) {
  for (int J = 1; J <= s.NR(1); ++J) {
    const double a = s.RES(J, I, K), b = s.RES(J, I + 1, K);
    EXPECT_NEAR(a, b, 1e-4 * std::max(std::fabs(a), std::fabs(b)) + 1e-9) << what << " J=" << J << " I=" << I;
  }
}

TEST(Interfaces, BondedInterfaceKeepsDisplacementStressesAndHorizontalStrainsContinuous) {
  auto s = new_run();
  set_three_layers(*s);
  run_layers(*s, 9);
  EXPECT_EQ(s->LZ(1), 1);
  EXPECT_EQ(s->LZ(2), 2);
  EXPECT_EQ(s->LZ(3), 2);
  EXPECT_EQ(s->LZ(4), 3);
  for (int I : {1, 3}) {
    expect_continuous(*s, I, 1, "w");
    expect_continuous(*s, I, 2, "sz");
    expect_continuous(*s, I, 5, "shear");
    expect_continuous(*s, I, 7, "radial strain");
    expect_continuous(*s, I, 8, "tangential strain");
    // The radial stress jumps with the modulus.
    EXPECT_GT(std::fabs(s->RES(1, I, 3) - s->RES(1, I + 1, 3)), 0.1 * std::fabs(s->RES(1, I, 3)));
  }
}

// Interface 1 frictionless, interface 2 bonded: at interface 1 the shear is
// 0 on both sides while w and the vertical stress stay continuous and the
// radial strain does not; interface 2 behaves as bonded.
TEST(Interfaces, FrictionlessInterfaceCarriesNoShear) {
  auto s = new_run();
  set_three_layers(*s);
  s->NBOND = 0;
  s->INT(1) = 0;
  s->INT(2) = 1;
  run_layers(*s, 9);
  for (int J = 1; J <= 3; ++J) {
    EXPECT_NEAR(s->RES(J, 1, 5), 0.0, 1e-4 * kQ) << J;
    EXPECT_NEAR(s->RES(J, 2, 5), 0.0, 1e-4 * kQ) << J;
  }
  EXPECT_GT(std::fabs(s->RES(2, 3, 5)), 0.005 * kQ);  // shear at the bonded interface
  expect_continuous(*s, 1, 1, "w");
  expect_continuous(*s, 1, 2, "sz");
  EXPECT_GT(std::fabs(s->RES(2, 1, 7) - s->RES(2, 2, 7)), 0.1 * std::fabs(s->RES(2, 1, 7)));
  expect_continuous(*s, 3, 1, "w");
  expect_continuous(*s, 3, 5, "shear");
  expect_continuous(*s, 3, 7, "radial strain");
}

// NBOND = 0 with every interface bonded solves the general system; its
// responses are those of the bonded chain (NBOND = 1), to the 1E-5 that the
// single-precision multipliers of its solution leave.
TEST(Interfaces, GeneralSystemWithEveryInterfaceBondedEqualsTheBondedWay) {
  auto bonded = new_run(), general = new_run();
  set_three_layers(*bonded);
  set_three_layers(*general);
  general->NBOND = 0;
  general->INT(1) = general->INT(2) = 1;
  run_layers(*bonded, 9);
  run_layers(*general, 9);
  for (int J = 1; J <= 3; ++J)
    for (int I = 1; I <= 4; ++I)
      for (int K = 1; K <= 9; ++K) {
        const double a = bonded->RES(J, I, K), b = general->RES(J, I, K);
        const double scale = K == 1 ? std::fabs(bonded->RES(1, 1, 1)) : K < 6 ? kQ : kQ / 1.0e4;
        EXPECT_NEAR(b, a, 1e-5 * scale) << J << " " << I << " " << K;
      }
}

// At a fine tolerance (DEL = 1E-6) the cycles run on to large m, where the
// bonded chain's magnitude guard once dropped the coefficients it carries;
// the bonded way gives the general system's responses there too, at the
// surface and at depth, within 0.1 per cent (of the value, or of 1E-3 of
// the scale of the component where the value is near 0).
TEST(Interfaces, BondedWayEqualsTheGeneralSystemAtAFineTolerance) {
  auto bonded = new_run(), general = new_run();
  for (auto* s : {bonded.get(), general.get()}) {
    set_layers(*s, {5.0e5f, 2.0e4f, 7.5e3f}, {0.35f, 0.40f, 0.45f}, {4.0f, 8.0f});
    set_depths(*s, {0.0f, 0.5f, 2.0f, 3.99f, 12.0f, 24.0f});
    set_wheel(*s, 4.5f, 100.0f, {0.0f, 2.25f, 4.5f, 9.0f, 13.5f});
    s->DEL = 1e-6f;
    s->ICL = 80;
  }
  general->NBOND = 0;
  general->INT(1) = general->INT(2) = 1;
  run_layers(*bonded, 9);
  run_layers(*general, 9);
  for (int J = 1; J <= 5; ++J)
    for (int I = 1; I <= 6; ++I)
      for (int K = 1; K <= 9; ++K) {
        const double a = bonded->RES(J, I, K), b = general->RES(J, I, K);
        const double scale = K == 1 ? general->RES(1, 1, 1) : K < 6 ? 100.0 : 100.0 / 2.0e4;
        EXPECT_NEAR(a, b, 1e-3 * std::max(std::fabs(b), 1e-3 * scale)) << J << " " << I << " " << K;
      }
}

// Two equal layers, frictionless between them, are not the half-space: the
// shear that the half-space carries at that depth is gone.
TEST(Interfaces, EqualLayersWithAFrictionlessInterfaceAreNotTheHalfSpace) {
  auto s = new_run();
  set_equal_layers(*s, 2, 2.0e4f, 0.35f, 5.0f);
  set_depths(*s, {5.0f});
  set_wheel(*s, kA, kQ, {4.0f});
  run_to_the_end(*s);
  run_layers(*s, 5);
  const double bonded = s->RES(1, 1, 5);
  s->NBOND = 0;
  s->INT(1) = 0;
  run_layers(*s, 5);
  EXPECT_GT(std::fabs(bonded), 0.05 * kQ);
  EXPECT_NEAR(s->RES(1, 1, 5), 0.0, 1e-4 * kQ);
}

// The vertical stress over the plane at depth 8 (in layer 2) carries the
// load pi a^2 q. Radii by 4-point Gauss-Legendre rules on rings out to 48a;
// beyond, the part of the load is of the order (z/48a)^3 = 4E-5. The
// cycles run in x = m r / H, so a distance of 48a needs many more of them
// than a point under the load: ICL = 400 (x to 630). Allowed: 2E-4 of the load.
TEST(Interfaces, VerticalStressOverAPlaneCarriesTheLoad) {
  const double ends[] = {0, 0.5, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48};
  const double gx[] = {-0.8611363115940526, -0.3399810435848563, 0.3399810435848563, 0.8611363115940526};
  const double gw[] = {0.3478548451374538, 0.6521451548625461, 0.6521451548625461, 0.3478548451374538};
  std::vector<double> r, weight;
  for (int k = 0; k + 1 < static_cast<int>(std::size(ends)); ++k)
    for (int g = 0; g < 4; ++g) {
      const double lo = ends[k] * kA, hi = ends[k + 1] * kA;
      r.push_back((hi + lo) / 2 + gx[g] * (hi - lo) / 2);
      weight.push_back(gw[g] * (hi - lo) / 2);
    }
  double force = 0;
  for (std::size_t first = 0; first < r.size(); first += 10) {
    auto s = new_run();
    set_layers(*s, {6.0e4f, 3.0e4f, 1.0e4f}, {0.35f, 0.40f, 0.45f}, {6.0f, 10.0f});
    set_depths(*s, {8.0f});
    const std::size_t n = std::min<std::size_t>(10, r.size() - first);
    s->CR(1) = kA;
    s->CP(1) = kQ;
    s->NR(1) = static_cast<int>(n);
    for (std::size_t j = 0; j < n; ++j) s->RPW(static_cast<int>(j) + 1, 1, 1) = static_cast<float>(r[first + j]);
    s->DEL = 1e-9f;
    s->ICL = 400;
    run_layers(*s, 2);
    for (std::size_t j = 0; j < n; ++j) force += 2 * M_PI * r[first + j] * weight[first + j] * s->RES(static_cast<int>(j) + 1, 1, 2);
  }
  const double load = M_PI * kA * kA * kQ;
  EXPECT_NEAR(force, load, 2e-4 * load);
}

}  // namespace
