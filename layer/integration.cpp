#include "layer/integration.hpp"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>


#include "layer/bessel.hpp"
#include "layer/coefficient_source.hpp"
#include "layer/coefficients.hpp"
#include "layer/cycle_limit.hpp"
#include "layer/integrand.hpp"
#include "layer/integration_core.hpp"
#include "layer/solution_store.hpp"
#include "layer/small_m.hpp"
#include "layer/solutions.hpp"
#include "layer/tail.hpp"
#include "numerics/lipschitz_hankel.hpp"
#include "platform/io/precision.hpp"

namespace pave::layer {

namespace {

// Interval ends of cycles 1 to 45, as the program stores them: the first zero
// of J0 cut into six, the step to the first zero of J1 into two, then the
// zeros of J0 and J1 in turn up to the twentieth zero of J0.
constexpr int kTabledCycles = 45;
constexpr Real kIntervalEnds[kTabledCycles] = {
    0.33333f,  0.66666f,  1.00000f,  1.46827f,  1.93654f,  2.40483f,  3.11827f,  3.83171f,  5.52008f,
    7.01559f,  8.65373f,  10.17347f, 11.79153f, 13.32369f, 14.93092f, 16.47063f, 18.07106f, 19.61586f,
    21.21164f, 22.76008f, 24.35247f, 25.90367f, 27.49348f, 29.04683f, 30.63461f, 32.18968f, 33.77582f,
    35.33231f, 36.91710f, 38.47477f, 40.05843f, 41.61709f, 43.19979f, 44.75932f, 46.34119f, 47.90146f,
    49.48261f, 51.04354f, 52.62405f, 54.18555f, 55.76551f, 57.32753f, 58.90698f, 60.46946f, 62.04847f};

constexpr Real kPi = 3.141593f;
constexpr Real kSurfaceDepth = 0.0001f;

[[noreturn]] void modulus_error(RecordSink& console, RecordSink& IO, int L, Real E, int IPY) {
  data_error(console, IO,
             R"(/ " THE ELASTIC MODULUS OF LAYER" I3 " IS" E12.4 " IN PERIOD NO." I3 / " WHICH IS " A ", SO COMPUTATION STOPS.")",
             L, E, IPY, divisor_fault(E, "NOT GREATER THAN 0"));
}

void check_moduli(const LayerRun& s, RecordSink& console, RecordSink& IO) {
  for (int L = 1; L <= s.NL; ++L)
    if (!usable_divisor(s.EL(L))) modulus_error(console, IO, L, s.EL(L), s.IPY);
}

Geometry make_geometry(const LayerRun& s, int LG, const Table1<Real, kMaxLayers>& EL) {
  Geometry g;
  g.NL = s.NL;
  const int NL1 = s.NL - 1;
  Real H = 0;
  for (int i = 1; i <= NL1; ++i) H += s.TH(i);
  if (NL1 == 0) H = s.CR(LG);
  g.S = H / s.CR(LG);
  LayerStack& st = g.stack;
  st.NL1 = NL1;
  for (int L = 1; L <= s.NL; ++L) {
    st.EL(L) = EL(L);
    st.PR(L) = s.PR(L);
  }
  Real sum = 0;
  for (int i = 1; i <= NL1; ++i) {
    sum += s.TH(i);
    st.HH(i) = s.TH(i) / H;
    st.HD(i) = sum / H;
  }
  st.set_ratios();
  return g;
}

void clear_results(LayerRun& s, int NJ, int NI, int NK) {
  for (int J = 1; J <= NJ; ++J)
    for (int I = 1; I <= NI; ++I)
      for (int K = 1; K <= NK; ++K) s.RES(J, I, K) = 0;
}

void copy_results(LayerRun& s, const Pairs& p, int ncomp, const PairResults& r) {
  for (int J = 1; J <= p.NJ; ++J)
    for (int I = 1; I <= p.NI; ++I)
      for (int k = 1; k <= ncomp; ++k) s.RES(J, I, k) = r.RES(J, I, k);
}

// A component passes the convergence test when its cycle's size is 0 or is
// not more than DEL times the running total in magnitude; a total of 0 with a
// size that is not 0 does not pass. The size is the sum of the magnitudes of
// the cycle's terms, not the magnitude of their sum: where the integrand
// changes sign inside a cycle (a layered kernel crossing 0 at small m), the
// signed sum can be nearly 0 while the integral still has far to go, and the
// test would stop the pair there. Between the zeros of the Bessel factors
// the terms mostly keep their sign, and the two are the same. The quotient
// is formed in double precision and rounded to single, which is the
// single-precision quotient without its overflow.
bool passes(Real size, Real total, Real DEL) {
  if (size == 0) return true;
  if (total == 0) return false;
  const Dbl q = std::fabs(static_cast<Dbl>(size) / static_cast<Dbl>(total));
  return q <= static_cast<Dbl>(std::numeric_limits<Real>::max()) && static_cast<Real>(q) <= DEL;
}

// In the top layer the responses are those of a homogeneous half-space with
// the top layer's modulus and Poisson's ratio, in closed form, plus the
// integral of what the layers below change. That integral's kernel is the
// layered kernel with the half-space's coefficients (B = 2 nu, D = 1 of one
// unbounded layer) taken off, and decays like exp(-m(2 lam(1) - z)) where the
// whole kernel decays only like exp(-m z): just below the surface, where the
// whole integrals would need m up to some 40 / z, the remainder has died out
// after the first few cycles.
//
// At the surface (a depth below 0.0001) the vertical and shear stresses are
// those the load puts there: CP inside the loaded circle, CP/2 on its edge, 0
// outside, and no shear; their integrals, whose kernels do not decay there,
// are not formed. The radial and tangential stresses and the displacement are
// the half-space's surface values (on the edge the mean of the two sides)
// plus the remainder.
bool at_surface(Real zc) { return zc < kSurfaceDepth; }

// The half-space part of component k (TERMk) of a pair in the top layer.
Real half_space_part(int k, const numerics::HalfSpaceResponse& h, Real CP, Real CR, Real E, Real nu) {
  switch (k) {
    case 1: return static_cast<Real>(static_cast<Dbl>(CP) * CR * (1 + static_cast<Dbl>(nu)) / E * h.w);
    case 2: return static_cast<Real>(CP * h.sz);
    case 3: return static_cast<Real>(CP * h.sr);
    case 4: return static_cast<Real>(CP * h.st);
    default: return static_cast<Real>(CP * h.trz);
  }
}

struct Work {
  Table2<int, kMaxDistances, kMaxDepths> done;
  Table3<Real, kMaxDistances, kMaxDepths, 5> SUM;
  // The cycle's size: the sum of its terms' magnitudes, which the
  // convergence test takes for the cycle's change.
  Table3<Real, kMaxDistances, kMaxDepths, 5> SIZE;
  Table3<Real, kMaxDistances, kMaxDepths, 5> LAST;  // the cycle sums of the cycle before
};

// What the convergence test takes for what is still to come of a component:
// the cycle's size; where the cycle sums keep their sign and shrink (a
// tail that does not oscillate, as at the edge of the load, r = CR, where
// J1(m CR) J0(m r) or J1(m CR) J1(m r) keeps a part of one sign), the sum
// of the geometric series the last two sums begin, size / (1 - ratio). A
// single cycle's change there can be DEL of the total while the tail still
// holds two or three times as much.
Real still_to_come(Real size, Real sum, Real last) {
  if (sum == 0 || last == 0 || (sum > 0) != (last > 0) || std::fabs(sum) >= std::fabs(last)) return size;
  return static_cast<Real>(static_cast<Dbl>(size) / (1 - static_cast<Dbl>(sum) / static_cast<Dbl>(last)));
}

// The console line of the cycles run; when the cycle limit stopped pairs
// unconverged, it says how many and the limit.
void cycles_line(RecordSink& console, const char* routine, int IC, int unconverged, int ICL) {
  const std::string line = std::string(R"(" COMPLETE EXECUTION OF )") + routine +
                           R"( SUBROUTINE WITH NO. OF INTEGRATION CYCLES IC=" I3)";
  if (unconverged == 0) return write(console, line, IC);
  write(console, line + R"( ", DID NOT CONVERGE AT" I3 " POINT(S) WITHIN ICL =" I4)", IC, unconverged, ICL);
}

// The integration of the run's pairs: the number of cycles it ran (the most
// any pair ran, and never fewer than 2) and the pairs the cycle limit stopped
// unconverged, for the console line; `wheels` when the pairs of a depth are
// the wheels of one point.
struct Ran {
  int IC = 2, unconverged = 0;
};
Ran solve(LayerRun& s, const Solution& sol, const Pairs& p, bool wheels, PairResults& r, RecordSink& IO) {
  solve_pairs(s, sol, p, r, IO);
  judge_cycle_limit(sol.plan, sol.DEL, sol.CP, wheels, p, r);
  Ran ran;
  for (int J = 1; J <= p.NJ; ++J)
    for (int I = 1; I <= p.NI; ++I) {
      ran.IC = std::max(ran.IC, r.cycles(J, I));
      ran.unconverged += r.unconverged(J, I);
    }
  return ran;
}

}  // namespace

