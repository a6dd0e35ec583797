#pragma once
// The storage plan of a problem: how the band matrix fits into the work
// array, and the solution mode. It sets the band order of the nodes
// (NRENUM), the half band width NB, its limit NLIM, the offset NBASE of the
// second band area and the solution mode MSOL (1: one-pass band solution;
// 2: reduce once per contact cycle, substitute per load group; 0: as 2, with
// the joint-gap iteration and the couplings outside a truncated band carried
// on the right-hand side), lists NB and clears the damage sums.
#include "platform/io/record_sink.hpp"
#include "slab/state.hpp"

namespace pave::slab {

void storage_plan(SlabRun& s, RecordSink& console, RecordSink& io);

// On a solid or layered foundation, before anything of the foundation is
// built: the stop " STORAGE IS EXCEEDED, PLEASE REDUCE TOTAL NUMBER OF NODES"
// with the end line when the two packed matrices would start before the work
// area (IPACK1 <= 0), or the band that the plan would truncate is narrower
// than an element or a joint needs.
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
