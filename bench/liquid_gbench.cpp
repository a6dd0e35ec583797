// Benchmarks of torvanix on a liquid foundation, and on a solid one: whole runs of the program
// (data file read, mesh, analysis and listing, written to /dev/null), on the
// largest problems the limits allow:
//   Largest420: 420 nodes in three slabs of 10, 9 and 9 by 15 nodes (350
//     elements, NB = 51, mode 1), a load on the
//     first slab, slab weight and curling with up to five contact cycles;
//   Damage12x24/NY: 12 periods and 24 load groups with the fatigue damage at
//     three printout nodes, 420 nodes in slabs of NY = 6 (five of 14 x 6: NB
//     = 24) or of NY = 7 (four of 15 x 7: NB = 27), mode 2, one reduction
//     a period and a substitution a group;
//   Solid165, Solid225: single slabs on an elastic solid (below);
//   SolidJoined/NY, LayeredJoined/NY: the most nodes on an elastic solid
//     and on a layered foundation, in slabs joined in a row (below).
// Run from a Release build: build/rel/liquid_gbench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/io/console.hpp"
#include "platform/io/stops.hpp"
#include "slab/slbdrv.hpp"

namespace {

// Fixed fields of the slab data file.
std::string ints(const std::vector<int>& v) {
  std::string s;
  char b[16];
  for (int x : v) {
    std::snprintf(b, sizeof b, "%5d", x);
    s += b;
  }
  return s;
}
std::string reals(const std::vector<double>& v) {
  std::string s;
  char b[32];
  for (double x : v) {
    std::snprintf(b, sizeof b, "%10.5f", x);
    s += b;
  }
  return s;
}
std::string exps(const std::vector<double>& v) {
  std::string s;
  char b[32];
  for (double x : v) {
    std::snprintf(b, sizeof b, "%10.3E", x);
    s += b;
  }
  return s;
}

struct Layout {
  std::vector<int> nx;  // nodes along X of each slab
  int ny = 0;           // nodes along Y of every slab
  bool solid = false;   // on an elastic solid instead of the liquid
  bool joined = false;  // each slab joined to the next on its right by a spring joint
  bool layered = false; // on a layered foundation (three layers) instead of the solid
};

// A record that is a list: `per_line` fields a line, the tag after the last.
void list(std::string& out, const std::vector<std::string>& fields, std::size_t per_line, int tag) {
  for (std::size_t k = 0; k < fields.size(); ++k) {
    out += fields[k];
    if (k + 1 == fields.size()) out += " (" + std::to_string(tag) + ")\r\n";
    else if ((k + 1) % per_line == 0) out += "\r\n";
  }
}

// One problem on k = 100 pci (or an elastic solid): slabs side by side, 24 in
// grid spacing, not joined or joined in a row by shear and moment springs; NLG load groups of one 10 x 10 in load each, moved along the
// first slab; with a damage analysis (NDAMA = 2) over NPY periods, three
// printout nodes, else every node printed.
std::string problem(const Layout& l, int npy, int nlg, bool damage, bool curl) {
  const int nslab = static_cast<int>(l.nx.size());
  std::string d = ints({1}) + " (1)\r\n";
  std::string title = "BENCHMARK: " + std::to_string(nslab) + " SLABS, " + std::to_string(npy) + " PERIODS, " +
                      std::to_string(nlg) + " LOAD GROUPS";
  title.resize(80, ' ');
  d += title + " (2)\r\n";
  d += ints({l.layered ? 2 : l.solid ? 1 : 0, damage ? 2 : 0, npy, nlg}) + " (3)\r\n";
  const int njoint = l.joined ? nslab - 1 : 0;
  d += ints({nslab, njoint}) + " (4)\r\n";
  for (int i = 1; i <= nslab; ++i) {
    const int left = l.joined && i > 1 ? i - 1 : 0;
    const int right = l.joined && i < nslab ? i : 0;
    d += ints({l.nx[static_cast<std::size_t>(i - 1)], l.ny, left, right, 0, 0}) + " (5)\r\n";
  }
  d += ints({1, 1, 0, 0, damage ? 3 : 0, 0, 0, curl ? 1 : 0, curl ? 1 : 0, curl ? 5 : 1, 0, 0, 0, 0, 0}) + " (6)\r\n";
  d += reals({curl ? 15.0 : 0.0, 0.0868, 0, 650, 0}) + exps({5.5e-6}) + reals({0.001, 10}) + " (7)\r\n";
  d += reals({7.0, 0, 17.61, 0}) + " (8)\r\n";
  for (int nx : l.nx) {
    std::vector<std::string> f;
    for (int i = 0; i < nx; ++i) f.push_back(reals({24.0 * i}));
    for (int j = 0; j < l.ny; ++j) f.push_back(reals({24.0 * j}));
    list(d, f, 8, 9);
  }
  d += reals({8, 0.15}) + exps({4.0e6}) + " (10)\r\n";
  list(d, std::vector<std::string>(static_cast<std::size_t>(nlg), ints({1})), 16, 12);
  list(d, std::vector<std::string>(static_cast<std::size_t>(nlg), ints({0})), 16, 13);
  const double width = 24.0 * (l.nx[0] - 1);
  const double height = 24.0 * (l.ny - 1);
  const double y = height >= 77 ? 67 : height / 2 - 5;  // on a narrow slab, across its middle
  for (int lg = 1; lg <= nlg; ++lg) {
    const double x = 5 + (width - 20) * (lg - 1) / std::max(1, nlg - 1);
    d += ints({1}) + reals({x, x + 10, y, y + 10, 90}) + " (15)\r\n";
  }
  if (damage) d += ints({1, l.ny / 2 + 1, l.ny + 1}) + " (18)\r\n";
  list(d, std::vector<std::string>(static_cast<std::size_t>(npy), reals({1.0})), 8, 22);
  if (l.layered) {
    d += ints({3, 20}) + " (30)\r\n" + reals({6, 12}) + " (31)\r\n" + exps({3.0e4, 1.5e4, 7.5e3}) + " (32)\r\n" +
         reals({0.35, 0.4, 0.45}) + " (33)\r\n";
  } else if (l.solid) {
    d += exps({1.5e4}) + reals({0.4}) + " (28)\r\n";
  } else {
    d += ints({0}) + reals({100}) + " (24)\r\n";
  }
  if (nslab > 1) d += exps({2.9e7}) + reals({0.3}) + " (34)\r\n";
  for (int j = 1; j <= njoint; ++j) d += exps({1.0e5, 1.0e3, 0}) + reals({0, 0, 0, 0}) + ints({0}) + " (35)\r\n";
  if (damage) {
    for (int p = 1; p <= npy; ++p) list(d, std::vector<std::string>(static_cast<std::size_t>(nlg), exps({1.0e4})), 8, 37);
  }
  return d;
}

// Runs torvanix on the problem as many times as the benchmark asks, in a
// directory of its own (the program takes a name of at most 14 characters).
void run(benchmark::State& state, const std::string& data) {
  const auto dir = std::filesystem::temp_directory_path() / ("liquid_gbench_" + std::to_string(::getpid()));
  const auto previous = std::filesystem::current_path();
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  std::ofstream("bench.dat", std::ios::binary) << data;
  long lines = 0;
  for (auto _ : state) {
    std::istringstream in("bench.dat\n");
    std::ostringstream out, err;
    pave::Console console(in, out, err);
    try {
      pave::slab::SLBDRV(console, {}, "/dev/null");
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      break;
    } catch (const pave::DataErrorStop&) {
      state.SkipWithError("the run stopped with a data error");
      break;
    }
    const std::string text = out.str();
    if (text.find("YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT") == std::string::npos) {
      state.SkipWithError("the run did not reach its end line");
      break;
    }
    lines = static_cast<long>(std::count(text.begin(), text.end(), '\n'));
  }
  state.counters["console_lines"] = static_cast<double>(lines);
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
}

void Largest420(benchmark::State& state) { run(state, problem(Layout{{10, 9, 9}, 15}, 1, 1, false, true)); }
void Damage12x24(benchmark::State& state) {
  const Layout layout = state.range(0) == 6 ? Layout{{14, 14, 14, 14, 14}, 6} : Layout{{15, 15, 15, 15}, 7};
  run(state, problem(layout, 12, 24, true, false));
}

// Single slabs on a solid foundation, solved with the whole band (NB = 3
// NNODE, every foundation coupling in it): 15 x 11 nodes, and 15 x 15, the
// largest single slab (NPACK = 25425, IPACK1 = 19150); slab weight and
// curling with up to five contact cycles.
void Solid165(benchmark::State& state) { run(state, problem(Layout{{15}, 11, true}, 1, 1, false, true)); }
void Solid225(benchmark::State& state) { run(state, problem(Layout{{15}, 15, true}, 1, 1, false, true)); }

// The most nodes on a solid or layered foundation: slabs in a row, each
// joined to the next by shear and moment springs. NY = 2: eight slabs of 15
// (the last of 10) x 2 nodes, 230 nodes; NY = 6: three slabs of 11 x 6, 198
// nodes, a lane-wide slab; NY = 8: two slabs of 15 and one of 3 x 8 nodes,
// 264 nodes, the most the packed foundation matrices leave room for (IPACK1
// = 40). Slab weight and curling with up to five contact cycles, the
// foundation stiffness inverted in each.
Layout joined_row(int ny, bool layered) {
  Layout l = ny == 2 ? Layout{{15, 15, 15, 15, 15, 15, 15, 10}, 2, true, true}
             : ny == 6 ? Layout{{11, 11, 11}, 6, true, true}
                       : Layout{{15, 15, 3}, 8, true, true};
  l.layered = layered;
  return l;
}
void SolidJoined(benchmark::State& state) {
  run(state, problem(joined_row(static_cast<int>(state.range(0)), false), 1, 1, false, true));
}
void LayeredJoined(benchmark::State& state) {
  run(state, problem(joined_row(static_cast<int>(state.range(0)), true), 1, 1, false, true));
}

BENCHMARK(Largest420)->Unit(benchmark::kMillisecond);
BENCHMARK(Solid165)->Unit(benchmark::kMillisecond);
BENCHMARK(Solid225)->Unit(benchmark::kMillisecond);
BENCHMARK(SolidJoined)->ArgName("NY")->Arg(2)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(LayeredJoined)->ArgName("NY")->Arg(2)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(Damage12x24)->ArgName("NY")->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
