// Superposition of wheels and principal stresses: stress states worked out
// by hand, symmetry of dual wheels, sums of single-wheel solutions, and the
// trace of the stress tensor.
#include "layer/superposition.hpp"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "layer/integration.hpp"
#include "layer/wheels.hpp"
#include "layer_fixture.hpp"

namespace {

using namespace layertest;
using namespace pave::layer;

// One wheel at depth 1 with the stresses of a point off its axis in the
// direction (c, s): sz = 100, sr = 40, st = 10, shear 40 in the vertical
// plane through the centre. By hand: st is a principal stress (normal to
// that plane), the other two are 70 +- sqrt(30^2 + 40^2) = 120 and 20. With
// E = 1000, nu = 0.25: ez = (100 - 0.25 (40 + 10)) / 1000 = 0.0875,
// e1 = (120 - 0.25 * 30) / 1000 = 0.1125, e3 = (10 - 0.25 * 140) / 1000 =
// -0.025; horizontally ex = 0.0125 along the radius and ey = -0.025 across
// it, no horizontal shear: the minor horizontal strain is -0.025.
void set_one_wheel_state(LayerRun& s, float c, float sn, float unit = 1) {
  s.NZ = 1;
  s.LZ(1) = 1;
  s.EL(1) = 1000 * unit;
  s.PR(1) = 0.25f;
  s.RPW(1, 1, 1) = 3;
  s.CPW(1, 1, 1) = c;
  s.SPW(1, 1, 1) = sn;
  const float res[5] = {0.5f, 100, 40, 10, 40};
  s.RES(1, 1, 1) = res[0];
  for (int K = 2; K <= 5; ++K) s.RES(1, 1, K) = res[K - 1] * unit;
}

// The same state whatever the direction of the point from the wheel, and in
// units of stress 1E5 times smaller (pascals, say), where the cube of the
// reduced coefficient of the cubic no longer fits single precision.
TEST(Superposition, PrincipalStressesAndStrainsWorkedByHand) {
  for (float unit : {1.0f, 1.0e5f})
    for (auto [c, sn] : {std::pair{1.0f, 0.0f}, std::pair{0.6f, 0.8f}, std::pair{-0.8f, 0.6f}}) {
      auto s = new_run();
      set_one_wheel_state(*s, c, sn, unit);
      std::feclearexcept(FE_ALL_EXCEPT);
      SUPPNT(*s, 1, 1, 1, 9);
      EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW));
      const double expected[9] = {0.5, 100, 120, 20, 10, 0.0875, 0.1125, -0.025, -0.025};
      for (int K = 1; K <= 9; ++K) {
        const double scale = K >= 2 && K <= 5 ? unit : 1.0;
        EXPECT_NEAR(s->RES(1, 1, K), expected[K - 1] * scale, 2e-5 * 120 * scale) << c << " " << unit << " K=" << K;
      }
    }
}

TEST(Superposition, CodeFiveLeavesTheStrainsAndCodeOneSumsOnlyDisplacements) {
  auto s = new_run();
  set_one_wheel_state(*s, 1, 0);
  for (int K = 6; K <= 9; ++K) s->RES(1, 1, K) = 7;
  SUPPNT(*s, 1, 1, 1, 5);
  EXPECT_NEAR(s->RES(1, 1, 3), 120, 2e-3);
  for (int K = 6; K <= 9; ++K) EXPECT_EQ(s->RES(1, 1, K), 7.0f);
  set_one_wheel_state(*s, 1, 0);
  SUPPNT(*s, 1, 1, 1, 1);
  EXPECT_EQ(s->RES(1, 1, 1), 0.5f);
  EXPECT_EQ(s->RES(1, 1, 2), 100.0f);
  EXPECT_EQ(s->RES(1, 1, 3), 40.0f);
}

