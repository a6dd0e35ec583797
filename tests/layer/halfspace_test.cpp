// A uniform circular load (radius a, pressure q) on a homogeneous
// half-space: one layer, and stacks of 2 to 19 equal layers, bonded, or
// through the general interface system with every interface bonded.
// Closed forms (Boussinesq; Foster and Ahlvin on the axis), with R^2 = a^2 + z^2:
//   w(0,0) = 2(1 - nu^2) q a / E,  w(a,0) = 4(1 - nu^2) q a / (pi E)
//   w(0,z) = (1 + nu) q a / E [a/R + (1 - 2nu)(R - z)/a]
//   sz(0,z) = q (1 - z^3/R^3)
//   sr(0,z) = st(0,z) = q/2 [(1 + 2nu) - 2(1 + nu) z/R + z^3/R^3]
// Run to 81 cycles, the integration reaches about 1E-5 of these values
// (the six-decimal Gauss weights alone make the rule 1E-6 short); the tests
// allow 1E-4 of w, of q for the stresses and of q/E for the strains. The
// stacks are 0.9 a thick in all.
#include <gtest/gtest.h>

#include <cmath>

#include "layer/integration.hpp"
#include "layer_fixture.hpp"

namespace {

using namespace layertest;

constexpr float kA = 5, kQ = 100, kE = 30000;

struct Axis {
  double w, sz, sr;
};

Axis foster_ahlvin(double z, double nu, double a = kA, double q = kQ) {
  const double R = std::sqrt(a * a + z * z), c = z / R;
  return {(1 + nu) * q * a / kE * (a / R + (1 - 2 * nu) * (R - z) / a), q * (1 - c * c * c),
          q / 2 * ((1 + 2 * nu) - 2 * (1 + nu) * c + c * c * c)};
}

void expect_half_space(const pave::layer::LayerRun& s, double nu, const std::string& what) {
  for (int I = 1; I <= s.NZ; ++I) {
    const double z = s.ZC(I);
    const Axis x = foster_ahlvin(z, nu);
    const double ez = (x.sz - 2 * nu * x.sr) / kE, er = ((1 - nu) * x.sr - nu * x.sz) / kE;
    EXPECT_NEAR(s.RES(1, I, 1), x.w, 1e-4 * x.w) << what << " w z=" << z;
    EXPECT_NEAR(s.RES(1, I, 2), x.sz, 1e-4 * kQ) << what << " sz z=" << z;
    EXPECT_NEAR(s.RES(1, I, 3), x.sr, 1e-4 * kQ) << what << " sr z=" << z;
    EXPECT_NEAR(s.RES(1, I, 4), x.sr, 1e-4 * kQ) << what << " st z=" << z;
    EXPECT_NEAR(s.RES(1, I, 5), 0.0, 1e-4 * kQ) << what << " shear z=" << z;
    EXPECT_NEAR(s.RES(1, I, 6), ez, 1e-4 * kQ / kE) << what << " ez z=" << z;
    EXPECT_NEAR(s.RES(1, I, 7), er, 1e-4 * kQ / kE) << what << " er z=" << z;
    EXPECT_NEAR(s.RES(1, I, 8), er, 1e-4 * kQ / kE) << what << " et z=" << z;
  }
  const double edge = 4 * (1 - nu * nu) * kQ * kA / (M_PI * kE);
  EXPECT_NEAR(s.RES(2, 1, 1), edge, 1e-4 * edge) << what << " edge";
  EXPECT_NEAR(s.RES(1, 1, 1), 2 * (1 - nu * nu) * kQ * kA / kE, 1e-4 * edge) << what << " centre";
}

// Layers that together are 0.9 a thick (a single layer: the half-space itself).
void set_case(pave::layer::LayerRun& s, int nl, float nu) {
  set_equal_layers(s, nl, kE, nu, nl > 1 ? 0.9f * kA / static_cast<float>(nl - 1) : 0.0f);
  set_depths(s, {0.0f, 0.5f * kA, kA, 2 * kA, 4 * kA});
  set_wheel(s, kA, kQ, {0.0f, kA});
  run_to_the_end(s);
}

// Poisson's ratios up to 0.5, the incompressible half-space.
TEST(HalfSpace, OneLayerClosedForms) {
  for (float nu : {0.25f, 0.45f, 0.5f}) {
    auto s = new_run();
    set_case(*s, 1, nu);
    // The responses are the half-space's closed forms, and what the layers
    // change is 0: every pair passes its first test.
    EXPECT_EQ(run_layers(*s, 9), 2);
    expect_half_space(*s, nu, "NL=1 nu=" + std::to_string(nu));
  }
}

TEST(HalfSpace, EqualBondedLayersAreTheHalfSpace) {
  for (float nu : {0.25f, 0.45f, 0.5f})
    for (int nl = 2; nl <= 19; ++nl) {
      auto s = new_run();
      set_case(*s, nl, nu);
      run_layers(*s, 9);
      expect_half_space(*s, nu, "NL=" + std::to_string(nl) + " nu=" + std::to_string(nu));
    }
}

TEST(HalfSpace, GeneralSystemWithEveryInterfaceBondedIsTheHalfSpace) {
  for (int nl : {2, 7, 19}) {
    auto s = new_run();
    set_case(*s, nl, 0.35f);
    s->NBOND = 0;
    for (int i = 1; i < nl; ++i) s->INT(i) = 1;
    Lines console, listing;
    run_layers(*s, 9, &console, &listing);
    EXPECT_TRUE(listing.lines.empty());
    expect_half_space(*s, 0.35f, "INTFCF NL=" + std::to_string(nl));
  }
}

// With the tolerance of a design run (DEL = 0.001) each pair stops once a
// cycle adds less than DEL of its total; below the surface the integrands
// decay exponentially and the responses stay within 0.1 per cent.
TEST(HalfSpace, ConvergedRunBelowTheSurfaceWithinATenthOfAPerCent) {
  for (float nu : {0.25f, 0.45f}) {
    auto s = new_run();
    set_equal_layers(*s, 3, kE, nu, 3.0f);
    set_depths(*s, {0.5f * kA, kA, 2 * kA, 4 * kA});
    set_wheel(*s, kA, kQ, {0.0f});
    s->DEL = 0.001f;
    s->ICL = 80;
    EXPECT_LT(run_layers(*s, 5), 81);
    for (int I = 1; I <= s->NZ; ++I) {
      const Axis x = foster_ahlvin(s->ZC(I), nu);
      EXPECT_NEAR(s->RES(1, I, 1), x.w, 1e-3 * x.w) << s->ZC(I);
      EXPECT_NEAR(s->RES(1, I, 2), x.sz, 1e-3 * x.sz) << s->ZC(I);
      EXPECT_NEAR(s->RES(1, I, 3), x.sr, 1e-3 * kQ) << s->ZC(I);
    }
  }
}

// The displacement's convergence test compares a cycle's contribution with
// the total on the same scale: at DEL = 0.001 the centre of the surface,
// whose integrand decays slowest, is within 0.2 per cent of w(0,0) =
// 2(1 - nu^2) q a / E whether the last interface lies above or below a
// (H from a/2 to 3 a): twice DEL, as the partial sums oscillate about the
// limit. Measured against the total's scale, H times the cycle sum, the test
// would stop these stacks up to 1.2 per cent off.
TEST(HalfSpace, SurfaceDeflectionConvergesToTheToleranceWhateverTheDepthOfTheStack) {
  for (float h : {0.5f * kA, 2.0f * kA, 3.0f * kA}) {
    const float nu = 0.35f;
    auto s = new_run();
    set_equal_layers(*s, 2, kE, nu, h);
    set_depths(*s, {0.0f});
    set_wheel(*s, kA, kQ, {0.0f});
    s->DEL = 0.001f;
    s->ICL = 80;
    run_layers(*s, 1);
    const double w = 2 * (1 - nu * nu) * kQ * kA / kE;
    EXPECT_NEAR(s->RES(1, 1, 1), w, 2e-3 * w) << "H=" << h;
  }
}

// Nineteen equal layers of 1 in under a radius of 6 in: the transform
// variable is 3 x, and near the surface the integrands hardly decay within
// the cycles, so the coefficients must hold at every m the cycles reach
// (up to 356 here), past the bonded chain's cut-off at 160 and its
// magnitude guard. Foster and Ahlvin on the axis, within 0.5 per cent of q
// (w: of itself) at z = 0.001, a/10 and a/2; a design run, DEL = 0.001.
TEST(HalfSpace, NineteenThinBondedLayersNearTheSurface) {
  const float a = 6, q = 80, nu = 0.35f;
  for (int nbond : {1, 0}) {
    auto s = new_run();
    set_equal_layers(*s, 19, kE, nu, 1.0f);
    s->NBOND = nbond;
    for (int i = 1; i <= 18; ++i) s->INT(i) = 1;
    set_depths(*s, {0.001f, 0.1f * a, 0.5f * a});
    set_wheel(*s, a, q, {0.0f});
    s->DEL = 0.001f;
    s->ICL = 80;
    run_layers(*s, 5);
    for (int I = 1; I <= s->NZ; ++I) {
      const Axis x = foster_ahlvin(s->ZC(I), nu, a, q);
      const std::string what = "NBOND=" + std::to_string(nbond) + " z=" + std::to_string(s->ZC(I));
      EXPECT_NEAR(s->RES(1, I, 1), x.w, 5e-3 * x.w) << what;
      EXPECT_NEAR(s->RES(1, I, 2), x.sz, 5e-3 * q) << what;
      EXPECT_NEAR(s->RES(1, I, 3), x.sr, 5e-3 * q) << what;
      EXPECT_NEAR(s->RES(1, I, 4), x.sr, 5e-3 * q) << what;
    }
  }
}

}  // namespace
