// Barycentric interpolation: the weights of three equally spaced points by
// hand, the node values returned at the nodes, and every polynomial of
// degree below the number of nodes reproduced between them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numerics/barycentric.hpp"
#include "numerics/gauss_legendre.hpp"

namespace {

using pave::numerics::barycentric_value;
using pave::numerics::barycentric_weights;

TEST(Barycentric, WeightsOfThreeEquallySpacedPoints) {
  const std::vector<double> x{0, 1, 2};
  const std::vector<double> w = barycentric_weights(x);
  EXPECT_DOUBLE_EQ(w[0], 0.5);   // 1 / ((0 - 1) (0 - 2))
  EXPECT_DOUBLE_EQ(w[1], -1.0);  // 1 / ((1 - 0) (1 - 2))
  EXPECT_DOUBLE_EQ(w[2], 0.5);
}

TEST(Barycentric, PolynomialsBelowTheNumberOfNodes) {
  const pave::numerics::GaussLegendre rule(16);
  const std::vector<double> w = barycentric_weights(rule.x);
  // 1 + 2 t - 3 t^2 + ... : of degree 15, and its 16 node values.
  auto f = [](double t) {
    double sum = 0, power = 1;
    for (int m = 0; m < 16; ++m, power *= t) sum += (m % 3 - 1.0) * (m + 1) * power;
    return sum;
  };
  std::vector<double> values;
  for (double x : rule.x) values.push_back(f(x));
  for (std::size_t j = 0; j < rule.x.size(); ++j) EXPECT_EQ(barycentric_value(rule.x, w, values, rule.x[j]), values[j]);
  for (double t = -1; t <= 1; t += 0.0625) EXPECT_NEAR(barycentric_value(rule.x, w, values, t), f(t), 1e-12) << t;
}

}  // namespace
