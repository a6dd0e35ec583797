#pragma once
// The Gauss-Legendre rule of n points on [-1, 1] and the Legendre
// polynomials it is built from.
//
// References:
//   M. Abramowitz and I. A. Stegun, Handbook of Mathematical Functions
//     (NBS, 1964): 22.7.10 (the three-term recurrence of P_n), 22.8.5 (the
//     derivative of P_n), 25.4.29 (the rule and its weights
//     2 / ((1 - x^2) P_n'(x)^2)).
//   P. J. Davis and P. Rabinowitz, Methods of Numerical Integration, 2nd ed.
//     (Academic Press, 1984), 2.7: the abscissae as the zeros of P_n, found
//     by Newton's method.
#include <vector>

#include "platform/io/precision.hpp"

namespace pave::numerics {

// P_0(x) .. P_{count-1}(x) by the recurrence
// n P_n = (2n - 1) x P_{n-1} - (n - 1) P_{n-2}.
std::vector<Dbl> legendre_polynomials(Dbl x, int count);

// The n abscissae of the rule (the zeros of P_n) in ascending order, and
// their weights: the sum of w[i] f(x[i]) is the integral of f over [-1, 1]
// for every polynomial f of degree 2n - 1 or less. Each zero is refined by
// Newton's method from cos(pi (i + 3/4) / (n + 1/2)) until a step falls
// below 1E-16; n of 1 or more.
struct GaussLegendre {
  explicit GaussLegendre(int n);
  std::vector<Dbl> x, w;
};

}  // namespace pave::numerics
