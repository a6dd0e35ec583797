#include "dirichlet.hpp"

#include <array>
#include <cmath>
#include <span>

#include "layer/gelim.hpp"

namespace pave::layer {

namespace {

constexpr Dbl kExponentCut = 80.0;

// exp(-x), or 0 when x is 80 or more.
Dbl decay(Dbl x) { return x < kExponentCut ? std::exp(-x) : 0.0; }

}  // namespace

void fit_dirichlet(LayerRun& s, int count, const std::function<Dbl(int IT, int r)>& history, RecordSink& io) {
  const int nterm = s.NTERM;
  auto ratio = [&](int it, int m) { return static_cast<Dbl>(s.TYME(it)) / static_cast<Dbl>(s.TDIR(m)); };

  // The normal-equation matrix, and the terms that take part (a row of zeros does not).
  for (int m = 1; m <= nterm; ++m) {
    for (int n = 1; n <= nterm; ++n) {
      Dbl sum = 0;
      for (int it = 1; it <= s.NTYME; ++it) {
        const Dbl x = static_cast<Dbl>(s.TYME(it)) *
                      (1.0 / static_cast<Dbl>(s.TDIR(m)) + 1.0 / static_cast<Dbl>(s.TDIR(n)));
        sum += decay(x);
      }
      s.AMAT(m, n) = sum;
    }
  }
  Table1<int, kDirichletTerms> kept;  // kept(k): the term of unknown k
  int nk = 0;
  for (int m = 1; m <= nterm; ++m) {
    bool vanishes = true;
    for (int n = 1; n <= nterm; ++n) vanishes = vanishes && s.AMAT(m, n) == 0.0;
    if (!vanishes) kept(++nk) = m;
  }
  std::array<Dbl, kDirichletTerms * kDirichletTerms> am{};
  for (int c = 1; c <= nk; ++c)
    for (int r = 1; r <= nk; ++r)
      am[static_cast<std::size_t>((c - 1) * nk + r - 1)] = s.AMAT(kept(r), kept(c));

  // Right-hand sides of the kept terms, nk to a history, then the solution.
  for (int r = 1; r <= count; ++r) {
    for (int k = 1; k <= nk; ++k) {
      Dbl sum = 0;
      for (int it = 1; it <= s.NTYME; ++it) sum += history(it, r) * decay(ratio(it, kept(k)));
      s.DWORK(nk * (r - 1) + k) = sum;
    }
  }
  int ier = 0;
  const std::size_t rhs_size = static_cast<std::size_t>(nk) * static_cast<std::size_t>(count > 0 ? count : 0);
  if (rhs_size > static_cast<std::size_t>(kDworkSize)) table_range_failure("DWORK", static_cast<long>(rhs_size), kDworkSize);
  GELIM(std::span<Dbl>(s.DWORK.begin(), rhs_size), std::span<Dbl>(am.data(), am.size()), nk, count, 0.001f, ier, io);

  // Spread the coefficients to NTERM a history, the left-out terms 0; from
  // the last place down, so that no coefficient is overwritten before it moves.
  for (int r = count; r >= 1; --r) {
    int k = nk;
    for (int m = nterm; m >= 1; --m) {
      Dbl c = 0;
      if (k >= 1 && kept(k) == m) c = s.DWORK(nk * (r - 1) + k--);
      s.DWORK(nterm * (r - 1) + m) = c;
    }
  }
}

Dbl dirichlet_value(const LayerRun& s, int r, Dbl t) {
  Dbl sum = 0;
  for (int m = 1; m <= s.NTERM; ++m)
    sum += s.DWORK(s.NTERM * (r - 1) + m) * decay(t / static_cast<Dbl>(s.TDIR(m)));
  return sum;
}

void COLLOCATION(LayerRun& s, int N1, int N2, int N3, Console& console, RecordSink& io) {
  const int count = N1 * N2 * N3;
  s.NCOEF = s.NTERM * count;
  fit_dirichlet(s, count, [&](int it, int r) { return static_cast<Dbl>(s.RTIME(it + s.NTYME * (r - 1))); }, io);
  write(console, R"(/ " COMPLETE THE COLLOCATION SUBROUTINE")");
}

void MOVLD(LayerRun& s, int N1, int N2, int N3) {
  for (int J = 1; J <= N1; ++J) {
    for (int I = 1; I <= N3; ++I) {
      for (int K = 1; K <= N2; ++K) {
        const int r = response_number(J, I, K, N2, N3);
        Real res = 0;
        for (int m = 1; m <= s.NTERM; ++m) {
          const Dbl x = 0.5 * static_cast<Dbl>(s.DUR) / static_cast<Dbl>(s.TDIR(m));
          const Dbl factor = (decay(x) + 1.0) * 4.9348 / (x * x + 9.8696);
          res = static_cast<Real>(res + s.DWORK(s.NTERM * (r - 1) + m) * factor);
        }
        s.RES(J, I, K) = res;
      }
    }
  }
}

}  // namespace pave::layer
