#pragma once
// JNTOUT: what the joints carry once a load group is solved. For each node
// pair of each joint the shear FAJ1 and the moment FAJ2 that cross the joint
// (the spring force on the side-1 node, downward positive); for a dowel joint
// also the shear in one dowel bar, the bearing stress of the concrete and the
// shear stress of the dowels. Each pair is listed by its side-1 node. FAJ1
// and FAJ2 stay until the next call; the nodal stresses read FAJ2.
//
// A dowel carries nothing while the relative deflection Dw does not exceed
// the gap GDC between dowel and concrete, and then the spring force of the
// part beyond the gap, Dw - sign(Dw) GDC, so that a joint deflecting the
// other way carries the mirror-image force.
#include "platform/io/record_sink.hpp"
#include "slab/equation_vector.hpp"
#include "slab/state.hpp"

namespace pave::slab {

// F: the solution in band order.
void JNTOUT(SlabRun& s, const EquationVector& F, RecordSink& io);

}  // namespace pave::slab
