// The extrapolation of an integral's tail: Wynn's epsilon algorithm is exact
// on a sum of geometric sequences (Shanks' transformation), and takes the
// slowly alternating series of log 2 far beyond its partial sums; the tail
// of a pair settles only when three extrapolations agree.
#include "layer/tail.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using pave::layer::epsilon_extrapolation;
using pave::layer::TailAcceleration;

TEST(Tail, EpsilonIsExactOnGeometricSequences) {
  double s[7], sum = 0;
  for (int n = 0; n < 7; ++n) {
    sum += 3 * std::pow(-0.8, n) + std::pow(0.5, n);  // limit 3/1.8 + 2
    s[n] = sum;
  }
  EXPECT_NEAR(epsilon_extrapolation(s, 5), 3 / 1.8 + 2, 1e-12);  // two geometric terms: column 4
  // One geometric sequence: three sums are enough (column 2, Aitken's process).
  double g[3] = {1, 1 - 0.7, 1 - 0.7 + 0.49};
  EXPECT_NEAR(epsilon_extrapolation(g, 3), 1 / 1.7, 1e-12);
}

TEST(Tail, EpsilonOnTheAlternatingHarmonicSeries) {
  double s[7], sum = 0;
  for (int n = 0; n < 7; ++n) {
    sum += (n % 2 ? -1.0 : 1.0) / (n + 1);
    s[n] = sum;
  }
  EXPECT_GT(std::fabs(s[6] - std::log(2.0)), 0.06);
  EXPECT_NEAR(epsilon_extrapolation(s, 7), std::log(2.0), 2e-5);
  // A sequence that has settled is its own limit, without dividing by 0.
  const double flat[5] = {1, 1, 1, 1, 1};
  EXPECT_EQ(epsilon_extrapolation(flat, 5), 1.0);
}

TEST(Tail, SettlesWhenThreeExtrapolationsAgree) {
  TailAcceleration t;
  float sum = 0, settled[1];
  int taken = 0;
  bool done = false;
  for (int n = 0; n < 20 && !done; ++n) {
    sum += static_cast<float>((n % 2 ? -1.0 : 1.0) / (n + 1));
    done = t.take(&sum, 1, 1e-4f, settled);
    ++taken;
  }
  ASSERT_TRUE(done);
  EXPECT_GE(taken, 7);  // five sums before the first extrapolation, three extrapolations
  EXPECT_NEAR(settled[0], std::log(2.0), 3e-4);
}

}  // namespace