Plan layers_plan(int NCODE) {
  Plan plan;
  plan.first = 1;
  plan.last = NCODE > 5 ? 5 : NCODE;
  plan.need_j1r = NCODE != 1;
  return plan;
}

Plan nonlay_plan() {
  Plan plan;
  plan.first = 2;
  plan.last = 4;
  plan.displacement_first = false;
  plan.need_j1r = true;
  return plan;
}

Solution solution_of(const LayerRun& s, int LG, const Table1<Real, kMaxLayers>& EL, const Plan& plan) {
  Solution sol;
  sol.g = make_geometry(s, LG, EL);
  sol.plan = plan;
  sol.CP = s.CP(LG);
  sol.CR = s.CR(LG);
  sol.DEL = s.DEL;
  sol.ICL = s.ICL;
  sol.bonded = s.NBOND >= 1;
  sol.INT = s.INT;
  sol.small_m = std::make_shared<SmallMCuts>();
  return sol;
}

void set_depth(const LayerRun& s, const Solution& sol, int I, Real zc, Pairs& p) {
  p.layer(I) = layer_of(s, zc);
  p.zc(I) = zc;
  p.z(I) = (zc / sol.CR) / sol.g.S;
}

// Runs the cycles of every pair until it converges, or until the last
// cycle (ICL + 1, at least 2) when it does not.
void integrate(const Solution& sol, const Pairs& p, CoefficientTable* shared, PairResults& out, RecordSink& IO) {
  const Geometry& g = sol.g;
  const Plan& plan = sol.plan;
  const int ncomp = plan.ncomp();
  auto work = std::make_unique<Work>();
  CoefficientSource coefficients(g.stack, sol.bonded, sol.INT, shared, IO);
  const Real CP = sol.CP, CR = sol.CR;
  for (int J = 1; J <= p.NJ; ++J)
    for (int I = 1; I <= p.NI; ++I) {
      for (int k = 1; k <= kMaxIntegrals; ++k) out.RES(J, I, k) = out.change(J, I, k) = 0;
      out.cycles(J, I) = 0;
      out.unconverged(J, I) = 0;
      if (p.layer(I) != 1) continue;
      const Real nu = g.stack.PR(1);
      const Dbl zeta = at_surface(p.zc(I)) ? 0.0 : static_cast<Dbl>(p.zc(I)) / CR;
      const numerics::HalfSpaceResponse h = numerics::half_space_response(std::fabs(p.rho(J, I)), zeta, nu);
      for (int k = plan.first; k <= plan.last; ++k)
        out.RES(J, I, k - plan.first + 1) = half_space_part(k, h, CP, CR, g.stack.EL(1), nu);
    }
  // The 4-point rule on [lo, hi], its terms added to the cycle sums of the
  // pairs that `take` names.
  auto rule = [&](Real lo, Real hi, auto take) {
    for (int L = 0; L < 4; ++L) {
      const Real x = kGaussPoint[L] * (hi - lo) / 2 + (hi + lo) / 2;
      const Real J1x = bessel_j1(x), J0x = bessel_j0(x);
      const Real W = CP * kGaussWeight[L] * (hi - lo) * 0.5f;
      DistanceBessel d;
      for (int J = 1; J <= p.NJ; ++J) {
        for (int I = 1; I <= p.NI; ++I) {
          if (!take(J, I)) continue;
          const Real rho = p.rho(J, I);
          if (!d.valid || rho != d.rho) d = distance_bessel(rho, x, plan.need_j1r);
          const Real m = transform_variable(x, rho, g.S);
          const int LZ = p.layer(I);
          const Real nu = g.stack.PR(LZ);
          const Coefficients<Dbl>& c = coefficients.of(m, LZ);
          const Brackets b = brackets(LZ == 1 ? less_half_space(c, nu) : c, g, LZ, p.z(I), m, nu, plan.last > 1);
          const bool surface = at_surface(p.zc(I));
          Real term[6] = {};
          terms(plan, b, d, x, J0x, J1x, W, m, nu, g.stack.EL(LZ), term);
          if (surface) term[2] = term[5] = 0;
          for (int k = 1; k <= ncomp; ++k) {
            work->SUM(J, I, k) += term[plan.first + k - 1];
            work->SIZE(J, I, k) += std::fabs(term[plan.first + k - 1]);
          }
        }
      }
    }
  };
  // Where the layered kernel varies faster than the cycle's interval allows
  // (small m under a stiff layer on a soft one), the pairs of that distance
  // ratio take the interval's finer pieces instead.
  // The cuts of each depth (below the top layer its own).
  std::vector<std::vector<Real>> own_cuts(static_cast<std::size_t>(p.NI) + 1);
  std::vector<const std::vector<Real>*> depth_cuts(static_cast<std::size_t>(p.NI) + 1);
  for (int I = 1; I <= p.NI; ++I)
    depth_cuts[static_cast<std::size_t>(I)] =
        &small_m_cuts_at(sol, coefficients, p.layer(I), p.z(I), own_cuts[static_cast<std::size_t>(I)]);
  auto refine_small_m = [&](Real lo, Real hi) {
    std::vector<std::pair<Real, const std::vector<Real>*>> seen;  // the ratios and cuts of this cycle
    for (int J = 1; J <= p.NJ; ++J)
      for (int I = 1; I <= p.NI; ++I) {
        if (work->done(J, I)) continue;
        const Real rho = p.rho(J, I);
        const std::vector<Real>* cuts = depth_cuts[static_cast<std::size_t>(I)];
        if (cuts->empty()) continue;
        if (std::find(seen.begin(), seen.end(), std::make_pair(rho, cuts)) != seen.end()) continue;
        seen.emplace_back(rho, cuts);
        const std::vector<Real> ends = pieces_of(*cuts, lo, hi, rho, g.S);
        if (ends.empty()) continue;
        auto same_ratio = [&](int j, int i) {
          return !work->done(j, i) && p.rho(j, i) == rho && depth_cuts[static_cast<std::size_t>(i)] == cuts;
        };
        for (int j = 1; j <= p.NJ; ++j)
          for (int i = 1; i <= p.NI; ++i)
            if (same_ratio(j, i))
              for (int k = 1; k <= ncomp; ++k) work->SUM(j, i, k) = work->SIZE(j, i, k) = 0;
        for (std::size_t e = 1; e < ends.size(); ++e) rule(ends[e - 1], ends[e], same_ratio);
      }
  };
  std::vector<TailAcceleration> tails(static_cast<std::size_t>(p.NJ * p.NI));
  std::vector<CycleLimitTail> long_tails(static_cast<std::size_t>(p.NJ * p.NI));
  int IC = 0;
  Real XHI = 0;
  for (;;) {
    ++IC;
    work->SUM.fill(0);
    work->SIZE.fill(0);
    const Real XLO = XHI;
    XHI = interval_end(IC);
    rule(XLO, XHI, [&](int J, int I) { return !work->done(J, I); });
    refine_small_m(XLO, XHI);
    // The cycle's sums join the totals, then the convergence test.
    int marked = 0;
    for (int J = 1; J <= p.NJ; ++J) {
      for (int I = 1; I <= p.NI; ++I) {
        if (work->done(J, I)) {
          ++marked;
          continue;
        }
        // The displacement's cycle sum and size are scaled like its total,
        // so that the test compares them on the same scale.
        if (plan.displacement_first) {
          work->SUM(J, I, 1) = CR * work->SUM(J, I, 1) * g.S;
          work->SIZE(J, I, 1) = CR * work->SIZE(J, I, 1) * g.S;
        }
        for (int k = 1; k <= ncomp; ++k) out.RES(J, I, k) += work->SUM(J, I, k);
        CycleLimitTail& long_tail = long_tails[static_cast<std::size_t>((J - 1) * p.NI + I - 1)];
        Real sums[TailAcceleration::kComponents];
        for (int k = 1; k <= ncomp; ++k) sums[k - 1] = work->SUM(J, I, k);
        long_tail.add(sums, ncomp);
        if (IC > 8 && IC % 2 == 1) long_tail.mark();
        if (IC < 2) continue;
        bool pass = true;
        for (int k = 1; k <= ncomp && pass; ++k)
          pass = passes(still_to_come(work->SIZE(J, I, k), work->SUM(J, I, k), work->LAST(J, I, k)), out.RES(J, I, k), sol.DEL);
        for (int k = 1; k <= ncomp; ++k) work->LAST(J, I, k) = work->SUM(J, I, k);
        // Past the first zero of J1, at every zero of J0, the extrapolated
        // tail may settle first.
        if (!pass && IC > 8 && IC % 2 == 1) {
          Real totals[TailAcceleration::kComponents], settled[TailAcceleration::kComponents];
          for (int k = 1; k <= ncomp; ++k) totals[k - 1] = out.RES(J, I, k);
          if (tails[static_cast<std::size_t>((J - 1) * p.NI + I - 1)].take(totals, ncomp, sol.DEL, settled)) {
            for (int k = 1; k <= ncomp; ++k) out.RES(J, I, k) = settled[k - 1];
            pass = true;
          }
        }
        if (pass) {
          work->done(J, I) = 1;
          out.cycles(J, I) = IC;
          ++marked;
        }
      }
    }
    if (IC >= 2 && marked == p.NJ * p.NI) break;
    if (IC > 1 && IC > sol.ICL) break;
  }
  for (int J = 1; J <= p.NJ; ++J)
    for (int I = 1; I <= p.NI; ++I)
      if (!work->done(J, I)) {
        out.cycles(J, I) = IC;
        out.unconverged(J, I) = 1;
        for (int k = 1; k <= ncomp; ++k) out.change(J, I, k) = work->SIZE(J, I, k);
        // The extrapolation over the long window, where its windows agree
        // more closely than the last cycle changed the totals; the judgement
        // of the cycle limit then takes their difference for the change.
        Dbl tail[TailAcceleration::kComponents], spread[TailAcceleration::kComponents];
        if (!long_tails[static_cast<std::size_t>((J - 1) * p.NI + I - 1)].remainder(ncomp, tail, spread)) continue;
        bool surer = true;
        for (int k = 1; k <= ncomp; ++k) surer = surer && spread[k - 1] <= static_cast<Dbl>(out.change(J, I, k));
        if (!surer) continue;
        for (int k = 1; k <= ncomp; ++k) {
          out.RES(J, I, k) = static_cast<Real>(static_cast<Dbl>(out.RES(J, I, k)) + tail[k - 1]);
          out.change(J, I, k) = static_cast<Real>(spread[k - 1]);
        }
      }
}

