// The size a divisor must have: above 0 and of normal size, so that 1 over
// it is finite; the words of the message that refuses one; the range of a
// Poisson's ratio and the words that refuse one outside it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/io/precision.hpp"

namespace {

using pave::Real;

TEST(Divisor, NormalSizeAboveZeroOnly) {
  const Real smallest = std::numeric_limits<Real>::min();
  struct Case {
    Real v;
    bool usable;
  };
  const Case cases[] = {{smallest, true},
                        {std::nextafter(smallest, 0.0F), false},
                        {1.0e-45F, false},
                        {0.0F, false},
                        {-0.0F, false},
                        {-1.0F, false},
                        {std::numeric_limits<Real>::quiet_NaN(), false},
                        {1.0e-30F, true},
                        {std::numeric_limits<Real>::max(), true}};
  for (const Case& c : cases) {
    EXPECT_EQ(pave::usable_divisor(c.v), c.usable) << c.v;
    if (c.usable) {
      EXPECT_TRUE(std::isfinite(1.0F / c.v)) << c.v;
    }
  }
  const Real denormal = 1.0e-45F;
  EXPECT_TRUE(std::isinf(1.0F / denormal));
}

// The Poisson's ratios of an elastic material, -1 < nu <= 0.5, and the
// bound that a ratio outside them passes.
TEST(PoissonRatio, ElasticRangeAndTheBoundPassed) {
  struct Case {
    Real v;
    const char* fault;
  };
  const Case cases[] = {{0.5F, nullptr},
                        {std::nextafter(0.5F, 1.0F), "GREATER THAN 0.5"},
                        {2.0F, "GREATER THAN 0.5"},
                        {0.0F, nullptr},
                        {std::nextafter(-1.0F, 0.0F), nullptr},
                        {-1.0F, "NOT GREATER THAN -1"},
                        {-3.0F, "NOT GREATER THAN -1"},
                        {std::numeric_limits<Real>::quiet_NaN(), "NOT GREATER THAN -1"}};
  for (const Case& c : cases) {
    const char* fault = pave::poisson_ratio_fault(c.v);
    if (c.fault == nullptr) {
      EXPECT_EQ(fault, nullptr) << c.v;
    } else {
      EXPECT_STREQ(fault, c.fault) << c.v;
    }
  }
}

TEST(Divisor, MessageWords) {
  EXPECT_STREQ(pave::divisor_fault(0.0F, "NOT GREATER THAN 0"), "NOT GREATER THAN 0");
  EXPECT_STREQ(pave::divisor_fault(-2.0F, "NOT ABOVE 0"), "NOT ABOVE 0");
  EXPECT_STREQ(pave::divisor_fault(1.0e-45F, "NOT ABOVE 0"), "TOO SMALL TO DIVIDE BY");
}

}  // namespace
