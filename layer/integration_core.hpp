#pragma once
// What LAYERS and NONLAY share with the solution store: the description of
// one layered solution (layers, load, tolerance and what is integrated), its
// (distance, depth) pairs, and the integration of a set of pairs. A pair's
// integral depends only on the solution, its distance ratio and its depth:
// each pair runs its own cycles until it converges or the cycle limit ends
// it, whichever other pairs are integrated with it, so pairs may be
// integrated alone, in any grouping, and on any thread.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "layer/coefficients.hpp"
#include "layer/depths.hpp"
#include "layer/state.hpp"
#include "platform/io/record_sink.hpp"
#include "platform/io/trapped_failures.hpp"

namespace pave::layer {

inline constexpr int kMaxDistances = kMaxRadial;  // first subscript of RES
inline constexpr int kMaxIntegrals = 5;           // components integrated

// What one solution integrates: the integrands TERMk for k = first..last,
// kept as components k - first + 1 of the results.
struct Plan {
  int first = 1, last = 1;
  bool displacement_first = true;  // component 1 is the displacement: scaled by CR S at the cycle end
  bool need_j1r = true;            // J1(rho x) is used
  int ncomp() const { return last - first + 1; }
};
Plan layers_plan(int NCODE);  // LAYERS with computing code NCODE (at most 9)
Plan nonlay_plan();           // NONLAY: the three normal stresses

// Layer geometry of the load group: H the depth of the top of the last layer
// (for a single layer CR stands in for it, so that S = 1), S = H / CR.
struct Geometry {
  int NL = 0;
  Real S = 0;
  LayerStack stack;
  Real lam(int i) const { return i == 0 ? Real(0) : stack.HD(i); }
};

// Where the solution's integrals cut their first intervals (values of m),
// found once, by the first integration that needs them.
struct SmallMCuts {
  std::once_flag once;
  std::vector<Real> cuts;
  // Below the top layer, by (layer, depth ratio): the surface's cuts and
  // those of the probe at that depth.
  std::mutex deep_lock;
  std::map<std::pair<int, Real>, std::vector<Real>> deep;
};

// Everything a pair's integral depends on besides its distance ratio and depth.
struct Solution {
  Geometry g;
  Plan plan;
  Real CP = 0, CR = 0, DEL = 0;
  int ICL = 0;
  bool bonded = false;  // NBOND of 1 or more: the bonded chain
  Table1<int, kMaxInterfaces> INT;
  std::shared_ptr<SmallMCuts> small_m;  // made by solution_of; without it each integration finds its own
  // What the layer coefficients depend on, and what the integrals depend on.
  std::vector<std::uint32_t> layer_key() const;
  std::vector<std::uint32_t> key() const;
};

// The solution of load group LG of the run with moduli EL (each above 0).
Solution solution_of(const LayerRun& s, int LG, const Table1<Real, kMaxLayers>& EL, const Plan& plan);

// The (distance, depth) pairs of one integration.
struct Pairs {
  int NJ = 0, NI = 0;
  Table2<Real, kMaxDistances, kMaxDepths> rho;  // distance over CR
  Table1<Real, kMaxDepths> zc, z;               // depth, and depth over H
  Table1<int, kMaxDepths> layer;
};

// Depth I of the pairs: its layer and its ratio to H, the depth first divided by CR.
void set_depth(const LayerRun& s, const Solution& sol, int I, Real zc, Pairs& p);

// The integrals of the pairs: RES(J, I, k) as LAYERS keeps them, the number
// of cycles each pair ran, and whether the cycle limit stopped it unconverged.
struct PairResults {
  Table3<Real, kMaxDistances, kMaxDepths, kMaxIntegrals> RES;
  Table2<int, kMaxDistances, kMaxDepths> cycles;
  Table2<int, kMaxDistances, kMaxDepths> unconverged;  // 1: stopped by the cycle limit
  // Of a pair the cycle limit stopped, what its last cycle changed (the
  // size the convergence test took); 0 for a converged pair.
  Table3<Real, kMaxDistances, kMaxDepths, kMaxIntegrals> change;
};

// The most cycles a pair runs: ICL + 1, and never fewer than 2.
inline int cycle_limit(int ICL) { return ICL + 1 > 2 ? ICL + 1 : 2; }

class CoefficientTable;

// Integrates the pairs. The coefficients of each value of m come from
// `shared` when it has them and go into it otherwise (none kept when the
// equation solver wrote on IO); without it they are computed for the pairs
// alone, as the integration asks for them.
void integrate(const Solution& sol, const Pairs& p, CoefficientTable* shared, PairResults& out, RecordSink& IO);

}  // namespace pave::layer
