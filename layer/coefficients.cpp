#include "layer/coefficients.hpp"

#include <cmath>
#include <span>

#include "layer/gelim.hpp"

namespace pave::layer {

void LayerStack::set_ratios() {
  for (int i = 1; i <= NL1; ++i) {
    R(i) = EL(i) * (1 + PR(i + 1)) / (EL(i + 1) * (1 + PR(i)));
    FV(i) = 1 / (4 * (1 - PR(i)));
  }
}

namespace {

// exp(-x), or 0 when x reaches the cut-off (so that it is never evaluated there).
template <class T>
T cut_exp(T x, const CoefficientGuards& g) {
  return x >= static_cast<T>(g.cutoff) ? T(0) : std::exp(-x);
}

// The guard on a product a b. Products far from the limit are decided on
// their magnitude alone (computed in double precision, where no product of
// two values of T overflows the decision); only those within a decade (or
// one unit of ln) of it take the logarithms.
struct Thresholds {
  bool set = false;
  NegligibleTest kind = NegligibleTest::log10_sum_at_most;
  Real limit = 0;
  Dbl keep_above = 0, keep_below = 0, drop_below = 0, drop_above = 0;
};

// The thresholds of the last guards used (computed once, not per call).
const Thresholds& thresholds_of(const CoefficientGuards& g) {
  thread_local Thresholds t;
  if (t.set && t.kind == g.negligible && t.limit == g.limit) return t;
  t = Thresholds{true, g.negligible, g.limit};
  const Dbl L = g.limit;
  if (g.negligible == NegligibleTest::log10_sum_at_most) {
    t.keep_above = std::pow(10.0, L + 1);
    t.drop_below = std::pow(10.0, L - 1);
  } else {
    t.keep_above = std::exp(-L + 1);
    t.keep_below = std::exp(L - 1);
    t.drop_below = std::exp(-L - 1);
    t.drop_above = std::exp(L + 1);
  }
  return t;
}

template <class T>
class Negligible {
 public:
  explicit Negligible(const CoefficientGuards& g) : g_(g), t_(thresholds_of(g)) {}

  // A product with a factor of 0 has magnitude 0 and is negligible too.
  bool operator()(T a, T b) const {
    const Dbl p = std::fabs(static_cast<Dbl>(a) * static_cast<Dbl>(b));
    if (g_.negligible == NegligibleTest::log10_sum_at_most) {
      if (p > t_.keep_above) return false;
      if (p < t_.drop_below) return true;
      return std::log10(std::fabs(a)) + std::log10(std::fabs(b)) <= static_cast<T>(g_.limit);
    }
    if (p > t_.keep_above && p < t_.keep_below) return false;
    if (p < t_.drop_below || p > t_.drop_above) return true;
    return std::fabs(std::log(std::fabs(a)) + std::log(std::fabs(b))) >= static_cast<T>(g_.limit);
  }

  T product(T a, T b) const { return (*this)(a, b) ? T(0) : a * b; }

