#include "layer/gelim.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/io/table.hpp"

namespace pave::layer {

namespace {

// Storage positions counted from 1, as the elimination counts them, checked.
class Positions {
 public:
  explicit Positions(std::span<Dbl> v) : v_(v) {}
  Dbl& operator()(long l) const {
    if (l < 1 || l > static_cast<long>(v_.size())) table_range_failure("position", l, static_cast<long>(v_.size()));
    return v_[static_cast<std::size_t>(l - 1)];
  }

 private:
  std::span<Dbl> v_;
};

// What a column of the remaining rows holds: its largest magnitude (0 when
// none is above 0), known from the step that last updated it, and whether
// a -0 stands in it, looked up when first asked.
struct ColumnState {
  enum class Zero : char { unknown, none, some };
  Dbl largest = 0;
  bool known = false;
  Zero negative_zero = Zero::unknown;
};

// column(r) += m(r) p for r = 0 .. n - 1, returning the largest magnitude
// of the new values (0 when none is above 0). With SSE2 two values at a
// time, the same operations in the same precision (a product, then a sum),
// and a maximum that, like the scalar one, keeps the running value when
// the new magnitude is not greater (a NaN included).
Dbl update_column(Dbl* column, const Dbl* m, Dbl p, long n) {
  long r = 0;
  Dbl most = 0;
#if defined(__SSE2__)
  const __m128d vp = _mm_set1_pd(p);
  const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
  __m128d m0 = _mm_setzero_pd(), m1 = _mm_setzero_pd();
  for (; r + 4 <= n; r += 4) {
    const __m128d v0 = _mm_add_pd(_mm_loadu_pd(column + r), _mm_mul_pd(_mm_loadu_pd(m + r), vp));
    const __m128d v1 = _mm_add_pd(_mm_loadu_pd(column + r + 2), _mm_mul_pd(_mm_loadu_pd(m + r + 2), vp));
    _mm_storeu_pd(column + r, v0);
    _mm_storeu_pd(column + r + 2, v1);
    m0 = _mm_max_pd(_mm_and_pd(v0, magnitude), m0);
    m1 = _mm_max_pd(_mm_and_pd(v1, magnitude), m1);
  }
  double lanes[4];
  _mm_storeu_pd(lanes, m0);
  _mm_storeu_pd(lanes + 2, m1);
  most = std::max(std::max(lanes[0], lanes[1]), std::max(lanes[2], lanes[3]));
#endif
  for (; r < n; ++r) {
    column[r] = column[r] + m[r] * p;
    if (std::fabs(column[r]) > most) most = std::fabs(column[r]);
  }
  return most;
}

bool holds_negative_zero(const Dbl* v, long n) {
  for (long i = 0; i < n; ++i)
    if (v[i] == 0 && std::signbit(v[i])) return true;
  return false;
}

// The rows below the pivot row, `rows` of them, each with its multiplier:
// element (r, c) += multiplier(r) times the pivot row's element of column c,
// for the columns right of the pivot column. `below` points at the first
// row below the pivot row in the pivot column; columns lie `ME` apart;
// `state` and `left_zero` are those of the same columns (the pivot column's
// first), `left_zero` telling that the element the pivot row took out of
// the column was 0.
//
// A column whose pivot-row element is 0, with finite multipliers, keeps
// every value: each gains a product of 0, which leaves a value as it is
// unless it is -0. When the column holds no -0 it is left as it stands,
// and its largest magnitude is the one it had, the pivot row having taken
// out only a 0.
void reduce_rows(Dbl* below, long rows, long ME, const Dbl* multiplier, ColumnState* state, const char* left_zero) {
  bool finite = true;
  for (long r = 0; r < rows; ++r) finite = finite && std::isfinite(multiplier[r]);
  for (long c = 1; c <= rows; ++c) {
    Dbl* column = below + c * ME;
    const Dbl pivot_row = column[-1];
    ColumnState& st = state[c];
    if (finite && pivot_row == 0 && left_zero[c] && st.known) {
      // Fewer rows than before, so a column without -0 stays without.
      if (st.negative_zero == ColumnState::Zero::unknown)
        st.negative_zero = holds_negative_zero(column, rows) ? ColumnState::Zero::some : ColumnState::Zero::none;
      if (st.negative_zero == ColumnState::Zero::none) continue;
    }
    st = {update_column(column, multiplier, pivot_row, rows), true, ColumnState::Zero::unknown};
  }
}

// The value a magnitude of the matrix takes as a single-precision pivot.
// Beyond the largest real it is the infinity that rounding to nearest
// gives, or the largest real, found without the conversion (which would
// signal an overflow the search never meets).
Real single(Dbl a) {
  constexpr Dbl largest_real = std::numeric_limits<Real>::max();
  constexpr Dbl overflow_from = 0x1.ffffffp127;  // half a unit above the largest real
  if (a <= largest_real) return static_cast<Real>(a);
  return a >= overflow_from ? std::numeric_limits<Real>::infinity() : std::numeric_limits<Real>::max();
}

// The pivot that the search row by row (each row left to right) finds: it
// keeps the running largest in single precision and takes every element
// greater than it. With P the single value of the largest magnitude, that
// is the last element greater than P when there is one, and otherwise the
// first whose single value is P; only columns whose largest magnitude
// (in `state`, the pivot column's first) comes near P hold either. Sets PIV to P; returns its
// position, or `I` unchanged when no element is above 0 (PIV then 0).
long next_pivot(const Dbl* below, long rows, long ME, const ColumnState* state, Real& PIV, long I, long LST) {
  PIV = 0;
  Dbl most = 0;
  for (long c = 1; c <= rows; ++c) most = std::max(most, state[c].largest);
  if (!(most > 0)) return I;
  PIV = static_cast<Real>(most);
  const Dbl P = PIV;
  const Dbl candidate = std::nextafter(PIV, 0.0f);  // every element of single value P is above it
  long above = -1, equal = -1;  // the ranks in the row-by-row order
  long above_at = 0, equal_at = 0;
  for (long c = 1; c <= rows; ++c) {
    if (!(state[c].largest > candidate)) continue;
    const Dbl* column = below + c * ME;
    for (long r = 0; r < rows; ++r) {
      const Dbl v = std::fabs(column[r]);
      if (!(v > candidate)) continue;
      const long rank = r * rows + (c - 1);
      const long at = LST + c * ME + r;
      if (v > P) {
        if (rank > above) above = rank, above_at = at;
      } else if (single(v) == PIV && (equal < 0 || rank < equal)) {
        equal = rank, equal_at = at;
      }
    }
  }
  return above >= 0 ? above_at : equal_at;
}

void error_exit(int& IER, RecordSink& IO) {
  IER = -1;
  write(IO, R"(/ / 5X "ERROR IN EQUATION SOLVING, IER=" I3 / /)", IER);
}

}  // namespace

void GELIM(std::span<Dbl> RS, std::span<Dbl> AM, int ME, int NRHS, Real RTOL, int& IER, RecordSink& IO) {
  if (ME <= 0) return error_exit(IER, IO);
  const long MM = static_cast<long>(ME) * ME;
  const long NM = static_cast<long>(NRHS > 0 ? NRHS : 0) * ME;
  if (MM > static_cast<long>(AM.size())) table_range_failure("matrix size", MM, static_cast<long>(AM.size()));
  if (NM > static_cast<long>(RS.size())) table_range_failure("right-hand side size", NM, static_cast<long>(RS.size()));
  Positions A(AM), R(RS);

  // The largest magnitude of the given matrix: the first pivot and the scale of the tolerance.
  IER = 0;
  Real PIV = 0;
  long I = 0;
  const Dbl* const given = AM.data();  // positions 1 .. MM, checked above
  for (long L = 1; L <= MM; ++L) {
    if (std::fabs(given[L - 1]) - PIV > 0) {
      PIV = static_cast<Real>(std::fabs(given[L - 1]));
      I = L;
    }
  }
  const Real TOL = RTOL * PIV;
  long LST = 1;
  std::vector<Dbl> multiplier(static_cast<std::size_t>(ME));  // single-precision values, held as doubles
  // The columns of the remaining rows (by column number), and whether the
  // pivot row took a 0 out of each.
  std::vector<ColumnState> state(static_cast<std::size_t>(ME) + 1);
  std::vector<char> left_zero(static_cast<std::size_t>(ME) + 1);

  for (int K = 1; K <= ME; ++K) {
    if (PIV <= 0) return error_exit(IER, IO);
    if (IER == 0 && PIV - TOL <= 0) IER = K - 1;
    Real PIVI = static_cast<Real>(1.0 / A(I));
    long J = (I - 1) / ME;
    I = I - J * ME - K;  // the pivot stands in row I + K ...
    J = J + 1 - K;       // ... and column J + K of the remaining matrix

    // Row interchange and pivot-row scaling of every right-hand side.
    for (long L = K; L <= NM; L += ME) {
      Dbl TB = PIVI * R(L + I);
      R(L + I) = R(L);
      R(L) = TB;
    }
    if (K == ME) break;

    // Column interchange, then row interchange and pivot-row scaling of AM.
    const long LEND = LST + ME - K;
    if (J > 0) {
      for (long L = LST; L <= LEND; ++L) {
        Dbl T = A(L);
        A(L) = A(L + J * ME);
        A(L + J * ME) = T;
      }
      std::swap(state[static_cast<std::size_t>(K)], state[static_cast<std::size_t>(K + J)]);
    }
    for (long L = LST; L <= MM; L += ME) {
      left_zero[static_cast<std::size_t>(K + (L - LST) / ME)] = A(L + I) == 0;
      Dbl TB = PIVI * A(L + I);
      A(L + I) = A(L);
      A(L) = TB;
    }
    A(LST) = static_cast<Dbl>(J);  // the column interchange of this step, for the back substitution
    PIV = 0;
    LST = LST + 1;
    J = 0;

    // Reduction of the rows below, then the next pivot. Every element of the
    // remaining rows is updated once, from its row's multiplier and the pivot
    // row, so the updates run column by column over contiguous storage; the
    // pivot is the one the row-by-row search of the reduction would find.
    const long rows = LEND - LST + 1;
    Dbl* const a = AM.data();  // a[L - 1] is position L; LST .. MM lie inside the matrix, checked at the start
    for (long r = 0; r < rows; ++r) multiplier[static_cast<std::size_t>(r)] = static_cast<Real>(-a[LST - 1 + r]);
    reduce_rows(a + (LST - 1), rows, ME, multiplier.data(), state.data() + K, left_zero.data() + K);
    I = next_pivot(a + (LST - 1), rows, ME, state.data() + K, PIV, I, LST);
    for (long r = 0; r < rows; ++r) {
      const Dbl m = multiplier[static_cast<std::size_t>(r)];
      for (long L = K; L <= NM; L += ME) R(L + r + 1) = R(L + r + 1) + m * R(L);
    }
    LST = LST + ME;
  }

  // Back substitution and back interchange.
  if (ME > 1) {
    long IST = MM + ME;
    const long LSTB = ME + 1;
    for (int IB = 2; IB <= ME; ++IB) {
      const long II = LSTB - IB;
      IST = IST - LSTB;
      const long L = static_cast<long>(A(IST - ME) + 0.5);
      for (long JJ = II; JJ <= NM; JJ += ME) {
        Dbl TB = R(JJ);
        long LL = JJ;
        for (long KK = IST; KK <= MM; KK += ME) {
          LL = LL + 1;
          TB = TB - A(KK) * R(LL);
        }
        R(JJ) = R(JJ + L);
        R(JJ + L) = TB;
      }
    }
  }
}

}  // namespace pave::layer
