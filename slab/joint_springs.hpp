#pragma once
// The springs of the joints between slabs. Each joint ties every node pair
// across it by a shear spring between the two deflections and a moment
// spring between the two rotations across the joint; the spring of a pair is
// its multiplier BARNO (dowels at the node, or the node's length of joint)
// times the joint's spring constant SPCON.
//
// EQSPRG prepares the springs once per problem: the tributary lengths of a
// joint without dowel counts, the equivalent shear spring of a dowel joint
// (SPCON1 read as 0) from the dowel data, DOWFAC, and the listing of the
// equivalent constants. A dowel joint whose dowel diameter, modulus of dowel
// support or dowel modulus is not above 0, or whose dowel spacing is not
// above 0 where the spring is per unit length of joint, has no spring and is
// a data error (console, then listing, then the stop).
//
// JNTSTF adds the springs of all joints into the band of a contact cycle.
#include "platform/io/record_sink.hpp"
#include "slab/analysis_loops.hpp"
#include "slab/state.hpp"

namespace pave::slab {

void EQSPRG(SlabRun& s, RecordSink& console, RecordSink& io);

// Adds each spring to the diagonals of its two unknowns and takes it off
// their coupling, where the half band width holds it (coupling_in_band);
// mode 0 carries the others on the right-hand side.
void JNTSTF(const SlabRun& s, BandEngine& band);

}  // namespace pave::slab
