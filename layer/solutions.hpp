#pragma once
// The layered solutions of a run, reused and spread over threads: the pairs
// a solution needs that the store does not keep are integrated on the run's
// threads, one task per distance ratio, and gathered in the order of the
// pairs. Whatever the threads and the reuse, the results, the cycle counts
// and what is written are those of integrating every pair in this thread.
#include <vector>

#include "layer/integration_core.hpp"
#include "layer/state.hpp"
#include "platform/io/record_sink.hpp"

namespace pave::layer {

// The integrals of the pairs of `sol` into `out`. A task that stopped
// (a run-time failure), made the equation solver write its message, or met
// a floating-point failure the program traps, leaves its pairs to be
// integrated again here in this thread, all of them together, as without
// reuse: the failure, the message or the trap then come where they always
// come.
void solve_pairs(LayerRun& s, const Solution& sol, const Pairs& p, PairResults& out, RecordSink& IO);

// A call of LAYERS asked for ahead: load group LG, computing code NCODE, the
// moduli EL and the distances of its wheels (or radial coordinates); the
// depths are ZC(1..NZ).
struct LayersCall {
  int LG = 0, NCODE = 0;
  Table1<Real, kMaxLayers> EL;
  std::vector<Real> distances;
};

// Integrates on the run's threads the pairs of the calls that the store does
// not keep yet, and keeps them, so that the calls themselves find them.
// Nothing is written and nothing stops the run here: a call with a modulus
// the call itself would refuse, or a pair that cannot be integrated cleanly, is left to
// the call itself. Does nothing when the reuse is off.
void solve_ahead(LayerRun& s, const std::vector<LayersCall>& calls);

// A call of NONLAY asked for ahead: load group LG, NW wheels, the moduli EL;
// the stress points are those of the run.
struct StressPointCall {
  int LG = 0, NW = 1;
  Table1<Real, kMaxLayers> EL;
};
void solve_ahead(LayerRun& s, const std::vector<StressPointCall>& calls);

}  // namespace pave::layer
