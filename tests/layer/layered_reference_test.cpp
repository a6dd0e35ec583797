// Layered systems against the independent reference solution of
// reference_layers.hpp: thin asphalt over a base, a concrete slab over soft
// and very soft subgrades, deflection basins over a stiff layer. Each case
// within 0.2 per cent for w and 0.5 per cent of max(|s|, 0.05 q) for the
// stresses, with the stock tolerance and cycle limit (DEL .001, ICL 80).
// The reference itself is first checked against the half-space's closed
// forms on the axis.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "layer/integration.hpp"
#include "layer_fixture.hpp"
#include "reference_layers.hpp"

namespace {

using namespace layertest;

TEST(LayeredReference, EqualLayersAreTheHalfSpace) {
  const double a = 6, q = 80, E = 30000, nu = 0.35;
  const std::vector<RefLayer> layers = {{E, nu, 3}, {E, nu, 8}, {E, nu, 0}};
  for (double z : {0.5, 3.0, 6.0, 20.0}) {
    const double R = std::sqrt(a * a + z * z), c = z / R;
    const RefResponse x = reference_response(layers, a, q, 0, z);
    EXPECT_NEAR(x.w, (1 + nu) * q * a / E * (a / R + (1 - 2 * nu) * (R - z) / a), 1e-8) << z;
    EXPECT_NEAR(x.sz, q * (1 - c * c * c), 1e-6) << z;
    EXPECT_NEAR(x.sr, q / 2 * ((1 + 2 * nu) - 2 * (1 + nu) * c + c * c * c), 1e-6) << z;
    EXPECT_NEAR(x.st, x.sr, 1e-6) << z;
  }
  EXPECT_NEAR(reference_response(layers, a, q, 0, 0).w, 2 * (1 - nu * nu) * q * a / E, 1e-8);
}

struct Case {
  std::string name;
  std::vector<RefLayer> layers;
  std::vector<float> radii, depths;
  bool frictionless = false;
  double a = 6, q = 80;  // load radius and pressure
  double shear_within = 0;  // when not 0, the shear stress within this fraction of its own value
};

void check(const Case& c) {
  const double a = c.a, q = c.q;
  auto s = new_run();
  s->NL = static_cast<int>(c.layers.size());
  for (int i = 1; i <= s->NL; ++i) {
    s->EL(i) = static_cast<float>(c.layers[static_cast<std::size_t>(i - 1)].E);
    s->PR(i) = static_cast<float>(c.layers[static_cast<std::size_t>(i - 1)].nu);
    if (i < s->NL) s->TH(i) = static_cast<float>(c.layers[static_cast<std::size_t>(i - 1)].h);
  }
  s->NBOND = c.frictionless ? 0 : 1;
  for (int i = 1; i < s->NL; ++i) s->INT(i) = c.frictionless ? 0 : 1;
  s->NZ = static_cast<int>(c.depths.size());
  for (int I = 1; I <= s->NZ; ++I) s->ZC(I) = c.depths[static_cast<std::size_t>(I - 1)];
  s->CR(1) = static_cast<float>(a);
  s->CP(1) = static_cast<float>(q);
  s->LOAD(1) = 0;
  s->NR(1) = static_cast<int>(c.radii.size());
  for (int J = 1; J <= s->NR(1); ++J) s->RPW(J, 1, 1) = c.radii[static_cast<std::size_t>(J - 1)];
  s->DEL = 0.001f;
  s->ICL = 80;
  Lines console;
  run_layers(*s, 5, &console);
  // Every pair converges within the stock cycle limit.
  EXPECT_EQ(console.lines.back().find("DID NOT CONVERGE"), std::string::npos) << c.name << ": " << console.lines.back();
  for (int J = 1; J <= s->NR(1); ++J)
    for (int I = 1; I <= s->NZ; ++I) {
      const double r = s->RPW(J, 1, 1), z = s->ZC(I);
      const RefResponse x = reference_response(c.layers, a, q, r, z, c.frictionless);
      const std::string at = c.name + " r=" + std::to_string(r) + " z=" + std::to_string(z);
      auto stress = [&](double v) { return 5e-3 * std::max(std::fabs(v), 0.05 * q); };
      EXPECT_NEAR(s->RES(J, I, 1), x.w, 2e-3 * std::fabs(x.w)) << at;
      EXPECT_NEAR(s->RES(J, I, 2), x.sz, stress(x.sz)) << at;
      EXPECT_NEAR(s->RES(J, I, 3), x.sr, stress(x.sr)) << at;
      EXPECT_NEAR(s->RES(J, I, 4), x.st, stress(x.st)) << at;
      EXPECT_NEAR(s->RES(J, I, 5), x.trz, c.shear_within ? c.shear_within * std::fabs(x.trz) : stress(x.trz)) << at;
    }
}

TEST(LayeredReference, ThinAsphaltOverABase) {
  check({"asphalt", {{400000, 0.35, 3}, {30000, 0.4, 8}, {7500, 0.45, 0}}, {0, 3, 6, 12, 24},
         {0, 0.001f, 0.01f, 1.5f, 3, 11, 20}});
}

TEST(LayeredReference, ConcreteSlabOverSoftSubgrades) {
  for (double Es : {3000.0, 2000.0, 400.0})
    check({"slab over " + std::to_string(Es), {{4000000, 0.15, 10}, {Es, 0.45, 0}}, {0, 6, 24, 60},
           {0, 5, 10, 10.5f}});
}

TEST(LayeredReference, BasinsOverAStiffLayer) {
  for (float h : {18.0f, 12.0f})
    check({"basin over rock, soil " + std::to_string(h), {{10000, 0.4, h}, {1000000, 0.25, 0}},
           {0, 12, 24, 36, 48, 60}, {0}});
}

// Far from the load, at the bottom of the asphalt and at the surface of a
// pavement over a stiff layer, the kernels decay slowly: the tails of the
// integrals are extrapolated.
TEST(LayeredReference, FarFromTheLoad) {
  check({"far, bottom of asphalt", {{200000, 0.35, 4}, {30000, 0.4, 10}, {10000, 0.45, 0}}, {48, 75, 100}, {4}});
  check({"far, asphalt and soil over rock", {{500000, 0.35, 3}, {10000, 0.4, 15}, {1000000, 0.25, 0}},
         {0, 24, 48, 60}, {0, 3}});
}

// At and near the bottom of a thin top layer far from the load, what the
// layers below change decays only like exp(-m h1), over hundreds of Bessel
// half-waves, and the cycle sums beat with the load's J1: the in-loop
// extrapolation does not settle within the cycle limit, and the totals at
// the zeros of J0 are extrapolated over a longer window in double precision
// (sz at r = 48 under 1 in of asphalt was .0316 against .00012, sr 0.9 per
// cent of the largest stress off, flagged as not converged).
TEST(LayeredReference, FarUnderAThinTopLayer) {
  for (float h : {1.0f, 1.37f})
    check({"far, asphalt " + std::to_string(h), {{200000, 0.35, h}, {30000, 0.4, 8}, {7500, 0.45, 0}},
           {24, 48, 71.8f}, {0.8f * h, h}});
  check({"far, asphalt 4.5", {{300000, 0.35, 4.5f}, {40000, 0.4, 6}, {9000, 0.45, 0}}, {36, 60, 72}, {4.5f}});
  check({"far, frictionless under 2.25 in", {{400000, 0.35, 2.25f}, {40000, 0.4, 2.5f}, {9000, 0.45, 0}},
         {30, 48, 72}, {2.25f}, true});
}

// Deep under a stiff middle layer the displacement's kernel, weighted by
// exp(-m (z - lam)) towards small m, changes where the surface's does not
// show it: w(0, 48.5) was 0.22 per cent low with the cuts of the surface's
// probe alone.
TEST(LayeredReference, DeepUnderAStiffMiddleLayer) {
  check({"deep under a stiff layer", {{4612, 0.27, 6.15f}, {2622684, 0.16, 17.43f}, {36925, 0.28, 0}}, {0, 12},
         {0, 30, 48.5f}});
}

// Kernels that change sign inside a cycle at small m: the signed cycle sum
// passes through 0 there while the integral still has a few tenths of a per
// cent to go (0.27 per cent at the centre of the first, 0.34 at 10.44 in the
// second, before the test took the terms' magnitudes).
TEST(LayeredReference, KernelChangingSignInsideACycle) {
  check({"soft layer between stiffer ones",
         {{14890, 0.4, 10.07f}, {5621, 0.45, 2.01f}, {44870, 0.24, 19.44f}, {116700, 0.32, 0}},
         {0, 2.52f, 10},
         {0, 1, 10.07f},
         false,
         5.04,
         58.5});
  check({"thin layers over a stiff one",
         {{133100, 0.25, 1.56f}, {50710, 0.3, 3.63f}, {16510, 0.42, 1.35f}, {2193000, 0.42, 0}},
         {0, 2.61f, 10.44f},
         {0, 1.56f, 5.19f},
         false,
         5.22,
         145.2});
}

// At the edge of the load (r = a) the tail of the shear's integral keeps
// its sign and shrinks geometrically, and a cycle's change is DEL of the
// total while two or three times as much is still to come: the shear at
// mid-depth of the asphalt was 0.19 per cent low, and the minor principal
// stress under dual wheels there 1.3 per cent of its value. Now within DEL
// and the rounding of single precision.
TEST(LayeredReference, EdgeOfTheLoadInTheAsphalt) {
  check({"edge of the load", {{208600, 0.49, 1.28f}, {34860, 0.22, 0}}, {6.35f}, {0.64f, 1.28f}, false, 6.35, 113.5,
         1.2e-3});
  check({"edge of the load, four layers",
         {{551700, 0.33, 1.19f}, {256900, 0.43, 4.03f}, {15970, 0.26, 9.24f}, {2442000, 0.28, 0}},
         {4},
         {0.6f, 1.19f},
         false,
         4,
         104.1,
         1.2e-3});
}

TEST(LayeredReference, FrictionlessInterfaces) {
  check({"frictionless", {{400000, 0.35, 3}, {30000, 0.4, 8}, {7500, 0.45, 0}}, {0, 6, 12}, {1.5f, 3, 11}, true});
  // On the interface far from the load the shear is 0, and its rounding
  // never converges relative to itself; it is as converged as the stresses
  // beside it.
  check({"frictionless, far on the interface", {{500000, 0.35, 3}, {30000, 0.4, 8}, {7500, 0.45, 0}}, {30},
         {2.999f, 3, 3.001f}, true});
}

}  // namespace
