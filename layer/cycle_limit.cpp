/*
 * Goes through the depths and clears the unconverged mark of pairs whose last change is small
 * against a reference size. That size comes from the stored results, gathered over all pairs of
 * the depth for superposed wheels, or over the one pair otherwise. Wheels pass or fail together;
 * single pairs are judged independently.
 */
#include "layer/cycle_limit.hpp"

#include <algorithm>
#include <cmath>

namespace pave::layer {

namespace {

bool is_displacement(const Plan& plan, int k) { return plan.displacement_first && k == 1; }

// The size each component of depth I is judged against, over the pairs J
// for which `take` holds: the largest magnitude of the component, for a
// stress at least the largest stress of those pairs, up to `cap`.
template <class Take>
void scales(const Plan& plan, Dbl cap, const Pairs& p, const PairResults& r, int I, Take take, Dbl* scale) {
  const int ncomp = plan.ncomp();
  Dbl stress = 0;
  for (int J = 1; J <= p.NJ; ++J) {
    if (!take(J)) continue;
    for (int k = 1; k <= ncomp; ++k) {
      const Dbl v = std::fabs(static_cast<Dbl>(r.RES(J, I, k)));
      // Sizes are only ever raised here, so the caller must pass the array zeroed.
      scale[k - 1] = std::max(scale[k - 1], v);
      if (!is_displacement(plan, k)) stress = std::max(stress, v);
    }
  }
  // With stresses 50 and 0 and a cap of 4, the zero stress is judged against 4; against 0, no
  // positive change would pass.
  const Dbl floor = std::min(stress, cap);
  for (int k = 1; k <= ncomp; ++k)
    if (!is_displacement(plan, k)) scale[k - 1] = std::max(scale[k - 1], floor);
}

}  // namespace

void judge_cycle_limit(const Plan& plan, Real DEL, Real CP, bool wheels, const Pairs& p, PairResults& r) {
  const int ncomp = plan.ncomp();
  const Dbl del = static_cast<Dbl>(DEL);
  for (int I = 1; I <= p.NI; ++I) {
    if (wheels) {
      Dbl scale[kMaxIntegrals] = {}, change[kMaxIntegrals] = {};
      bool any = false;
      // HUGE_VAL leaves the floor uncapped, at the depth's largest stress.
      scales(plan, HUGE_VAL, p, r, I, [](int) { return true; }, scale);
      for (int J = 1; J <= p.NJ; ++J)
        if (r.unconverged(J, I)) {
          any = true;
          // Changes add up: two wheels at 0.6 of the tolerance each fail together.
          for (int k = 1; k <= ncomp; ++k) change[k - 1] += static_cast<Dbl>(r.change(J, I, k));
        }
      if (!any) continue;
      bool within = true;
      for (int k = 1; k <= ncomp; ++k) within = within && change[k - 1] <= del * scale[k - 1];
      if (within)
        for (int J = 1; J <= p.NJ; ++J) r.unconverged(J, I) = 0;
      continue;
    }
    for (int J = 1; J <= p.NJ; ++J) {
      if (!r.unconverged(J, I)) continue;
      Dbl scale[kMaxIntegrals] = {};
      scales(plan, 0.05 * static_cast<Dbl>(CP), p, r, I, [J](int j) { return j == J; }, scale);
      bool within = true;
      for (int k = 1; k <= ncomp; ++k) within = within && static_cast<Dbl>(r.change(J, I, k)) <= del * scale[k - 1];
      if (within) r.unconverged(J, I) = 0;
    }
  }
}

}  // namespace pave::layer
