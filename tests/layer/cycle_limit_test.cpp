// The judgement of the pairs the cycle limit stopped: what the last cycle
// still changed, against DEL of what the pair is listed with.
#include <gtest/gtest.h>

#include <memory>

#include "layer/cycle_limit.hpp"

namespace {

using namespace pave::layer;

constexpr float kDEL = 0.001f, kCP = 80;

struct Values {
  float w, sz, sr, st, trz;
};

void put(PairResults& r, int J, int I, const Values& v, const Values& change, bool stopped) {
  const float vs[] = {v.w, v.sz, v.sr, v.st, v.trz}, cs[] = {change.w, change.sz, change.sr, change.st, change.trz};
  for (int k = 1; k <= 5; ++k) {
    r.RES(J, I, k) = vs[k - 1];
    r.change(J, I, k) = stopped ? cs[k - 1] : 0;
  }
  r.unconverged(J, I) = stopped ? 1 : 0;
}

// A pair of its own (a radial coordinate): a stress against the larger of
// its own magnitude and the pair's largest stress up to 0.05 CP (4 here);
// the displacement against its own magnitude.
TEST(CycleLimit, PairOfItsOwn) {
  const Values at = {0.01f, 5, 25, -4, 1e-6f};  // the shear on a frictionless interface, 0 but for rounding
  struct Case {
    const char* name;
    Values values, change;
    bool converged;
  } cases[] = {
      {"changes within DEL of the stress state", at, {1e-6f, 0.001f, 0.01f, 0.002f, 0.0039f}, true},
      {"the shear's change above DEL of 0.05 CP", at, {1e-6f, 0.001f, 0.01f, 0.002f, 0.0041f}, false},
      {"the radial stress above DEL of its own", at, {1e-6f, 0.001f, 0.026f, 0.002f, 0.001f}, false},
      {"the displacement above DEL of its own", at, {2e-5f, 0.001f, 0.01f, 0.002f, 0.001f}, false},
      {"a small stress state: its largest stress", {0.01f, 0.1f, 0.05f, 0.05f, 0}, {0, 0, 0, 0, 2e-4f}, false},
      {"a small stress state, within", {0.01f, 0.1f, 0.05f, 0.05f, 0}, {0, 0, 0, 0, 0.9e-4f}, true},
  };
  for (const Case& c : cases) {
    Pairs p;
    p.NJ = 2;
    p.NI = 1;
    auto r = std::make_unique<PairResults>();
    put(*r, 1, 1, {0.05f, 80, 60, 60, 0}, {}, false);  // another radial coordinate does not count
    put(*r, 2, 1, c.values, c.change, true);
    judge_cycle_limit(layers_plan(5), kDEL, kCP, false, p, *r);
    EXPECT_EQ(r->unconverged(2, 1), c.converged ? 0 : 1) << c.name;
    EXPECT_EQ(r->RES(2, 1, 3), c.values.sr) << c.name;  // values are left as they are
  }
}

// The wheels of one point: the stopped wheels of a depth together, against
// the magnitude each component reaches under the point's wheels there.
TEST(CycleLimit, WheelsOfOnePoint) {
  const Values near = {0.02f, 100, 60, 50, 10}, far = {0.001f, 0.01f, 0.3f, -0.2f, 0.001f};
  struct Case {
    const char* name;
    Values change2, change3;
    bool stopped3, converged;
  } cases[] = {
      {"a far wheel's shortfall hidden by the near one", {1e-5f, 0.05f, 0.03f, 0.02f, 0.05f}, {}, false, true},
      {"above DEL of the point's stresses", {1e-5f, 0.11f, 0.03f, 0.02f, 0.05f}, {}, false, false},
      {"the displacement above DEL of the near wheel's", {3e-5f, 0.05f, 0.03f, 0.02f, 0.05f}, {}, false, false},
      {"two far wheels, each within, together not",
       {1e-5f, 0.06f, 0.03f, 0.02f, 0.05f},
       {1e-5f, 0.06f, 0.03f, 0.02f, 0.05f},
       true,
       false},
  };
  for (const Case& c : cases) {
    Pairs p;
    p.NJ = 3;
    p.NI = 2;
    auto r = std::make_unique<PairResults>();
    put(*r, 1, 1, near, {}, false);
    put(*r, 2, 1, far, c.change2, true);
    put(*r, 3, 1, far, c.change3, c.stopped3);
    for (int J = 1; J <= 3; ++J) put(*r, J, 2, far, {1, 1, 1, 1, 1}, J == 1);  // another depth, judged alone
    judge_cycle_limit(layers_plan(5), kDEL, kCP, true, p, *r);
    EXPECT_EQ(r->unconverged(2, 1), c.converged ? 0 : 1) << c.name;
    EXPECT_EQ(r->unconverged(3, 1), c.stopped3 && !c.converged ? 1 : 0) << c.name;
    EXPECT_EQ(r->unconverged(1, 2), 1) << c.name;
  }
}

}  // namespace
