/*
 * Expands sampled g and h in Legendre polynomials and sums the coefficients against spherical
 * Bessel values; the constructor tabulates the polynomials once, so one object serves many omega.
 */
#include "numerics/filon.hpp"

#include <cmath>
#include <cstddef>

namespace pave::numerics {

// Divides by omega, which must not be 0.
std::vector<Dbl> spherical_bessel_j(Dbl omega, int count) {
  std::vector<Dbl> jn(static_cast<std::size_t>(count));
  if (count > 0) jn[0] = std::sin(omega) / omega;
  if (count > 1) jn[1] = std::sin(omega) / (omega * omega) - std::cos(omega) / omega;
  for (std::size_t n = 1; n + 1 < jn.size(); ++n) jn[n + 1] = (2.0 * n + 1) / omega * jn[n] - jn[n - 1];
  return jn;
}

FilonLegendre::FilonLegendre(const GaussLegendre& rule) : w_(rule.w) {
  for (const Dbl x : rule.x) legendre_.push_back(legendre_polynomials(x, static_cast<int>(rule.x.size())));
}

// g and h must hold one value a node, in the order of rule.x.
std::complex<Dbl> FilonLegendre::integral(std::span<const Dbl> g, std::span<const Dbl> h, Dbl omega) const {
  const std::size_t nodes = w_.size();
  const std::vector<Dbl> jn = spherical_bessel_j(omega, static_cast<int>(nodes));
  const std::complex<Dbl> i_unit(0, 1);
  std::complex<Dbl> sum = 0, power = 1;  // power: i^n
  for (std::size_t n = 0; n < nodes; ++n) {
    // The Legendre coefficients of g and h: (2n + 1) / 2 times the rule's
    // integral of g P_n and h P_n.
    Dbl G = 0, H = 0;
    for (std::size_t j = 0; j < nodes; ++j) {
      G += w_[j] * g[j] * legendre_[j][n];
      H += w_[j] * h[j] * legendre_[j][n];
    }
    const Dbl scale = (2.0 * n + 1) / 2;
    sum += std::complex<Dbl>(scale * G, scale * H) * power * jn[n];
    // Runs through 1, i, -1, -i.
    power *= i_unit;
  }
  return 2.0 * sum;
}

}  // namespace pave::numerics
