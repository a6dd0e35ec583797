#include "numerics/elliptic.hpp"

#include <cmath>
#include <limits>
#include <numbers>

namespace pave::numerics {

// a(0) = 1, b(0) = sqrt(1 - k^2), c(0) = k; a(n+1) = (a + b)/2,
// b(n+1) = sqrt(a b), c(n+1) = (a - b)/2 until c is negligible. Then
// K = pi / (2 a(N)) and E = K (1 - sum over n of 2^(n-1) c(n)^2). The mean
// converges quadratically: five or six steps reach double precision for
// every k short of 1.
EllipticKE elliptic_ke(Dbl k) {
  k = std::fabs(k);
  EllipticKE r;
  if (k >= 1) {
    r.K = std::numeric_limits<Dbl>::infinity();
    r.E = k == 1 ? 1.0 : std::numeric_limits<Dbl>::quiet_NaN();
    return r;
  }
  Dbl a = 1, b = std::sqrt((1 - k) * (1 + k)), c = k;
  Dbl sum = 0.5 * c * c, power = 0.5;
  for (int n = 0; n < 40 && std::fabs(c) > 1e-17 * a; ++n) {
    const Dbl an = 0.5 * (a + b);
    c = 0.5 * (a - b);
    b = std::sqrt(a * b);
    a = an;
    power *= 2;
    sum += power * c * c;
  }
  r.K = std::numbers::pi / (2 * a);
  r.E = r.K * (1 - sum);
  return r;
}

Dbl elliptic_k(Dbl k) { return elliptic_ke(k).K; }
Dbl elliptic_e(Dbl k) { return elliptic_ke(k).E; }

}  // namespace pave::numerics
