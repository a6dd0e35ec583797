#pragma once
// SLBSTF: the stiffness of all slabs of a problem in the band, from
// rectangular plate-bending elements with four corner nodes and three unknowns
// a node (deflection w, rotation -dw/dy, rotation dw/dx); on the same pass the
// tributary area AREA of every node, the fixed rotations of the nodes on the
// axes of symmetry and, once per problem, the weight of the slabs.
#include "slab/band_storage.hpp"
#include "slab/state.hpp"

namespace pave::slab {

// Clears and rebuilds the band (NEQ = 3 x NNODE rows of NB values, node N
// owning the equations of band place NRENUM(N)) and AREA. The slab weight is
// added to FLOAD of every load group on the first contact cycle of the first
// period only, so that it enters once per problem.
void SLBSTF(SlabRun& s, BandStorage& w, int IPY, int ICYC);

}  // namespace pave::slab
