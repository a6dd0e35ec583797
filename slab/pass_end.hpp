#pragma once
// The end of a solution pass on a liquid foundation, and the convergence
// check of the joint-gap iteration (solution mode 0).
//
// CONVCK judges the iteration on the deflection of the check node NNCK: it
// sets IPASS = 1 while the iteration is to go on (always on an even pass),
// lists the difference in deflection, and stops the run when the iteration
// has not converged and does not converge: when the difference has not
// shrunk at a tenth pass, or after 1000 passes. Convergence is tested first,
// so a converged pass is never stopped.
//
// CONTCK forms the nodal reactions, the sums of applied forces and of
// reactions, the force-balance test that can force another pass (mode 0), the
// update of the gaps and of the contact state (ICHG = 1 when a node went into
// or out of contact), and lists the gaps and the slab deflections.
#include "platform/io/record_sink.hpp"
#include "slab/equation_vector.hpp"
#include "slab/state.hpp"

namespace pave::slab {

// F: the solution in band order.
void CONVCK(SlabRun& s, const EquationVector& F, RecordSink& console, RecordSink& io);

// F: the solution in band order; RLOAD: the load vector in node order.
void CONTCK(SlabRun& s, const EquationVector& F, const EquationVector& RLOAD, RecordSink& console,
            RecordSink& io);

}  // namespace pave::slab
