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
// The band, its reduction and the substitutions are double precision: the
// right-hand side is taken from F as it stands and the solution is rounded
// to F once, at the end. A product with a factor below 1.0E-35 in magnitude
// is skipped.
//
// Equations that nothing holds are refused, never solved: a pivot that is not
// a number, or whose size is not above 1.0E-12 of its equation's diagonal
// before the reduction (a singular system, or one so nearly singular that
// rounding is all that is left of the pivot), throws UnsolvableEquations
// before it is divided by. So does a solution that does not satisfy the
// equations it solves: each is checked against the band as it was built, and
// a residual above 1.0E-8 of the largest term of the equations (the
// right-hand side and the products of the band and the solution) and above
// 1.0E-30 (what the product skip may leave), or a solution beyond the range
// of F, is refused.
#include "slab/band_storage.hpp"

namespace pave::slab {

struct UnsolvableEquations {
  enum Cause { kSingular, kUnbalanced };
  Cause cause;
  int equation;  // 1 to NEQ, in band order
  Dbl value;     // the pivot, or the residual
  Dbl against;   // its diagonal, or the largest term of the equations
};

// The pivot below which the equations count as singular, as a fraction of the
// diagonal before the reduction, and the residual that a solution may leave,
// as a fraction of the largest term of the equations.
inline constexpr Dbl kSingularPivot = 1.0e-12;
inline constexpr Dbl kResidualTolerance = 1.0e-8;
inline constexpr Dbl kNegligibleResidual = 1.0e-30;

void TRIANG(BandStorage& w);
void BAKSUB(BandStorage& w);
void BANSOL(BandStorage& w);

}  // namespace pave::slab
