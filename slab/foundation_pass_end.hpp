#pragma once
// CONTSL: the end of a solution pass on a solid or layered foundation. It
// forms the nodal reactions through the foundation stiffness Kf of the nodes
// in contact, the sums of applied forces and of reactions, the force-balance
// test that can force another pass (mode 0), the subgrade deflections
// through the flexibility matrix FLEX, the sums of reaction and
// precompression SUMP, the update of the gaps and of the contact state
// (ICHG = 1 when a node went into or out of contact), and lists the gaps,
// slab and subgrade deflections and the reaction sums.
#include "platform/io/record_sink.hpp"
#include "slab/band_storage.hpp"
#include "slab/equation_vector.hpp"
#include "slab/state.hpp"

namespace pave::slab {

// F: the solution (node order); RLOAD: the load vector in node order.
void CONTSL(SlabRun& s, const EquationVector& F, const EquationVector& RLOAD, const PackedMatrix& Kf,
            const PackedMatrix& FLEX, RecordSink& console, RecordSink& io);

}  // namespace pave::slab
