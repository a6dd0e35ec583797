#pragma once
// Depths against the interfaces of the layers. The depth of an interface is
// the sum of the thicknesses above it, taken in double precision; a depth
// that lies on an interface belongs to the layer above it.
//
// A depth typed as the sum of typed thicknesses is a real rounded once,
// while the thicknesses were rounded one by one: the two differ by less
// than 2^-23 of the depth (two units in the last place of a real at most),
// and either may be the smaller. A single-precision sum of the thicknesses
// can therefore lie below the typed depth (2.2 + 4.7 gives 6.8999996, below
// 6.9). So a depth counts as on an interface when it is not more than
// 2^-22 of the interface's depth below it, twice that bound.
#include "layer/state.hpp"

namespace pave::layer {

// The depth of interface i, the bottom of layer i: TH(1) + ... + TH(i).
Dbl interface_depth(const LayerRun& s, int i);

// The layer of depth zc: the first whose bottom is not above it, a depth on
// an interface taking the layer above; NL below the last interface.
int layer_of(const LayerRun& s, Real zc);

// The bottom of layer l (an interface) as a real.
Real bottom_of(const LayerRun& s, int l);

// The top of layer l moved 0.0001 into it: 0.0001 for layer 1; below a deep
// interface, where 0.0001 is within the rounding of its depth, the first
// real that lies in layer l.
Real just_below_top_of(const LayerRun& s, int l);

}  // namespace pave::layer
