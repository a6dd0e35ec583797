#pragma once
// The judgement of the pairs the cycle limit stopped before they converged.
#include "layer/integration_core.hpp"

namespace pave::layer {

// A pair the cycle limit stopped counts as converged, its values as the
// last cycle left them, when what its last cycle still changed is below
// DEL of the size of what it is listed with:
// - a pair listed on its own (a radial coordinate): every component below
//   DEL of its own magnitude, a stress at least of the pair's largest stress
//   up to 0.05 CP; a stress that is 0 (the shear on a frictionless
//   interface) is then as converged as the stress state it belongs to;
// - the wheels of one point (`wheels`: the pairs J = 1..NJ of a depth are
//   superposed, and the point's vertical and principal stresses and strains
//   listed): the changes of the stopped wheels of a depth together, every
//   component below DEL of the magnitude it reaches under the point's
//   wheels at that depth, a stress at least of the largest stress there;
//   a wheel far away adds to the listed values a part too small for its
//   shortfall to show.
// Only the marks change, never a value.
void judge_cycle_limit(const Plan& plan, Real DEL, Real CP, bool wheels, const Pairs& p, PairResults& r);

}  // namespace pave::layer
