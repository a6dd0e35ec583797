#pragma once
// The integrands of the layered solution at one Gauss point: the 4-point
// rule, the Bessel values of a distance ratio, the transform variable, the
// five bracket factors of a layer at a depth, and the terms TERM1..TERM5.
#include <cmath>

#include "layer/bessel.hpp"
#include "layer/coefficients.hpp"
#include "layer/integration_core.hpp"
#include "platform/io/precision.hpp"

namespace pave::layer {

// The 4-point Gauss-Legendre rule to six decimals.
inline constexpr Real kGaussPoint[4] = {-0.861136f, -0.339981f, 0.339981f, 0.861136f};
inline constexpr Real kGaussWeight[4] = {0.347854f, 0.652145f, 0.652145f, 0.347854f};

inline constexpr Real kExponentCutoff = 160.0f;
inline constexpr Real kCentreDistance = 1.0E-10f;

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

inline Brackets brackets(const Coefficients<Dbl>& c, const Geometry& g, int L, Real z, Real m, Real PRL, bool all) {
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
inline void terms(const Plan& plan, const Brackets& b, const DistanceBessel& d, Real x, Real J0x, Real J1x, Real W,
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

// The Bessel values of distance ratio rho at x.
inline DistanceBessel distance_bessel(Real rho, Real x, bool need_j1r) {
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
inline Real transform_variable(Real x, Real rho, Real S) { return rho - 1 > 0 ? x * S / rho : x * S; }

// The coefficients of the top layer less those of the half-space.
inline Coefficients<Dbl> less_half_space(const Coefficients<Dbl>& c, Real nu) {
  Coefficients<Dbl> d = c;
  d(2) -= 2 * static_cast<Dbl>(nu);
  d(4) -= 1;
  return d;
}

}  // namespace pave::layer
