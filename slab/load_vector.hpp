#pragma once
// JNTLOD: the right-hand side of a solution pass on a liquid foundation. It
// keeps the solution of the pass before (in node order), copies the load
// vector of the load group into the right-hand side (in band order) and adds
// the loads that the foundation exerts on the nodes in contact because of
// curling and initial gaps.
#include "slab/equation_vector.hpp"
#include "slab/state.hpp"

namespace pave::slab {

// Whether the foundation pushes a node in contact towards its initial curl
// and gap CURL(n): always with temperature curling, always in a load group
// without loads, otherwise only where CURL(n) is positive. The load vector
// and the reactions use the same condition, so that the reactions agree with
// the solved system.
bool curl_loaded(const SlabRun& s, int n);

// F: right-hand side (band order) on return; FPREV: the previous solution in
// node order; RLOAD: the load vector of load group LG in node order.
// The joint transfer forces of solution mode 0 belong to the joint analysis;
// JNTLOD adds none.
void JNTLOD(SlabRun& s, EquationVector& F, EquationVector& FPREV, const EquationVector& RLOAD);

}  // namespace pave::slab
