#include "band_solver.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "platform/io/stops.hpp"

namespace pave::slab {

namespace {

constexpr Real kTiny = 1.0e-35f;

bool negligible(Real v) { return std::fabs(v) < kTiny; }

// A pivot this small against its equation's diagonal before the reduction
// is what rounding leaves of a zero: the equations are singular, or so
// nearly singular that single precision leaves nothing of their solution.
constexpr Real kNearlySingular = 1.0e-6f;

// The pivot d of equation I, whose diagonal was d0 before the reduction,
// refused when it is not a number, zero or vanishing, or small against d0:
// what it would divide is then no longer a number worth listing.
Real pivot(Real d, Real d0, int I) {
  if (!std::isfinite(d) || negligible(d) || std::fabs(d) <= kNearlySingular * std::fabs(d0)) {
    std::ostringstream what;
    what << "pivot " << d << " of equation " << I << " of the band equations against its diagonal " << d0
         << ": the equations are singular or nearly so (is every slab supported?)";
    throw MathFailure(what.str());
  }
  return d;
}

// Keeps the diagonal of every equation before the reduction.
void keep_diagonals(BandStorage& w) {
  for (int I = 1; I <= w.BAND.neq(); ++I) w.DIAG(I) = w.BAND(I, 1);
}

void check_finite(Real v, const char* what, int I) {
  if (!std::isfinite(v))
    throw MathFailure(std::string(what) + " of equation " + std::to_string(I) + " of the band equations overflows");
}

// The number of off-diagonal values of row I inside the matrix.
int inside(int I, int neq, int nb) { return std::min(nb - 1, neq - I); }

// Scales row I of the band by its pivot d (every position of the row).
void scale_row(Band& band, int I, Real d) {
  for (int J = 1; J <= band.nb() - 1; ++J) {
    band(I, 1 + J) = band(I, 1 + J) / d;
    check_finite(band(I, 1 + J), "a scaled value", I);
  }
}

// Subtracts from row I + K the products of the scaled row I and the unscaled
// value ck of its column I + K.
void eliminate_into(Band& band, int I, int m, int K, Real ck) {
  for (int J = 1; J <= m - K + 1; ++J) {
    Real sj = band(I, K + J);
    if (negligible(sj) || negligible(ck)) continue;
    band(I + K, J) = band(I + K, J) - sj * ck;
  }
}

void back_substitute(Band& band, Table1<Real, kMaxEquations>& F) {
  int neq = band.neq(), nb = band.nb();
  for (int I = neq; I >= 1; --I) {
    for (int J = 1; J <= nb - 1 && I + J <= neq; ++J) {
      if (negligible(F(I + J)) || negligible(band(I, 1 + J))) continue;
      F(I) = F(I) - band(I, 1 + J) * F(I + J);
    }
    check_finite(F(I), "the solution", I);
  }
}

}  // namespace

void TRIANG(BandStorage& w) {
  Band& band = w.BAND;
  Band& copy = w.BAND2;
  int neq = band.neq(), nb = band.nb();
  copy.shape(neq, nb);
  keep_diagonals(w);
  for (int I = 1; I <= neq; ++I) {
    int m = inside(I, neq, nb);
    copy(I, 1) = band(I, 1);
    for (int J = 1; J <= m; ++J) copy(I, 1 + J) = band(I, 1 + J);
    scale_row(band, I, pivot(copy(I, 1), w.DIAG(I), I));
    for (int K = 1; K <= m; ++K) eliminate_into(band, I, m, K, copy(I, 1 + K));
  }
}

void BAKSUB(BandStorage& w) {
  const Band& copy = w.BAND2;
  Table1<Real, kMaxEquations>& F = w.F;
  int neq = copy.neq(), nb = copy.nb();
  for (int I = 1; I <= neq; ++I) {
    F(I) = F(I) / copy(I, 1);
    check_finite(F(I), "the reduced load", I);
    for (int J = 1; J <= inside(I, neq, nb); ++J) {
      if (negligible(F(I)) || negligible(copy(I, 1 + J))) continue;
      F(I + J) = F(I + J) - copy(I, 1 + J) * F(I);
    }
  }
  back_substitute(w.BAND, F);
}

void BANSOL(BandStorage& w) {
  Band& band = w.BAND;
  Table1<Real, kMaxEquations>& F = w.F;
  int neq = band.neq(), nb = band.nb();
  keep_diagonals(w);
  for (int I = 1; I <= neq; ++I) {
    int m = inside(I, neq, nb);
    for (int J = 1; J <= m; ++J) w.BROW(J) = band(I, 1 + J);
    Real d = pivot(band(I, 1), w.DIAG(I), I);
    scale_row(band, I, d);
    F(I) = F(I) / d;
    check_finite(F(I), "the reduced load", I);
    for (int K = 1; K <= m; ++K) {
      Real c = w.BROW(K);
      if (!negligible(F(I)) && !negligible(c)) F(I + K) = F(I + K) - F(I) * c;
      eliminate_into(band, I, m, K, c);
    }
  }
  back_substitute(band, F);
}

}  // namespace pave::slab
