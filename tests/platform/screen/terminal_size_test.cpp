// The size of terminal the editors need: 80 columns and 24 rows; a smaller
// one is refused with one line naming the size needed.
#include "platform/screen/terminal_size.hpp"

#include <gtest/gtest.h>

namespace pave {
namespace {

TEST(TerminalSize, BelowEightyColumnsOrTwentyFourRowsIsRefused) {
  struct Case {
    int rows, cols;
    const char* refusal;
  } cases[] = {
      {24, 80, ""},
      {25, 80, ""},
      {50, 200, ""},
      {24, 79, "the terminal must be at least 80 columns by 24 rows (it is 79 by 24)"},
      {23, 80, "the terminal must be at least 80 columns by 24 rows (it is 80 by 23)"},
      {0, 0, "the terminal must be at least 80 columns by 24 rows (it is 0 by 0)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(size_refusal(c.rows, c.cols), c.refusal) << c.rows << " x " << c.cols;
    EXPECT_EQ(large_enough(c.rows, c.cols), std::string(c.refusal).empty()) << c.rows << " x " << c.cols;
  }
  EXPECT_EQ(size_notice(), "Enlarge the terminal to 80 x 24");
}

}  // namespace
}  // namespace pave
