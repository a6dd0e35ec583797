// Benchmarks of the layered elastic analysis (linear layers): whole problems
// read from data files built here and analysed as melquath does it, with
// the listing and the console written to nowhere:
//   (a) three layers, dual wheels, 50 response points (two groups of 25);
//   (b) the heaviest linear problem the limits allow: 19 layers, 19 depths,
//       24 periods, 24 groups of tridem axles with dual wheels, 25 points,
//       damage analysis (with its multiple-axle passes), read from a data
//       file as the program reads it; all interfaces bonded, or all
//       frictionless (b-frictionless: the general system);
//   (b1) the same with one period of one load group, bonded and frictionless.
// The solutions use MELQUATH_THREADS threads (the machine's cores when it is
// not set); MELQUATH_REUSE=0 switches their reuse off.
// Run: build/release/layer_bench [a|b|b-frictionless|b1|b1-frictionless]
// build/release/layer_bench data DIR writes the problems to DIR as data files.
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

// The load groups of both cases: `load` wheels of radius 4.5 and pressure
// 100 with the spacings xw, yw, and 25 response points on a grid from the
// first wheel outwards (shifted by 3 in x for every other group).
void add_groups(DataFile& f, int nlg, int load, double xw, double yw) {
  for (int g = 0; g < nlg; ++g) {
    f.record({I5(load)}, 16);
    f.record({F10(4.5), F10(100)}, 8);
    f.record({I5(kMaxPoints)}, 16);
    std::vector<std::string> v = {F10(xw), F10(yw)};
    for (int i = 0; i < kMaxPoints; ++i) {
      v.push_back(F10((i % 5) * 6.0 + (g % 2) * 3.0));
      v.push_back(F10((i / 5) * 3.375));
    }
    f.record(v, 8);
  }
}

// Case (a): three layers on one period, two groups of dual wheels, four depths.
std::string case_a() {
  DataFile f;
  f.record({I5(1)}, 16);
  f.text += std::string(80, ' ') + "\n";
  f.record({I5(1), I5(0), I5(1), I5(2)}, 16);
  f.record({F10(0.001)}, 8);
  f.record({I5(3), I5(4), I5(80), I5(9)}, 16);
  f.record({F10(5), F10(10)}, 8);
  f.record({F10(0.35), F10(0.4), F10(0.45)}, 8);
  f.record({F10(0), F10(5), F10(15), F10(30)}, 8);
  f.record({I5(1)}, 16);
  f.record({E10(5.0e5), E10(3.0e4), E10(7.5e3)}, 8);
  add_groups(f, 2, 1, 0, 13.5);
  return f.text;
}

// Case (b) as a data file, read and analysed as the program does it, the
// damage analysis included: rows at the bottoms of layers 1 to 10 and the
// tops of layers 11 to 19.
std::string case_b(bool frictionless, int npy = kMaxPeriods, int nlg = kMaxLoadGroups) {
  const int nl = kMaxLayers, nlbt = 10, nltc = kMaxDepths - nlbt;
  DataFile f;
  f.record({I5(1)}, 16);
  f.text += std::string(80, ' ') + "\n";
  f.record({I5(1), I5(1), I5(npy), I5(nlg)}, 16);
  f.record({F10(0.001)}, 8);
  f.record({I5(nl), I5(0), I5(80), I5(9)}, 16);
  std::vector<std::string> v;
  for (int i = 1; i < nl; ++i) v.push_back(F10(2.0 + 0.25 * i));
  f.record(v, 8);
  v.clear();
  for (int i = 1; i <= nl; ++i) v.push_back(F10(0.30 + 0.01 * (i % 10)));
  f.record(v, 8);
  f.record({I5(frictionless ? 0 : 1)}, 16);
  if (frictionless) f.record(std::vector<std::string>(nl - 1, I5(0)), 16);
  for (int p = 1; p <= npy; ++p) {
    v.clear();
    for (int i = 1; i <= nl; ++i) v.push_back(E10(4.0e5 / i * (1 + 0.02 * p)));
    f.record(v, 8);
  }
  add_groups(f, nlg, 3, 48, 13.5);
  f.record({I5(nlbt), I5(nltc)}, 16);
  v.clear();
  for (int i = 1; i <= nlbt; ++i) v.push_back(I5(i));
  f.record(v, 16);
  v.clear();
  for (int i = 1; i <= nltc; ++i) v.push_back(I5(nlbt + i));
  f.record(v, 16);
  for (int p = 0; p < npy; ++p) f.record(std::vector<std::string>(nlg, E10(1e4)), 8);
  for (int i = 0; i < nlbt; ++i) f.record({F10(0.0796), F10(3.291), F10(0.854)}, 8);
  for (int i = 0; i < nltc; ++i) f.record({E10(1.365e-9), F10(4.477)}, 8);
  return f.text;
}

void run_file(const char* name, const std::string& text, int repeats) {
  double seconds = 0;
  bench::ProblemRun r;
  for (int k = 0; k < repeats; ++k) {
    r = bench::run_problem(text);
    seconds += r.seconds;
  }
  std::printf("%-16s %8.3f s per run  (%d periods x %d groups x %d points, NDAMA %d, %ld listing lines)\n", name,
              seconds / repeats, r.s->NPY, r.s->NLG, kMaxPoints, r.s->NDAMA, r.listing_lines);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string which = argc > 1 ? argv[1] : "all";
  if (which == "data") {
    return bench::write_data_files(argc, argv, {{"a", case_a()},
                                             {"b", case_b(false)},
                                             {"bf", case_b(true)},
                                             {"b1", case_b(false, 1, 1)},
                                             {"b1f", case_b(true, 1, 1)}});
  }
  if (which == "a" || which == "all") run_file("(a) 3 layers", case_a(), 5);
  if (which == "b" || which == "all") run_file("(b) bonded", case_b(false), 1);
  if (which == "b-frictionless") run_file("(b) frictionless", case_b(true), 1);
  if (which == "b1" || which == "all") run_file("(b1) bonded", case_b(false, 1, 1), 1);
  if (which == "b1-frictionless" || which == "all") run_file("(b1) frictionless", case_b(true, 1, 1), 1);
  return 0;
}
