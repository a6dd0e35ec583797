#include "layer/small_m.hpp"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <mutex>

#include "layer/integrand.hpp"
#include "layer/integration.hpp"

namespace pave::layer {

namespace {

class SmallMProbe {
 public:
  // The probe of layer L at depth ratio z.
  SmallMProbe(const Geometry& g, CoefficientSource& c, Real DEL, int L, Real z)
      : g_(g), c_(c), tolerance_(std::max(static_cast<Dbl>(DEL), 4e-5) / 4), L_(L), z_(z) {}

  std::vector<Real> cuts() {
    std::vector<Real> at;
    Dbl total = 0;
    for (int IC = 1; IC <= kLastTestedCycle; ++IC) {
      const Real lo = interval_end(IC - 1), hi = interval_end(IC);
      const Dbl whole = rule(lo, hi);
      const Dbl allowed = tolerance_ * (std::fabs(total) + std::fabs(whole)) / (static_cast<Dbl>(hi) - lo);
      const std::size_t before = at.size();
      total += cut(lo, hi, whole, allowed, 0, at);
      at.pop_back();  // the end of the interval is no cut
      if (at.size() == before) break;
    }
    return at;
  }

 private:
  static constexpr int kLastTestedCycle = 8, kDeepest = 12;

  // J1(x) Wf / m at x, Wf the displacement bracket of the probe's layer at its depth.
  Dbl probe(Real x) {
    const Real m = x * g_.S;
    if (!(m > 0)) return 0;
    const Brackets b = brackets(c_.of(m, L_), g_, L_, z_, m, g_.stack.PR(L_), false);
    return static_cast<Dbl>(bessel_j1(x)) * b.Wf / m;
  }

  Dbl rule(Real lo, Real hi) {
    Dbl sum = 0;
    for (int L = 0; L < 4; ++L)
      sum += static_cast<Dbl>(kGaussWeight[L]) * probe(kGaussPoint[L] * (hi - lo) / 2 + (hi + lo) / 2);
    return sum * (static_cast<Dbl>(hi) - lo) / 2;
  }

  // Appends the ends (as m) of the pieces of [lo, hi], whose four-point
  // value is `whole`, and returns their probe integral.
  Dbl cut(Real lo, Real hi, Dbl whole, Dbl allowed, int depth, std::vector<Real>& at) {
    const Real mid = (lo + hi) / 2;
    const Dbl left = rule(lo, mid), right = rule(mid, hi);
    if (depth >= kDeepest || !(mid > lo && hi > mid) ||
        std::fabs(left + right - whole) <= allowed * (static_cast<Dbl>(hi) - lo)) {
      at.push_back(hi * g_.S);
      return whole;
    }
    return cut(lo, mid, left, allowed, depth + 1, at) + cut(mid, hi, right, allowed, depth + 1, at);
  }

  const Geometry& g_;
  CoefficientSource& c_;
  const Dbl tolerance_;
  const int L_;
  const Real z_;
};

// Runs `probe` with the trapped floating-point failures told from those
// raised before it; a failure stays raised, for the caller to see.
struct Failed {};
template <class Probe>
std::vector<Real> guarded(Probe probe) {
  std::fexcept_t before;
  std::fegetexceptflag(&before, kTrappedFailures);
  std::feclearexcept(kTrappedFailures);
  std::vector<Real> at = probe();
  if (std::fetestexcept(kTrappedFailures)) throw Failed{};
  std::fesetexceptflag(&before, kTrappedFailures);
  return at;
}

// The surface's cuts and those of the probe of layer L at depth ratio z, in
// one increasing list.
std::vector<Real> merged(const std::vector<Real>& surface, std::vector<Real> deep) {
  deep.insert(deep.end(), surface.begin(), surface.end());
  std::sort(deep.begin(), deep.end());
  deep.erase(std::unique(deep.begin(), deep.end()), deep.end());
  return deep;
}

}  // namespace

const std::vector<Real>& small_m_cuts(const Solution& sol, CoefficientSource& c, std::vector<Real>& own) {
  // After a floating-point failure no cut is kept.
  auto find = [&] { return guarded([&] { return SmallMProbe(sol.g, c, sol.DEL, 1, 0).cuts(); }); };
  try {
    if (!sol.small_m) {
      own = find();
      return own;
    }
    std::call_once(sol.small_m->once, [&] { sol.small_m->cuts = find(); });
    return sol.small_m->cuts;
  } catch (const Failed&) {
    own.clear();
    return own;
  }
}

const std::vector<Real>& small_m_cuts_at(const Solution& sol, CoefficientSource& c, int L, Real z,
                                         std::vector<Real>& own) {
  const std::vector<Real>& surface = small_m_cuts(sol, c, own);
  if (L == 1 || (sol.small_m && &surface == &own)) return surface;
  if (sol.small_m) {
    const std::lock_guard<std::mutex> hold(sol.small_m->deep_lock);
    const auto found = sol.small_m->deep.find({L, z});
    if (found != sol.small_m->deep.end()) return found->second;
  }
  try {
    std::vector<Real> deep = guarded([&] { return SmallMProbe(sol.g, c, sol.DEL, L, z).cuts(); });
    if (!sol.small_m) {
      own = merged(own, std::move(deep));
      return own;
    }
    const std::lock_guard<std::mutex> hold(sol.small_m->deep_lock);
    return sol.small_m->deep.try_emplace({L, z}, merged(surface, std::move(deep))).first->second;
  } catch (const Failed&) {
    own.clear();
    return own;
  }
}

std::vector<Real> pieces_of(const std::vector<Real>& cuts, Real lo, Real hi, Real rho, Real S) {
  std::vector<Real> ends;
  const Real mlo = transform_variable(lo, rho, S), mhi = transform_variable(hi, rho, S);
  for (Real m : cuts) {
    if (!(m > mlo && m < mhi)) continue;
    const Real x = rho - 1 > 0 ? m * rho / S : m / S;
    if (x > lo && x < hi && (ends.empty() || x > ends.back())) ends.push_back(x);
  }
  if (ends.empty()) return ends;
  ends.insert(ends.begin(), lo);
  ends.push_back(hi);
  return ends;
}

}  // namespace pave::layer
