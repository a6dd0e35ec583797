/*
 * Estimates the limit of slowly converging partial sums with one epsilon routine and two users.
 * TailAcceleration slides a short window over the totals until successive estimates agree.
 * CycleLimitTail accumulates cycle sums, and its add must come before the mark that records them.
 */
#include "layer/tail.hpp"

#include <cmath>
#include <limits>

namespace pave::layer {

Dbl epsilon_extrapolation(const Dbl* s, int n) {
  constexpr int kMost = 16;
  if (n > kMost) {
    s += n - kMost;
    n = kMost;
  }
  Dbl before[kMost + 1] = {}, column[kMost + 1];  // columns k - 1 and k
  for (int j = 0; j < n; ++j) column[j] = s[j];
  Dbl best = s[n - 1];
  for (int k = 1; k < n; ++k) {
    Dbl next[kMost + 1];
    for (int j = 0; j + k < n; ++j) {
      const Dbl d = column[j + 1] - column[j];
      // A difference within the rounding of its entries: the sequence has settled.
      const Dbl size = std::fmax(std::fabs(column[j]), std::fabs(column[j + 1]));
      // Only even columns hold estimates: at odd k the compared entries are such estimates, at
      // even k the last one saved is returned. The negated test also stops on NaN and before a
      // division by zero.
      if (!(std::fabs(d) > 1e-13 * size && std::fabs(d) > 1e-300)) return k % 2 == 1 ? column[j + 1] : best;
      // Sums 1, 0.5, 0.75 give -2 and 4 in column 1, then 0.5 + 1/6 = 0.6667 in column 2.
      next[j] = before[j + 1] + 1 / d;
    }
    for (int j = 0; j + k < n; ++j) {
      before[j] = column[j];
      column[j] = next[j];
    }
    if (k % 2 == 0) best = column[n - 1 - k];
  }
  return best;
}

bool TailAcceleration::take(const Real* totals, int ncomp, Real DEL, Real* settled) {
  if (sums_ == kKept) {
    for (int i = 1; i < kKept; ++i)
      for (int k = 0; k < ncomp; ++k) s_[i - 1][k] = s_[i][k];
    --sums_;
  }
  for (int k = 0; k < ncomp; ++k) s_[sums_][k] = totals[k];
  ++sums_;
  if (sums_ < 5) return false;
  for (int k = 0; k < ncomp; ++k) {
    Dbl column[kKept];
    for (int i = 0; i < sums_; ++i) column[i] = s_[i][k];
    e_[2][k] = e_[1][k];
    e_[1][k] = e_[0][k];
    e_[0][k] = epsilon_extrapolation(column, sums_);
  }
  // Estimates begin with the fifth sum, so the seventh call is the first that can succeed.
  if (++estimates_ < 3) return false;
  for (int k = 0; k < ncomp; ++k) {
    const Dbl e = e_[0][k], allowed = static_cast<Dbl>(DEL) * std::fabs(e);
    if (!std::isfinite(e) || std::fabs(e) > std::numeric_limits<Real>::max()) return false;
    if (std::fabs(e - e_[1][k]) > allowed || std::fabs(e_[1][k] - e_[2][k]) > allowed) return false;
  }
  for (int k = 0; k < ncomp; ++k) settled[k] = static_cast<Real>(e_[0][k]);
  return true;
}

void CycleLimitTail::add(const Real* sums, int ncomp) {
  for (int k = 0; k < ncomp; ++k) running_[k] += static_cast<Dbl>(sums[k]);
}

// Stores every component slot whatever ncomp was, so remainder can index with a fixed stride.
void CycleLimitTail::mark() { totals_.insert(totals_.end(), running_, running_ + TailAcceleration::kComponents); }

bool CycleLimitTail::remainder(int ncomp, Dbl* tail, Dbl* spread) const {
  constexpr int C = TailAcceleration::kComponents;
  const int marks = static_cast<int>(totals_.size()) / C;
  // The oldest window ends two marks back: 18 marks give windows starting at 2, 1 and 0.
  if (marks < kWindow + 2) return false;
  for (int k = 0; k < ncomp; ++k) {
    Dbl e[3];
    for (int w = 0; w < 3; ++w) {
      Dbl s[kWindow];
      const int first = marks - w - kWindow;
      for (int i = 0; i < kWindow; ++i) s[i] = totals_[static_cast<std::size_t>((first + i) * C + k)];
      e[w] = epsilon_extrapolation(s, kWindow);
    }
    tail[k] = e[0] - totals_[static_cast<std::size_t>((marks - 1) * C + k)];
    spread[k] = std::fmax(std::fabs(e[0] - e[1]), std::fabs(e[1] - e[2]));
    if (!std::isfinite(tail[k]) || !std::isfinite(spread[k])) return false;
  }
  return true;
}

}  // namespace pave::layer
