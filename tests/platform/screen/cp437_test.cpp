// Code page 437 as the screen shows it: the line-drawing characters, the
// arrows and the ENTER-mark characters the editors use, and a round trip of
// every character through UTF-8.
#include "platform/screen/cp437.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace pave {
namespace {

TEST(Cp437, TheCharactersTheEditorsDrawWith) {
  struct Case {
    int code;
    const char* shown;
  } cases[] = {
      {4, "♦"},   {16, "►"},  {17, "◄"},  {24, "↑"},  {25, "↓"},  {26, "→"},  {27, "←"},  {186, "║"},
      {187, "╗"}, {188, "╝"}, {196, "─"}, {200, "╚"}, {201, "╔"}, {205, "═"}, {217, "┘"}, {65, "A"},
  };
  for (const auto& c : cases) EXPECT_EQ(cp437_to_utf8(chr(c.code)), c.shown) << c.code;
}

// On a terminal without Unicode every box, arrow and mark stays readable:
// drawn from the terminal's line-drawing set, or in ASCII.
TEST(Cp437, WithoutUnicodeTheLineDrawingSetOrAscii) {
  struct Case {
    int code;
    char line_drawing;  // the letter of the VT100 alternate character set
    char ascii;
  } cases[] = {
      {201, 'l', '+'}, {187, 'k', '+'}, {200, 'm', '+'}, {188, 'j', '+'}, {217, 'j', '+'}, {205, 'q', '-'},
      {196, 'q', '-'}, {186, 'x', '|'}, {16, '+', '>'},  {26, '+', '>'},  {17, ',', '<'},  {27, ',', '<'},
      {24, '-', '^'},  {25, '.', 'v'},  {4, '`', '*'},   {65, 0, 'A'},    {32, 0, ' '},    {130, 0, '?'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp437_line_drawing(static_cast<unsigned char>(c.code)), c.line_drawing) << c.code;
    EXPECT_EQ(cp437_ascii(static_cast<unsigned char>(c.code)), c.ascii) << c.code;
  }
  // Every line, corner and crossing (179 to 218): "-" for the horizontal
  // lines, "|" for the vertical ones, "+" for the rest, by their Unicode.
  for (int code = 179; code <= 218; ++code) {
    const char32_t u = cp437_to_unicode(static_cast<unsigned char>(code));
    const char want = u == 0x2500 || u == 0x2550 ? '-' : u == 0x2502 || u == 0x2551 ? '|' : '+';
    EXPECT_EQ(cp437_ascii(static_cast<unsigned char>(code)), want) << code;
    EXPECT_NE(cp437_line_drawing(static_cast<unsigned char>(code)), 0) << code;
  }
}

TEST(Cp437, EveryCharacterComesBackFromUtf8) {
  std::string all;
  for (int c = 1; c <= 255; ++c) all += chr(c);
  EXPECT_EQ(utf8_to_cp437(cp437_to_utf8(all)), all);
  EXPECT_EQ(utf8_to_cp437("é€"), chr(130) + "?");
}

TEST(Cp437, RepeatedCharactersAndCodesOutsideTheTable) {
  EXPECT_EQ(string_of(3, 205), chr(205) + chr(205) + chr(205));
  EXPECT_EQ(string_of(0, 205), "");
  EXPECT_THROW(chr(256), std::invalid_argument);
  EXPECT_THROW(chr(-1), std::invalid_argument);
}

}  // namespace
}  // namespace pave
