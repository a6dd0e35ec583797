// The title of a layer data set: the next line that is not empty, after a
// record that ended its line without a tag.
#include <gtest/gtest.h>

#include <string>

#include "platform/io/item_reader.hpp"

namespace {

TEST(ItemReader, NextLineTextPassesOverTheRestOfTheLineAndEmptyLines) {
  const std::string title(80, 'T');
  pave::ItemReader in("t.dat", "    1 (1)\r\n" + title + " (2)\r\n  12.00000   0.00000\r\n\r\n\r\nSHORT (2)\r\n\r\n    7 (3)\r\n");
  EXPECT_EQ(in.value(5), 1.0f);
  in.tag();
  EXPECT_EQ(in.next_line_text(80), title);  // at the start of a line: that line
  EXPECT_EQ(in.value(10), 12.0f);
  EXPECT_EQ(in.value(10), 0.0f);              // a list record without its tag
  EXPECT_EQ(in.next_line_text(80), "SHORT (2)" + std::string(71, ' '));
  EXPECT_EQ(in.value(5), 7.0f);
  in.tag();
  EXPECT_THROW(in.next_line_text(80), pave::ItemReadFailure);
}

}  // namespace
