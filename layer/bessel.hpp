#pragma once
// Bessel functions of the first kind of orders 0 and 1, in single precision,
// by the classical polynomial approximations (absolute error of a few 1E-8
// before rounding): for X below 3 in powers of (X/3)^2, from 3 on as
// f cos(theta) / sqrt(X) with f and theta polynomials in 3/X.
#include "platform/io/precision.hpp"

namespace pave::layer {

// NORD of 0 or less: J0(X); greater than 0: J1(X). The result goes to BJ.
void BESJ01(int NORD, Real X, Real& BJ);

// The same as values, for the integration loops.
Real bessel_j0(Real x);
Real bessel_j1(Real x);

}  // namespace pave::layer
