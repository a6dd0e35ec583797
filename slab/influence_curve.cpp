#include "slab/influence_curve.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "layer/coefficients.hpp"
#include "slab/coordinates.hpp"
#include "slab/flexibility.hpp"

namespace pave::slab {

namespace {

constexpr Real kPi = 3.1415929F;

// The 32-point and 8-point Gauss-Legendre rules, to six decimals.
constexpr std::array<Real, 32> kX32{
    -0.997264F, -0.985612F, -0.964762F, -0.934906F, -0.896321F, -0.849368F, -0.794484F, -0.732182F,
    -0.663044F, -0.587716F, -0.506900F, -0.421351F, -0.331869F, -0.239287F, -0.144472F, -0.048308F,
    0.048308F,  0.144472F,  0.239287F,  0.331869F,  0.421351F,  0.506900F,  0.587716F,  0.663044F,
    0.732182F,  0.794484F,  0.849368F,  0.896321F,  0.934906F,  0.964762F,  0.985612F,  0.997264F};
constexpr std::array<Real, 32> kW32{
    0.007019F, 0.016274F, 0.025392F, 0.034274F, 0.042836F, 0.050998F, 0.058684F, 0.065822F,
    0.072346F, 0.078194F, 0.083312F, 0.087652F, 0.091174F, 0.093844F, 0.095639F, 0.096540F,
    0.096540F, 0.095639F, 0.093844F, 0.091174F, 0.087652F, 0.083312F, 0.078194F, 0.072346F,
    0.065822F, 0.058684F, 0.050998F, 0.042836F, 0.034274F, 0.025392F, 0.016274F, 0.007019F};
constexpr std::array<Real, 8> kX8{-0.960290F, -0.796666F, -0.525532F, -0.183435F,
                                  0.183435F,  0.525532F,  0.796666F,  0.960290F};
constexpr std::array<Real, 8> kW8{0.101229F, 0.222381F, 0.313707F, 0.362684F,
                                  0.362684F, 0.313707F, 0.222381F, 0.101229F};

// The first 30 positive zeros of J0, to five decimals.
constexpr std::array<Real, 30> kZeroJ0{
    2.40483F,  5.52008F,  8.65373F,  11.79153F, 14.93092F, 18.07106F, 21.21164F, 24.35247F,
    27.49348F, 30.63461F, 33.77582F, 36.91710F, 40.05843F, 43.19979F, 46.34119F, 49.48261F,
    52.62405F, 55.76551F, 58.90698F, 62.04847F, 65.18996F, 68.33147F, 71.47298F, 74.61450F,
    77.75603F, 80.89756F, 84.03909F, 87.18063F, 90.32217F, 93.46372F};

// The stack of layers in the form of the layer-coefficient chain: thickness
// ratios TN, depth ratios ZN of the interfaces, moduli and Poisson's ratios.
layer::LayerStack stack_of(const SlabRun& s, Real& htot) {
  layer::LayerStack st;
  st.NL1 = s.NL - 1;
  htot = 0.0F;
  for (int i = 1; i <= st.NL1; ++i) htot += s.TH(i);
  Real depth = 0.0F;
  for (int i = 1; i <= st.NL1; ++i) {
    depth += s.TH(i);
    st.HD(i) = depth / htot;
    st.HH(i) = s.TH(i) / htot;
  }
  for (int i = 1; i <= s.NL; ++i) {
    st.EL(i) = s.E(i);
    st.PR(i) = s.PRBF(i);
  }
  st.set_ratios();
  return st;
}

// The surface deflection factor of the layered solution for transform
// variable lambda: the vertical displacement factor of layer 1 at the top.
Real surface_factor(const layer::LayerStack& st, Real lambda, layer::BondedChain<Real>& chain) {
  const layer::CoefficientGuards& g = layer::kSlabFoundationGuards;
  layer::BONDCF(chain, st, lambda, g);
  layer::Coefficients<Real> CL;
  layer::COEFV(chain, 1, st, lambda, CL, g);
  const Real nu = st.PR(1);
  const Real x = lambda * st.HD(1);
  const Real eu = x < 80.0F ? std::exp(-x) : 0.0F;
  return (CL(1) - (2.0F - 4.0F * nu) * CL(3)) * eu - (CL(2) + (2.0F - 4.0F * nu) * CL(4));
}

}  // namespace

void JBESSL(Real X, int N, Real& BJ, Real D, int& JERR) {
  BJ = 0.0F;
  if (N < 0) {
    JERR = 1;
    return;
  }
  if (X <= 0.0F) {
    JERR = 2;
    return;
  }
  const int NTEST = X <= 15.0F ? static_cast<int>(20.0F + 10.0F * X - X * X / 3.0F)
                               : static_cast<int>(90.0F + X / 2.0F);
  if (N >= NTEST) {
    JERR = 4;
    return;
  }
  JERR = 0;
  Real BPREV = 0.0F;
  const int MA = X < 5.0F ? static_cast<int>(X + 6.0F) : static_cast<int>(1.4F * X + 60.0F / X);
  const int MB = N + static_cast<int>(X) / 4 + 2;
  const int MZERO = std::max(MA, MB);
  for (int M = MZERO; M <= NTEST; M += 3) {
    Real FM1 = 1.0E-28F, FM = 0.0F, ALPHA = 0.0F;
    int JT = M % 2 == 0 ? -1 : 1;
    for (int K = 1; K <= M - 2; ++K) {
      const int MK = M - K;
      const Real BMK = 2.0F * static_cast<Real>(MK) * FM1 / X - FM;
      FM = FM1;
      FM1 = BMK;
      if (MK == N + 1) BJ = BMK;
      JT = -JT;
      ALPHA += static_cast<Real>(1 + JT) * BMK;
    }
    const Real BMK = 2.0F * FM1 / X - FM;
    if (N == 0) BJ = BMK;
    ALPHA += BMK;  // J0 + 2 (J2 + J4 + ...) on the recurrence's scale
    BJ = BJ / ALPHA;
    if (std::fabs(BJ - BPREV) <= std::fabs(D * BJ)) return;
    BPREV = BJ;
  }
  JERR = 3;
}

void LYRINT(SlabRun& s, int nrad) {
  Real htot = 0.0F;
  const layer::LayerStack st = stack_of(s, htot);
  auto chain = std::make_unique<layer::BondedChain<Real>>();
  const Real nu = s.PRBF(1);
  Table1<Real, kRadii> SUMC, TRMC;
  for (int i = 1; i <= nrad; ++i) s.WINF(i) = 0.0F;
  Real A = 0.0F, B = 0.0F;
  const int intervals = std::max(s.MAXIC, 1);
  for (int intv = 1; intv <= intervals; ++intv) {
    const bool first = intv == 1;
    const int ngp = first ? 32 : 8;
    for (int i = 1; i <= nrad; ++i) SUMC(i) = 0.0F;
    A = B;
    B = kZeroJ0[static_cast<std::size_t>(intv - 1)];
    for (int k = 0; k < ngp; ++k) {
      const Real x = first ? kX32[static_cast<std::size_t>(k)] : kX8[static_cast<std::size_t>(k)];
      const Real w = first ? kW32[static_cast<std::size_t>(k)] : kW8[static_cast<std::size_t>(k)];
      const Real m = x * (B - A) / 2.0F + (B + A) / 2.0F;
      Real J = 0.0F;
      int jerr = 0;
      JBESSL(m, 0, J, 0.001F, jerr);  // with no convergence the last estimate serves
      const Real FAC = w * (B - A) * 0.5F / (2.0F * kPi);
      for (int i = 1; i <= nrad; ++i) {
        const Real lambda = m * htot / s.RADII(i);
        const Real WK = surface_factor(st, lambda, *chain);
        TRMC(i) = -((1.0F + nu) * FAC * J * WK) / s.RADII(i);
        SUMC(i) += TRMC(i);
      }
    }
    // An interval whose last point lies beyond the cut-offs adds nothing.
    for (int i = 1; i <= nrad; ++i) {
      if (TRMC(i) == 0.0F) SUMC(i) = 0.0F;
      s.WINF(i) += SUMC(i);
    }
  }
}

void RADSET(SlabRun& s) {
  Real hmax = 0.0F, hmin = 10000.0F;
  for (int NE = 1; NE <= s.LASTEN(s.NSLAB); ++NE) {
    Real a = 0.0F, b = 0.0F;
    element_half_sizes(s, NE, a, b);
    const Real h = std::sqrt(a * a + b * b);
    if (h > hmax) hmax = h;
    if (h < hmin) hmin = h;
  }
  // The farthest node or mirror image from any node: more than HMAX, as the
  // corners of an element lie twice its half diagonal apart.
  const Real rfar = farthest_distance(s);

  constexpr std::array<Real, 9> kFraction{0.05F, 0.1F, 0.15F, 0.2F, 0.3F, 0.4F, 0.5F, 0.6F, 0.8F};
  s.RADII(1) = 0.09F * hmin;
  const Real d1 = hmax - s.RADII(1);
  for (int k = 2; k <= 10; ++k) s.RADII(k) = s.RADII(1) + kFraction[static_cast<std::size_t>(k - 2)] * d1;
  s.RADII(11) = s.RADII(1) + d1;
  const Real d2 = rfar - hmax;
  for (int j = 1; j <= 9; ++j) s.RADII(11 + j) = hmax + kFraction[static_cast<std::size_t>(j - 1)] * d2;
  s.RADII(21) = hmax + d2;
  LYRINT(s, kRadii);
}

}  // namespace pave::slab
