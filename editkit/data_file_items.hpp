#pragma once
// What both data editors need to lay out and read the items of a data file
// besides the picture patterns (render_picture) and the item reader
// (ItemReader) of platform/io: the patterns of its numbers and the
// whole-number counts that the files write.
#include "platform/io/precision.hpp"

namespace pave::editkit {

// The three patterns with which Save writes every number of a data file.
inline constexpr const char* FMTINT = "#####";
inline constexpr const char* FMTFIX = "####.#####";
inline constexpr const char* FMTEXP = "##.###^^^^";

// A count or code as the "#####" field writes it and the lists run over it:
// the nearest whole number (half away from zero), kept within +-1e9 (NaN
// gives -1e9: no list), so that a fractional count written as a whole number
// always has as many values as it says.
int whole(Real count);

}  // namespace pave::editkit
