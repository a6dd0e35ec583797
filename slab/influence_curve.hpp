#pragma once
// The influence curve of a layered foundation: a stack of NL elastic layers
// (2 to 6) bonded to each other, the last one unbounded below. RADSET
// chooses 21 radii that span the distances of the mesh, from a fraction of
// the smallest element to the farthest node, and LYRINT computes the curve
// WINF at those radii: WINF(i) / E(1) is the surface deflection at distance
// RADII(i) from a unit point load. The flexibility matrix interpolates it.
//
// The curve is the Hankel-transform integral of the layered solution,
// integrated between consecutive zeros of J0 (MAXIC intervals, 32 Gauss
// points in the first and 8 in every further one), with the layer
// coefficients of the bonded chain in single precision under the cut-offs of
// this foundation (exponents of 80 or more, logarithms differing by 80 or
// more, give 0). An interval in which the integrand has fallen to 0 by its
// last point adds nothing.
#include "slab/state.hpp"

namespace pave::slab {

inline constexpr int kRadii = 21;

// Sets RADII and WINF for the mesh and the layers of the problem: from 0.09
// of the smallest element's half diagonal to the largest one, and on to the
// farthest distance between a node and a node or its mirror image.
void RADSET(SlabRun& s);

// WINF(1..nrad) for RADII(1..nrad).
void LYRINT(SlabRun& s, int nrad);

// J_N(X) by backward recurrence with normalisation, repeated with a
// higher start until two estimates agree to the relative accuracy D. JERR:
// 0 success, 1 N < 0, 2 X <= 0, 3 no convergence (BJ holds the last
// estimate), 4 N too large for X.
void JBESSL(Real X, int N, Real& BJ, Real D, int& JERR);

}  // namespace pave::slab
