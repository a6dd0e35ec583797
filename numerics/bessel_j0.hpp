#pragma once
// The Bessel function J0 in double precision: the power series below 12,
// Hankel's asymptotic expansion from 12 on.
//
// References:
//   M. Abramowitz and I. A. Stegun, Handbook of Mathematical Functions
//     (NBS, 1964): 9.1.10 (the power series), 9.2.5 (J0 from P, Q and
//     chi = x - pi/4), 9.2.9 and 9.2.10 (the asymptotic series of P and Q).
#include "platform/io/precision.hpp"

namespace pave::numerics {

// Hankel's expansion of J0 at x (12 or more for 1E-12 or better):
// J0(x) = A (P cos chi - Q sin chi), chi = x - pi/4, A = sqrt(2 / (pi x)).
// The terms a(k) = -a(k-1) (2k - 1)^2 / (8k x) go alternately into P and Q,
// each with the sign (-1)^(k/2), until they stop falling. A, P and Q are
// smooth in x, which Filon's way needs.
struct HankelJ0 {
  Dbl A = 0, P = 0, Q = 0;
};
HankelJ0 hankel_j0(Dbl x);

// J0(x) for any x: the power series of -x^2/4 until its terms fall below
// 1E-17 of the sum below 12, Hankel's expansion from 12 on. The error is
// below 1E-14 for |x| under 8 and from 15 on, below 1E-12 between, where
// the series loses digits to cancellation and the expansion's smallest
// term is largest.
Dbl bessel_j0(Dbl x);

}  // namespace pave::numerics
