#pragma once
// The two precisions of the analysis programs. Engine code says Real for a
// single-precision quantity and Dbl for a double-precision one, never a bare
// float or double, so that the precision of every sum is visible.
#include <limits>

namespace pave {
using Real = float;
using Dbl = double;

// Whether a value that the analysis divides by is large enough for the
// quotient to stay finite: above 0 and of normal size. One of denormal size
// (1.0E-45, say) is as good as 0, as 1 over it is beyond the largest Real.
constexpr bool usable_divisor(Real v) { return v >= std::numeric_limits<Real>::min(); }

// The words of a message that refuses a value as a divisor: the check's own
// (`not_positive`) for a value of 0 or less, "TOO SMALL TO DIVIDE BY" for one
// of denormal size, which is above 0.
constexpr const char* divisor_fault(Real v, const char* not_positive) {
  return v > 0.0F ? "TOO SMALL TO DIVIDE BY" : not_positive;
}

// The words of a message that refuses a Poisson's ratio that no elastic
// material has, or nullptr for one that it may have: above -1 and at most
// 0.5 (the ratio of a material that keeps its volume).
constexpr const char* poisson_ratio_fault(Real v) {
  if (v > 0.5F) return "GREATER THAN 0.5";
  if (!(v > -1.0F)) return "NOT GREATER THAN -1";
  return nullptr;
}
}  // namespace pave
