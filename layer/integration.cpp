#include "layer/integration.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "layer/bessel.hpp"
#include "layer/coefficients.hpp"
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

constexpr int kMaxDistances = kMaxRadial;  // first subscript of RES

// What one solution integrates: the integrands TERMk for k = first..last,
// kept as components k - first + 1 of RES.
struct Plan {
  int first = 1, last = 1;
  bool displacement_first = true;  // component 1 is the displacement: scaled by CR S at the cycle end
  bool need_j1r = true;            // J1(rho x) is used
  int ncomp() const { return last - first + 1; }
};

// The (distance, depth) pairs of one solution.
struct Pairs {
  int NJ = 0, NI = 0;
  Table2<Real, kMaxDistances, kMaxDepths> rho;  // distance over CR
  Table1<Real, kMaxDepths> zc, z;               // depth, and depth over H
  Table1<int, kMaxDepths> layer;
};

// Layer geometry of the load group: H the depth of the top of the last layer
// (for a single layer CR stands in for it, so that S = 1), S = H / CR.
struct Geometry {
  int NL = 0;
  Real S = 0;
  LayerStack stack;
  Real lam(int i) const { return i == 0 ? Real(0) : stack.HD(i); }
};

[[noreturn]] void modulus_error(RecordSink& console, RecordSink& IO, int L, Real E, int IPY) {
  data_error(console, IO,
             R"(/ " THE ELASTIC MODULUS OF LAYER" I3 " IS" E12.4 " IN PERIOD NO." I3 / " WHICH IS " A ", SO COMPUTATION STOPS.")",
             L, E, IPY, divisor_fault(E, "NOT GREATER THAN 0"));
}

