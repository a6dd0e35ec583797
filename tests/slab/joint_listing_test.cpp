// The numbers in the listings of the joint examples against an independent
// dense double-precision model of the two joined slabs (joint_reference.hpp):
// deflections, reactive pressures, the joint shears and moments, the dowel
// shears, bearing and shear stresses, and the stresses at the printout nodes.
// The layout of those lines is checked line by line by the example listings;
// here their values.
//
// The equivalent dowel spring of both examples is the one worked out by hand
// in tests/slab/expected/dowel2.txt: 1.25 in. dowels of YMSB 2.9E7 and PRSB
// 0.3 on SCKV 1.5E6 across a 0.25 in. joint give DOWFAC = 6.95715E-7 and
// 7.09374E5 per dowel.
//
// Tolerances: the program solves in single precision, the model in double:
// 2.0E-4 of the largest value of a table, plus half a unit of the last
// printed digit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "joint_reference.hpp"
#include "listing_tables.hpp"
#include "torvanix_run.hpp"

namespace pave::slab::reading_test {
namespace {

using testing::JoinedSlabs;
using testing::ReferenceSlab;

const std::string kSource = PAVE_SOURCE_DIR;
constexpr double kPerDowel = 7.09374e5, kDowfac = 6.95715e-7;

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

double largest(const std::vector<double>& v) {
  double m = 0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

// The rows of a joint table under the heading at `at`: groups of a node
// number (I8) and `values` fields of F12.3, up to the first empty line.
struct JointRow {
  int node;
  std::vector<double> v;
};

std::vector<JointRow> joint_table(const std::vector<std::string>& lines, std::size_t at, std::size_t values) {
  if (at >= lines.size()) throw std::logic_error("no such joint table in the listing");
  std::vector<JointRow> rows;
  const std::size_t width = 8 + 12 * values;
  for (std::size_t i = at + 1; i < lines.size() && !lines[i].empty(); ++i) {
    for (std::size_t f = 0; f + width <= lines[i].size(); f += width) {
      JointRow row{std::stoi(lines[i].substr(f, 8)), {}};
      for (std::size_t k = 0; k < values; ++k) row.v.push_back(std::stod(lines[i].substr(f + 8 + 12 * k, 12)));
      rows.push_back(row);
    }
  }
  return rows;
}

// The joint of the model against the joint tables of the n-th load group of
// the listing: shears and moments, and for dowels the shear of one dowel
// (FAJ1 / BARNO x BS), the bearing stress (SCKV DOWFAC per dowel shear) and
// the shear stress of a 1.25 in. dowel.
void expect_joint_tables_match(const std::vector<std::string>& listing, int n, const JoinedSlabs& ref,
                               const std::vector<double>& u, const std::vector<double>& barno, double bs) {
  const auto forces = joint_table(
      listing, find_heading(listing, "     FOR JOINT NO. 1 SHEAR (FAJ1) AND MOMENT (FAJ2) AT THE NODES ARE:", n), 2);
  const auto dowel = joint_table(
      listing, find_heading(listing, "     FOR JOINT NO. 1 SHEAR IN ONE DOWEL BAR (FAJPD) AT THE NODES IS:", n), 1);
  const auto stresses = joint_table(
      listing, find_heading(listing, "     FOR JOINT NO. 1 BEARING STRESS (BEARS) OF CONCRETE AND SHEAR STRESS", n), 2);
  const int pairs = ref.left.ny();
  ASSERT_EQ(static_cast<int>(forces.size()), pairs);
  ASSERT_EQ(static_cast<int>(dowel.size()), pairs);
  ASSERT_EQ(static_cast<int>(stresses.size()), pairs);
  std::vector<double> shear, moment, per_dowel;
  for (int i = 0; i < pairs; ++i) {
    shear.push_back(ref.shear_force(u, i));
    moment.push_back(ref.moment_force(u, i));
    per_dowel.push_back(shear.back() / barno[static_cast<std::size_t>(i)] * bs);
  }
  const double fmax = largest(shear), mmax = largest(moment), dmax = largest(per_dowel);
  for (int i = 0; i < pairs; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    EXPECT_EQ(forces[k].node, ref.left.node(ref.left.nx() - 1, i)) << "pair " << i + 1;
    EXPECT_NEAR(forces[k].v[0], shear[k], 2e-4 * fmax + 5e-4) << "FAJ1 of pair " << i + 1;
    EXPECT_NEAR(forces[k].v[1], moment[k], 2e-4 * mmax + 5e-4) << "FAJ2 of pair " << i + 1;
    EXPECT_NEAR(dowel[k].v[0], per_dowel[k], 2e-4 * dmax + 5e-4) << "FAJPD of pair " << i + 1;
    EXPECT_NEAR(stresses[k].v[0], 1.5e6 * kDowfac * per_dowel[k], 2e-4 * 1.5e6 * kDowfac * dmax + 5e-4)
        << "BEARS of pair " << i + 1;
    EXPECT_NEAR(stresses[k].v[1], per_dowel[k] * 1.273237 / (1.25 * 1.25), 2e-4 * dmax + 5e-4)
        << "SHEARS of pair " << i + 1;
  }
}

// Half a unit of the last of `digits` significant digits of an E-form value.
double e_rounding(double v, int digits) {
  if (v == 0) return 0;
  return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) + 1 - digits);
}

// Deflections and reactive pressures of the first (or only) load group, the
// nodes of both slabs in turn.
void expect_slab_tables_match(const std::vector<std::string>& listing, std::size_t at, const JoinedSlabs& ref,
                              const std::vector<double>& u) {
  const auto w = pair_table(listing, find_heading(listing, kDeflectionHeading, 1, at), 4, 16);
  const auto p = pair_table(listing, find_heading(listing, kPressureHeading, 1, at), 5, 15);
  const int n1 = ref.left.nodes();
  ASSERT_EQ(static_cast<int>(w.size()), n1 + ref.right.nodes());
  ASSERT_EQ(w.size(), p.size());
  std::vector<double> want_w, want_p;
  for (int n = 1; n <= static_cast<int>(w.size()); ++n) {
    const bool right = n > n1;
    const ReferenceSlab& slab = right ? ref.right : ref.left;
    const int local = right ? n - n1 : n;
    const std::vector<double> part = ref.part(u, right);
    want_w.push_back(part[static_cast<std::size_t>(3 * (local - 1))]);
    want_p.push_back(slab.reaction(part, local) / slab.area(local));
  }
  for (int n = 1; n <= static_cast<int>(w.size()); ++n) {
    const double ww = want_w[static_cast<std::size_t>(n - 1)], wp = want_p[static_cast<std::size_t>(n - 1)];
    EXPECT_NEAR(w.at(n), ww, 2e-4 * largest(want_w) + e_rounding(ww, 4)) << "deflection of node " << n;
    EXPECT_NEAR(p.at(n), wp, 2e-4 * largest(want_p) + 0.5e-5) << "pressure of node " << n;
  }
}

// The stress lines of the n-th load group at the printout nodes.
void expect_stresses_match(const std::vector<std::string>& listing, int n, const JoinedSlabs& ref,
                           const std::vector<double>& u) {
  const std::vector<StressLine> st = stress_lines(listing, find_heading(listing, kStressHeading, n));
  ASSERT_FALSE(st.empty());
  double smax = 0;
  for (const StressLine& l : st)
    for (double v : l.v) smax = std::max(smax, std::fabs(v));
  for (const StressLine& l : st) {
    const bool right = l.node > ref.left.nodes();
    const ReferenceSlab& slab = right ? ref.right : ref.left;
    const testing::NodeStress want = slab.stress(ref.part(u, right), right ? l.node - ref.left.nodes() : l.node);
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(l.v[k], want.v[k], 2e-4 * smax + e_rounding(want.v[k], 6)) << "node " << l.node << " value " << k + 1;
  }
}

// dowel2: two 144 in square slabs 9 in thick on k = 100 pci, 4 x 4 nodes,
// doweled (2, 4, 4, 2 dowels along the joint, no moment spring), 9000 lb
// over 10 x 10 in against the joint on slab 1; two periods with the
// seasonal factors 1.2 and 0.8 (deflections and pressures listed for the
// first only).
TEST(JointListingAgainstModel, DoweledSlabsOverTwoPeriods) {
  ScratchDir dir;
  RunResult r = run_example("dowel2");
  const std::vector<double> barno{2, 4, 4, 2};
  for (int period = 1; period <= 2; ++period) {
    ReferenceSlab a(grid(48, 4), grid(48, 4)), b(grid(48, 4), grid(48, 4));
    for (ReferenceSlab* s : {&a, &b}) {
      s->h = 9;
      s->fsaf = period == 1 ? 1.2 : 0.8;
    }
    a.load_area(134, 144, 67, 77, 90);
    JoinedSlabs ref(a, b);
    for (std::size_t i = 0; i < 4; ++i) ref.shear[i] = kPerDowel * barno[i];
    const std::vector<double> u = ref.solve();
    if (period == 1) expect_slab_tables_match(r.listing, 0, ref, u);
    expect_joint_tables_match(r.listing, period, ref, u, barno, 1.0);
    expect_stresses_match(r.listing, period, ref, u);
  }
}

// gap2: the same slabs on a 36 in grid (5 x 5 nodes), dowels at a spacing
// of 12 in (the spring per inch, times the tributary lengths 18, 36, 36,
// 36, 18), a moment spring of 2.0E5 per inch, and a gap of 0.0002 in
// between dowel and concrete: the model solves the gap exactly. The end
// pairs close the gap the other way (slab 2 deflects more there).
TEST(JointListingAgainstModel, DowelsWithAGap) {
  ScratchDir dir;
  RunResult r = run_example("gap2");
  ReferenceSlab a(grid(36, 5), grid(36, 5)), b(grid(36, 5), grid(36, 5));
  a.h = b.h = 9;
  a.load_area(134, 144, 67, 77, 90);
  JoinedSlabs ref(a, b);
  ref.left.joint[1] = ref.right.joint[0] = 1;  // the joint carries moments
  ref.gap = 0.0002;
  const std::vector<double> lengths{18, 36, 36, 36, 18};
  for (std::size_t i = 0; i < 5; ++i) {
    ref.shear[i] = kPerDowel / 12 * lengths[i];
    ref.moment[i] = 2.0e5 * lengths[i];
  }
  const std::vector<double> u = ref.solve();
  EXPECT_LT(ref.relative_deflection(u, 0), -ref.gap);
  EXPECT_GT(ref.relative_deflection(u, 2), ref.gap);
  // The tables of the last pass end.
  const std::size_t last = find_heading(r.listing, kDeflectionHeading, 2);
  ASSERT_LT(last, r.listing.size());
  expect_slab_tables_match(r.listing, last, ref, u);
  expect_joint_tables_match(r.listing, 1, ref, u, lengths, 12.0);
  expect_stresses_match(r.listing, 1, ref, u);
}

}  // namespace
}  // namespace pave::slab::reading_test
