#pragma once
// FLEXMT: the flexibility matrix of a solid (elastic half-space) or layered
// foundation, built once per problem. Entry (I, J) is the surface deflection
// under node I caused by a unit force at node J; the matrix is packed
// symmetric and indexed by node numbers, and it holds the mirror images of a
// model cut along its axes of symmetry. Nodes of several slabs at one place
// (across a joint, or where three or four slabs meet) share one foundation
// point, which the first node of the point carries.
//
// Before the matrix, FLEXMT finds the points where three or four slabs meet
// (NTSM, NPSM, NTSM3, NPSM3) and the type and partner of every node (NDTY,
// NPOP). The matrix is left in w.PACK1 and, identical, in w.PACK2.
#include "platform/io/record_sink.hpp"
#include "slab/band_storage.hpp"
#include "slab/state.hpp"

namespace pave::slab {

// Step 15 of the problem sequence on a solid (NFOUND = 1) or layered
// (NFOUND = 2) foundation: the data errors of foundation values that the
// terms would divide by (a modulus of 0 or less, a layer's Poisson's ratio
// outside -1 to 1, a layer of no thickness); the storage stop when the
// packed matrices or the band would not fit, before anything is built; the global coordinates; on a
// layered foundation the influence curve; the flexibility matrix; and the
// console line " COMPLETE FLEXIBILITY MATRIX OF FOUNDATION".
void foundation_flexibility(SlabRun& s, BandStorage& w, RecordSink& console, RecordSink& io);

// The global coordinates and symmetry code (GLCORD) and, on a layered
// foundation (NFOUND = 2), the influence curve (RADSET) must be in place.
// The foundation terms are chosen by NFOUND. Data errors: those of the
// meeting points (meeting_points.hpp), and two nodes at one place that share
// no foundation point.
void FLEXMT(SlabRun& s, BandStorage& w, RecordSink& console, RecordSink& io);

// The half sizes of element NE along X and Y in the global coordinates.
void element_half_sizes(const SlabRun& s, int NE, Real& A, Real& B);

// The terms of a solid foundation (modulus YMS, Poisson's ratio PRS): the
// element term for half sizes A and B (the deflection at a corner of a
// quarter of the element under a unit force spread over the element's four
// quarters), and the mutual term at distance R (a point load).
Real SOLFLA(Real A, Real B, Real PRS, Real YMS);
Real SOLFLP(Real PRS, Real R, Real YMS);

// The same on a layered foundation, from the influence curve RADII, WINF
// and the modulus E(1) of the top layer.
Real LYRFLA(Real A, Real B, const SlabRun& s);
Real LYRFLP(Real R, const SlabRun& s);

// The influence curve at distance R: R times the curve by three-point
// Lagrange interpolation, divided by R (beyond the last radius it
// extrapolates with the last three points). On equal layers R times the
// curve is a constant, so the terms are those of the solid foundation.
Real influence_at(Real R, const SlabRun& s);

}  // namespace pave::slab
