#pragma once
// The tail of a pair's Hankel integral, hastened. Past the first zero of J1
// the integration intervals end at the zeros of J0 and J1 in turn, so the
// totals at successive zeros of J0 (every second cycle) are partial sums of
// a series whose terms, the integrals over one half-wave, alternate in sign
// and shrink slowly where the kernel decays slowly (a distance far from the
// load, a point at depth under a stiff layer). Wynn's epsilon algorithm
// extrapolates those partial sums to their limit; once three successive
// extrapolations agree within DEL of their size in every component, the
// pair has converged to the last of them.
//
// References:
//   P. Wynn, "On a device for computing the e_m(S_n) transformation",
//   Mathematical Tables and Other Aids to Computation 10 (1956) 91-96.
//   D. Shanks, "Non-linear transformations of divergent and slowly
//   convergent sequences", Journal of Mathematics and Physics 34 (1955) 1-42.
//   C. Brezinski and M. Redivo Zaglia, Extrapolation Methods: Theory and
//   Practice, North-Holland, 1991, chapter 2.
#include <vector>

#include "platform/io/precision.hpp"

namespace pave::layer {

class TailAcceleration {
 public:
  static constexpr int kComponents = 5;
  // Takes the totals (ncomp of them, at most five) at the end of a cycle that
  // ended at a zero of J0. True when the extrapolations have settled;
  // `settled` then holds the last of them, each rounded to a Real.
  bool take(const Real* totals, int ncomp, Real DEL, Real* settled);

 private:
  static constexpr int kKept = 7;  // partial sums the extrapolation uses
  int sums_ = 0, estimates_ = 0;
  Dbl s_[kKept][kComponents] = {};
  Dbl e_[3][kComponents] = {};  // the last three extrapolations, newest first
};

// The tail of a pair that the cycle limit stops before the extrapolations
// above settle: at and near the bottom of a thin top layer far from the load,
// what the layers below change decays only like exp(-m h1), and the cycle
// sums follow the slow beat of the load's J1 against the distance's J0, which
// the seven sums kept above, rounded to Reals, cannot follow. The totals at
// every zero of J0 are kept in double precision from the cycle sums, and at
// the cycle limit Wynn's epsilon algorithm runs over the last sixteen of
// them, for the windows ending at the last three zeros.
class CycleLimitTail {
 public:
  // The cycle sums of one cycle (ncomp of them).
  void add(const Real* sums, int ncomp);
  // The cycle just added ended at a zero of J0.
  void mark();
  // What the extrapolation adds to the totals beyond the last mark (tail[k])
  // and the largest difference between the extrapolations of the last three
  // windows (spread[k]). False when there are too few marks or a value is
  // not finite.
  bool remainder(int ncomp, Dbl* tail, Dbl* spread) const;

 private:
  static constexpr int kWindow = 16;  // totals each extrapolation uses
  Dbl running_[TailAcceleration::kComponents] = {};
  std::vector<Dbl> totals_;  // kComponents per mark
};

// Wynn's epsilon algorithm on s[0..n-1] (n of 1 or more): the entry of the
// highest even column that the sums reach. Where two neighbouring entries of
// a column are equal the sequence has settled on that value.
Dbl epsilon_extrapolation(const Dbl* s, int n);

}  // namespace pave::layer