Geometry make_geometry(const LayerRun& s, int LG, RecordSink& console, RecordSink& IO) {
  Geometry g;
  g.NL = s.NL;
  for (int L = 1; L <= s.NL; ++L)
    if (!usable_divisor(s.EL(L))) modulus_error(console, IO, L, s.EL(L), s.IPY);
  const int NL1 = s.NL - 1;
  Real H = 0;
  for (int i = 1; i <= NL1; ++i) H += s.TH(i);
  if (NL1 == 0) H = s.CR(LG);
  g.S = H / s.CR(LG);
  LayerStack& st = g.stack;
  st.NL1 = NL1;
  for (int L = 1; L <= s.NL; ++L) {
    st.EL(L) = s.EL(L);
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

// The layer of a depth: the first whose bottom is not above it; at an
// interface, the layer above.
int layer_of(const LayerRun& s, Real zc) {
  Real bottom = 0;
  for (int i = 1; i <= s.NL - 1; ++i) {
    bottom += s.TH(i);
    if (zc <= bottom) return i;
  }
  return s.NL;
}

// Depth I of the pairs: its layer (also into LZ(I)) and its ratio to H, the
// depth first divided by CR.
void set_depth(LayerRun& s, const Geometry& g, int LG, int I, Real zc, Pairs& p) {
  s.LZ(I) = layer_of(s, zc);
  p.layer(I) = s.LZ(I);
  p.zc(I) = zc;
  p.z(I) = (zc / s.CR(LG)) / g.S;
}

void clear_results(LayerRun& s, int NJ, int NI, int NK) {
  for (int J = 1; J <= NJ; ++J)
    for (int I = 1; I <= NI; ++I)
      for (int K = 1; K <= NK; ++K) s.RES(J, I, K) = 0;
}

// The coefficients of a layer for the current transform variable, computed
// once per value of m and per layer, whichever pair asks first.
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
  CoefficientSource(const LayerStack& st, bool bonded, const Table1<int, kMaxInterfaces>& INT, RecordSink& IO)
      : st_(st), bonded_(bonded), INT_(INT), IO_(IO), sys_(std::make_unique<InterfaceSystem>()) {
    all_bonded_.fill(1);
  }

  const Coefficients<Dbl>& of(Real m, int L) {
    if (!valid_ || m != m_) {
      m_ = m;
      valid_ = true;
      ready_.fill(0);
      chain_ = false;
      if (bonded_ && m <= kChainLimit) {
        BONDCF(bonded_chain_, st_, m, kLayeredSystemGuards);
        chain_ = bonded_chain_.V(2) != 0 && bonded_chain_.V(4) != 0;
      }
      if (!chain_) INTFCF(st_, m, bonded_ ? all_bonded_ : INT_, *sys_, IO_);
    }
    if (!ready_(L)) {
      ready_(L) = 1;
      if (chain_) {
        COEFV(bonded_chain_, L, st_, m, abcd_(L), kLayeredSystemGuards);
      } else {
        for (int k = 1; k <= 4; ++k) abcd_(L)(k) = sys_->COEF(4 * (L - 1) + k);
      }
    }
    return abcd_(L);
  }

 private:
  const LayerStack& st_;
  bool bonded_;
  const Table1<int, kMaxInterfaces>& INT_;
  RecordSink& IO_;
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

// At the surface (a depth below 0.0001) the vertical and shear stresses are
// those the load puts there: CP inside the loaded circle, CP/2 on its edge, 0
// outside, and no shear; their integrals, whose kernels do not decay there,
// are not formed. The radial and tangential stresses are the closed form of
// a homogeneous half-space with the top layer's Poisson's ratio nu plus the
// integral of what the layers add to it, whose kernel decays with the
// thickness of the top layer. Per unit pressure, at distance ratio rho:
//   inside   sr = st = (1 + 2 nu) / 2
//   outside  sr = -(1 - 2 nu) / (2 rho^2), st = (1 - 2 nu) / (2 rho^2)
//   edge     the mean of the two sides: sz = 1/2, sr = nu, st = 1/2
// (compression positive), which the half-space's own integrals give there.
bool at_surface(Real zc) { return zc < kSurfaceDepth; }

Real surface_stress(int term, Real rho, Real nu) {
  const bool edge = rho == 1, outside = rho - 1 > 0;
  const Real far = outside ? (1 - 2 * nu) / (2 * rho * rho) : Real(0);
  switch (term) {
    case 2: return edge ? 0.5f : outside ? 0.0f : 1.0f;
    case 3: return edge ? nu : outside ? -far : (1 + 2 * nu) / 2;
    case 4: return edge ? 0.5f : outside ? far : (1 + 2 * nu) / 2;
    default: return 0;
  }
}

// Takes the half-space part off the brackets of the radial and tangential
// stress at the surface: T1 = B - D and T2 = -2 nu D there, with the
// coefficients B = 2 nu, D = 1 of one unbounded layer.
void surface_remainder(Brackets& b, Real nu) {
  b.T1 -= 2 * static_cast<Dbl>(nu) - 1;
  b.T2 += 2 * static_cast<Dbl>(nu);
}

struct Work {
  Table2<int, kMaxDistances, kMaxDepths> done;
  Table3<Real, kMaxDistances, kMaxDepths, 5> SUM;
};

// Runs the cycles; returns the number of cycles IC.
int integrate(LayerRun& s, int LG, const Geometry& g, const Pairs& p, const Plan& plan, RecordSink& IO) {
  const int ncomp = plan.ncomp();
  auto work = std::make_unique<Work>();
  CoefficientSource coefficients(g.stack, s.NBOND >= 1, s.INT, IO);
  const Real CP = s.CP(LG), CR = s.CR(LG);
  for (int J = 1; J <= p.NJ; ++J)
    for (int I = 1; I <= p.NI; ++I)
      if (at_surface(p.zc(I)))
        for (int k = std::max(plan.first, 2); k <= plan.last; ++k)
          s.RES(J, I, k - plan.first + 1) = CP * surface_stress(k, p.rho(J, I), s.PR(1));
  int IC = 0;
  Real XHI = 0;
  for (;;) {
    ++IC;
    work->SUM.fill(0);
    const Real XLO = XHI;
    XHI = interval_end(IC);
    for (int L = 0; L < 4; ++L) {
      const Real x = kGaussPoint[L] * (XHI - XLO) / 2 + (XHI + XLO) / 2;
      const Real J1x = bessel_j1(x), J0x = bessel_j0(x);
      const Real W = CP * kGaussWeight[L] * (XHI - XLO) * 0.5f;
      DistanceBessel d;
      for (int J = 1; J <= p.NJ; ++J) {
        for (int I = 1; I <= p.NI; ++I) {
          if (work->done(J, I)) continue;
          const Real rho = p.rho(J, I);
          if (!d.valid || rho != d.rho) {
            d.valid = true;
            d.rho = rho;
            if (std::fabs(rho) < kCentreDistance) {
              d.J0r = 1.0f;
              d.J1r = 0.0f;
            } else {
              d.J0r = bessel_j0(rho * x);
              if (plan.need_j1r) d.J1r = bessel_j1(rho * x);
              if (rho - 1 > 0) d.J1q = bessel_j1(x / rho);
            }
          }
          const Real m = rho - 1 > 0 ? x * g.S / rho : x * g.S;
          const int LZ = p.layer(I);
          Brackets b = brackets(coefficients.of(m, LZ), g, LZ, p.z(I), m, s.PR(LZ), plan.last > 1);
          const bool surface = at_surface(p.zc(I));
          if (surface) surface_remainder(b, s.PR(LZ));
          Real term[6] = {};
          terms(plan, b, d, x, J0x, J1x, W, m, s.PR(LZ), s.EL(LZ), term);
          if (surface) term[2] = term[5] = 0;
          for (int k = 1; k <= ncomp; ++k) work->SUM(J, I, k) += term[plan.first + k - 1];
        }
      }
    }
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
        for (int k = 1; k <= ncomp; ++k) s.RES(J, I, k) += work->SUM(J, I, k);
        if (IC < 2) continue;
        bool pass = true;
        for (int k = 1; k <= ncomp && pass; ++k) pass = passes(work->SUM(J, I, k), s.RES(J, I, k), s.DEL);
        if (pass) {
          work->done(J, I) = 1;
          ++marked;
        }
      }
    }
    if (IC >= 2 && marked == p.NJ * p.NI) break;
    if (IC > 1 && IC > s.ICL) break;
  }
  return IC;
}

