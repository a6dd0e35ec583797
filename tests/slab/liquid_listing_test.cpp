// The numbers in the listings of the liquid-foundation examples against an
// independent dense double-precision model of the same slab (the
// 12-term polynomial element, the bilinear nodal forces of the loaded area,
// the gap rule of the contact update): deflections, gaps, reactive pressures
// and the stresses at every printout node. The layout of those lines is
// checked line by line by the example listings; here their values.
//
// Tolerances: the program solves in single precision, the model in double:
// a difference of 2.0E-4 of the largest value of a table is allowed, plus
// half a unit of the last printed digit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "listing_tables.hpp"
#include "plate_reference.hpp"
#include "torvanix_run.hpp"

namespace pave::slab::reading_test {
namespace {

using testing::ReferenceSlab;

const std::string kSource = PAVE_SOURCE_DIR;

double largest(const std::map<int, double>& table) {
  double m = 0;
  for (const auto& [n, v] : table) m = std::max(m, std::fabs(v));
  return m;
}

// Half a unit of the last of `digits` significant digits of an E-form value.
double e_rounding(double v, int digits) {
  if (v == 0) return 0;
  return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) + 1 - digits);
}

// Compares the tables of one problem, which starts at listing line `from`,
// with the model's last solution u.
void expect_tables_match(const std::vector<std::string>& listing, std::size_t from, const ReferenceSlab& ref,
                         const std::vector<double>& u) {
  const auto w = pair_table(listing, find_heading(listing, kDeflectionHeading, 1, from), 4, 16);
  ASSERT_EQ(static_cast<int>(w.size()), ref.nodes());
  const double wmax = largest(w);
  for (const auto& [n, v] : w) {
    const double want = u[static_cast<std::size_t>(3 * (n - 1))];
    EXPECT_NEAR(v, want, 2e-4 * wmax + e_rounding(want, 4)) << "deflection of node " << n;
  }
  const auto p = pair_table(listing, find_heading(listing, kPressureHeading, 1, from), 5, 15);
  ASSERT_EQ(static_cast<int>(p.size()), ref.nodes());
  const double pmax = largest(p);
  for (const auto& [n, v] : p) {
    EXPECT_NEAR(v, ref.reaction(u, n) / ref.area(n), 2e-4 * pmax + 0.5e-5) << "pressure of node " << n;
  }
  const std::vector<StressLine> st = stress_lines(listing, find_heading(listing, kStressHeading, 1, from));
  ASSERT_FALSE(st.empty());
  double smax = 0;
  for (const StressLine& l : st)
    for (double v : l.v) smax = std::max(smax, std::fabs(v));
  for (const StressLine& l : st) {
    const testing::NodeStress want = ref.stress(u, l.node);
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(l.v[k], want.v[k], 2e-4 * smax + e_rounding(want.v[k], 6)) << "node " << l.node << " value " << k + 1;
  }
}

// The gap table of the problem that starts at listing line `from`: curl - w.
void expect_gaps_match(const std::vector<std::string>& listing, std::size_t from, const ReferenceSlab& ref,
                       const std::vector<double>& u) {
  const auto gaps = pair_table(listing, find_heading(listing, kGapHeading, 1, from), 5, 18);
  ASSERT_EQ(static_cast<int>(gaps.size()), ref.nodes());
  const double gmax = largest(gaps);
  for (const auto& [n, v] : gaps) {
    const double want = ref.curl[static_cast<std::size_t>(n - 1)] - u[static_cast<std::size_t>(3 * (n - 1))];
    EXPECT_NEAR(v, want, 2e-4 * gmax + e_rounding(want, 5)) << "gap of node " << n;
  }
}

RunResult run_example(const std::string& name) {
  write_file(name + ".dat", read_file(kSource + "/examples/" + name + ".dat"));
  RunResult r = run_torvanix(name + ".dat\n");
  EXPECT_EQ(r.status, 0) << r.err;
  return r;
}

