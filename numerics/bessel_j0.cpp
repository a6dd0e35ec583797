/*
 * Sums a power series for small arguments and otherwise joins the amplitude and two series of
 * hankel_j0 with a shifted phase.
 */
#include "numerics/bessel_j0.hpp"

#include <cmath>
#include <numbers>

namespace pave::numerics {

HankelJ0 hankel_j0(Dbl x) {
  HankelJ0 h;
  h.P = 1;
  h.Q = 0;
  Dbl a = 1, last = 1;
  for (int k = 1; k < 60; ++k) {
    a *= -static_cast<Dbl>((2 * k - 1) * (2 * k - 1)) / (8.0 * k * x);
    // The expansion diverges in the end, so a growing term is dropped unadded.
    if (std::fabs(a) > last || std::fabs(a) < 1e-17) break;
    last = std::fabs(a);
    const Dbl sign = (k / 2) % 2 == 0 ? 1 : -1;
    if (k % 2 == 0) h.P += sign * a;
    else h.Q += sign * a;
  }
  h.A = std::sqrt(2 / (std::numbers::pi * x));
  return h;
}

Dbl bessel_j0(Dbl x) {
  // J0 is even; this also keeps the square root in hankel_j0 real.
  x = std::fabs(x);
  if (x < 12) {
    const Dbl q = -x * x / 4;
    Dbl term = 1, sum = 1;
    for (int k = 1; k < 80 && std::fabs(term) > 1e-17 * std::fabs(sum) + 1e-300; ++k) {
      term *= q / (static_cast<Dbl>(k) * k);
      sum += term;
    }
    return sum;
  }
  const HankelJ0 h = hankel_j0(x);
  const Dbl chi = x - std::numbers::pi / 4;
  return h.A * (h.P * std::cos(chi) - h.Q * std::sin(chi));
}

}  // namespace pave::numerics