Real interval_end(int IC) {
  if (IC < 1) return 0;  // the start of the first interval
  if (IC <= kTabledCycles) return kIntervalEnds[IC - 1];
  if (IC % 2 == 1) {
    const Real b = static_cast<Real>(4 * (IC / 2) - 9) * kPi;
    return 0.25f * b * (1 + 2 / (b * b));
  }
  const Real b = static_cast<Real>(2 * IC - 11) * kPi;
  return 0.25f * b * (1 - 6 / (b * b));
}

void LAYERS(LayerRun& s, int IPT, int LG, int NRJ, int NCODE, RecordSink& console, RecordSink& IO) {
  if (NCODE > kMaxComponents) NCODE = kMaxComponents;
  check_moduli(s, console, IO);
  const auto sol = std::make_unique<Solution>(solution_of(s, LG, s.EL, layers_plan(NCODE)));
  auto p = std::make_unique<Pairs>();
  p->NJ = NRJ;
  p->NI = s.NZ;
  for (int I = 1; I <= s.NZ; ++I) {
    set_depth(s, *sol, I, s.ZC(I), *p);
    s.LZ(I) = p->layer(I);
  }
  for (int J = 1; J <= NRJ; ++J) {
    const Real rho = s.RPW(J, IPT, LG) / s.CR(LG);
    for (int I = 1; I <= s.NZ; ++I) p->rho(J, I) = rho;
  }
  clear_results(s, NRJ, s.NZ, NCODE);
  auto r = std::make_unique<PairResults>();
  const Ran ran = solve(s, *sol, *p, s.LOAD(LG) > 0, *r, IO);
  copy_results(s, *p, sol->plan.ncomp(), *r);
  for (int J = 1; J <= NRJ; ++J)
    for (int I = 1; I <= s.NZ; ++I)
      if (r->unconverged(J, I)) s.UNCONV(J, I) = 1;
  if (NCODE >= 9) {
    for (int J = 1; J <= NRJ; ++J)
      for (int I = 1; I <= s.NZ; ++I) {
        const Real nu = s.PR(s.LZ(I)), E = s.EL(s.LZ(I));
        const Real R2 = s.RES(J, I, 2), R3 = s.RES(J, I, 3), R4 = s.RES(J, I, 4), R5 = s.RES(J, I, 5);
        s.RES(J, I, 6) = (R2 - nu * (R3 + R4)) / E;
        s.RES(J, I, 7) = (R3 - nu * (R2 + R4)) / E;
        s.RES(J, I, 8) = (R4 - nu * (R2 + R3)) / E;
        s.RES(J, I, 9) = 2 * (1 + nu) * R5 / E;
      }
  }
  cycles_line(console, "LAYERS", ran.IC, ran.unconverged, s.ICL);
}

void NONLAY(LayerRun& s, int LG, int NW, RecordSink& console, RecordSink& IO) {
  check_moduli(s, console, IO);
  const auto sol = std::make_unique<Solution>(solution_of(s, LG, s.EL, nonlay_plan()));
  auto p = std::make_unique<Pairs>();
  p->NJ = NW;
  p->NI = s.NOLAY;
  for (int I = 1; I <= s.NOLAY; ++I) {
    set_depth(s, *sol, I, s.ZCNOL(I), *p);
    s.LZ(I) = p->layer(I);
    for (int J = 1; J <= NW; ++J) p->rho(J, I) = s.RNL(J, I, LG) / s.CR(LG);
  }
  clear_results(s, NW, s.NOLAY, 3);
  auto r = std::make_unique<PairResults>();
  const Ran ran = solve(s, *sol, *p, true, *r, IO);
  copy_results(s, *p, 3, *r);
  cycles_line(console, "NONLAY", ran.IC, ran.unconverged, s.ICL);
}

}  // namespace pave::layer
