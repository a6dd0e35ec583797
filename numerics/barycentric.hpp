#pragma once
// Interpolation by the polynomial through values at given abscissae, in the
// barycentric form, which is stable for any set of abscissae clustered like
// the zeros of an orthogonal polynomial.
//
// References:
//   J.-P. Berrut and L. N. Trefethen, Barycentric Lagrange interpolation,
//     SIAM Review 46 (2004) 501-517: the weights and the second (true)
//     barycentric formula.
#include <span>
#include <vector>

#include "platform/io/precision.hpp"

namespace pave::numerics {

// The barycentric weights 1 / prod over i != j of (x[j] - x[i]); the
// abscissae distinct.
std::vector<Dbl> barycentric_weights(std::span<const Dbl> x);

// The polynomial through (x[j], values[j]) at t, from the weights of x:
// values[j] itself where t is x[j].
Dbl barycentric_value(std::span<const Dbl> x, std::span<const Dbl> weights, std::span<const Dbl> values, Dbl t);

}  // namespace pave::numerics
