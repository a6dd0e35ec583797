#include "layer/bessel.hpp"

#include <cmath>

namespace pave::layer {

namespace {

// Powers of X/3 or 3/X: the first and the square by multiplication, those
// above the second by the real power function.
// Only the powers a polynomial uses are formed: the even ones up to the 12th
// for the series in X/3, all up to the 6th for those in 3/X.
struct Powers {
  Real p[13] = {};
  Powers(Real b, int top, int step) {
    p[1] = b;
    p[2] = b * b;
    for (int k = 2 + step; k <= top; k += step) p[k] = std::pow(b, static_cast<Real>(k));
  }
};

}  // namespace

Real bessel_j0(Real x) {
  const Real ax = std::fabs(x);
  if (ax < 3) {
    const Powers q(x / 3, 12, 2);
    return 1 - 2.2499997f * q.p[2] + 1.2656208f * q.p[4] - 0.3163866f * q.p[6] + 0.0444479f * q.p[8] -
           0.0039444f * q.p[10] + 0.0002100f * q.p[12];
  }
  const Powers q(3 / ax, 6, 1);
  const Real f = 0.79788456f - 0.00000077f * q.p[1] - 0.00552740f * q.p[2] - 0.00009512f * q.p[3] +
                 0.00137237f * q.p[4] - 0.00072805f * q.p[5] + 0.00014476f * q.p[6];
  const Real theta = ax - 0.78539816f - 0.04166397f * q.p[1] - 0.00003954f * q.p[2] + 0.00262573f * q.p[3] -
                     0.00054125f * q.p[4] - 0.00029333f * q.p[5] + 0.00013558f * q.p[6];
  return f * std::cos(theta) / std::sqrt(ax);
}

Real bessel_j1(Real x) {
  const Real ax = std::fabs(x);
  if (ax < 3) {
    const Powers q(x / 3, 12, 2);
    return x * (0.5f - 0.56249985f * q.p[2] + 0.21093573f * q.p[4] - 0.03954289f * q.p[6] +
                0.00443319f * q.p[8] - 0.00031761f * q.p[10] + 0.00001109f * q.p[12]);
  }
  const Powers q(3 / ax, 6, 1);
  const Real f = 0.79788456f + 0.00000156f * q.p[1] + 0.01659667f * q.p[2] + 0.00017105f * q.p[3] -
                 0.00249511f * q.p[4] + 0.00113653f * q.p[5] - 0.00020033f * q.p[6];
  const Real theta = ax - 2.35619449f + 0.12499612f * q.p[1] + 0.00005650f * q.p[2] - 0.00637879f * q.p[3] +
                     0.00074348f * q.p[4] + 0.00079824f * q.p[5] - 0.00029166f * q.p[6];
  const Real j = f * std::cos(theta) / std::sqrt(ax);
  return x < 0 ? -j : j;
}

void BESJ01(int NORD, Real X, Real& BJ) { BJ = NORD <= 0 ? bessel_j0(X) : bessel_j1(X); }

}  // namespace pave::layer
