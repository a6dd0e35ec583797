#pragma once
// The storage plan of a problem: the band order of the nodes (NRENUM), the
// half band width NB and the solution mode MSOL (1: one-pass band solution;
// 2: reduce once per contact cycle, substitute per load group; 0: as 2, with
// the joint-gap iteration of the dowel gaps); it lists NB and clears the
// damage sums. The band has storage of its own sized for the problem, so it
// holds every coupling: every element and joint on a liquid foundation, the
// whole matrix on a solid or layered one, whose foundation couples every
// pair of nodes in contact.
#include "platform/io/record_sink.hpp"
#include "slab/state.hpp"

namespace pave::slab {

void storage_plan(SlabRun& s, RecordSink& console, RecordSink& io);

// On a solid or layered foundation, before anything of the foundation is
// built: the stop " STORAGE IS EXCEEDED, PLEASE REDUCE TOTAL NUMBER OF NODES"
// with the end line when the two packed matrices would not fit in the work
// area (IPACK1 <= 0).
void check_foundation_storage(SlabRun& s, RecordSink& console, RecordSink& io);

// The band order of the nodes on a liquid foundation. The nodes of a stack of
// slabs joined along X (same NX, slab numbers rising along the stack) are
// numbered column by column through the whole stack, so that the rows on
// both sides of each joint are neighbours in the band; every other slab keeps
// its own column-by-column order. The result is always a permutation; when
// a joint's first side would not come before its second, the identity is
// kept.
void band_order(SlabRun& s);

// The half band width that every element and, when `with_joints`, every
// joint coupling of the current band order needs.
int band_span(const SlabRun& s, bool with_joints);

}  // namespace pave::slab
