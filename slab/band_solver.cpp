#include "band_solver.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pave::slab {

namespace {

constexpr Dbl kTiny = 1.0e-35;

bool negligible(Dbl v) { return std::fabs(v) < kTiny; }

// The pivot d of equation I, whose diagonal was d0 before the reduction,
// refused when it is not a number or vanishes against d0.
Dbl pivot(Dbl d, Dbl d0, int I) {
  if (!std::isfinite(d) || negligible(d) || !(std::fabs(d) > kSingularPivot * std::fabs(d0)))
    throw UnsolvableEquations{UnsolvableEquations::kSingular, I, d, d0};
  return d;
}

// Keeps the band as built, and the diagonal of every equation, before the
// reduction.
void keep_built_band(BandStorage& w) {
  w.STIFF = w.BAND;
  for (int I = 1; I <= w.BAND.neq(); ++I) w.DIAG(I) = w.BAND(I, 1);
}

// The right-hand side from F, in double precision.
void take_right_hand_side(BandStorage& w) {
  for (int I = 1; I <= w.BAND.neq(); ++I) {
    w.RHS(I) = w.F(I);
    w.X(I) = w.F(I);
  }
}

// The number of off-diagonal values of row I inside the matrix.
int inside(int I, int neq, int nb) { return std::min(nb - 1, neq - I); }

// Scales row I of the band by its pivot d (every position of the row) and
// subtracts from each row I + K the products of the scaled row and the
// unscaled value unscaled[K] of its column I + K. Scaled values below the
// product skip are left out of the products.
void reduce_row(BandStorage& w, int I, const Dbl* unscaled, Dbl d) {
  Band& band = w.BAND;
  const int nb = band.nb(), m = inside(I, band.neq(), nb);
  Dbl* p = band.row(I);
  Dbl* scaled = w.SROW.begin();  // scaled[J - 1]: column I + J
  for (int J = 1; J <= nb - 1; ++J) {
    p[J] = p[J] / d;
    if (J <= m) scaled[J - 1] = negligible(p[J]) ? 0.0 : p[J];
  }
  for (int K = 1; K <= m; ++K) {
    const Dbl c = unscaled[K];
    if (negligible(c)) continue;
    Dbl* q = band.row(I + K);
    const Dbl* s = scaled + (K - 1);
    const int len = m - K + 1;
    for (int j = 0; j < len; ++j) q[j] -= s[j] * c;
  }
}

void back_substitute(BandStorage& w) {
  const Band& band = w.BAND;
  const int neq = band.neq(), nb = band.nb();
  Dbl* x = w.X.begin();  // x[I - 1]: unknown I
  for (int I = neq; I >= 1; --I) {
    const Dbl* p = band.row(I);
    Dbl xi = x[I - 1];
    for (int J = 1; J <= nb - 1 && I + J <= neq; ++J) {
      if (negligible(x[I + J - 1]) || negligible(p[J])) continue;
      xi -= p[J] * x[I + J - 1];
    }
    x[I - 1] = xi;
  }
}

// The solution against the equations as built: refused when a residual is
// above the tolerance of the largest term of the equations, or a value is
// beyond the range of F; otherwise rounded to F.
void check_and_keep_solution(BandStorage& w) {
  const Band& k = w.STIFF;
  const int neq = k.neq(), nb = k.nb();
  const Dbl* x = w.X.begin();  // x[I - 1]: unknown I
  const Dbl* rhs = w.RHS.begin();
  Dbl* r = w.SROW.begin();  // r[I - 1]: the residual of equation I
  std::copy(rhs, rhs + neq, r);
  Dbl largest = 0.0;
  for (int I = 1; I <= neq; ++I) {
    const Dbl* p = k.row(I);
    const Dbl xi = x[I - 1];
    const Dbl* after = x + I;  // after[J - 1]: unknown I + J
    Dbl* below = r + I;        // below[J - 1]: the residual of equation I + J
    Dbl ri = r[I - 1] - p[0] * xi;
    Dbl big = std::max(std::fabs(rhs[I - 1]), std::fabs(p[0] * xi));
    for (int J = 1; J <= inside(I, neq, nb); ++J) {
      const Dbl to_row = p[J] * after[J - 1], to_column = p[J] * xi;
      ri -= to_row;
      below[J - 1] -= to_column;
      big = std::max(big, std::max(std::fabs(to_row), std::fabs(to_column)));
    }
    r[I - 1] = ri;
    largest = std::max(largest, big);
  }
  for (int I = 1; I <= neq; ++I) {
    const Dbl x = w.X(I), residual = r[I - 1];
    if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<Real>::max() || !std::isfinite(residual) ||
        std::fabs(residual) > kResidualTolerance * largest + kNegligibleResidual)
      throw UnsolvableEquations{UnsolvableEquations::kUnbalanced, I, residual, largest};
  }
  for (int I = 1; I <= neq; ++I) w.F(I) = static_cast<Real>(w.X(I));
}

}  // namespace

void TRIANG(BandStorage& w) {
  Band& band = w.BAND;
  Band& copy = w.BAND2;
  const int neq = band.neq(), nb = band.nb();
  copy.shape(neq, nb);
  keep_built_band(w);
  for (int I = 1; I <= neq; ++I) {
    const int m = inside(I, neq, nb);
    const Dbl* p = band.row(I);
    Dbl* c = copy.row(I);
    std::copy(p, p + m + 1, c);
    reduce_row(w, I, c, pivot(c[0], w.DIAG(I), I));
  }
}

void BAKSUB(BandStorage& w) {
  const Band& copy = w.BAND2;
  const int neq = copy.neq(), nb = copy.nb();
  take_right_hand_side(w);
  Dbl* x = w.X.begin();
  for (int I = 1; I <= neq; ++I) {
    const Dbl* c = copy.row(I);
    x[I - 1] = x[I - 1] / c[0];
    if (negligible(x[I - 1])) continue;
    for (int J = 1; J <= inside(I, neq, nb); ++J) {
      if (!negligible(c[J])) x[I + J - 1] -= c[J] * x[I - 1];
    }
  }
  back_substitute(w);
  check_and_keep_solution(w);
}

void BANSOL(BandStorage& w) {
  Band& band = w.BAND;
  const int neq = band.neq(), nb = band.nb();
  keep_built_band(w);
  take_right_hand_side(w);
  Dbl* x = w.X.begin();
  Dbl* unscaled = w.BROW.begin();  // unscaled[K]: column I + K of row I as built
  for (int I = 1; I <= neq; ++I) {
    const int m = inside(I, neq, nb);
    const Dbl* p = band.row(I);
    std::copy(p, p + m + 1, unscaled);
    const Dbl d = pivot(p[0], w.DIAG(I), I);
    x[I - 1] = x[I - 1] / d;
    if (!negligible(x[I - 1])) {
      for (int K = 1; K <= m; ++K) {
        if (!negligible(unscaled[K])) x[I + K - 1] -= x[I - 1] * unscaled[K];
      }
    }
    reduce_row(w, I, unscaled, d);
  }
  back_substitute(w);
  check_and_keep_solution(w);
}

}  // namespace pave::slab
