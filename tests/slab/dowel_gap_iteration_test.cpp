// Dowel joints with a gap between dowel and concrete on a liquid foundation,
// through the program: the iteration of solution mode 0 runs to its end and
// its reactions balance the loads, whatever the size and the numbering of
// the slabs, and wherever the band holds the joint's couplings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "listing_match.hpp"
#include "slab_data.hpp"
#include "torvanix_run.hpp"

namespace pave::slab::reading_test {
namespace {

// A slab of n x n nodes, grid lines `step` apart.
SlabGrid grid(int n, double step, std::array<int, 4> jono) {
  SlabGrid g;
  for (int i = 0; i < n; ++i) {
    g.xco.push_back(step * i);
    g.yco.push_back(step * i);
  }
  g.jono = jono;
  return g;
}

// Slabs of n x n nodes joined by dowels with a gap, 9000 lb on one element
// at the middle of the right edge of slab `loaded`; the check node on that
// edge.
Problem dowel_problem(int n, double step, double h, double gdc, std::vector<std::array<int, 4>> jonos, int loaded) {
  Problem p;
  p.title = "DOWELS WITH A GAP";
  p.nslab = static_cast<int>(jonos.size());
  p.slabs.clear();
  for (const auto& jono : jonos) {
    p.slabs.push_back(grid(n, step, jono));
    for (int j : jono) p.njoint = std::max(p.njoint, j);
  }
  p.layers = {{h, 0.15, 4.0e6}};
  JointData dowels;
  dowels.spcon2 = 2.0e5;
  dowels.gdc = gdc;
  p.joints.assign(static_cast<std::size_t>(p.njoint), dowels);
  const double edge = step * (n - 1), bottom = step * ((n - 2) / 2);
  p.areas = {{LoadedArea{loaded, edge - step, edge, bottom, bottom + step, 9000 / (step * step)}}};
  p.nnck = (loaded - 1) * n * n + (n - 1) * n + (n + 1) / 2;
  return p;
}

// The sums of applied forces and of reactions that end each load group.
std::vector<std::pair<double, double>> final_sums(const std::vector<std::string>& listing) {
  const std::string head = "     SUM OF APPLIED FORCES (FOSUM)=";
  std::vector<std::pair<double, double>> sums;
  bool open = false;
  for (const std::string& line : listing) {
    if (line.find("  LOAD GROUP") != std::string::npos) open = false;
    if (line.rfind(head, 0) != 0) continue;
    const std::pair<double, double> s{std::stod(line.substr(head.size(), 10)), std::stod(line.substr(head.size() + 47))};
    if (open) sums.back() = s;
    else sums.push_back(s);
    open = true;
  }
  return sums;
}

struct Case {
  const char* what;
  Problem problem;
  int load_groups;
};

// 12 x 12 slabs: NB 42, the band and its copy of 864 x 42 values each fit
// their own storage. The 2 x 2 layout numbered upper right, lower left,
// lower right, upper left (joints 1 between the lower slabs, 2 between the
// upper ones, 3 on the left, 4 on the right) needs NB 183, which it keeps
// with two load groups too. Two 11 x 11 slabs with a gap of
// .0028 in converge at pass 9; the pass that the pass end then asks for
// differs by rounding only.
TEST(DowelGapIteration, RunsToTheEndAndBalancesTheLoads) {
  const std::vector<std::array<int, 4>> side_by_side = {{0, 1, 0, 0}, {1, 0, 0, 0}};
  const std::vector<std::array<int, 4>> two_by_two = {{2, 0, 4, 0}, {0, 1, 0, 3}, {1, 0, 0, 4}, {0, 2, 3, 0}};
  Problem two_groups = dowel_problem(4, 48, 9, 0.0002, two_by_two, 2);
  two_groups.nlg = 2;
  two_groups.nudl = {1, 1};
  two_groups.ncnf = {0, 0};
  two_groups.areas.push_back(two_groups.areas[0]);
  two_groups.forces.push_back({});
  const Case cases[] = {
      {"two slabs of 12 x 12 nodes", dowel_problem(12, 12, 8, 0.0002, side_by_side, 1), 1},
      {"2 x 2, upper right numbered first", dowel_problem(4, 48, 9, 0.0002, two_by_two, 2), 1},
      {"2 x 2, two load groups", two_groups, 2},
      {"two slabs of 11 x 11 nodes, converged at pass 9", dowel_problem(11, 10, 8, 0.0028, side_by_side, 1), 1},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    const RunResult r = run_data(data_file({c.problem}));
    EXPECT_EQ(r.status, 0) << c.what << "\n" << r.out;
    EXPECT_TRUE(ends_with(r.console, {"YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT", "Stop - Program terminated."}))
        << c.what;
    const auto sums = final_sums(r.listing);
    EXPECT_EQ(sums.size(), static_cast<std::size_t>(c.load_groups)) << c.what;
    for (const auto& [applied, reactions] : sums) {
      EXPECT_EQ(applied, 9000.0) << c.what;
      EXPECT_NEAR(reactions / applied, 1.0, 1E-3) << c.what;
    }
  }
}

}  // namespace
}  // namespace pave::slab::reading_test
