#pragma once
// Support for the tests of the joints between slabs: a liquid-foundation
// problem of several slabs built from its grid lines, with its joints, run
// through the mesh generation, the equivalent springs and the analysis
// loops on the run's band storage, as the main program runs them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "liquid_test_support.hpp"
#include "mesh_fixture.hpp"
#include "platform/io/stops.hpp"
#include "slab/analysis_loops.hpp"
#include "slab/band_engine.hpp"
#include "slab/joint_springs.hpp"
#include "slab/mesh.hpp"

namespace slabjnt_test {

using pave::Real;
using pave::slab::SlabRun;

// Grid lines from 0 to `length` in `steps` equal steps.
inline std::vector<Real> even(Real length, int steps) {
  std::vector<Real> g;
  for (int i = 0; i <= steps; ++i) g.push_back(length * static_cast<Real>(i) / static_cast<Real>(steps));
  return g;
}

struct JointRun {
  std::unique_ptr<SlabRun> s = std::make_unique<SlabRun>();
  std::unique_ptr<pave::slab::BandStorage> w = std::make_unique<pave::slab::BandStorage>();
  slabliq_test::Lines console, io;

  // One slab layer h thick (modulus e, Poisson's ratio nu) on a liquid of
  // modulus k; one load group and one period.
  explicit JointRun(Real h = 9, Real e = 4.0e6F, Real nu = 0.15F, Real k = 100) : k_(k) {
    SlabRun& r = *s;
    r.NLAYER = 1;
    r.TU(1) = h;
    r.PR(1) = nu;
    r.YM(1) = e;
    r.NLG = r.NPY = 1;
    r.FSAF(1) = 1.0F;
    r.NCYCLE = 1;
    r.DEL = r.DEL0 = 0.001F;
    r.FMAX = 100.0F;
    r.NNCK = 1;
    r.YMSB = 2.9e7F;
    r.PRSB = 0.3F;
  }
  // A slab with its joint numbers on the left, right, bottom and top side.
  void slab(const std::vector<Real>& xco, const std::vector<Real>& yco, std::array<int, 4> jono = {0, 0, 0, 0}) {
    SlabRun& r = *s;
    const int i = ++r.NSLAB;
    r.NX(i) = static_cast<int>(xco.size());
    r.NY(i) = static_cast<int>(yco.size());
    for (int g = 1; g <= r.NX(i); ++g) r.XCO(g, i) = xco[static_cast<std::size_t>(g - 1)];
    for (int g = 1; g <= r.NY(i); ++g) r.YCO(g, i) = yco[static_cast<std::size_t>(g - 1)];
    for (int side = 1; side <= 4; ++side) {
      r.JONO(side, i) = jono[static_cast<std::size_t>(side - 1)];
      r.NJOINT = std::max(r.NJOINT, r.JONO(side, i));
    }
    r.NNODE += r.NX(i) * r.NY(i);
  }
  // Joint j with shear and moment springs per unit length of joint.
  void springs(int j, Real spcon1, Real spcon2) {
    SlabRun& r = *s;
    r.SPCON(1, j) = spcon1;
    r.SPCON(2, j) = spcon2;
    r.IDOWEL(j) = spcon1 == 0.0F ? 1 : 0;
  }
  // Joint j with dowels of diameter 1.25 at a spacing of 12 (per unit length
  // of joint), joint width 0.25, support modulus 1.5E6, gap gdc.
  void dowels(int j, Real gdc, Real spcon2 = 0) {
    SlabRun& r = *s;
    springs(j, 0, spcon2);
    r.SCKV(j) = 1.5e6F;
    r.BD(j) = 1.25F;
    r.BS(j) = 12;
    r.WJ(j) = 0.25F;
    r.GDC(j) = gdc;
  }
  // A loaded area of load group lg.
  void area(int slab, Real x1, Real x2, Real y1, Real y2, Real q, int lg = 1) {
    pave::slab::testing::add_area(*s, lg, slab, x1, x2, y1, y2, q);
  }
  // The mesh, the springs and the analysis; printout of the given nodes.
  void analyse(const std::vector<int>& printout) {
    SlabRun& r = *s;
    r.NEQ = 3 * r.NNODE;
    for (int n = 1; n <= r.NNODE; ++n) {
      r.T(1, n) = r.TU(1);
      r.SUBMOD(n) = k_;
    }
    r.NPRINT = static_cast<int>(printout.size());
    for (int i = 1; i <= r.NPRINT; ++i) r.NP(i) = printout[static_cast<std::size_t>(i - 1)];
    pave::slab::MESHGN(r, console, io);
    if (r.NSLAB != 1) pave::slab::EQSPRG(r, console, io);
    pave::slab::StorageBandEngine engine(*w);
    try {
      pave::slab::analysis_loops(r, engine, console, io);
    } catch (const pave::DataErrorStop&) {
      std::string lines;
      for (const std::string& l : console.lines) lines += l + "\n";
      ADD_FAILURE() << "the analysis stopped:\n" << lines;
      throw;
    }
  }
  // The solution in node order after the analysis: the deflection and the
  // rotations -dw/dy (k = 2) and dw/dx (k = 3) of node n.
  double deflection(int n) const { return w->F(3 * n - 2); }
  double value(int n, int k) const { return w->F(3 * (n - 1) + k); }
  // Node (column ix, row iy) of slab i, both from 1
  // (the mesh numbers the nodes slab by slab, column by column).
  int node(int i, int ix, int iy) const {
    int before = 0;
    for (int k = 1; k < i; ++k) before += s->NX(k) * s->NY(k);
    return before + (ix - 1) * s->NY(i) + iy;
  }
  // The total reaction of a slab: pressure times tributary area.
  double slab_reaction(int i) const {
    double sum = 0;
    for (int n = s->INITNP(i); n <= s->LASTNP(i); ++n) sum += s->REACT(n) * s->AREA(n);
    return sum;
  }
  // The six stress values of every printout node, from the listing.
  std::map<int, std::vector<double>> stresses() const {
    std::map<int, std::vector<double>> out;
    for (std::size_t i = 0; i < io.lines.size(); ++i) {
      if (io.lines[i].find("STRESS X") == std::string::npos) continue;
      for (std::size_t j = i + 1; j < io.lines.size() && io.lines[j].size() >= 111; ++j) {
        const std::string& line = io.lines[j];
        std::vector<double> v;
        for (std::size_t c = 0; c < 6; ++c) v.push_back(std::stod(line.substr(15 + 16 * c, 16)));
        out[std::stoi(line.substr(0, 10))] = v;
      }
    }
    return out;
  }

 private:
  Real k_;
};

}  // namespace slabjnt_test
