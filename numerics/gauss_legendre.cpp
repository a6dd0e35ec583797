/*
 * Evaluates Legendre polynomials by recurrence and uses them in Newton's method to find the nodes,
 * then the weights.
 */
#include "numerics/gauss_legendre.hpp"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace pave::numerics {

std::vector<Dbl> legendre_polynomials(Dbl x, int count) {
  std::vector<Dbl> p(static_cast<std::size_t>(count));
  if (count > 0) p[0] = 1;
  if (count > 1) p[1] = x;
  for (std::size_t n = 2; n < p.size(); ++n) p[n] = ((2.0 * n - 1) * x * p[n - 1] - (n - 1.0) * p[n - 2]) / n;
  return p;
}

GaussLegendre::GaussLegendre(int n) : x(static_cast<std::size_t>(n)), w(static_cast<std::size_t>(n)) {
  const auto last = static_cast<std::size_t>(n);
  for (int i = 0; i < n; ++i) {
    // From the largest zero down; P_n'(t) = n (t P_n - P_{n-1}) / (t^2 - 1).
    Dbl t = std::cos(std::numbers::pi * (i + 0.75) / (n + 0.5)), dp = 1;
    for (int it = 0; it < 100; ++it) {
      // n + 1 polynomials, so that p[last] is P_n.
      const std::vector<Dbl> p = legendre_polynomials(t, n + 1);
      dp = n * (t * p[last] - p[last - 1]) / (t * t - 1);
      const Dbl step = p[last] / dp;
      t -= step;
      if (std::fabs(step) < 1e-16) break;
    }
    // Zeros come largest first, so filling from the end gives ascending order. For n = 2, i = 0
    // starts at 0.588 and stores 0.577 in x[1], with weight 1.
    x[last - 1 - static_cast<std::size_t>(i)] = t;
    w[last - 1 - static_cast<std::size_t>(i)] = 2 / ((1 - t * t) * dp * dp);
  }
}

}  // namespace pave::numerics
