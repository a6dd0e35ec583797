#pragma once
// JNTLSL: the right-hand side of a solution pass on a solid or layered
// foundation. It keeps the solution of the pass before, copies the load
// vector of the load group into the right-hand side (node order is band
// order on these foundations) and adds the loads that the foundation exerts
// on the nodes in contact because of curling and initial gaps, through the
// foundation stiffness Kf of the nodes in contact (the band holds every
// coupling of the foundation).
#include "slab/band_storage.hpp"
#include "slab/equation_vector.hpp"
#include "slab/state.hpp"

namespace pave::slab {

void JNTLSL(SlabRun& s, EquationVector& F, EquationVector& FPREV, const EquationVector& RLOAD, const PackedMatrix& Kf);

}  // namespace pave::slab
