#pragma once
// The creep-time phase of a pass (MATL 3 and 4): the layered system is
// solved at every creep time with the viscoelastic layers' moduli taken
// from their compliances of that time and period. A stationary load lists
// the responses of every creep time; under a moving load the history of
// every response is fitted by a Dirichlet series (COLLOCATION) and the
// response to the moving load (MOVLD) is listed once.
#include <functional>
#include <vector>

#include "layer/state.hpp"
#include "platform/io/console.hpp"

namespace pave::layer {

// EL(LNV(K)) = 1 / DSH(LNV(K), IT, IPY) for every viscoelastic layer; a
// compliance that gives no positive, finite modulus stops the run.
void viscoelastic_moduli(LayerRun& s, int IT, Console& console, RecordSink& io);

// The moduli EL of creep times 1, 2, ... as viscoelastic_moduli sets them,
// up to the first time whose compliance would stop the run.
using CreepTimeModuli = std::vector<Table1<Real, kMaxLayers>>;
CreepTimeModuli creep_time_moduli(const LayerRun& s);

// What the phase asks of the layered solution: the responses of response
// point IP (1 for radial coordinates) under computing code NSTD, the
// wheels superposed for a group with LOAD above 0; and its result table.
// `ahead`, when given, is told the moduli of the creep times before the
// first solution, so the solutions can be computed ahead together.
struct PointSolution {
  std::function<void(LayerRun&, int IP, Console&, RecordSink&)> solve;
  std::function<void(LayerRun&, int IP, RecordSink&)> table;
  std::function<void(LayerRun&, const CreepTimeModuli&)> ahead = nullptr;
};

void creep_time_phase(LayerRun& s, Console& console, RecordSink& io, const PointSolution& point);

}  // namespace pave::layer
