#pragma once
// The solvers of the symmetric band equations of a slab problem, held in
// w.BAND as the stiffness routines leave them (NEQ rows of NB values, the
// diagonal first), for the unknowns w.F (on entry the right-hand side, on
// return the solution).
//
// TRIANG reduces the band once and keeps in w.BAND2 what BAKSUB needs; BAKSUB
// then solves one right-hand side at a time, as often as the caller asks,
// changing neither band. BANSOL reduces the band and solves one right-hand
// side in the same sweep, without the second copy; the band is consumed. Both
// ways do the same operations on the band and on F in the same order, so they
// give the same F and leave the same reduced band.
//
// A product with a factor below 1.0E-35 in magnitude is skipped. A pivot that
// is zero or below that size, or not above 1.0E-6 of its equation's diagonal
// before the reduction (singular or nearly singular equations: rounding is
// all that is left of it), or a quotient that is no longer a finite number,
// ends the run as a floating-point failure (MathFailure).
#include "slab/band_storage.hpp"

namespace pave::slab {

void TRIANG(BandStorage& w);
void BAKSUB(BandStorage& w);
void BANSOL(BandStorage& w);

}  // namespace pave::slab
