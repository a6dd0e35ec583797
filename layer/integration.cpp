#include "layer/integration.hpp"

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "layer/bessel.hpp"
#include "layer/coefficients.hpp"
#include "layer/integration_core.hpp"
#include "layer/solution_store.hpp"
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

// The 4-point Gauss-Legendre rule to six decimals.
constexpr Real kGaussPoint[4] = {-0.861136f, -0.339981f, 0.339981f, 0.861136f};
constexpr Real kGaussWeight[4] = {0.347854f, 0.652145f, 0.652145f, 0.347854f};

constexpr Real kPi = 3.141593f;
constexpr Real kExponentCutoff = 160.0f;
constexpr Real kCentreDistance = 1.0E-10f;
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

// Counts the lines written through it.
struct CountingSink : RecordSink {
  explicit CountingSink(RecordSink& to) : to_(to) {}
  void put(std::string_view line) override {
    ++lines;
    to_.put(line);
  }
  long lines = 0;

 private:
  RecordSink& to_;
};

// The coefficients of a layer for the current transform variable, computed
// once per value of m and per layer, whichever pair asks first; with a
// shared table, those of every layer at once, taken from the table when it
// has them.
//
// With every interface bonded they come from the chain as long as it holds.
// Its magnitude guard takes products of 1E-70 or less as 0, and the
// coefficients of the top layer are carried as exp(-m) times their value, so
// once exp(-m) is within ten decades of the guard the guard starts to drop
// products that matter; above m = 160 the chain gives nothing at all. Beyond
// that point, and wherever the chain has lost a coefficient of the last
// layer, the general system with every interface bonded takes over, so that
// the integral goes on with sound coefficients until it has converged.
constexpr Real kChainLimit = 138.0f;  // exp(-138) = 1.0E-60

class CoefficientSource {
 public:
  CoefficientSource(const LayerStack& st, bool bonded, const Table1<int, kMaxInterfaces>& INT, CoefficientTable* shared,
                    RecordSink& IO)
      : st_(st), bonded_(bonded), INT_(INT), shared_(shared), IO_(IO) {
    all_bonded_.fill(1);
  }

  const Coefficients<Dbl>& of(Real m, int L) {
    if (!valid_ || m != m_) {
      m_ = m;
      valid_ = true;
      ready_.fill(0);
      if (shared_) return all_layers(m, L);
      solve_for(m);
    }
    if (!ready_(L)) {
      ready_(L) = 1;
      layer(m, L);
    }
    return abcd_(L);
  }

 private:
  // The chain, or the general system where the chain does not hold.
  void solve_for(Real m) {
    chain_ = false;
    if (bonded_ && m <= kChainLimit) {
      BONDCF(bonded_chain_, st_, m, kLayeredSystemGuards);
      chain_ = bonded_chain_.V(2) != 0 && bonded_chain_.V(4) != 0;
    }
    if (chain_) return;
    if (!sys_) sys_ = std::make_unique<InterfaceSystem>();  // made when first needed: it is large
    INTFCF(st_, m, bonded_ ? all_bonded_ : INT_, *sys_, IO_);
  }

  void layer(Real m, int L) {
    if (chain_) {
      COEFV(bonded_chain_, L, st_, m, abcd_(L), kLayeredSystemGuards);
    } else {
      for (int k = 1; k <= 4; ++k) abcd_(L)(k) = sys_->COEF(4 * (L - 1) + k);
    }
  }

  // Every layer's coefficients of m, from the shared table or computed and
  // kept there (unless the solver wrote its message or a computation failed).
  const Coefficients<Dbl>& all_layers(Real m, int L) {
    const int NL = st_.NL1 + 1;
    Dbl v[4 * kMaxLayers];
    if (shared_->find(m, v)) {
      for (int l = 1; l <= NL; ++l)
        for (int k = 1; k <= 4; ++k) abcd_(l)(k) = v[4 * (l - 1) + k - 1];
    } else {
      const long before = IO_.lines;
      solve_for(m);
      for (int l = 1; l <= NL; ++l) {
        layer(m, l);
        for (int k = 1; k <= 4; ++k) v[4 * (l - 1) + k - 1] = abcd_(l)(k);
      }
      if (IO_.lines == before && !std::fetestexcept(kTrappedFailures)) shared_->keep(m, v);
    }
    ready_.fill(1);
    return abcd_(L);
  }

  const LayerStack& st_;
  bool bonded_;
  const Table1<int, kMaxInterfaces>& INT_;
  CoefficientTable* shared_;
  CountingSink IO_;
  bool valid_ = false, chain_ = false;
  Real m_ = 0;
  BondedChain<Dbl> bonded_chain_;
  std::unique_ptr<InterfaceSystem> sys_;
  Table1<int, kMaxInterfaces> all_bonded_;
  Table1<int, kMaxLayers> ready_;
  Table1<Coefficients<Dbl>, kMaxLayers> abcd_;
};

