#pragma once
// Filon's way for an integral over [-1, 1] of a smooth function times
// exp(i omega t) that swings many times: the smooth function is replaced by
// its polynomial through the nodes of a Gauss-Legendre rule, taken in
// Legendre form, and each Legendre polynomial times exp(i omega t) is
// integrated exactly, as 2 i^n j_n(omega), j_n the spherical Bessel function.
// So no node need follow the swings.
//
// References:
//   L. N. G. Filon, On a quadrature formula for trigonometric integrals,
//     Proc. Roy. Soc. Edinburgh 49 (1928) 38-47.
//   M. Abramowitz and I. A. Stegun, Handbook of Mathematical Functions
//     (NBS, 1964): 10.1.11 (j_0 and j_1), 10.1.19 (the recurrence of j_n),
//     10.1.47 (exp(i z cos theta) as a sum of (2n + 1) i^n j_n(z) P_n).
#include <complex>
#include <span>
#include <vector>

#include "numerics/gauss_legendre.hpp"
#include "platform/io/precision.hpp"

namespace pave::numerics {

// j_0(omega) .. j_{count-1}(omega) by the upward recurrence
// j_{n+1} = (2n + 1) / omega j_n - j_{n-1}, which is stable while n stays
// below omega.
std::vector<Dbl> spherical_bessel_j(Dbl omega, int count);

// The integral over [-1, 1] of (g(t) + i h(t)) exp(i omega t), g and h the
// polynomials through their values at the nodes of one Gauss-Legendre rule:
// their Legendre coefficients come from the rule itself, which is exact for
// them. For omega above the number of nodes.
class FilonLegendre {
 public:
  explicit FilonLegendre(const GaussLegendre& rule);
  std::complex<Dbl> integral(std::span<const Dbl> g, std::span<const Dbl> h, Dbl omega) const;

 private:
  std::vector<Dbl> w_;
  std::vector<std::vector<Dbl>> legendre_;  // [j][n]: P_n at node j
};

}  // namespace pave::numerics
