#include "slab/damage.hpp"

#include <cmath>
#include <limits>

namespace pave::slab {

namespace {

// 10 raised to a real exponent, unbounded (infinity) past the largest real
// instead of a floating-point failure.
Real power_of_ten(Real exponent) {
  if (exponent > std::log10(std::numeric_limits<Real>::max())) return std::numeric_limits<Real>::infinity();
  return std::pow(10.0F, exponent);
}

// Repetitions over allowable repetitions: none for unbounded allowable
// repetitions, unbounded damage for allowable repetitions below the smallest
// real.
Real damage_ratio(Real repetitions, Real allowable) {
  if (std::isinf(allowable)) return 0.0F;
  if (allowable == 0.0F) return repetitions == 0.0F ? 0.0F : std::numeric_limits<Real>::infinity();
  return repetitions / allowable;
}

}  // namespace

Real allowable_repetitions(const SlabRun& s, int l, Real ratio) {
  if (s.NDAMA >= 2) return power_of_ten(s.F1(l) - s.F2(l) * ratio);
  if (ratio < 0.45F) return std::numeric_limits<Real>::infinity();  // no damage
  if (ratio - 0.55F >= 0.0F) return power_of_ten(11.737F - 12.077F * ratio);
  return std::pow(4.2577F / (ratio - 0.4325F), 3.268F);
}

void cracking_indices(SlabRun& s, RecordSink& io) {
  for (int l = 1; l <= s.NLAYER; ++l) {
    Real ci = 0.0F;
    Real cipt[2] = {0.0F, 0.0F};
    for (int k = 1; k <= s.NSPT(l); ++k) {
      if (k == 3) {
        ci += cipt[1];
        cipt[1] = 2.0F * cipt[1];
        continue;
      }
      const Real ratio = s.SMAX(l, k) / s.PMR(l);
      cipt[k - 1] = damage_ratio(s.TNLR(s.IPY, s.LG), allowable_repetitions(s, l, ratio));
      ci += cipt[k - 1];
    }
    write(io, R"(/ 5X "FOR PERIOD" I3 "  LOAD GROUP" I3 "  CRACKING INDEX (CI) FOR LAYER" I2 " IS" E12.5)", s.IPY,
          s.LG, l, ci);
    s.SUMCI(l) += ci;
    if (s.NSPT(l) != 1) {
      write(io, R"(5X "PRIMARY CRACKING INDEX IS" E12.5 "  SECONDARY CRACKING INDEX IS" E12.5)", cipt[0], cipt[1]);
    }
  }
}

void design_life(SlabRun& s, RecordSink& console, RecordSink& io) {
  for (int l = 1; l <= s.NLAYER; ++l) {
    const Real sum = s.SUMCI(l);
    // No damage at all (or too little to invert) leaves the life unbounded.
    const Real smallest = 1.0F / std::numeric_limits<Real>::max();
    s.DL(l) = std::fabs(sum) <= smallest ? std::numeric_limits<Real>::infinity() : 1.0F / sum;
    constexpr const char* line =
        R"(/ 5X "FOR LAYER" I2 ", SUM OF CRACKING INDEX (SUMCI) OVER ALL PERIODS AND LOAD GROUPS =" E12.5)"
        R"( / 18X "DESIGN LIFE (DL) IN YEARS =" F12.2)";
    write(console, line, l, sum, s.DL(l));
    write(io, line, l, sum, s.DL(l));
  }
}

}  // namespace pave::slab
