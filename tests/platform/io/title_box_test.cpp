// The listing title box, line by line as the listings show it.
#include "platform/io/title_box.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes a title box into a recording sink and compares the lines received with lines built from
// the measured widths. The box is five lines high, and just the middle one depends on the title,
// which is padded with blanks or cut to 80 characters.
struct Lines : pave::RecordSink {
  std::vector<std::string> lines;
  void put(std::string_view line) override { lines.emplace_back(line); }
};

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(TitleBox, FiveLinesIndentedAroundTheEightyCharacterTitle) {
  // The 92 stars span one border star, 90 inner columns and one more border star.
  const std::string stars = blanks(5) + std::string(92, '*');
  const std::string border = blanks(5) + "*" + blanks(90) + "*";
  struct Case {
    std::string title, shown;
  } cases[] = {
      {"HALF-SPACE", "HALF-SPACE" + blanks(70)},                   // padded
      {std::string(80, 'T'), std::string(80, 'T')},                // exactly 80
      {std::string(79, 'A') + "BCD", std::string(79, 'A') + "B"},  // cut at 80
      {"", blanks(80)},                                            // empty title
  };
  for (const Case& c : cases) {
    Lines out;
    pave::write_title_box(out, c.title);
    std::vector<std::string> expected = {stars, border, blanks(5) + "*" + blanks(5) + c.shown + blanks(5) + "*",
                                         border, stars};
    EXPECT_EQ(out.lines, expected) << c.title;
    // 5 blanks of indent, then 1 + 5 + 80 + 5 + 1.
    EXPECT_EQ(out.lines[2].size(), 97u);
  }
}

}  // namespace