 private:
  const CoefficientGuards& g_;
  const Thresholds t_;
};

// The 4 x 4 interface matrix of interface I, rows for A, B, C, D of layer I,
// columns for those of layer I + 1.
// eu = exp(-m t(I)) and el = exp(-m t(I+1)) (0 at the bottom interface).
template <class T>
using Matrix4 = std::array<std::array<T, 4>, 4>;

template <class T>
void interface_matrix(const LayerStack& st, int I, T m, T eu, T el, Matrix4<T>& t) {
  const T nu = st.PR(I), w = st.PR(I + 1), R = st.R(I), FV = st.FV(I);
  const T ml = m * static_cast<T>(st.HD(I));
  const T m2l2 = ml * ml;
  const T nuw8 = 8 * nu * w;
  const T p13 = 2 * ml * (1 - 2 * nu) - 2 * R * ml * (1 - 2 * w) + R * (1 - 6 * nu + nuw8) - (1 - 6 * w + nuw8);
  const T p14 = 4 * ml * (nu - w) - R * (4 * ml * (nu - w) + 2 * m2l2 - nuw8 + 2 * nu + 1) + 2 * m2l2 - nuw8 + 2 * w + 1;
  const T p23 = 4 * ml * (w - nu) - R * (4 * ml * (w - nu) + 2 * m2l2 - nuw8 + 2 * nu + 1) + 2 * m2l2 - nuw8 + 2 * w + 1;
  const T p24 = -2 * ml * (1 - 2 * nu) + 2 * R * ml * (1 - 2 * w) + R * (1 - 6 * nu + nuw8) - (1 - 6 * w + nuw8);
  t[0] = {FV * (R + 3 - 4 * nu) * el * eu, FV * (R - 1) * (1 - 4 * nu - 2 * ml) * eu, FV * el * eu * p13, FV * eu * p14};
  t[1] = {FV * (R - 1) * (1 - 4 * nu + 2 * ml) * el, FV * (R + 3 - 4 * nu), -FV * el * p23, -FV * p24};
  t[2] = {T(0), 2 * FV * (R - 1) * eu, FV * (R * (3 - 4 * w) + 1) * el * eu, FV * (R - 1) * (1 - 4 * w + 2 * ml) * eu};
  t[3] = {2 * FV * (1 - R) * el, T(0), FV * (R - 1) * (1 - 4 * w - 2 * ml) * el, FV * (R * (3 - 4 * w) + 1)};
}

// out = a x b (rows of a times the 4 x 4 matrix b), each product a(r,k) b(k,c)
// taken as 0 when `small` says so; the terms of every element are added in
// the order k = 1..4, all sixteen elements side by side.
template <class T, std::size_t R>
void multiply(const std::array<std::array<T, 4>, R>& a, const Matrix4<T>& b, const Negligible<T>* small,
              std::array<std::array<T, 4>, R>& out) {
  for (auto& row : out) row.fill(T(0));
  for (int k = 0; k < 4; ++k)
    for (std::size_t r = 0; r < R; ++r)
      for (int c = 0; c < 4; ++c) out[r][c] += small ? small->product(a[r][k], b[k][c]) : a[r][k] * b[k][c];
}

// The surface conditions on layer 1 (rows: vertical stress, shear), for the
// coefficients of layer 1 with e = exp(-m t(1)).
template <class T>
std::array<std::array<T, 4>, 2> surface_rows(Real PR1, T e) {
  const T nu = PR1;
  return {{{e, T(1), -(1 - 2 * nu) * e, 1 - 2 * nu}, {e, T(-1), 2 * nu * e, 2 * nu}}};
}

}  // namespace

template <class T>
void bottom_coefficients(T su12, T su14, T su22, T su24, const CoefficientGuards& g, T& B, T& D) {
  if (!g.bottom_by_determinant && su24 != 0 && su22 != 0) {
    const T d2 = su12 - su14 * su22 / su24;
    const T d4 = su14 - su12 * su24 / su22;
    if (d2 != 0 && d4 != 0) {
      B = 1 / d2;
      D = 1 / d4;
      return;
    }
  }
  const T det = su12 * su24 - su14 * su22;
  if (det == 0) {
    B = D = 0;
    return;
  }
  B = su24 / det;
  D = -su22 / det;
}

template <class T>
void BONDCF(BondedChain<T>& chain, const LayerStack& st, Real M, const CoefficientGuards& g) {
  auto& V = chain.V;
  V(1) = V(3) = 0;
  if (st.NL1 == 0) {  // one unbounded layer: the half-space
    V(2) = 2 * static_cast<T>(st.PR(1));
    V(4) = 1;
    return;
  }
  if (M > g.cutoff) {
    V(2) = V(4) = 0;
    return;
  }
  const Negligible<T> small(g);
  const T m = M;
  const T EM = std::exp(-m);
  Matrix4<T> t{}, P{}, next{};  // interface matrix, product from the interface below, product from it
  T eu_below = 0;         // exp(-m t(I+1)), the eu of the interface below
  for (int I = st.NL1; I >= 1; --I) {
    const T eu = cut_exp(m * static_cast<T>(st.HH(I)), g);
    interface_matrix(st, I, m, eu, I < st.NL1 ? eu_below : T(0), t);
    eu_below = eu;
    if (I == st.NL1) {
      P = t;
    } else {
      multiply(t, P, g.guard_chain ? &small : nullptr, next);
      P = next;
    }
    for (int r = 1; r <= 4; ++r)
      for (int c = 1; c <= 4; ++c) chain.PMAT(r, c, I) = P[r - 1][c - 1];
  }
  const auto U = surface_rows<T>(st.PR(1), cut_exp(m * static_cast<T>(st.HH(1)), g));
  std::array<std::array<T, 4>, 2> SU{};
  multiply(U, P, g.guard_chain ? &small : nullptr, SU);
  bottom_coefficients(SU[0][1], SU[0][3], SU[1][1], SU[1][3], g, V(2), V(4));
  for (int k : {2, 4}) {
    if (V(k) == 0) continue;
    if (small(V(k), EM)) {
      if (g.bottom_all_or_nothing) {
        V(2) = V(4) = 0;
        return;
      }
      V(k) = 0;
    } else {
      V(k) = V(k) * EM;
    }
  }
}

template <class T>
void COEFV(const BondedChain<T>& chain, int L, const LayerStack& st, Real M, Coefficients<T>& ABCD,
           const CoefficientGuards& g) {
  const auto& V = chain.V;
  if (M >= g.cutoff || L > st.NL1) {
    ABCD(1) = 0;
    ABCD(2) = V(2);
    ABCD(3) = 0;
    ABCD(4) = V(4);
    return;
  }
  const Negligible<T> small(g);
  const T m = M;
  const T x = L == 1 ? m : (1 - static_cast<T>(st.HD(L - 1))) * m;  // G = exp(-x)
  const T G = std::exp(-x);
  for (int r = 1; r <= 4; ++r) {
    T sum = 0;
    for (int k = 1; k <= 4; ++k) sum += small.product(chain.PMAT(r, k, L), V(k));
    if (g.guard_layer_scale && sum != 0 && small(sum, 1 / G)) {
      ABCD.fill(0);
      return;
    }
    ABCD(r) = sum / G;
  }
}

template void bottom_coefficients<Real>(Real, Real, Real, Real, const CoefficientGuards&, Real&, Real&);
template void bottom_coefficients<Dbl>(Dbl, Dbl, Dbl, Dbl, const CoefficientGuards&, Dbl&, Dbl&);
template void BONDCF<Real>(BondedChain<Real>&, const LayerStack&, Real, const CoefficientGuards&);
template void BONDCF<Dbl>(BondedChain<Dbl>&, const LayerStack&, Real, const CoefficientGuards&);
template void COEFV<Real>(const BondedChain<Real>&, int, const LayerStack&, Real, Coefficients<Real>&,
                          const CoefficientGuards&);
template void COEFV<Dbl>(const BondedChain<Dbl>&, int, const LayerStack&, Real, Coefficients<Dbl>&,
                         const CoefficientGuards&);

void INTFCF(const LayerStack& st, Real M, const Table1<int, kMaxInterfaces>& INT, InterfaceSystem& sys,
            RecordSink& IO) {
  const int NL1 = st.NL1;
  auto& COEF = sys.COEF;
  COEF.fill(0);
  if (NL1 == 0) {  // one unbounded layer: the half-space
    COEF(2) = 2 * static_cast<Dbl>(st.PR(1));
    COEF(4) = 1;
    return;
  }
  const CoefficientGuards& g = kLayeredSystemGuards;
  const int NUNK = 4 * NL1 + 2;
  const Dbl m = M;
  Table1<Dbl, kMaxInterfaces + 1> e;  // e(i) = exp(-m (lam(i) - lam(i-1))), i = 1..NL1
  for (int i = 1; i <= NL1; ++i) {
    const Real lo = i == 1 ? Real(0) : st.HD(i - 1);
    e(i) = cut_exp(m * static_cast<Dbl>(st.HD(i) - lo), g);
  }
  auto& AM = sys.AM;
  AM.fill(0);
  // a(r, c): element (r, c) of the NUNK x NUNK matrix, stored by columns.
  auto a = [&](int r, int c) -> Dbl& { return AM((c - 1) * NUNK + r); };
  const auto U = surface_rows<Dbl>(st.PR(1), e(1));
  for (int c = 1; c <= 4; ++c) {
    a(1, c) = U[0][c - 1];
    a(2, c) = U[1][c - 1];
  }
  for (int i = 1; i <= NL1; ++i) {
    const int r0 = 4 * (i - 1) + 2, c0 = 4 * (i - 1), c1 = 4 * i;  // rows r0 + 1..r0 + 4
    const bool last = i == NL1;
    const Dbl ml = m * static_cast<Dbl>(st.HD(i));
    const Dbl nu = st.PR(i), w = st.PR(i + 1), R = st.R(i), ei = e(i);
    const Dbl f = last ? 0.0 : e(i + 1);
    // The entries of layer i + 1: columns A, B, C, D, of which the last layer has only B and D.
    auto below = [&](int r, Dbl A, Dbl B, Dbl C, Dbl D) {
      if (last) {
        a(r, c1 + 1) = B;
        a(r, c1 + 2) = D;
      } else {
        a(r, c1 + 1) = A;
        a(r, c1 + 2) = B;
        a(r, c1 + 3) = C;
        a(r, c1 + 4) = D;
      }
    };
    auto above = [&](int r, Dbl A, Dbl B, Dbl C, Dbl D) {
      a(r, c0 + 1) = A;
      a(r, c0 + 2) = B;
      a(r, c0 + 3) = C;
      a(r, c0 + 4) = D;
    };
    // 1: vertical stress continuous.
    above(r0 + 1, 1, ei, -(1 - 2 * nu - ml), (1 - 2 * nu + ml) * ei);
    below(r0 + 1, -f, -1, (1 - 2 * w - ml) * f, -(1 - 2 * w + ml));
    if (INT(i) >= 1) {
      // 2: shear continuous; 3: radial displacement continuous.
      above(r0 + 2, 1, -ei, 2 * nu + ml, (2 * nu - ml) * ei);
      below(r0 + 2, -f, 1, -(2 * w + ml) * f, ml - 2 * w);
      above(r0 + 3, 1, ei, 1 + ml, -(1 - ml) * ei);
      below(r0 + 3, -R * f, -R, -R * (1 + ml) * f, R * (1 - ml));
    } else {
      // 2: no shear above; 3: no shear below.
      above(r0 + 2, 1, -ei, 2 * nu + ml, (2 * nu - ml) * ei);
      below(r0 + 3, f, -1, (2 * w + ml) * f, 2 * w - ml);
    }
    // 4: vertical displacement continuous.
    above(r0 + 4, 1, -ei, -(2 - 4 * nu - ml), -(2 - 4 * nu + ml) * ei);
    below(r0 + 4, -R * f, R, R * (2 - 4 * w - ml) * f, R * (2 - 4 * w + ml));
  }
  COEF(1) = 1;
  int IER = 0;
  GELIM(std::span<Dbl>(COEF.begin(), COEF.end()), std::span<Dbl>(AM.begin(), AM.end()), NUNK, 1, 0.001f, IER, IO);
  // B and D of the last layer to their places; its A and C are 0.
  const int base = 4 * NL1;
  COEF(base + 4) = COEF(base + 2);
  COEF(base + 2) = COEF(base + 1);
  COEF(base + 1) = 0;
  COEF(base + 3) = 0;
}

}  // namespace pave::layer
