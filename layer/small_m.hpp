#pragma once
// Small m. The table's intervals suit kernels that change on the scale of
// the layers' thicknesses; under a stiff layer on a far softer one the
// kernels change near m of 0.01 and less, which the first interval's four
// points cannot follow. A probe, the integrand of the surface displacement
// on the axis (which weighs small m the most), is integrated over each of
// the first intervals by the four-point rule and by the rule on its two
// halves; where the two differ by more than DEL / 4 of the probe's running
// integral (or 1E-5 of it, the resolution of single-precision terms), the
// halves are cut again, to a depth of 12. The first interval is tested, and
// the next ones (to the first zero of J1) while the one before was cut. The
// cuts, as values of m, belong to the solution (below the top layer to the
// solution and the depth, see small_m_cuts_at): every pair, at any distance
// ratio, cuts its intervals where they hold one of these values of m, so a
// pair's integral stays the same whichever pairs are integrated with it.
#include <vector>

#include "layer/coefficient_source.hpp"
#include "layer/integration_core.hpp"

namespace pave::layer {

// The solution's cuts (values of m), found by the first integration that
// needs them. A probe that met a floating-point failure keeps nothing: the
// integration goes on without cuts, the failure's flag raised (a task on a
// worker thread is then integrated again on the run's own thread, where the
// failure stops the run as usual). Without the solution's own store of cuts,
// or after a failure, `own` holds them.
const std::vector<Real>& small_m_cuts(const Solution& sol, CoefficientSource& c, std::vector<Real>& own);

// The cuts of a pair at depth ratio z in layer L. In the top layer the
// surface's. Below it, the surface's together with those of the same probe
// formed at the pair's own layer and depth: there the kernel of a deep point,
// weighted by exp(-m (z - lam)) and so towards small m, can change where the
// surface's integrand does not show it (a deep point under a stiff layer).
// The cuts depend on the depth alone, never on the pairs integrated with it.
const std::vector<Real>& small_m_cuts_at(const Solution& sol, CoefficientSource& c, int L, Real z,
                                         std::vector<Real>& own);

// The ends of the pieces of [lo, hi] at distance ratio rho (S = H / CR): cut
// where the interval holds one of the cuts; empty where it holds none.
std::vector<Real> pieces_of(const std::vector<Real>& cuts, Real lo, Real hi, Real rho, Real S);

}  // namespace pave::layer
