#pragma once
// The floating-point failures that the analysis programs trap: division by
// zero, an invalid operation and overflow. trap_math_failures makes them end
// the process; a computation that runs with them masked (a worker thread of
// the layered solutions, say) tests for them instead and keeps no value that
// signalled one.
#include <cfenv>

namespace pave {

inline constexpr int kTrappedFailures = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

}  // namespace pave
