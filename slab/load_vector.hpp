#pragma once
// JNTLOD: the right-hand side of a solution pass on a liquid foundation. It
// keeps the solution of the pass before (in node order), copies the load
// vector of the load group into the right-hand side (in band order) and adds
// the loads that the foundation exerts on the nodes in contact because of
// curling and initial gaps; in solution mode 0 also the joint transfer forces
// that the band does not hold: those of the gap between dowel and concrete.
#include "slab/equation_vector.hpp"
#include "slab/state.hpp"

namespace pave::slab {

// Whether the foundation pushes a node in contact towards its initial curl
// and gap CURL(n): always with temperature curling, always in a load group
// without loads, otherwise only where CURL(n) is positive. The load vector
// and the reactions use the same condition, so that the reactions agree with
// the solved system.
bool curl_loaded(const SlabRun& s, int n);

// Solution mode 0: what the joint springs in the band get wrong, added to
// the right-hand side F from the solution of the pass before (FPREV, node
// order). A dowel with a gap carries nothing until the relative deflection
// DW of its pair closes the gap GDC, and then only the part beyond it; the
// band holds the full spring, so each side gets back the spring force of the
// unclosed part: of all of DW while |DW| < GDC, else of the gap with the sign
// of DW (so that a joint deflecting either way transfers alike). F is in the
// band order NRENUM (node order where NRENUM is the identity).
void joint_transfer_forces(const SlabRun& s, EquationVector& F, const EquationVector& FPREV);

// F: right-hand side (band order) on return; FPREV: the previous solution in
// node order; RLOAD: the load vector of load group LG in node order.
void JNTLOD(SlabRun& s, EquationVector& F, EquationVector& FPREV, const EquationVector& RLOAD);

}  // namespace pave::slab
