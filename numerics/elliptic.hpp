#pragma once
// Complete elliptic integrals of the first and second kind, in double
// precision, by the arithmetic-geometric mean.
//
// References:
//   M. Abramowitz and I. A. Stegun (eds.), Handbook of Mathematical Functions,
//   National Bureau of Standards, 1964: 17.6 (the process of the
//   arithmetic-geometric mean, 17.6.1 to 17.6.4), 17.3.11 and 17.3.12 (the
//   values at the ends of the range).
//   B. C. Carlson, "Computing elliptic integrals by duplication",
//   Numerische Mathematik 33 (1979) 1-16 (the convergence of the mean).
#include "platform/io/precision.hpp"

namespace pave::numerics {

// K(k) = integral from 0 to pi/2 of (1 - k^2 sin^2 t)^(-1/2) dt, modulus
// 0 <= k < 1 (k = 1 and beyond give +infinity, as the integral diverges).
Dbl elliptic_k(Dbl k);

// E(k) = integral from 0 to pi/2 of (1 - k^2 sin^2 t)^(1/2) dt, 0 <= k <= 1.
Dbl elliptic_e(Dbl k);

// Both at once (one mean serves both); k as above.
struct EllipticKE {
  Dbl K = 0, E = 0;
};
EllipticKE elliptic_ke(Dbl k);

}  // namespace pave::numerics