std::vector<double> grid(double step, int lines) {
  std::vector<double> g;
  for (int i = 0; i < lines; ++i) g.push_back(step * i);
  return g;
}

// liquid1: a 144 in square slab, 8 in thick, on k = 100 pci, 9000 lb over
// 10 x 10 in at the centre, every node printed.
TEST(ListingAgainstModel, CentreLoadOnOneSlab) {
  ScratchDir dir;
  RunResult r = run_example("liquid1");
  ReferenceSlab ref(grid(36, 5), grid(36, 5));
  ref.load_area(67, 77, 67, 77, 90);
  const std::vector<double> u = ref.analyse(1, false);
  expect_tables_match(r.listing, 0, ref, u);
}

// twoprob: the centre load on a coarser mesh, then the load at mid-edge with
// corners 1 and 13 starting out of contact over gaps of 0.02 in, up to three
// contact cycles. The model runs the same cycles: the listing must show as
// many, and the gaps of the last.
TEST(ListingAgainstModel, TwoProblemsWithInitialGaps) {
  ScratchDir dir;
  RunResult r = run_example("twoprob");
  const std::size_t second = find_heading(r.listing, "     *     PROBLEM 2 OF 2");
  ASSERT_LT(second, r.listing.size());

  ReferenceSlab first(grid(48, 4), grid(48, 4));
  first.load_area(67, 77, 67, 77, 90);
  expect_tables_match(r.listing, 0, first, first.analyse(1, false));
  EXPECT_LT(find_heading(r.listing, kDeflectionHeading), second);

  ReferenceSlab edge(grid(48, 4), grid(48, 4));
  edge.load_area(67, 77, 0, 10, 90);
  for (int n : {1, 13}) {
    edge.curl[static_cast<std::size_t>(n - 1)] = 0.02;
    edge.nc[static_cast<std::size_t>(n - 1)] = 1;
  }
  std::vector<std::vector<int>> sets;
  const std::vector<double> u = edge.analyse(3, true, &sets);
  int cycles = 0;
  for (std::size_t i = second; i < r.listing.size(); ++i)
    cycles += r.listing[i].rfind("     PERIOD  1  LOAD GROUP  1  AND CYCLE NO.", 0) == 0;
  EXPECT_EQ(cycles, static_cast<int>(sets.size()));
  expect_tables_match(r.listing, second, edge, u);
  expect_gaps_match(r.listing, second, edge, u);
}

// curl1: the 144 in slab curled up at its edges by a temperature
// difference of 20 degrees (CT 5.5E-6), with its weight (.0868 pci) and 9000
// lb at corner node 1, up to five contact cycles: the model's cycles, then
// the gaps, deflections, pressures and stresses of the last.
TEST(ListingAgainstModel, CurledSlabWithWeightAndACornerLoad) {
  ScratchDir dir;
  RunResult r = run_example("curl1");
  ReferenceSlab ref(grid(36, 5), grid(36, 5));
  ref.ntemp = true;
  for (int n = 1; n <= 25; ++n) {
    const double dx = ref.xs[static_cast<std::size_t>((n - 1) / 5)] - 72, dy = ref.ys[static_cast<std::size_t>((n - 1) % 5)] - 72;
    ref.curl[static_cast<std::size_t>(n - 1)] = (dx * dx + dy * dy) * 5.5e-6 * 20 / (2 * 8);
    ref.force[static_cast<std::size_t>(n - 1)] = 0.0868 * 8 * ref.area(n);
  }
  ref.load_area(0, 10, 0, 10, 90);
  std::vector<std::vector<int>> sets;
  const std::vector<double> u = ref.analyse(5, true, &sets);
  int cycles = 0;
  for (const std::string& l : r.listing) cycles += l.rfind("     PERIOD  1  LOAD GROUP  1  AND CYCLE NO.", 0) == 0;
  EXPECT_EQ(cycles, static_cast<int>(sets.size()));
  expect_tables_match(r.listing, 0, ref, u);
  expect_gaps_match(r.listing, 0, ref, u);
}

}  // namespace
}  // namespace pave::slab::reading_test