// Bessel values at one Gauss point for one distance ratio.
struct DistanceBessel {
  bool valid = false;
  Real rho = 0;  // the ratio they belong to
  Real J0r = 0, J1r = 0, J1q = 0;
};

// The five bracket factors of the integrands at depth ratio z in layer L.
struct Brackets {
  Dbl Wf = 0, Sf = 0, T1 = 0, T2 = 0, T3 = 0;
};

Brackets brackets(const Coefficients<Dbl>& c, const Geometry& g, int L, Real z, Real m, Real PRL, bool all) {
  const Real ml = z * m;
  const Real mu = L > 1 ? ml - g.lam(L - 1) * m : ml;
  Dbl e1 = 0;
  if (L < g.NL) {
    const Real md = g.lam(L) * m - ml;
    e1 = md >= kExponentCutoff ? 0.0 : std::exp(-static_cast<Dbl>(md));
  }
  const Dbl e2 = mu >= kExponentCutoff ? 0.0 : std::exp(-static_cast<Dbl>(mu));
  const Dbl A = c(1), B = c(2), C = c(3), D = c(4);
  const Dbl nu = PRL, l = ml;
  Brackets b;
  b.Wf = (A - C * (2 - 4 * nu - l)) * e1 - (B + D * (2 - 4 * nu + l)) * e2;
  if (!all) return b;
  b.Sf = (A - C * (1 - 2 * nu - l)) * e1 + (B + D * (1 - 2 * nu + l)) * e2;
  b.T1 = (A + C * (1 + l)) * e1 + (B - D * (1 - l)) * e2;
  b.T2 = 2 * nu * (C * e1 - D * e2);
  b.T3 = (A + C * (2 * nu + l)) * e1 - (B - D * (2 * nu - l)) * e2;
  return b;
}

// The terms TERM1..TERM5 of one Gauss point (only first..last formed).
void terms(const Plan& plan, const Brackets& b, const DistanceBessel& d, Real x, Real J0x, Real J1x, Real W,
           Real m, Real nu, Real E, Real term[6]) {
  const Real rho = d.rho;
  auto wanted = [&](int k) { return k >= plan.first && k <= plan.last; };
  if (rho - 1 > 0) {
    const Real f = W * d.J1q;
    if (wanted(1)) term[1] = static_cast<Real>(-(1 + nu) * f * J0x * b.Wf / (E * rho * m));
    if (wanted(2)) term[2] = static_cast<Real>(f * J0x * b.Sf / rho);
    if (wanted(3)) term[3] = static_cast<Real>(-f * ((J0x - J1x / x) * b.T1 / rho + J0x * b.T2 / rho));
    if (wanted(4)) term[4] = static_cast<Real>(-f * (J1x * b.T1 / (rho * x) + J0x * b.T2 / rho));
    if (wanted(5)) term[5] = static_cast<Real>(-f * J1x * b.T3 / rho);
    return;
  }
  const Real QR = std::fabs(rho) - kCentreDistance > 0 ? d.J1r / (rho * x) : 0.5f;
  const Real f = W * J1x;
  if (wanted(1)) term[1] = static_cast<Real>(-(1 + nu) * f * d.J0r * b.Wf / (E * m));
  if (wanted(2)) term[2] = static_cast<Real>(f * d.J0r * b.Sf);
  if (wanted(3)) term[3] = static_cast<Real>(-f * ((d.J0r - QR) * b.T1 + d.J0r * b.T2));
  if (wanted(4)) term[4] = static_cast<Real>(-f * (QR * b.T1 + d.J0r * b.T2));
  if (wanted(5)) term[5] = static_cast<Real>(-f * d.J1r * b.T3);
}