// A wheel centred on the point adds its radial and tangential stresses as
// the x and y stresses and no shear, whatever direction the pair kept: the
// principal stresses are 100, 30, 30 (with the shear of 40 they would be
// 120, 30, 10). Near a double root the single-precision trigonometric
// solution is good to about the square root of the rounding, 2E-4 of the
// stresses here.
TEST(Superposition, WheelOnThePointAddsNoShear) {
  auto s = new_run();
  set_one_wheel_state(*s, 0.6f, 0.8f);
  s->RPW(1, 1, 1) = 0.00005f;
  s->RES(1, 1, 3) = 30;
  s->RES(1, 1, 4) = 30;
  SUPPNT(*s, 1, 1, 1, 9);
  EXPECT_NEAR(s->RES(1, 1, 3), 100, 0.02);
  EXPECT_NEAR(s->RES(1, 1, 4), 30, 0.02);
  EXPECT_NEAR(s->RES(1, 1, 5), 30, 0.02);
}

// Three equal principal stresses: the cubic has no trigonometric solution;
// 2 to 4 keep the vertical, x and y stresses, 5 the mean stress, 1 the
// displacement. Also for stresses so small that the cube of the reduced
// coefficient vanishes in single precision: no division by zero.
TEST(Superposition, EqualPrincipalStresses) {
  struct Case {
    float sz, sr, st;
  } cases[] = {{50, 50, 50}, {1e-10f, 2e-10f, 1.5e-10f}};
  for (const Case& c : cases) {
    auto s = new_run();
    set_one_wheel_state(*s, 1, 0);
    s->RES(1, 1, 2) = c.sz;
    s->RES(1, 1, 3) = c.sr;
    s->RES(1, 1, 4) = c.st;
    s->RES(1, 1, 5) = 0;
    std::feclearexcept(FE_ALL_EXCEPT);
    SUPPNT(*s, 1, 1, 1, 9);
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW)) << c.sz;
    EXPECT_EQ(s->RES(1, 1, 1), 0.5f);
    EXPECT_EQ(s->RES(1, 1, 2), c.sz);
    EXPECT_EQ(s->RES(1, 1, 3), c.sr);
    EXPECT_EQ(s->RES(1, 1, 4), c.st);
    EXPECT_FLOAT_EQ(s->RES(1, 1, 5), (c.sz + c.sr + c.st) / 3);
  }
}

// Dual wheels 13.5 apart across y on a two-layer pavement; response points
// and their mirror images about the midline y = 6.75 and about x = 0.
struct DualWheels {
  std::unique_ptr<LayerRun> s = new_run();
  DualWheels() {
    set_layers(*s, {2.0e5f, 1.5e4f}, {0.35f, 0.45f}, {6.0f});
    set_depths(*s, {0.0f, 3.0f, 6.0f, 10.0f});
    s->CR(1) = 4.5f;
    s->CP(1) = 100;
    s->LOAD(1) = 1;
    s->YW(1) = 13.5f;
    s->DEL = 0.0001f;
    s->ICL = 80;
  }
  void points(std::initializer_list<std::pair<float, float>> xy) {
    PointCoordinates X, Y;
    int n = 0;
    for (auto [x, y] : xy) {
      ++n;
      X(n) = x;
      Y(n) = y;
    }
    s->NPT(1) = n;
    const WheelPlaces w = place_wheels(1, 0.0f, 13.5f, X(1), false);
    s->NR(1) = w.NW;
    point_wheel_geometry(*s, 1, w, 1, w.NW, n, X, Y);
  }
  // RES row 1 after the superposition at point ip.
  std::array<float, 9> at(int ip) {
    Lines console, io;
    LAYERS(*s, ip, 1, 2, 5, console, io);
    SUPPNT(*s, ip, 1, 2, 9);
    std::array<float, 9> out{};
    for (int K = 1; K <= 9; ++K) out[K - 1] = s->RES(1, last_depth, K);
    return out;
  }
  int last_depth = 1;
};

