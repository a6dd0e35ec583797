#pragma once
// The damage analysis of the slabs: after the nodal stresses of each load
// group, the cracking index of each slab layer (load repetitions over the
// allowable repetitions at each stress point), listed and summed over all
// periods and load groups; after the last period, the sum and the design
// life of each layer.
#include "platform/io/record_sink.hpp"
#include "slab/state.hpp"

namespace pave::slab {

// The allowable number of load repetitions at a stress ratio (stress over
// modulus of rupture) for layer l: the fatigue coefficients F1, F2 when
// NDAMA >= 2, else the built-in PCA criteria. Unbounded (infinity) for a
// ratio that causes no damage under the PCA criteria (below 0.45) and for an
// allowable number past the largest real.
Real allowable_repetitions(const SlabRun& s, int l, Real ratio);

// Cracking indices of period IPY and load group LG, for every layer: lists
// them and adds them to SUMCI. Uses SMAX and NSPT of the nodal stresses.
void cracking_indices(SlabRun& s, RecordSink& io);

// Design life of every layer after the last period: DL = 1 / SUMCI, written
// to the console and then to the listing. A design life that does not fit
// its field (SUMCI of 0 among them) shows as asterisks.
void design_life(SlabRun& s, RecordSink& console, RecordSink& io);

}  // namespace pave::slab
