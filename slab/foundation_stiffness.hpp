#pragma once
// FNDSTF: the foundation stiffness of the nodes in contact on a solid or
// layered foundation, built at the start of every contact cycle from the
// flexibility matrix that FLEXMT left in w.PACK2. The matrix is condensed to
// the nodes that still bear on the foundation, inverted, multiplied by the
// seasonal factor FSAF(IPY) and, where several slabs meet, the stiffness of
// each shared foundation point is spread over the nodes of that point that
// are in contact. The result is left in w.PACK1, packed like the
// flexibility matrix.
//
// A node is inactive for the cycle when it is out of contact and it carries
// no shared point of which another node is in contact; an inactive node gets
// the diagonal 1.0E20 and no couplings with the nodes after it, so that its
// stiffness after the inversion is of the order of 1.0E-20 (the band and
// the reactions read only pairs of nodes in contact).
#include "platform/io/record_sink.hpp"
#include "slab/band_storage.hpp"
#include "slab/state.hpp"

namespace pave::slab {

void FNDSTF(SlabRun& s, BandStorage& w, RecordSink& console, RecordSink& io);

// Replaces the packed symmetric matrix of order n in w.PACK1 by its inverse:
// Gauss elimination without pivoting, the matrix factored once and the
// columns of the identity solved one after another, with w.MULT, w.COLUMN
// and w.INVERSE as scratch. A pivot that is not a positive finite number
// (a flexibility matrix that is not positive definite) stops the run with a
// message naming the pivot and its node and the cause, a mesh graded too
// steeply (console, then listing), without the end line, as the checks
// outside the main program stop.
void INVPAK(int n, BandStorage& w, RecordSink& console, RecordSink& io);

}  // namespace pave::slab