void cycles_line(RecordSink& console, const char* routine, int IC) {
  write(console, std::string(R"(" COMPLETE EXECUTION OF )") + routine +
                     R"( SUBROUTINE WITH NO. OF INTEGRATION CYCLES IC=" I3)",
        IC);
}

}  // namespace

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
  const Geometry g = make_geometry(s, LG, console, IO);
  auto p = std::make_unique<Pairs>();
  p->NJ = NRJ;
  p->NI = s.NZ;
  for (int I = 1; I <= s.NZ; ++I) set_depth(s, g, LG, I, s.ZC(I), *p);
  for (int J = 1; J <= NRJ; ++J) {
    const Real rho = s.RPW(J, IPT, LG) / s.CR(LG);
    for (int I = 1; I <= s.NZ; ++I) p->rho(J, I) = rho;
  }
  clear_results(s, NRJ, s.NZ, NCODE);
  Plan plan;
  plan.first = 1;
  plan.last = NCODE > 5 ? 5 : NCODE;
  plan.need_j1r = NCODE != 1;
  const int IC = integrate(s, LG, g, *p, plan, IO);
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
  cycles_line(console, "LAYERS", IC);
}

void NONLAY(LayerRun& s, int LG, int NW, RecordSink& console, RecordSink& IO) {
  const Geometry g = make_geometry(s, LG, console, IO);
  auto p = std::make_unique<Pairs>();
  p->NJ = NW;
  p->NI = s.NOLAY;
  for (int I = 1; I <= s.NOLAY; ++I) {
    set_depth(s, g, LG, I, s.ZCNOL(I), *p);
    for (int J = 1; J <= NW; ++J) p->rho(J, I) = s.RNL(J, I, LG) / s.CR(LG);
  }
  clear_results(s, NW, s.NOLAY, 3);
  Plan plan;
  plan.first = 2;
  plan.last = 4;
  plan.displacement_first = false;
  plan.need_j1r = true;
  const int IC = integrate(s, LG, g, *p, plan, IO);
  cycles_line(console, "NONLAY", IC);
}

}  // namespace pave::layer
