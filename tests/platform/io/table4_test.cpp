// The four-dimensional fixed table: every cell its own, every subscript checked.
#include <gtest/gtest.h>

#include "platform/io/table.hpp"

namespace {

TEST(Table4, EveryCellIsItsOwnAndEverySubscriptIsChecked) {
  pave::Table4<int, 2, 3, 4, 5> t;
  // The subscripts become the decimal digits, so no two cells get the same value: t(2, 3, 4, 5)
  // holds 2345.
  auto code = [](int i, int j, int k, int l) { return 1000 * i + 100 * j + 10 * k + l; };
  for (int l = 1; l <= 5; ++l)
    for (int k = 1; k <= 4; ++k)
      for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 2; ++i) t(i, j, k, l) = code(i, j, k, l);
  // Checked only after the whole fill: if two cells shared storage, the later write would show
  // here as a wrong value.
  for (int l = 1; l <= 5; ++l)
    for (int k = 1; k <= 4; ++k)
      for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 2; ++i) EXPECT_EQ(t(i, j, k, l), code(i, j, k, l));

  // One subscript at a time is just out of range, so the others cannot cause the throw.
  EXPECT_THROW(t(0, 1, 1, 1), pave::RangeFailure);
  EXPECT_THROW(t(3, 1, 1, 1), pave::RangeFailure);
  EXPECT_THROW(t(1, 4, 1, 1), pave::RangeFailure);
  EXPECT_THROW(t(1, 1, 5, 1), pave::RangeFailure);
  EXPECT_THROW(t(1, 1, 1, 6), pave::RangeFailure);
  EXPECT_THROW(t(1, 1, 1, 0), pave::RangeFailure);
  try {
    t(1, 1, 1, 6) = 0;
  } catch (const pave::RangeFailure& f) {
    EXPECT_STREQ(f.what(), "table fourth subscript 6 outside 1 to 5");
  }
}

}  // namespace
