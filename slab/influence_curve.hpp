#pragma once
// The influence curve of a layered foundation: a stack of NL elastic layers
// (2 to 6) bonded to each other, the last one unbounded below. RADSET
// chooses 21 radii that span the distances of the mesh, from a fraction of
// the smallest element to the farthest node, and LYRINT computes the curve
// WINF at those radii: WINF(i) / E(1) is the surface deflection at distance
// RADII(i) from a unit point load. The flexibility matrix interpolates it.
//
// The curve is the top layer's own half-space, (1 - nu1^2) / (pi R), in
// closed form, plus the Hankel integral of the difference the layers below
// make. That difference falls off as exp(-2 k TH(1)) in the wave number k,
// so it is integrated, in double precision, until it has died out below the
// rounding of the response, whatever the thicknesses, moduli and radii: on
// panels of wave numbers growing geometrically from far below 1 / HTOT, the
// difference a polynomial on each; where J0(k R) swings many times over a
// panel by Filon's way, otherwise by Gauss points on pieces of it. So the
// work does not grow with R / TH(1). Interfaces too deep to matter at a wave
// number are left out there, so no exponent ever leaves the range.
// MAXIC is read and listed but no longer limits the integration.
#include "slab/state.hpp"

namespace pave::slab {

inline constexpr int kRadii = 21;

// Sets RADII and WINF for the mesh and the layers of the problem: from 0.09
// of the smallest element's half diagonal to the largest one, and on to the
// farthest distance between a node and a node or its mirror image.
void RADSET(SlabRun& s);

// WINF(1..nrad) for RADII(1..nrad), from the layers NL, TH, E, PRBF.
void LYRINT(SlabRun& s, int nrad);

}  // namespace pave::slab
