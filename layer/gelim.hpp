#pragma once
// Dense linear equations AM X = RS, one or several right-hand sides, by Gauss
// elimination with complete pivoting: the pivot of every step is the element
// of largest magnitude in the whole remaining matrix. Matrix and right-hand
// sides are double precision; the pivot magnitude, the tolerance and the
// elimination multipliers are single precision.
#include <span>

#include "platform/io/precision.hpp"
#include "platform/io/record_sink.hpp"

namespace pave::layer {

// AM: ME x ME, stored by columns (element (r, c) at position (c - 1) ME + r),
// destroyed. RS: ME x NRHS, by columns; the solutions replace it. RTOL: the
// relative tolerance of the loss-of-significance status.
// IER: 0 success; K - 1 when at step K the pivot magnitude was not greater
// than RTOL times the largest magnitude of the given matrix (the first such
// step); -1 when ME is 0 or less or a pivot is 0, with the listing line
// "ERROR IN EQUATION SOLVING, IER= -1" on IO.
// The spans must hold ME * ME and NRHS * ME values; a shorter one is a
// RangeFailure before anything is touched.
void GELIM(std::span<Dbl> RS, std::span<Dbl> AM, int ME, int NRHS, Real RTOL, int& IER, RecordSink& IO);

}  // namespace pave::layer
