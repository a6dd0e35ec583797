#pragma once
// A vector of the slab equations: three values per node (the deflection and
// the two rotations), 1-based and checked, such as the solution F, the load
// vector RLOAD and the previous solution FPREV.
#include "platform/io/precision.hpp"
#include "platform/io/table.hpp"
#include "slab/state.hpp"

namespace pave::slab {

using EquationVector = Table1<Real, kMaxEquations>;

}  // namespace pave::slab
