/*
 * Passes each step to the free function of the same name; the full qualification is needed because
 * the member name hides it.
 */
#include "slab/band_engine.hpp"

#include "slab/band_solver.hpp"
#include "slab/plate_stiffness.hpp"

namespace pave::slab {

void StorageBandEngine::SLBSTF(SlabRun& s) { pave::slab::SLBSTF(s, w_, s.IPY, s.ICYC); }
void StorageBandEngine::TRIANG(const SlabRun&) { pave::slab::TRIANG(w_); }
void StorageBandEngine::BAKSUB(const SlabRun&) { pave::slab::BAKSUB(w_); }
void StorageBandEngine::BANSOL(const SlabRun&) { pave::slab::BANSOL(w_); }

}  // namespace pave::slab
