// The free numeric format of the editor screens and the reading of a typed
// field, each as a table whose expected texts show their columns.
#include "editkit/free_format.hpp"

#include <gtest/gtest.h>

#include "platform/io/stops.hpp"

namespace pave {
namespace {

TEST(FreeFormat, SignColumnSevenDigitsNoLeadingZeroAndATrailingBlank) {
  struct Case {
    Real value;
    const char* shown;
  } cases[] = {
      {0.0f, " 0 "},
      {0.5f, " .5 "},
      {-0.5f, "-.5 "},
      {4000000.0f, " 4000000 "},
      {-4000000.0f, "-4000000 "},
      {1.0f, " 1 "},
      {120.0f, " 120 "},
      {17.61f, " 17.61 "},       // the float is 17.6100006: seven digits drop the tail
      {0.0868f, " .0868 "},
      {0.1f, " .1 "},
      {0.001f, " .001 "},
      {1234567.0f, " 1234567 "},
      {1234.5678f, " 1234.568 "},   // rounded to seven digits
      {1234567.5f, " 1234568 "},    // an exact half goes away from zero
      {1234566.5f, " 1234567 "},
      {-0.0001234f, "-.0001234 "},
      {1e-5f, " .00001 "},          // the float is 9.9999997E-06: the rounding carries
      {0.01f, " .01 "},             // the float is .0099999998
      {1e12f, " 1E+12 "},           // the float is 999999995904
      {5e-6f, " .000005 "},         // seven places after the point still fixed
      {1e-7f, " .0000001 "},
      {1.5e-7f, " 1.5E-07 "},       // an eighth place: exponent form
      {-0.0001234567f, "-1.234567E-04 "},
      {12345678.0f, " 1.234568E+07 "},
      {10000000.0f, " 1E+07 "},
      {2.9e7f, " 2.9E+07 "},
      {-1.365e-9f, "-1.365E-09 "},
      {3.4e38f, " 3.4E+38 "},
  };
  for (const auto& c : cases) EXPECT_EQ(free_format(c.value), c.shown) << c.value;
}

TEST(NumberValue, TheLongestLeadingNumberBlanksIgnored) {
  struct Case {
    const char* typed;
    Real value;
  } cases[] = {
      {"12", 12.0f},     {"1/2", 1.0f},    {"E5", 0.0f},     {"2.5E3", 2500.0f}, {"  ", 0.0f},
      {"", 0.0f},        {"1 2", 12.0f},   {" -.5", -0.5f},  {".", 0.0f},        {"-", 0.0f},
      {"1E", 1.0f},      {"1E-", 1.0f},    {"1.2.3", 1.2f},  {"3e-2", 0.03f},    {"--5", 0.0f},
      {"5-", 5.0f},      {"1e-50", 0.0f},  {"-0", 0.0f},     {"4000000", 4000000.0f},
  };
  for (const auto& c : cases) EXPECT_EQ(number_value(c.typed), c.value) << '"' << c.typed << '"';
}

TEST(NumberValue, ANumberBeyondTheRangeOfARealIsAnOverflow) {
  EXPECT_THROW(number_value("1E39"), MathFailure);
  EXPECT_THROW(number_value("-9E99"), MathFailure);
  EXPECT_EQ(number_value("3E38"), 3e38f);
}

}  // namespace
}  // namespace pave
