// Physics of a slab on a dense liquid, through the whole analysis: the mesh,
// the storage plan, the loops, the plate stiffness and the band solution.
// Each check names its source and its tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>

#include "liquid_test_support.hpp"
#include "mesh_fixture.hpp"
#include "slab/analysis_loops.hpp"
#include "slab/band_engine.hpp"
#include "slab/mesh.hpp"

namespace {

using pave::Real;
using namespace pave::slab;
using slabliq_test::Lines;

constexpr double kPi = 3.14159265358979;
constexpr double kGamma = 0.5772;

// One slab on a liquid foundation, analysed from its grid lines on.
struct LiquidRun {
  std::unique_ptr<SlabRun> s = std::make_unique<SlabRun>();
  std::unique_ptr<BandStorage> w = std::make_unique<BandStorage>();
  Lines console, io;

  LiquidRun(const std::vector<double>& xs, const std::vector<double>& ys, double h, double e, double nu, double k) {
    SlabRun& r = *s;
    r.NSLAB = 1;
    r.NX(1) = static_cast<int>(xs.size());
    r.NY(1) = static_cast<int>(ys.size());
    for (std::size_t i = 0; i < xs.size(); ++i) r.XCO(static_cast<int>(i) + 1, 1) = static_cast<Real>(xs[i]);
    for (std::size_t i = 0; i < ys.size(); ++i) r.YCO(static_cast<int>(i) + 1, 1) = static_cast<Real>(ys[i]);
    r.NNODE = r.NX(1) * r.NY(1);
    r.NLAYER = 1;
    r.TU(1) = static_cast<Real>(h);
    r.PR(1) = static_cast<Real>(nu);
    r.YM(1) = static_cast<Real>(e);
    r.NLG = r.NPY = 1;
    r.FSAF(1) = 1.0F;
    r.NCYCLE = 1;
    r.DEL = r.DEL0 = 0.001F;
    r.FMAX = 100.0F;
    r.NNCK = 1;
    for (int n = 1; n <= r.NNODE; ++n) {
      r.T(1, n) = static_cast<Real>(h);
      r.SUBMOD(n) = static_cast<Real>(k);
      r.NP(n) = n;
    }
    r.NPRINT = 1;
    r.NP(1) = 1;
  }
  // A loaded area of load group 1.
  void area(double x1, double x2, double y1, double y2, double q) {
    SlabRun& r = *s;
    const int k = ++r.NUDL(1);
    r.LS(k, 1) = 1;
    r.XL(1, k, 1) = static_cast<Real>(x1);
    r.XL(2, k, 1) = static_cast<Real>(x2);
    r.YL(1, k, 1) = static_cast<Real>(y1);
    r.YL(2, k, 1) = static_cast<Real>(y2);
    r.QQ(k, 1) = static_cast<Real>(q);
  }
  // Symmetry axes: the bottom row on the X axis, the first column on the Y axis.
  void symmetric_x() { pave::slab::testing::symmetry_on_bottom_row(*s); }
  void symmetric_y() { pave::slab::testing::symmetry_on_first_column(*s); }
  void analyse() {
    MESHGN(*s, console, io);
    StorageBandEngine engine(*w);
    analysis_loops(*s, engine, console, io);
  }
  double deflection(int n) const { return w->F(3 * n - 2); }
  // The six stress values of the k-th stress line (bottom of layer 1).
  std::vector<double> stresses(int k) const {
    for (std::size_t i = 0; i + 1 < io.lines.size(); ++i) {
      if (io.lines[i].find("STRESS X") == std::string::npos) continue;
      const std::string& line = io.lines[i + static_cast<std::size_t>(k)];
      std::vector<double> v;
      for (int j = 0; j < 6; ++j) v.push_back(std::stod(line.substr(15 + 16 * static_cast<std::size_t>(j), 16)));
      return v;
    }
    return {};
  }
};

// Radius of relative stiffness l = (E h^3 / (12 (1 - nu^2) k))^(1/4).
double radius_of_relative_stiffness(double e, double h, double nu, double k) {
  return std::pow(e * h * h * h / (12 * (1 - nu * nu) * k), 0.25);
}

// Grid lines from 0: `fine` equal steps of `step`, then steps growing by a
// constant ratio so that the 15 lines reach `length`.
std::vector<double> graded(double step, int fine, double length, int lines = 15) {
  std::vector<double> g{0.0};
  for (int i = 1; i <= fine; ++i) g.push_back(i * step);
  const int rest = lines - 1 - fine;
  double lo = 1.0, hi = 3.0;
  for (int it = 0; it < 200; ++it) {
    const double r = 0.5 * (lo + hi);
    double sum = 0, d = step;
    for (int i = 0; i < rest; ++i) sum += (d *= r);
    (g.back() + sum > length ? hi : lo) = r;
  }
  double d = step;
  for (int i = 0; i < rest; ++i) g.push_back(g.back() + (d *= lo));
  g.back() = length;
  return g;
}

// Westergaard (1948), interior load of radius a on a dense liquid, the
// thin-plate forms with the true radius. Quarter model on both symmetry
// axes, the quarter of an equal-area square load of side a sqrt(pi) at the
// corner, one element under the load's half width, then a graded mesh, the
// full slab 10 l across. Tolerance 2 per cent.
TEST(WestergaardLiquid, InteriorLoad) {
  const double e = 4.0e6, nu = 0.15, h = 10.0, k = 100.0, p = 9000.0, a = 6.0;
  const double l = radius_of_relative_stiffness(e, h, nu, k);
  const double c = a * std::sqrt(kPi);
  const std::vector<double> grid = graded(c / 2, 1, 5 * l);
  LiquidRun run(grid, grid, h, e, nu, k);
  run.area(0, c / 2, 0, c / 2, p / (c * c));
  run.symmetric_x();
  run.symmetric_y();
  run.analyse();
  const double sigma = 3 * (1 + nu) * p / (2 * kPi * h * h) * (std::log(2 * l / a) + 0.5 - kGamma) +
                       3 * (1 + nu) * p / (64 * h * h) * (a / l) * (a / l);
  const double delta =
      p / (8 * k * l * l) * (1 + 1 / (2 * kPi) * (std::log(a / (2 * l)) + kGamma - 1.25) * (a / l) * (a / l));
  EXPECT_NEAR(run.deflection(1), delta, 0.02 * delta);
  const std::vector<double> st = run.stresses(1);
  EXPECT_NEAR(st[0], sigma, 0.02 * sigma);
  EXPECT_NEAR(st[1], sigma, 0.02 * sigma);
}

// Westergaard's edge load in the forms of Ioannides, Thompson and Barenberg
// (1985): half model on the Y axis of symmetry, an equal-area square load
// against the free edge, slab 10 l along the edge and 5 l deep. Tolerance 3
// per cent.
TEST(WestergaardLiquid, EdgeLoad) {
  const double e = 4.0e6, nu = 0.15, h = 10.0, k = 100.0, p = 9000.0, a = 6.0;
  const double l = radius_of_relative_stiffness(e, h, nu, k);
  const double c = a * std::sqrt(kPi);
  LiquidRun run(graded(c / 2, 1, 5 * l), graded(c / 2, 2, 5 * l), h, e, nu, k);
  run.area(0, c / 2, 0, c, p / (c * c));
  run.symmetric_y();
  run.analyse();
  const double sigma = 3 * (1 + nu) * p / (kPi * (3 + nu) * h * h) *
                       (std::log(e * h * h * h / (100 * k * std::pow(a, 4))) + 1.84 - 4 * nu / 3 + (1 - nu) / 2 +
                        1.18 * (1 + 2 * nu) * a / l);
  const double delta = std::sqrt(2 + 1.2 * nu) * p / std::sqrt(e * h * h * h * k) * (1 - (0.76 + 0.4 * nu) * a / l);
  EXPECT_NEAR(run.deflection(1), delta, 0.03 * delta);
  EXPECT_NEAR(run.stresses(1)[0], sigma, 0.03 * sigma);
}

// Corner load, the regressions of Ioannides et al. (1985) to finite-element
// results for a square load of side c at the corner: deflection at the
// corner, and the largest tension at the top of the slab, which lies on the
// diagonal (the bottom stress of the listing with its sign turned). The
// forms are fits to finite-element results, and a thin-plate model with two
// elements under the load lands within a few per cent of them (here about 1
// per cent): tolerance 5 per cent.
TEST(WestergaardLiquid, CornerLoad) {
  const double e = 4.0e6, nu = 0.15, h = 10.0, k = 100.0, p = 9000.0, c = 10.0;
  const double l = radius_of_relative_stiffness(e, h, nu, k);
  const std::vector<double> grid = graded(c / 2, 2, 5 * l);
  LiquidRun run(grid, grid, h, e, nu, k);
  run.area(0, c, 0, c, p / (c * c));
  run.s->NPRINT = 15;
  for (int i = 1; i <= 15; ++i) run.s->NP(i) = 1 + (i - 1) * 16;  // the diagonal
  run.analyse();
  double top = 0;
  for (int i = 1; i <= 15; ++i) top = std::max(top, -run.stresses(i)[3]);
  const double sigma = 3 * p / (h * h) * (1 - std::pow(c / l, 0.72));
  const double delta = p / (k * l * l) * (1.205 - 0.69 * c / l);
  EXPECT_NEAR(run.deflection(1), delta, 0.05 * delta);
  EXPECT_NEAR(top, sigma, 0.05 * sigma);
}

// A uniform load over the whole slab: w = q/k everywhere, no bending, and
// the reactions sum to the load. Tolerances: the band is solved in single
// precision, and the plate terms outweigh the springs by about 10^3, so a
// relative 5E-4 on the deflections and reactions; bending stresses below
// 1E-5 q (L/h)^2, the bending scale of a slab of length L.
TEST(LiquidPhysics, UniformLoadOverTheWholeSlab) {
  const double q = 12.5, k = 250.0;
  const std::vector<double> grid = graded(10, 2, 200, 9);
  LiquidRun run(grid, grid, 8.0, 4.0e6, 0.15, k);
  run.area(0, 200, 0, 200, q);
  run.s->NPRINT = 3;
  run.s->NP(1) = 1;
  run.s->NP(2) = 41;
  run.s->NP(3) = 81;
  run.analyse();
  for (int n = 1; n <= run.s->NNODE; ++n) EXPECT_NEAR(run.deflection(n), q / k, 5e-4 * q / k) << n;
  for (int i = 1; i <= 3; ++i) {
    for (double v : run.stresses(i)) EXPECT_NEAR(v, 0.0, 1e-5 * q * 25 * 25);
  }
  double reactions = 0;  // pressures times areas
  for (int n = 1; n <= run.s->NNODE; ++n) reactions += run.s->REACT(n) * run.s->AREA(n);
  EXPECT_NEAR(reactions, q * 200 * 200, 5e-4 * q * 200 * 200);
  for (int n = 1; n <= run.s->NNODE; ++n) EXPECT_NEAR(run.s->REACT(n), q, 5e-4 * q);
}

}  // namespace
