// Benchmarks of the nonlinear and viscoelastic analyses, each a whole
// problem (input, loops, damage summary) read from a data file built here,
// with the listing and the console written to nowhere:
//   (v) viscoelastic moving load: 3 layers, the asphalt viscoelastic with
//       11 creep times shifted to 4 periods, 2 groups of dual wheels with 25
//       response points each, NSTD 9, damage at the bottom of the asphalt
//       and the top of the subgrade (2 depths): 4 x 50 x 11 layered
//       solutions and a collocation for every point and period;
//   (n) nonlinear: 4 layers, a granular base and a clay subgrade, 4 periods,
//       the same groups and damage rows: the modulus iteration at the stress
//       points, then the result points;
//   (vn) both: (v) with the base and subgrade of (n), 1 period;
//   (v19) viscoelastic moving load over 19 layers, 15 creep times, 2 groups
//       of tridem dual wheels with 25 response points each, 1 period;
//   (n19) nonlinear over 19 layers (layers 2 and 3 granular and clay), the
//       same tridem groups, 4 periods;
//   (vn19) both over 19 layers, 15 creep times, the tridem groups, 1 period.
// The solutions use MELQUATH_THREADS threads (the machine's cores when it is
// not set); MELQUATH_REUSE=0 switches their reuse off.
// Run: build/release/material_bench [v|n|vn|v19|n19|vn19]
// build/release/material_bench data DIR writes the problems to DIR as data files.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_support.hpp"

