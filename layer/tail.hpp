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

// Wynn's epsilon algorithm on s[0..n-1] (n of 1 or more): the entry of the
// highest even column that the sums reach. Where two neighbouring entries of
// a column are equal the sequence has settled on that value.
Dbl epsilon_extrapolation(const Dbl* s, int n);

}  // namespace pave::layer
