// Benchmarks of the layered elastic analysis (linear layers), timed over the
// period, load-group and response-point loops with the listing and the
// console written to nowhere:
//   (a) three layers, dual wheels, 50 response points (two groups of 25);
//   (b) the heaviest linear problem the limits allow: 19 layers, 19 depths,
//       24 periods, 24 groups of tridem axles with dual wheels, 25 points.
// Run: build/release/layer_bench [a|b|b-frictionless]
#include <chrono>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "layer/analysis.hpp"
#include "layer/loops.hpp"
#include "layer/state.hpp"
#include "layer/wheels.hpp"
#include "platform/io/console.hpp"

namespace {

using namespace pave;
using namespace pave::layer;

struct Nowhere : RecordSink {
  long lines = 0;
  void put(std::string_view) override { ++lines; }
};

// A group of `load` wheels with `npt` response points on a grid from the
// first wheel outwards.
void set_group(LayerRun& s, int lg, int load, Real xw, Real yw, int npt) {
  s.LOAD(lg) = load;
  s.CR(lg) = 4.5f;
  s.CP(lg) = 100;
  s.XW(lg) = xw;
  s.YW(lg) = yw;
  s.NPT(lg) = npt;
  PointCoordinates X, Y;
  for (int i = 1; i <= npt; ++i) {
    X(i) = static_cast<Real>((i - 1) % 5) * 6.0f + static_cast<Real>(lg % 2) * 3.0f;
    Y(i) = static_cast<Real>((i - 1) / 5) * 3.375f;
  }
  const WheelPlaces w = place_wheels(load, xw, yw, X(1), false);
  s.NR(lg) = w.NW;
  point_wheel_geometry(s, lg, w, 1, w.NW, npt, X, Y);
}

std::unique_ptr<LayerRun> case_a() {
  auto s = std::make_unique<LayerRun>();
  s->NL = 3;
  s->TH(1) = 5;
  s->TH(2) = 10;
  const Real pr[3] = {0.35f, 0.4f, 0.45f}, e[3] = {5.0e5f, 3.0e4f, 7.5e3f};
  for (int i = 1; i <= 3; ++i) {
    s->PR(i) = pr[i - 1];
    s->E(i, 1) = e[i - 1];
  }
  s->NZ = 4;
  const Real zc[4] = {0, 5, 15, 30};
  for (int i = 1; i <= 4; ++i) s->ZC(i) = zc[i - 1];
  s->DEL = 0.001f;
  s->ICL = 80;
  s->NSTD = 9;
  s->NBOND = 1;
  s->NPY = 1;
  s->NLG = 2;
  for (int lg = 1; lg <= 2; ++lg) set_group(*s, lg, 1, 0, 13.5f, 25);
  return s;
}

std::unique_ptr<LayerRun> case_b(bool frictionless) {
  auto s = std::make_unique<LayerRun>();
  s->NL = kMaxLayers;
  s->NZ = kMaxDepths;
  Real depth = 0;
  for (int i = 1; i <= kMaxLayers; ++i) {
    if (i < kMaxLayers) s->TH(i) = 2.0f + 0.25f * static_cast<Real>(i);
    s->PR(i) = 0.30f + 0.01f * static_cast<Real>(i % 10);
    for (int ipy = 1; ipy <= kMaxPeriods; ++ipy)
      s->E(i, ipy) = (4.0e5f / static_cast<Real>(i)) * (1.0f + 0.02f * static_cast<Real>(ipy));
    s->ZC(i) = depth;
    if (i < kMaxLayers) depth += s->TH(i);
  }
  for (int i = 1; i <= kMaxInterfaces; ++i) s->INT(i) = frictionless ? 0 : 1;
  s->DEL = 0.001f;
  s->ICL = 80;
  s->NSTD = 9;
  s->NBOND = frictionless ? 0 : 1;
  s->NPY = kMaxPeriods;
  s->NLG = kMaxLoadGroups;
  for (int lg = 1; lg <= kMaxLoadGroups; ++lg) set_group(*s, lg, 3, 48, 13.5f, kMaxPoints);
  return s;
}

void run(const char* name, LayerRun& s, int repeats) {
  std::istringstream in;
  std::ostringstream out, err;
  Console console(in, out, err);
  Nowhere listing;
  const PassSteps steps{analyse_load_group, nullptr};
  const auto t0 = std::chrono::steady_clock::now();
  for (int r = 0; r < repeats; ++r) period_loop(s, console, listing, steps);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / repeats;
  int points = 0;
  for (int lg = 1; lg <= s.NLG; ++lg) points += s.NPT(lg);
  std::printf("%-16s %8.3f s per run  (%d periods x %d response points, %ld listing lines)\n", name, seconds, s.NPY,
              points, listing.lines / repeats);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string which = argc > 1 ? argv[1] : "all";
  if (which == "a" || which == "all") run("(a) 3 layers", *case_a(), 5);
  if (which == "b" || which == "all") run("(b) bonded", *case_b(false), 1);
  if (which == "b-frictionless") run("(b) frictionless", *case_b(true), 1);
  return 0;
}
