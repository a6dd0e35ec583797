#pragma once
// NODSTR: the results of one solved load group at the nodes. It turns the
// nodal reactions into reactive pressures, lists them and the rotations, and
// at each printout node forms the moments from the plate elements around the
// node, the stresses of each slab layer and their principal values; it keeps
// the largest stress of each layer and, for the damage analysis, the stress
// differential and the number of stress points of each layer.
#include "platform/io/record_sink.hpp"
#include "slab/equation_vector.hpp"
#include "slab/state.hpp"

namespace pave::slab {

// F holds the solution in node order. REACT is turned into the reactive
// pressure SUBR in place; SMAX, NODMAX, STRPT, NSPT and NLST are written.
void NODSTR(SlabRun& s, const EquationVector& F, RecordSink& io);

// The moments Mx, My, Mxy of one layer of one plate element at one of its
// corners, from the element's twelve-term displacement polynomial.
// corner: local node 1 (lower left), 2 (upper left), 3 (lower right),
// 4 (upper right); w, r, t: the deflection and the two rotations (-dw/dy,
// dw/dx) of local nodes 1 to 4; a, b: the half sides; nu, dr: Poisson's ratio
// and flexural rigidity of the layer.
struct CornerMoments {
  Real mx = 0, my = 0, mxy = 0;
};
CornerMoments corner_moments(int corner, const Real (&w)[4], const Real (&r)[4], const Real (&t)[4], Real a, Real b,
                             Real nu, Real dr);

}  // namespace pave::slab
