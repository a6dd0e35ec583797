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