TEST(Superposition, DualWheelsGiveEqualResponsesAtMirrorPoints) {
  DualWheels d;
  d.points({{2.0f, 3.0f}, {2.0f, 10.5f}, {-2.0f, 3.0f}, {0.0f, 6.75f}, {5.0f, 6.75f}});
  for (int I = 1; I <= 4; ++I) {
    d.last_depth = I;
    const auto p = d.at(1), y_mirror = d.at(2), x_mirror = d.at(3);
    for (int K = 0; K < 9; ++K) {
      const float tol = 1e-5f * (std::fabs(p[K]) + (K == 0 ? 1e-3f : K < 5 ? 1.0f : 1e-5f));
      EXPECT_NEAR(y_mirror[K], p[K], tol) << "depth " << I << " K=" << K + 1;
      EXPECT_NEAR(x_mirror[K], p[K], tol) << "depth " << I << " K=" << K + 1;
    }
  }
}

// At the point between the wheels (and on the midline further out) the
// displacement and the stresses are the sums of one wheel's solution at
// the two distances; the sum of the principal stresses is that of the
// normal stresses, which for each wheel is sz + sr + st.
TEST(Superposition, SumsOfSingleWheelSolutions) {
  DualWheels d;
  d.points({{0.0f, 6.75f}, {5.0f, 2.0f}});
  for (int ip = 1; ip <= 2; ++ip) {
    auto single = new_run();
    *single = *d.s;
    single->NR(1) = 2;
    single->RPW(1, 1, 1) = d.s->RPW(1, ip, 1);
    single->RPW(2, 1, 1) = d.s->RPW(2, ip, 1);
    run_layers(*single, 5);
    for (int I = 1; I <= 4; ++I) {
      d.last_depth = I;
      const auto p = d.at(ip);
      const double w = single->RES(1, I, 1) + single->RES(2, I, 1);
      const double sz = single->RES(1, I, 2) + single->RES(2, I, 2);
      double trace = 0;
      for (int J = 1; J <= 2; ++J)
        for (int K = 2; K <= 4; ++K) trace += single->RES(J, I, K);
      EXPECT_NEAR(p[0], w, 1e-6 * std::fabs(w)) << ip << " " << I;
      EXPECT_NEAR(p[1], sz, 1e-5 * 100) << ip << " " << I;
      EXPECT_NEAR(p[2] + p[3] + p[4], trace, 1e-5 * 300) << ip << " " << I;
      EXPECT_GE(p[2], p[3]);
      EXPECT_GE(p[3], p[4]);
    }
  }
}

// Stress points of the nonlinear layers, two wheels: worked by hand.
// Wheel 1 on the point (its radial and tangential stresses as x and y),
// wheel 2 in the direction (0.6, 0.8): sr = 10, st = 5 give along x
// 10 * 0.36 + 5 * 0.64 = 6.8 and along y 10 * 0.64 + 5 * 0.36 = 8.2.
TEST(Superposition, StressPointsOfTheNonlinearLayers) {
  auto s = new_run();
  s->NOLAY = 1;
  s->RNL(1, 1, 1) = 0;
  s->CNL(1, 1, 1) = 0.6f;  // kept from an earlier pair: not used
  s->SNL(1, 1, 1) = 0.8f;
  s->RNL(2, 1, 1) = 10;
  s->CNL(2, 1, 1) = 0.6f;
  s->SNL(2, 1, 1) = 0.8f;
  const float w1[3] = {50, 20, 30}, w2[3] = {4, 10, 5};
  for (int K = 1; K <= 3; ++K) {
    s->RES(1, 1, K) = w1[K - 1];
    s->RES(2, 1, K) = w2[K - 1];
  }
  NLSTRS(*s, 1, 2);
  EXPECT_FLOAT_EQ(s->RES(1, 1, 1), 54);
  EXPECT_FLOAT_EQ(s->RES(1, 1, 2), 26.8f);
  EXPECT_FLOAT_EQ(s->RES(1, 1, 3), 38.2f);
  EXPECT_EQ(s->RES(2, 1, 1), 4.0f);  // the wheels' rows stay
}

}  // namespace
