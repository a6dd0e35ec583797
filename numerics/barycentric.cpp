/*
 * Splits interpolation into weights that depend on x alone, at O(n^2), and an O(n) evaluation that
 * reuses them.
 */
#include "numerics/barycentric.hpp"

#include <cstddef>

namespace pave::numerics {

std::vector<Dbl> barycentric_weights(std::span<const Dbl> x) {
  std::vector<Dbl> weights(x.size());
  for (std::size_t j = 0; j < x.size(); ++j) {
    Dbl prod = 1;
    for (std::size_t i = 0; i < x.size(); ++i)
      if (i != j) prod *= x[j] - x[i];
    // Abscissae 0, 1, 2 give 0.5, -1, 0.5.
    weights[j] = 1 / prod;
  }
  return weights;
}

Dbl barycentric_value(std::span<const Dbl> x, std::span<const Dbl> weights, std::span<const Dbl> values, Dbl t) {
  Dbl num = 0, den = 0;
  for (std::size_t j = 0; j < x.size(); ++j) {
    const Dbl diff = t - x[j];
    // Leaves before the divisions by diff, which would be by zero.
    if (diff == 0) return values[j];
    num += weights[j] / diff * values[j];
    den += weights[j] / diff;
  }
  return num / den;
}

}  // namespace pave::numerics
