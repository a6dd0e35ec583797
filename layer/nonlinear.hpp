#pragma once
// Nonlinear layers: the moduli of the layers LAYNO depend on the stresses
// at their stress points. Each pass of a load group iterates: the layered
// system is solved at the stress points only, and MODUPD turns the
// stresses, with the geostatic stresses added, into new moduli (granular
// or clay law, relaxation, bounds) until they change by no more than
// DELNOL, for at most 20 solutions.
#include <functional>
#include <vector>

#include "layer/state.hpp"
#include "platform/io/console.hpp"

namespace pave::layer {

// The normal stresses at the stress points of load group LG under the
// moduli EL: RES(1, I, 1..3) of every row I, the vertical stress first.
using StressPointSolution = std::function<void(LayerRun&, Console&, RecordSink&)>;

// One update of the moduli EL of the nonlinear layers from the stresses in
// RES(1, I, 1..3) (which it replaces by the stresses with their geostatic
// parts); NOCONV = 1 when another solution is wanted. A modulus that
// becomes 0 or less stops the run with a data-error message.
void MODUPD(LayerRun& s, Console& console, RecordSink& io);

// The modulus iteration of a pass, MATL 2: solutions at the stress points
// and updates until MODUPD asks for no further one.
void modulus_iteration(LayerRun& s, Console& console, RecordSink& io, const StressPointSolution& solve);

// The same with the creep times inside (MATL 4): every solution is one at
// each creep time, with the viscoelastic layers' moduli of that time, and
// under a moving load the stresses of the moving load are fitted from them.
// `ahead`, when given, is told the moduli of the creep times before the
// first solution of every iteration, so the solutions can be computed ahead
// together.
void modulus_iteration_over_creep_times(LayerRun& s, Console& console, RecordSink& io,
                                        const StressPointSolution& solve,
                                        const std::function<void(LayerRun&, const std::vector<Table1<Real, kMaxLayers>>&)>&
                                            ahead = nullptr);

}  // namespace pave::layer
