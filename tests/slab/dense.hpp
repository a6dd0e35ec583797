#pragma once
// Dense double-precision linear algebra for reference solutions in the tests:
// Gauss elimination with partial pivoting, and the full symmetric matrix of a
// band.
#include <cmath>
#include <utility>
#include <vector>

#include "slab/band_storage.hpp"

namespace pave::slab::testing {

using Matrix = std::vector<std::vector<double>>;

inline Matrix zeros(int n, int m) { return Matrix(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(m), 0.0)); }

// Solves A X = B for the columns of B.
inline Matrix solve(Matrix a, Matrix b) {
  const std::size_t n = a.size(), m = b[0].size();
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t p = k;
    for (std::size_t i = k + 1; i < n; ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
    std::swap(a[k], a[p]);
    std::swap(b[k], b[p]);
    for (std::size_t i = k + 1; i < n; ++i) {
      double f = a[i][k] / a[k][k];
      for (std::size_t j = k; j < n; ++j) a[i][j] -= f * a[k][j];
      for (std::size_t j = 0; j < m; ++j) b[i][j] -= f * b[k][j];
    }
  }
  for (std::size_t k = n; k-- > 0;)
    for (std::size_t j = 0; j < m; ++j) {
      double v = b[k][j];
      for (std::size_t i = k + 1; i < n; ++i) v -= a[k][i] * b[i][j];
      b[k][j] = v / a[k][k];
    }
  return b;
}

inline Matrix identity(int n) {
  Matrix e = zeros(n, n);
  for (int i = 0; i < n; ++i) e[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = 1.0;
  return e;
}

inline Matrix multiply(const Matrix& a, const Matrix& b) {
  Matrix c = zeros(static_cast<int>(a.size()), static_cast<int>(b[0].size()));
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t k = 0; k < b.size(); ++k)
      for (std::size_t j = 0; j < b[0].size(); ++j) c[i][j] += a[i][k] * b[k][j];
  return c;
}

inline Matrix transpose(const Matrix& a) {
  Matrix t = zeros(static_cast<int>(a[0].size()), static_cast<int>(a.size()));
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < a[0].size(); ++j) t[j][i] = a[i][j];
  return t;
}

// The symmetric matrix that a band holds by its upper half (0-based).
inline Matrix full_matrix(const Band& band) {
  int n = band.neq();
  Matrix a = zeros(n, n);
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= band.nb() && i + k - 1 <= n; ++k) {
      double v = band(i, k);
      a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(i + k - 2)] = v;
      a[static_cast<std::size_t>(i + k - 2)][static_cast<std::size_t>(i - 1)] = v;
    }
  return a;
}

}  // namespace pave::slab::testing