// A component passes the convergence test when its cycle sum is 0 or is not
// more than DEL times the running total in magnitude; a total of 0 with a
// sum that is not 0 does not pass. The quotient is formed in double
// precision and rounded to single, which is the single-precision quotient
// without its overflow.
bool passes(Real sum, Real total, Real DEL) {
  if (sum == 0) return true;
  if (total == 0) return false;
  const Dbl q = std::fabs(static_cast<Dbl>(sum) / static_cast<Dbl>(total));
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

// The coefficients of the top layer less those of the half-space.
Coefficients<Dbl> less_half_space(const Coefficients<Dbl>& c, Real nu) {
  Coefficients<Dbl> d = c;
  d(2) -= 2 * static_cast<Dbl>(nu);
  d(4) -= 1;
  return d;
}

// The Bessel values of distance ratio rho at x.
DistanceBessel distance_bessel(Real rho, Real x, bool need_j1r) {
  DistanceBessel d;
  d.valid = true;
  d.rho = rho;
  if (std::fabs(rho) < kCentreDistance) {
    d.J0r = 1.0f;
    d.J1r = 0.0f;
  } else {
    d.J0r = bessel_j0(rho * x);
    if (need_j1r) d.J1r = bessel_j1(rho * x);
    if (rho - 1 > 0) d.J1q = bessel_j1(x / rho);
  }
  return d;
}

// The transform variable of x at distance ratio rho: x = m max(CR, r) / H.
Real transform_variable(Real x, Real rho, Real S) { return rho - 1 > 0 ? x * S / rho : x * S; }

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
// cuts, as values of m, belong to the solution: every pair, at any distance
// ratio, cuts its intervals where they hold one of these values of m, so a
// pair's integral stays the same whichever pairs are integrated with it.
class SmallMProbe {
 public:
  SmallMProbe(const Geometry& g, CoefficientSource& c, Real DEL)
      : g_(g), c_(c), tolerance_(std::max(static_cast<Dbl>(DEL), 4e-5) / 4) {}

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

  // J1(x) Wf / m at x, Wf the displacement bracket of the top layer at the surface.
  Dbl probe(Real x) {
    const Real m = x * g_.S;
    if (!(m > 0)) return 0;
    const Brackets b = brackets(c_.of(m, 1), g_, 1, 0, m, g_.stack.PR(1), false);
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
};

// The solution's cuts, found once; a probe that met a floating-point failure
// keeps nothing (the failure then comes where the integration meets it).
const std::vector<Real>& small_m_cuts(const Solution& sol, CoefficientSource& c, std::vector<Real>& own) {
  auto find = [&] {
    std::vector<Real> at = SmallMProbe(sol.g, c, sol.DEL).cuts();
    if (std::fetestexcept(kTrappedFailures)) throw std::runtime_error("floating-point failure");
    return at;
  };
  if (!sol.small_m) {
    own = find();
    return own;
  }
  std::call_once(sol.small_m->once, [&] { sol.small_m->cuts = find(); });
  return sol.small_m->cuts;
}

// The pieces of [lo, hi] at distance ratio rho: cut where the interval holds
// one of the solution's cuts (an empty list where it holds none).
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

struct Work {
  Table2<int, kMaxDistances, kMaxDepths> done;
  Table3<Real, kMaxDistances, kMaxDepths, 5> SUM;
};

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
// unconverged, for the console line.
struct Ran {
  int IC = 2, unconverged = 0;
};
Ran solve(LayerRun& s, const Solution& sol, const Pairs& p, PairResults& r, RecordSink& IO) {
  solve_pairs(s, sol, p, r, IO);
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
      for (int k = 1; k <= ncomp; ++k) out.RES(J, I, k) = 0;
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
          for (int k = 1; k <= ncomp; ++k) work->SUM(J, I, k) += term[plan.first + k - 1];
        }
      }
    }
  };
  // Where the layered kernel varies faster than the cycle's interval allows
  // (small m under a stiff layer on a soft one), the pairs of that distance
  // ratio take the interval's finer pieces instead.
  std::vector<Real> own_cuts;
  const std::vector<Real>& cuts = small_m_cuts(sol, coefficients, own_cuts);
  auto refine_small_m = [&](Real lo, Real hi) {
    if (cuts.empty()) return;
    std::vector<Real> seen;  // the distance ratios of this cycle
    for (int J = 1; J <= p.NJ; ++J)
      for (int I = 1; I <= p.NI; ++I) {
        if (work->done(J, I)) continue;
        const Real rho = p.rho(J, I);
        if (std::find(seen.begin(), seen.end(), rho) != seen.end()) continue;
        seen.push_back(rho);
        const std::vector<Real> ends = pieces_of(cuts, lo, hi, rho, g.S);
        if (ends.empty()) continue;
        auto same_ratio = [&](int j, int i) { return !work->done(j, i) && p.rho(j, i) == rho; };
        for (int j = 1; j <= p.NJ; ++j)
          for (int i = 1; i <= p.NI; ++i)
            if (same_ratio(j, i))
              for (int k = 1; k <= ncomp; ++k) work->SUM(j, i, k) = 0;
        for (std::size_t e = 1; e < ends.size(); ++e) rule(ends[e - 1], ends[e], same_ratio);
      }
  };
  std::vector<TailAcceleration> tails(static_cast<std::size_t>(p.NJ * p.NI));
  int IC = 0;
  Real XHI = 0;
  for (;;) {
    ++IC;
    work->SUM.fill(0);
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
        // The displacement's cycle sum is scaled like its total, so that
        // the test compares the two on the same scale.
        if (plan.displacement_first) work->SUM(J, I, 1) = CR * work->SUM(J, I, 1) * g.S;
        for (int k = 1; k <= ncomp; ++k) out.RES(J, I, k) += work->SUM(J, I, k);
        if (IC < 2) continue;
        bool pass = true;
        for (int k = 1; k <= ncomp && pass; ++k) pass = passes(work->SUM(J, I, k), out.RES(J, I, k), sol.DEL);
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
  const Ran ran = solve(s, *sol, *p, *r, IO);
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
  const Ran ran = solve(s, *sol, *p, *r, IO);
  copy_results(s, *p, 3, *r);
  cycles_line(console, "NONLAY", ran.IC, ran.unconverged, s.ICL);
}

}  // namespace pave::layer
