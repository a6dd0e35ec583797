// A slab on a layered foundation against the same slab on the elastic solid,
// through the whole program: the data file, the influence curve, the
// flexibility matrix, the analysis and the listing. The slab is 120 in
// square and 8 in thick (E = 4E6, nu = 0.15) on an 11 x 11 uniform mesh,
// 9000 lb at its centre node; the solid has E = 10000, nu = 0.4 (radius of
// relative stiffness h [E (1 - nus^2) / (6 (1 - nu^2) Es)]^(1/3) = 31 in).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "listing_tables.hpp"
#include "slab_data.hpp"
#include "torvanix_run.hpp"

namespace pave::slab::reading_test {
namespace {

constexpr double kEs = 1.0e4, kNus = 0.4;

struct Results {
  std::vector<double> deflection;  // by node
  std::vector<StressLine> stress;
};

// The problem on the solid (th empty) or on the layers th, e, nu.
Results analyse(const std::vector<double>& th = {}, const std::vector<double>& e = {},
                const std::vector<double>& nu = {}) {
  Problem p;
  SlabGrid g;
  for (int i = 0; i <= 10; ++i) {
    g.xco.push_back(12.0 * i);
    g.yco.push_back(12.0 * i);
  }
  p.slabs = {g};
  p.nudl = {0};
  p.ncnf = {1};
  p.areas = {{}};
  p.forces = {{{61, 9000}}};
  p.nfound = th.empty() ? 1 : 2;
  p.yms = kEs;
  p.prs = kNus;
  if (!th.empty()) {
    p.nl = static_cast<int>(e.size());
    p.th = th;
    p.e = e;
    p.prbf = nu;
  }
  // In a directory of its own: the tests run side by side and each writes
  // its data file and listing.
  ScratchDir dir;
  const RunResult r = run_data(data_file({p}));
  EXPECT_EQ(r.status, 0) << r.out;
  Results out;
  const std::map<int, double> f = pair_table(r.listing, find_heading(r.listing, kDeflectionHeading), 4, 16);
  for (const auto& [node, w] : f) out.deflection.push_back(w);
  out.stress = stress_lines(r.listing, find_heading(r.listing, kStressHeading));
  EXPECT_EQ(out.deflection.size(), 121U);
  EXPECT_FALSE(out.stress.empty());
  return out;
}

// The largest difference of the deflections and of the six stresses at
// every node, each relative to the largest value of its kind.
void expect_same(const Results& got, const Results& want, double tolerance, const std::string& what) {
  ASSERT_EQ(got.deflection.size(), want.deflection.size()) << what;
  ASSERT_EQ(got.stress.size(), want.stress.size()) << what;
  double wmax = 0;
  for (double w : want.deflection) wmax = std::max(wmax, std::fabs(w));
  for (std::size_t n = 0; n < want.deflection.size(); ++n)
    EXPECT_NEAR(got.deflection[n], want.deflection[n], tolerance * wmax) << what << ", node " << n + 1;
  for (int k = 0; k < 6; ++k) {
    double smax = 0;
    for (const StressLine& s : want.stress) smax = std::max(smax, std::fabs(s.v[k]));
    for (std::size_t i = 0; i < want.stress.size(); ++i)
      EXPECT_NEAR(got.stress[i].v[k], want.stress[i].v[k], tolerance * smax)
          << what << ", node " << want.stress[i].node << ", stress " << k + 1;
  }
}

// Equal layers are the solid, whatever the top layer's thickness (two equal
// layers with a top layer of 5, 20, 60 and 200 in; three of 20 and 40 in):
// within 1 per cent of the largest deflection and stress at every node. (The
// terms of equal layers are the solid's to the rounding.)
TEST(LayeredPhysics, EqualLayersAreTheSolid) {
  const Results solid = analyse();
  for (double top : {5.0, 20.0, 60.0, 200.0})
    expect_same(analyse({top}, {kEs, kEs}, {kNus, kNus}), solid, 0.01, "top layer " + std::to_string(top));
  expect_same(analyse({20, 40}, {kEs, kEs, kEs}, {kNus, kNus, kNus}), solid, 0.01, "three layers");
}

// A top layer far thicker than the radius of relative stiffness (3000 in, a
// hundred times it) is the solid of the top layer, whatever lies below (here
// a layer twice as stiff); a very thin one (0.05 in, 1/240 of an element and
// 1/600 of the radius of relative stiffness, five times as stiff) is the
// solid of the layer below it: each within 2 per cent of the largest
// deflection and stress.
TEST(LayeredPhysics, ThickAndThinTopLayersAreTheSolidsOfTheirLayers) {
  const Results solid = analyse();
  expect_same(analyse({3000}, {kEs, 2 * kEs}, {kNus, 0.3}), solid, 0.02, "thick top layer");
  expect_same(analyse({0.05}, {5 * kEs, kEs}, {0.3, kNus}), solid, 0.02, "thin top layer");
}

}  // namespace
}  // namespace pave::slab::reading_test
