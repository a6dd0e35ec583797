#pragma once
// The points where three or four slabs meet on a solid or layered
// foundation, which their nodes share as one foundation point.
//
// The nodes that the joints tie pair by pair form groups of nodes at one
// place; a group of three nodes is a point where three slabs meet (NTSM3,
// NPSM3), a group of four one where four meet (NTSM, NPSM). The groups come
// from the joints' node pairs alone, so the points are the same whatever the
// order of the slabs and of the joints. Within a point the nodes go by the
// place of their slab: the slab to the lower left first, then the upper
// left, the lower right and the upper right; the points go by their first
// nodes. With MDPO not 0 the points are listed.
//
// Data errors (console, then listing): more points than their tables hold
// (4 and 8), and a group that is no such point (a node in the pairs of two
// joints whose group is not the corners of three or four slabs around one
// place), naming a node of two joints' pairs.
#include "platform/io/record_sink.hpp"
#include "slab/state.hpp"

namespace pave::slab {

void meeting_points(SlabRun& s, RecordSink& console, RecordSink& io);

}  // namespace pave::slab
