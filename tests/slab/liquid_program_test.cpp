// Physics of slabs on a dense liquid through the whole program, from a data
// file to the listing: curling in full contact against Westergaard and
// Bradbury, a quarter model against the full slab, and loss of contact
// under curling, slab weight and a corner load. Each check names its
// source and its tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "listing_tables.hpp"
#include "plate_reference.hpp"
#include "slab_data.hpp"
#include "torvanix_run.hpp"

namespace pave::slab::reading_test {
namespace {

constexpr double kE = 4.0e6, kNu = 0.15, kH = 8.0, kK = 100.0, kCt = 5.5e-6;

// Radius of relative stiffness l = (E h^3 / (12 (1 - nu^2) k))^(1/4).
double relative_stiffness() { return std::pow(kE * kH * kH * kH / (12 * (1 - kNu * kNu) * kK), 0.25); }

std::vector<double> even(double length, int lines) {
  std::vector<double> g;
  for (int i = 0; i < lines; ++i) g.push_back(length * i / (lines - 1));
  return g;
}

// One slab on k = 100 pci, 8 in thick, E = 4.0E6 psi, nu = 0.15.
Problem slab(const std::vector<double>& xs, const std::vector<double>& ys) {
  Problem p;
  p.slabs = {SlabGrid{xs, ys}};
  p.layers = {{kH, kNu, kE}};
  p.submod = kK;
  p.nudl = {0};
  p.areas = {{}};
  p.rec7 = {0, 0.0868, 0, 650, 0, kCt, 0.001, 1};
  return p;
}

// The bottom row on the X axis of symmetry and the first column on the Y axis.
void quarter(Problem& p) {
  const int nx = static_cast<int>(p.slabs[0].xco.size()), ny = static_cast<int>(p.slabs[0].yco.size());
  for (int i = 0; i < nx; ++i) p.nodsx.push_back(1 + i * ny);
  for (int j = 1; j <= ny; ++j) p.nodsy.push_back(j);
  p.nsx = nx;
  p.nsy = ny;
}

// A run of one problem in a directory of its own.
RunResult run(const Problem& p) {
  ScratchDir dir;
  RunResult r = run_data(data_file({p}));
  EXPECT_EQ(r.status, 0) << r.err << (r.listing.empty() ? "" : r.listing.back());
  return r;
}

// Bradbury's coefficient of a slab of length L: lambda = L / (l sqrt 8),
// C = 1 - 2 cos(lambda) cosh(lambda) (tan(lambda) + tanh(lambda)) /
// (sin(2 lambda) + sinh(2 lambda)).
double bradbury(double length, double l) {
  const double lam = length / (l * std::sqrt(8.0));
  return 1 - 2 * std::cos(lam) * std::cosh(lam) * (std::tan(lam) + std::tanh(lam)) /
                 (std::sin(2 * lam) + std::sinh(2 * lam));
}

// Curling of a slab in full contact (no contact update: NCYCLE = 1, no
// weight), temperature difference 10 degrees, quarter model centred on the
// axes of symmetry, stress at the centre (node 1). The initial curl of
// the mesh is CT TEMP r^2 / (2 h), the free curl of a plate with the
// curvature CT TEMP / h; held in full contact the slab takes it, so the
// bottom is compressed at Westergaard's E CT TEMP / (2 (1 - nu)) in an
// infinite slab, and at Bradbury's E CT TEMP / (2 (1 - nu^2)) (Cx + nu Cy)
// in a square slab of side L (Cx = Cy = C(L)). Tolerance 2 per cent:
// Bradbury's coefficients come from the strip of width L, and a square slab
// has both strips at once; the mesh of 14 elements over half the slab
// resolves the edge zone, which decays over about 3 l.
TEST(LiquidCurling, CentreStressOfASlabInFullContact) {
  const double l = relative_stiffness(), temp = 10;
  const double infinite = kE * kCt * temp / (2 * (1 - kNu));
  struct Case {
    double side_in_l;  // L / l of the full slab
    double tolerance;
  };
  for (Case c : {Case{20, 0.02}, Case{9, 0.02}}) {
    const double side = c.side_in_l * l;
    Problem p = slab(even(side / 2, 15), even(side / 2, 15));
    quarter(p);
    p.ntemp = 1;
    p.rec7[0] = temp;
    p.nprint = 1;
    p.np = {1};
    RunResult r = run(p);
    const std::vector<StressLine> st = stress_lines(r.listing, find_heading(r.listing, kStressHeading));
    ASSERT_EQ(st.size(), 1u);
    const double cb = bradbury(side, l);
    const double want = -kE * kCt * temp / (2 * (1 - kNu * kNu)) * (cb + kNu * cb);
    SCOPED_TRACE("L = " + std::to_string(c.side_in_l) + " l, Bradbury's C = " + std::to_string(cb));
    EXPECT_NEAR(st[0].v[0], want, c.tolerance * std::fabs(want));
    EXPECT_NEAR(st[0].v[1], want, c.tolerance * std::fabs(want));
    EXPECT_NEAR(st[0].v[2], 0.0, 1e-4 * infinite);
    if (c.side_in_l >= 20) {  // the large slab: C within 0.2 per cent of 1
      EXPECT_NEAR(st[0].v[0], -infinite, c.tolerance * infinite);
    }
  }
}

// A symmetric problem gives the same results on the quarter with its two
// axes of symmetry as on the whole slab: a 144 in square slab of 8 x 8
// elements with a 20 x 20 in load of 100 psi at its centre and slab weight,
// against the quarter of 4 x 4 elements with the 10 x 10 in quarter load.
// Node (i, j) of the quarter is node (i + 4, j + 4) of the whole slab.
// Tolerance: 2.0E-4 of the largest value, the single-precision rounding of
// two different band systems.
TEST(LiquidSymmetry, QuarterModelGivesTheWholeSlab) {
  Problem whole = slab(even(144, 9), even(144, 9));
  whole.nudl = {1};
  whole.areas = {{LoadedArea{1, 62, 82, 62, 82, 100}}};
  whole.nwt = 1;
  Problem part = slab(even(72, 5), even(72, 5));
  for (double& x : part.slabs[0].xco) x += 72;  // the same grid lines, 72 to 144
  for (double& y : part.slabs[0].yco) y += 72;
  part.nudl = {1};
  part.areas = {{LoadedArea{1, 72, 82, 72, 82, 100}}};
  part.nwt = 1;
  quarter(part);
  std::vector<int> corresponding;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) corresponding.push_back((i + 4) * 9 + j + 5);
  part.nprint = 25;
  for (int n = 1; n <= 25; ++n) part.np.push_back(n);
  whole.nprint = 25;
  whole.np = corresponding;
  RunResult w = run(whole), q = run(part);