namespace {

using namespace pave;
using namespace pave::layer;

using bench::DataFile;
using bench::E10;
using bench::F10;
using bench::I5;

struct Kind {
  int matl, npy, nl;
  int load = 1;    // 1 dual wheels, 3 tridem of duals
  int ntyme = 11;  // creep times
};

// Thickness, Poisson's ratio and modulus of layer i (from 0): the three- and
// four-layer systems, or a stack of 19 as in the linear benchmark.
double thickness(const Kind& k, int i) {
  const double th[3] = {5, 10, 12};
  return k.nl <= 4 ? th[i] : 2.0 + 0.25 * (i + 1);
}
double poisson(const Kind& k, int i) {
  const double pr[4] = {.35, .4, .45, .45};
  return k.nl <= 4 ? pr[i] : 0.30 + 0.01 * ((i + 1) % 10);
}
double modulus(const Kind& k, int i) {
  const double e[4] = {5e5, 3e4, 1e4, 2e4};
  return k.nl <= 4 ? e[i] : 4.0e5 / (i + 1);
}

std::string problem(const Kind& k) {
  DataFile f;
  f.record({I5(1)}, 16);
  f.text += std::string(80, ' ') + "\n";
  f.record({I5(k.matl), I5(1), I5(k.npy), I5(2)}, 16);
  f.record({F10(0.001)}, 8);
  f.record({I5(k.nl), I5(0), I5(80), I5(9)}, 16);
  std::vector<std::string> v;
  for (int i = 0; i < k.nl - 1; ++i) v.push_back(F10(thickness(k, i)));
  f.record(v, 8);
  v.clear();
  for (int i = 0; i < k.nl; ++i) v.push_back(F10(poisson(k, i)));
  f.record(v, 8);
  f.record({I5(1)}, 16);
  for (int p = 0; p < k.npy; ++p) {
    v.clear();
    for (int i = 0; i < k.nl; ++i) v.push_back(E10(modulus(k, i) * (1 + 0.1 * p)));
    f.record(v, 8);
  }
  for (int g = 0; g < 2; ++g) {
    f.record({I5(k.load)}, 16);
    f.record({F10(4.5), F10(100)}, 8);
    f.record({I5(25)}, 16);
    v = {F10(k.load == 1 ? 0 : 48), F10(13.5)};
    for (int i = 0; i < 25; ++i) {
      v.push_back(F10((i % 5) * 6.0 + g * 3.0));
      v.push_back(F10((i / 5) * 3.375));
    }
    f.record(v, 8);
  }
  if (k.matl == 2 || k.matl == 4) {
    f.record({I5(2), I5(10)}, 16);
    f.record({I5(2), I5(0), I5(3), I5(1)}, 16);
    if (k.nl <= 4) f.record({F10(10), F10(20)}, 8);
    else f.record({F10(3.5), F10(6)}, 8);
    f.record({F10(0), F10(0), F10(6.75), F10(0.5), F10(0.01)}, 8);
    v.clear();
    for (int p = 0; p < k.npy; ++p) v.push_back(F10(0.5));
    f.record(v, 8);
    v.clear();
    for (int i = 0; i < k.nl; ++i) v.push_back(F10(0.08));
    f.record(v, 8);
    f.record({E10(0.5), E10(0.6)}, 8);
    f.record({E10(6.2), E10(1110), E10(178), E10(0.8)}, 8);
    for (int p = 0; p < k.npy; ++p) {
      f.record({E10(5000), E10(3500)}, 8);
      f.record({E10(1000), E10(20000), E10(7680)}, 8);
    }
  }
  if (k.matl == 3 || k.matl == 4) {
    const double tdir[7] = {0.01, 0.03, 0.1, 1, 10, 30, 1e10};
    const double gg[7] = {-2e-7, -3e-7, -5e-7, -8e-7, -1e-6, -1e-6, 5e-6};
    const double all_times[15] = {0.001, 0.003, 0.01, 0.03, 0.1, 0.3, 1, 3, 10, 30, 100, 200, 300, 500, 1000};
    const std::vector<double> tyme(all_times, all_times + k.ntyme);
    f.record({F10(0.1)}, 8);
    f.record({I5(1), I5(1)}, 16);
    f.record({I5(k.ntyme)}, 16);
    v.clear();
    for (double t : tyme) v.push_back(F10(t));
    f.record(v, 8);
    f.record({F10(0.1), F10(20)}, 8);
    v.clear();
    for (double t : tyme) {
      double c = 0;
      for (int m = 0; m < 7; ++m) c += gg[m] * std::exp(-t / tdir[m]);
      v.push_back(E10(c));
    }
    f.record(v, 8);
    for (int p = 0; p < k.npy; ++p) f.record({F10(10.0 + 5 * p)}, 8);
  }
  f.record({I5(1), I5(1)}, 16);
  f.record({I5(1)}, 16);
  f.record({I5(k.nl)}, 16);
  for (int p = 0; p < k.npy; ++p) f.record({E10(1e5), E10(2e4)}, 8);
  f.record({F10(0.0796), F10(3.291), F10(0.854)}, 8);
  f.record({E10(1.365e-9), F10(4.477)}, 8);
  return f.text;
}

void run(const char* name, const Kind& k) {
  const bench::ProblemRun r = bench::run_problem(problem(k));
  std::printf("%-22s %8.3f s per run  (%d periods x 50 response points, %ld listing lines, design life %.2f)\n", name,
              r.seconds, r.s->NPY, r.listing_lines, static_cast<double>(r.s->YEARS));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string which = argc > 1 ? argv[1] : "all";
  if (which == "data") {
    return bench::write_data_files(argc, argv, {{"v", problem(Kind{3, 4, 3})},
                                             {"n", problem(Kind{2, 4, 4})},
                                             {"vn", problem(Kind{4, 1, 4})},
                                             {"v19", problem(Kind{3, 1, kMaxLayers, 3, kMaxCreepTimes})},
                                             {"n19", problem(Kind{2, 4, kMaxLayers, 3})},
                                             {"vn19", problem(Kind{4, 1, kMaxLayers, 3, kMaxCreepTimes})}});
  }
  if (which == "v" || which == "all") run("(v) viscoelastic moving", Kind{3, 4, 3});
  if (which == "n" || which == "all") run("(n) nonlinear", Kind{2, 4, 4});
  if (which == "vn" || which == "all") run("(vn) both", Kind{4, 1, 4});
  if (which == "v19" || which == "all") run("(v19) viscoelastic 19", Kind{3, 1, kMaxLayers, 3, kMaxCreepTimes});
  if (which == "n19" || which == "all") run("(n19) nonlinear 19", Kind{2, 4, kMaxLayers, 3});
  if (which == "vn19" || which == "all") run("(vn19) both 19", Kind{4, 1, kMaxLayers, 3, kMaxCreepTimes});
  return 0;
}
