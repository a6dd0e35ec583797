#pragma once
// Integrals of Lipschitz-Hankel type over the products J1(t) J0(rho t) and
// J1(t) J1(rho t) / (rho t) with an exponential damping exp(-zeta t), in
// double precision:
//   P(n) = integral from 0 to infinity of t^n J1(t) J0(rho t) exp(-zeta t) dt,
//   Q(n) = integral from 0 to infinity of t^n J1(t) [J1(rho t)/(rho t)] exp(-zeta t) dt,
// (J1(rho t)/(rho t) taken as 1/2 at rho = 0). They give the response of a
// homogeneous elastic half-space to a uniform pressure over a circle of unit
// radius at the point (rho, zeta).
//
// Method: with Poisson's integrals J0(x) = (1/pi) int_0^pi cos(x cos f) df and
// J1(x)/x = (1/pi) int_0^pi sin^2 f cos(x cos f) df, and the Laplace
// transforms of t^n J1(t) in closed form,
//   L[J1(t)/t](s) = 1/(s + g), L[J1](s) = 1/(g (s + g)), L[t J1](s) = 1/g^3,
//   L[t^2 J1](s) = 3 s / g^5, with g = sqrt(s^2 + 1),
// every integral becomes a finite integral over f of the real part of a
// closed form at s = zeta - i rho cos f. Those integrands are smooth (for zeta
// above 0), though sharply peaked near rho cos f = 1 when zeta is small; an
// adaptive Gauss-Kronrod rule takes them to a relative accuracy of about
// 1E-8 of the integral of their magnitude. At zeta = 0 the surface value of
// P(-1) is the closed form in complete elliptic integrals.
//
// References:
//   G. Eason, B. Noble and I. N. Sneddon, "On certain integrals of
//   Lipschitz-Hankel type involving products of Bessel functions",
//   Philosophical Transactions of the Royal Society A 247 (1955) 529-551.
//   M. Abramowitz and I. A. Stegun (eds.), Handbook of Mathematical Functions,
//   1964: 9.1.18 and 9.1.20 (Poisson's integrals), 29.3.57 (the Laplace
//   transform of J1), 25.4 (Gauss quadrature).
//   R. Piessens, E. de Doncker-Kapenga, C. W. Ueberhuber and D. K. Kahaner,
//   QUADPACK, Springer 1983 (the 7/15-point Gauss-Kronrod pair).
//   A. E. H. Love, "The stress produced in a semi-infinite solid by pressure
//   on part of the boundary", Philosophical Transactions A 228 (1929) 377-420.
#include "platform/io/precision.hpp"

namespace pave::numerics {

struct LipschitzHankel {
  Dbl P_1 = 0, P0 = 0, P1 = 0;  // P(-1), P(0), P(1)
  Dbl Q0 = 0, Q1 = 0, Q2 = 0;   // Q(0), Q(1), Q(2)
};

// The six integrals at rho >= 0, zeta > 0.
LipschitzHankel lipschitz_hankel(Dbl rho, Dbl zeta);

// P(-1) at zeta = 0: (2/pi) E(rho) for rho <= 1, and
// (2 rho/pi) [E(1/rho) - (1 - 1/rho^2) K(1/rho)] beyond.
Dbl surface_p_minus1(Dbl rho);

// The response of a homogeneous half-space of Poisson's ratio nu to a
// uniform pressure q over a circle of radius a, at distance rho a from the
// axis and depth zeta a, per unit pressure: the vertical displacement in
// units of (1 + nu) q a / E (downward positive), the vertical, radial and
// tangential stresses and the shear stress in units of q (compression
// positive). zeta = 0 gives the surface: there the stresses are those of the
// load (1, 1/2 on the edge, 0 outside, no shear) and the radial and
// tangential stresses are the limits from below (on the edge their mean).
struct HalfSpaceResponse {
  Dbl w = 0, sz = 0, sr = 0, st = 0, trz = 0;
};
HalfSpaceResponse half_space_response(Dbl rho, Dbl zeta, Dbl nu);

}  // namespace pave::numerics