  const auto fw = pair_table(w.listing, find_heading(w.listing, kDeflectionHeading), 4, 16);
  const auto fq = pair_table(q.listing, find_heading(q.listing, kDeflectionHeading), 4, 16);
  double wmax = 0;
  for (const auto& [n, v] : fw) wmax = std::max(wmax, std::fabs(v));
  for (int n = 1; n <= 25; ++n)
    EXPECT_NEAR(fq.at(n), fw.at(corresponding[static_cast<std::size_t>(n - 1)]), 2e-4 * wmax) << "node " << n;

  const std::vector<StressLine> sw = stress_lines(w.listing, find_heading(w.listing, kStressHeading));
  const std::vector<StressLine> sq = stress_lines(q.listing, find_heading(q.listing, kStressHeading));
  ASSERT_EQ(sw.size(), 25u);
  ASSERT_EQ(sq.size(), 25u);
  double smax = 0;
  for (const StressLine& l : sw)
    for (double v : l.v) smax = std::max(smax, std::fabs(v));
  for (std::size_t i = 0; i < 25; ++i) {
    // On the axes the quarter's sides carry the normal moment as the whole
    // slab's inner nodes do; the twisting moment of a side is taken out in
    // the quarter (it is 0 on an axis of symmetry anyway).
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(sq[i].v[k], sw[i].v[k], 2e-4 * smax) << "node " << sq[i].node << " value " << k + 1;
  }
}

// The nodes out of contact after each contact cycle, read from the gap
// tables (listed every cycle with MDPO = 1): gap above 1.0E-5.
std::vector<std::set<int>> contact_sets(const std::vector<std::string>& listing, int nodes) {
  std::vector<std::set<int>> sets;
  for (int k = 1;; ++k) {
    const std::size_t at = find_heading(listing, kGapHeading, k);
    if (at == listing.size()) return sets;
    const auto gaps = pair_table(listing, at, 5, 18);
    EXPECT_EQ(static_cast<int>(gaps.size()), nodes);
    sets.emplace_back();
    for (const auto& [n, g] : gaps)
      if (g > 1.0e-5) sets.back().insert(n);
  }
}

// Loss of contact: a 144 in square slab of 2 x 2 elements (nodes 1 2 3 up
// the left side, 4 5 6 up the middle, 7 8 9 up the right side) curled up at
// its edges by a temperature difference of 20 degrees (initial curl 0.0713
// in at the corners, 0.0356 in at the mid-sides, 0 at the centre node 5),
// with its weight (0.0868 x 8 = 0.694 psi, 14399 lb) and 9000 lb over
// 10 x 10 in at corner node 1. Worked out:
// - cycle 1, every node in contact: the springs hold the slab down to its
//   curl, but an 8 in slab (l = 36 in) cannot bend into the curled shape
//   over 72 in elements: the unloaded corners 3, 7 and 9 stay above it and
//   lose contact (gaps of about 0.011 in), while the loaded corner is pushed
//   below its curl;
// - cycle 2, without the springs of 3, 7 and 9: the slab tips towards the
//   loaded corner, and the mid-sides 6 and 8 next to the lifted corner 9
//   rise above their curl (gaps of about 0.001 in) and lose contact as well;
// - cycle 3, on the springs of 1, 2, 4 and 5 only: the gaps of 6 and 8 grow
//   (about 0.009 in), every node keeps its contact state, and the cycles end
//   with the results listed.
// The independent model of plate_reference.hpp runs the same cycles; the
// gap tables of the listing give the same sets. In every cycle the
// reactions balance the loads (weight plus 9000 lb, 23399 lb), each node
// out of contact has a pressure of 0 and every node in contact a pressure
// of k (w - curl), since temperature curling loads every node in contact.
TEST(LossOfContact, CurlingWithWeightAndACornerLoad) {
  Problem p = slab(even(144, 3), even(144, 3));
  p.ntemp = 1;
  p.nwt = 1;
  p.rec7[0] = 20;
  p.ncycle = 5;
  p.mdpo = 1;
  p.nudl = {1};
  p.areas = {{LoadedArea{1, 0, 10, 0, 10, 90}}};
  RunResult r = run(p);
  const std::vector<std::set<int>> worked = {{3, 7, 9}, {3, 6, 7, 8, 9}, {3, 6, 7, 8, 9}};
  EXPECT_EQ(contact_sets(r.listing, 9), worked);
  int cycles = 0;
  for (const std::string& l : r.listing) cycles += l.rfind("     PERIOD  1  LOAD GROUP  1  AND CYCLE NO.", 0) == 0;
  EXPECT_EQ(cycles, 3);

  testing::ReferenceSlab ref(even(144, 3), even(144, 3));
  ref.ntemp = true;
  for (int n = 1; n <= 9; ++n) {
    const double dx = ref.xs[static_cast<std::size_t>((n - 1) / 3)] - 72, dy = ref.ys[static_cast<std::size_t>((n - 1) % 3)] - 72;
    ref.curl[static_cast<std::size_t>(n - 1)] = (dx * dx + dy * dy) * kCt * 20 / (2 * kH);
    ref.force[static_cast<std::size_t>(n - 1)] = 0.0868 * kH * ref.area(n);
  }
  ref.load_area(0, 10, 0, 10, 90);
  std::vector<std::vector<int>> solved;
  const std::vector<double> u = ref.analyse(5, true, &solved);
  const std::vector<std::vector<int>> solved_worked = {{}, {3, 7, 9}, {3, 6, 7, 8, 9}};
  EXPECT_EQ(solved, solved_worked);

  for (int k = 1; k <= 3; ++k) {
    const std::string& sums = r.listing[find_heading(r.listing, kSumHeading, k)];
    EXPECT_EQ(sums.substr(0, 45), "     SUM OF APPLIED FORCES (FOSUM)=   23399.1") << k;
    EXPECT_NEAR(std::stod(sums.substr(82)), 23399.1, 2e-4 * 23399.1) << k;
  }
  const auto pressure = pair_table(r.listing, find_heading(r.listing, kPressureHeading), 5, 15);
  for (int n : {3, 6, 7, 8, 9}) EXPECT_EQ(pressure.at(n), 0.0) << n;
  for (int n : {1, 2, 4, 5}) {
    const double want = kK * (u[static_cast<std::size_t>(3 * (n - 1))] - ref.curl[static_cast<std::size_t>(n - 1)]);
    EXPECT_NEAR(pressure.at(n), want, 2e-4 * 10 + 0.5e-5) << n;
  }
}


// The same slab with NCYCLE = 2 (MDPO = 0): cycle 2 still changes the
// contact (6 and 8 lift, as worked out above), but no cycle is left, so the
// load group ends there: its sums, no gap table and no deflections (the
// contact changed), then the pressures and stresses of the cycle-2
// solution, whose springs were those of 1, 2, 4, 5, 6 and 8 (3, 7 and 9 at
// 0), and the update that left 6 and 8 out of contact for what follows.
TEST(LossOfContact, LastCycleWithAChangingContactListsNoDeflections) {
  Problem p = slab(even(144, 3), even(144, 3));
  p.ntemp = 1;
  p.nwt = 1;
  p.rec7[0] = 20;
  p.ncycle = 2;
  p.nudl = {1};
  p.areas = {{LoadedArea{1, 0, 10, 0, 10, 90}}};
  RunResult r = run(p);
  int cycles = 0;
  for (const std::string& l : r.listing) cycles += l.rfind("     PERIOD  1  LOAD GROUP  1  AND CYCLE NO.", 0) == 0;
  EXPECT_EQ(cycles, 2);
  EXPECT_EQ(find_heading(r.listing, kGapHeading), r.listing.size());
  EXPECT_EQ(find_heading(r.listing, kDeflectionHeading), r.listing.size());
  const auto pressure = pair_table(r.listing, find_heading(r.listing, kPressureHeading), 5, 15);
  for (int n : {3, 7, 9}) EXPECT_EQ(pressure.at(n), 0.0) << n;
  for (int n : {1, 2, 4, 5}) EXPECT_GT(pressure.at(n), 0.0) << n;
  // 6 and 8 were still on their springs, which pulled them down to their curl.
  for (int n : {6, 8}) EXPECT_LT(pressure.at(n), 0.0) << n;
  EXPECT_LT(find_heading(r.listing, kStressHeading), r.listing.size());
}

// Curling with slab weight and two load groups in one contact cycle
// (NCYCLE = 1): the contact update of load group 1 lifts corners, but the
// band of the cycle keeps the springs of the contact it was built with, so
// load group 2 is solved, loaded and given its reactions on that contact:
// its reactive pressures are those of the same load as the only load group
// (both on the full contact the cycle started with), and its reactions
// balance its loads. Tolerance: 2.0E-4 of the largest pressure, plus the
// last printed digit.
TEST(LossOfContact, LaterLoadGroupsOfACycleKeepItsContact) {
  auto curled = [](int groups) {
    Problem p = slab(even(144, 3), even(144, 3));
    p.ntemp = 1;
    p.nwt = 1;
    p.rec7[0] = 20;
    const LoadedArea near{1, 0, 10, 0, 10, 90}, far{1, 134, 144, 134, 144, 90};
    p.nlg = groups;
    p.nudl.assign(static_cast<std::size_t>(groups), 1);
    p.ncnf.assign(static_cast<std::size_t>(groups), 0);
    p.forces.assign(static_cast<std::size_t>(groups), {});
    p.areas = groups == 2 ? std::vector<std::vector<LoadedArea>>{{near}, {far}}
                          : std::vector<std::vector<LoadedArea>>{{far}};
    return p;
  };
  RunResult both = run(curled(2)), alone = run(curled(1));
  const std::string& sums = both.listing[find_heading(both.listing, kSumHeading, 2)];
  EXPECT_EQ(sums.substr(0, 45), "     SUM OF APPLIED FORCES (FOSUM)=   23399.1");
  EXPECT_NEAR(std::stod(sums.substr(82)), 23399.1, 2e-4 * 23399.1);
  const auto second = pair_table(both.listing, find_heading(both.listing, kPressureHeading, 2), 5, 15);
  const auto single = pair_table(alone.listing, find_heading(alone.listing, kPressureHeading), 5, 15);
  ASSERT_EQ(second.size(), 9u);
  for (int n = 1; n <= 9; ++n) EXPECT_NEAR(second.at(n), single.at(n), 2e-4 * 5 + 1e-5) << n;
}

// The force balance of the liquid pass end: on every pass, whatever the
// mode, the contact and the load group, the reactions of the nodes in
// contact sum to the applied forces, since the load vector and the
// reactions take the same curl loads and the same contact as the solved
// band. Checked on every SUM line of the listing and of the console of
// problems through the whole program: the shipped examples, periods and
// load groups with damage, curling with weight and loss of contact over
// several cycles, initial gaps, symmetry axes. Tolerance 2.0E-4 of the
// applied forces (single-precision sums over up to 420 nodes) plus the
// rounding of the printed field.
TEST(LiquidForceBalance, EveryPassOfEveryProblem) {
  std::vector<std::string> files;
  const std::string source = PAVE_SOURCE_DIR;
  for (const char* name : {"liquid1", "twoprob", "damage1", "curl1"})
    files.push_back(read_file(source + "/examples/" + name + ".dat"));
  {
    Problem p = slab(even(144, 5), even(96, 4));
    p.ndama = 1;
    p.npy = 3;
    p.fsaf = {1.0, 0.8, 1.3};
    p.nlg = 3;
    p.nudl = {1, 1, 0};
    p.ncnf = {0, 1, 1};
    p.areas = {{LoadedArea{1, 60, 84, 30, 50, 80}}, {LoadedArea{1, 0, 10, 0, 10, 90}}, {}};
    p.forces = {{}, {{7, 4500}}, {{20, 2000}}};
    p.nprint = 3;
    p.np = {1, 7, 12};
    p.ntemp = 1;
    p.nwt = 1;
    p.rec7[0] = -15;
    p.tnlr = {{1e4, 2e4, 3e4}, {1e4, 2e4, 3e4}, {1e4, 2e4, 3e4}};
    files.push_back(data_file({p}));
  }
  {
    Problem p = slab(even(180, 7), even(120, 5));
    quarter(p);
    p.ngap = 2;
    p.gaps = {{35, 0.01}, {29, 0.02}};
    p.ncycle = 4;
    p.nudl = {1};
    p.areas = {{LoadedArea{1, 0, 20, 0, 20, 100}}};
    p.nwt = 1;
    files.push_back(data_file({p}));
  }
  auto fields = [](const std::string& line, std::size_t first, std::size_t second, std::size_t width) {
    return std::pair<double, double>{std::stod(line.substr(first, width)), std::stod(line.substr(second, width))};
  };
  int passes = 0;
  for (const std::string& data : files) {
    ScratchDir dir;
    RunResult r = run_data(data);
    ASSERT_EQ(r.status, 0) << r.err;
    for (std::size_t k = 1;; ++k) {
      const std::size_t at = find_heading(r.listing, kSumHeading, static_cast<int>(k));
      if (at == r.listing.size()) break;
      const auto [fosum, subsum] = fields(r.listing[at], 35, 82, 10);
      EXPECT_NEAR(subsum, fosum, 2e-4 * std::fabs(fosum) + 0.1) << r.listing[at];
      ++passes;
    }
    for (std::size_t i = 0; i + 1 < r.console.size(); ++i) {
      if (r.console[i].rfind("    SUM OF APPLIED FORCES=", 0) != 0) continue;
      const double fosum = std::stod(r.console[i].substr(26)), subsum = std::stod(r.console[i + 1].substr(26));
      EXPECT_NEAR(subsum, fosum, 2e-4 * std::fabs(fosum) + 0.1) << r.console[i + 1];
    }
  }
  EXPECT_GE(passes, 20);
}

}  // namespace
}  // namespace pave::slab::reading_test
