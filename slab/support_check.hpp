#pragma once
// Slabs that the foundation cannot hold are refused, never listed: the
// analysis stops with a message naming the cause, on the console and in the
// listing, then the end line, and the stop of a data error (exit status 2).
//
// Before the band is reduced, the nodes in contact that have a foundation
// spring must be at least three and not all on one line: otherwise the slabs
// are free to turn about that line (or to move as one) and the equations
// are singular. The band solvers catch what this check cannot see (a spring
// too weak to count against the plates, or a slab that holds only through
// others): a pivot that vanishes, or a solution that does not satisfy its
// equations.
#include <vector>

#include "platform/io/record_sink.hpp"
#include "slab/band_solver.hpp"
#include "slab/state.hpp"

namespace pave::slab {

// `held`: the nodes in contact whose foundation spring is above 0.
void check_support(const SlabRun& s, const std::vector<int>& held, RecordSink& console, RecordSink& io);

// The refusal of equations that a band solver could not solve.
[[noreturn]] void refuse_unsolvable(const SlabRun& s, const UnsolvableEquations& why, RecordSink& console,
                                    RecordSink& io);

}  // namespace pave::slab
