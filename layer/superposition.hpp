#pragma once
// Several wheels at one response point: the per-wheel responses of the
// layered solution (cylindrical components about each wheel's centre) turned
// into Cartesian components, summed over the wheels, and at every depth the
// principal stresses and the strains of the result tables and the damage
// analysis. Single precision throughout.
#include "layer/state.hpp"

namespace pave::layer {

// SUPPNT: response point IPT of load group LG with NW wheels, RES(J, I, 1..5)
// of wheel J at depth ZC(I) as LAYERS left them. Row J = 1 of RES receives,
// for every depth: 1 displacement, 2 vertical stress, 3 major, 4
// intermediate, 5 minor principal stress, and (NSTD not 5) 6 vertical
// strain, 7 major and 8 minor principal strain, 9 minor horizontal
// principal strain; with NSTD = 1 only the displacement. Where the three
// principal stresses are equal (the reduced cubic has no negative term),
// components 2 to 4 keep the vertical, x and y stresses, 5 the mean stress.
void SUPPNT(LayerRun& s, int IPT, int LG, int NW, int NSTD);

// NLSTRS: the vertical stress and the normal stresses along x and y at the
// NOLAY stress points of the nonlinear layers, summed over NW wheels, into
// RES(1, I, 1..3); shear stresses are not summed.
void NLSTRS(LayerRun& s, int LG, int NW);

}  // namespace pave::layer
