#pragma once
// Support for the tests of the solid and layered foundation: a problem of one
// or more slabs on an elastic half-space or a layered foundation, built from
// its grid lines through the mesh, the foundation flexibility and, when asked,
// the whole analysis on the run's band storage.
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "liquid_test_support.hpp"
#include "mesh_fixture.hpp"
#include "slab/analysis_loops.hpp"
#include "slab/band_engine.hpp"
#include "slab/band_storage.hpp"
#include "slab/flexibility.hpp"
#include "slab/joint_springs.hpp"
#include "slab/mesh.hpp"

namespace slabfnd_test {

inline std::vector<pave::Real> reals(const std::vector<double>& v) {
  std::vector<pave::Real> out;
  for (double x : v) out.push_back(static_cast<pave::Real>(x));
  return out;
}

using pave::Real;
using pave::slab::BandStorage;
using pave::slab::SlabRun;

struct FoundationRun {
  std::unique_ptr<SlabRun> s = std::make_unique<SlabRun>();
  std::unique_ptr<BandStorage> w = std::make_unique<BandStorage>();
  slabliq_test::Lines console, io;

  // The slab layer (thickness h, modulus e, Poisson's ratio nu) of every slab;
  // a solid foundation of modulus yms and Poisson's ratio prs.
  FoundationRun(double h = 8, double e = 4.0e6, double nu = 0.15, double yms = 1.5e4, double prs = 0.4) {
    SlabRun& r = *s;
    r.NFOUND = 1;
    r.YMS = static_cast<Real>(yms);
    r.PRS = static_cast<Real>(prs);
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
    r.NPRINT = 1;
    r.NP(1) = 1;
  }
  // A slab of the given grid lines and joints (left, right, bottom, top).
  void slab(const std::vector<double>& xs, const std::vector<double>& ys, std::array<int, 4> jono = {0, 0, 0, 0}) {
    pave::slab::testing::add_slab(*s, reals(xs), reals(ys), jono);
    for (int j : jono) s->NJOINT = std::max(s->NJOINT, j);
  }
  // Joint j with shear and moment springs per unit length of joint.
  void springs(int j, double spcon1, double spcon2) {
    SlabRun& r = *s;
    r.SPCON(1, j) = static_cast<Real>(spcon1);
    r.SPCON(2, j) = static_cast<Real>(spcon2);
    r.IDOWEL(j) = spcon1 == 0 ? 1 : 0;
  }
  // A layered foundation in place of the solid one.
  void layers(const std::vector<double>& th, const std::vector<double>& e, const std::vector<double>& prbf,
              int maxic = 30) {
    SlabRun& r = *s;
    r.NFOUND = 2;
    r.NL = static_cast<int>(e.size());
    r.MAXIC = maxic;
    for (std::size_t i = 0; i < th.size(); ++i) r.TH(static_cast<int>(i) + 1) = static_cast<Real>(th[i]);
    for (std::size_t i = 0; i < e.size(); ++i) {
      r.E(static_cast<int>(i) + 1) = static_cast<Real>(e[i]);
      r.PRBF(static_cast<int>(i) + 1) = static_cast<Real>(prbf[i]);
    }
  }
  // A loaded area of load group 1 on slab ls.
  void area(double x1, double x2, double y1, double y2, double q, int ls = 1) {
    auto r = [](double v) { return static_cast<Real>(v); };
    pave::slab::testing::add_area(*s, 1, ls, r(x1), r(x2), r(y1), r(y2), r(q));
  }
  void force(int node, double p) {
    SlabRun& r = *s;
    r.NCNF(1) += 1;
    r.FLOAD(node, 1) += static_cast<Real>(p);
  }
  // Symmetry axes of slab 1: its bottom row on the X axis, its first column on
  // the Y axis.
  void symmetric_x() { pave::slab::testing::symmetry_on_bottom_row(*s); }
  void symmetric_y() { pave::slab::testing::symmetry_on_first_column(*s); }
  // The mesh and the foundation flexibility, as steps 8 and 15 of the
  // problem sequence build them.
  void build() {
    mesh();
    pave::slab::foundation_flexibility(*s, *w, console, io);
  }
  // The whole analysis, with the joint springs (step 11) of several slabs.
  void analyse() {
    mesh();
    if (s->NSLAB != 1) pave::slab::EQSPRG(*s, console, io);
    pave::slab::foundation_flexibility(*s, *w, console, io);
    pave::slab::StorageBandEngine engine(*w);
    pave::slab::analysis_loops(*s, engine, console, io);
  }
  double deflection(int n) const { return w->F(3 * n - 2); }
  double flex(int i, int j) const { return w->PACK2(i, j); }
  double stiffness(int i, int j) const { return w->PACK1(i, j); }

 private:
  void mesh() {
    SlabRun& r = *s;
    for (int n = 1; n <= r.NNODE; ++n) r.NRENUM(n) = n;
    MESHGN(r, console, io);
    r.NEQ = 3 * r.NNODE;
    r.NPACK = r.NNODE * (r.NNODE + 1) / 2;
    r.IPACK1 = pave::slab::kWorkSize - 2 * r.NPACK;
    r.IPACK2 = r.IPACK1 + r.NPACK;
  }
};

// Grid lines from 0 to length in n equal steps.
inline std::vector<double> lines(double length, int steps, double from = 0) {
  std::vector<double> g;
  for (int i = 0; i <= steps; ++i) g.push_back(from + length * i / steps);
  return g;
}

}  // namespace slabfnd_test
