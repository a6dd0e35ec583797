#pragma once
// The two precisions of the analysis programs. Engine code says Real for a
// single-precision quantity and Dbl for a double-precision one, never a bare
// float or double, so that the precision of every sum is visible.
namespace pave {
using Real = float;
using Dbl = double;
}  // namespace pave
