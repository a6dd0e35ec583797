// Keys and line input: the scripted keyboard gives the keys of its script,
// then Esc while it is dry, then gives up, so that no session can hang; line
// input echoes at the cursor.
#include "platform/screen/keyboard.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/screen/clock.hpp"
#include "platform/screen/screen.hpp"

namespace pave {
namespace {

// Checks how key scripts are parsed, how the scripted keyboard hands keys out and stops, and how
// input_line turns them into an answer while echoing on a Screen. The line input tests join the
// three: a script feeds the keyboard, input_line reads it, and both the returned text and the
// screen row are compared. The last test covers waiting on a clock.
TEST(Keys, ExtendedKeysAreAZeroCharacterAndTheScanCode) {
  // A doubled brace stands for one "{" typed as a character.
  const std::vector<Key> keys = parse_keys("a{Up}{Down}{Left}{Right}{PgUp}{PgDn}{Del}{Enter}{Esc}{Bs}{Tab}{{");
  const std::vector<Key> expected = {
      Key{'a', 0}, Key{0, 'H'}, Key{0, 'P'}, Key{0, 'K'}, Key{0, 'M'}, Key{0, 'I'},
      Key{0, 'Q'}, Key{0, 'S'}, Key{13, 0},  Key{27, 0},  Key{8, 0},   Key{9, 0}, Key{'{', 0},
  };
  EXPECT_EQ(keys, expected);
  EXPECT_TRUE(keys[1].extended());
  EXPECT_FALSE(keys[0].extended());
}

TEST(Keys, AScriptWithAnUnknownKeyIsRefused) {
  EXPECT_THROW(parse_keys("{Home}"), std::invalid_argument);
  EXPECT_THROW(parse_keys("{Up"), std::invalid_argument);
}

TEST(ScriptedKeys, ADryScriptPressesEscThenGivesUp) {
  ScriptedKeyboard k("1{Enter}");
  EXPECT_EQ(k.read_key(), keys::ch('1'));
  EXPECT_EQ(k.read_key(), keys::Enter);
  EXPECT_TRUE(k.dry());
  // ASSERT ends the test at the first wrong key, so a failure is not repeated for each remaining
  // press.
  for (int i = 0; i < ScriptedKeyboard::kDryLimit; ++i) ASSERT_EQ(k.read_key(), keys::Esc);
  EXPECT_THROW(k.read_key(), KeyScriptExhausted);
  EXPECT_EQ(k.dry_presses(), ScriptedKeyboard::kDryLimit);
}

TEST(ScriptedKeys, GoneEndsTheInputWhereItStands) {
  ScriptedKeyboard k("a{Gone}b");
  EXPECT_EQ(k.read_key(), keys::ch('a'));
  EXPECT_THROW(k.read_key(), InputGone);
  EXPECT_THROW(k.read_key(), InputGone) << "gone for good";
  EXPECT_EQ(k.pending(), 1u);
  // Input that is gone throws at once and does not go through the Esc presses of a dry script.
  EXPECT_EQ(k.dry_presses(), 0);
}

TEST(ScriptedKeys, KeysCanBeAddedWhileTheSessionRuns) {
  ScriptedKeyboard k;
  k.type("y");
  k.press(keys::Enter);
  EXPECT_EQ(k.pending(), 2u);
  EXPECT_EQ(k.read_key(), keys::ch('y'));
  EXPECT_EQ(k.read_key(), keys::Enter);
}

TEST(LineInput, EchoesAtTheCursorAndEndsWithEnter) {
  Screen s;
  s.print_at(22, 1, "Do you wish to exit (Y/N) ? ");
  // "ny" is erased by the two backspaces, "Y" is typed, and Up adds nothing to the answer.
  ScriptedKeyboard k("ny{Bs}{Bs}Y{Up}{Enter}");
  EXPECT_EQ(input_line(s, k), "Y");
  EXPECT_EQ(s.text(22), "Do you wish to exit (Y/N) ? Y");
  EXPECT_EQ(s.cursor_row(), 23);
  EXPECT_EQ(s.cursor_col(), 1);
}

TEST(LineInput, EscErasesTheAnswer) {
  Screen s;
  s.print_at(22, 1, "File name: ");
  ScriptedKeyboard k("SLAB.DAT{Esc}A.DAT{Enter}");
  EXPECT_EQ(input_line(s, k), "A.DAT");
  // The first answer is the longer one, so cells left unerased would show as "A.DATDAT".
  EXPECT_EQ(s.text(22), "File name: A.DAT");
}

TEST(LineInput, TheAnswerEndsAtTheEndOfTheRow) {
  Screen s;
  s.locate(5, 75);
  ScriptedKeyboard k("abcdefg{Enter}");
  EXPECT_EQ(input_line(s, k), "abcde");
  // Columns 75 to 79 take "abcde"; "f" and "g" each ring the bell, and column 80 stays blank.
  EXPECT_EQ(s.bells(), 2);
  EXPECT_EQ(s.text(5), std::string(74, ' ') + "abcde");
  EXPECT_EQ(s.text(6), "");
}

TEST(Clock, AWaitIdlesUntilItsTimeHasPassed) {
  TestClock c(0.25);
  c.advance(86399.9);  // a wait that starts just before midnight lasts its second all the same
  wait_seconds(c, 1.0);
  // Four idles of 0.25 make up the second.
  EXPECT_EQ(c.idles(), 4);
  c.cut_waits_short();
  wait_seconds(c, 1.0);
  EXPECT_EQ(c.idles(), 4) << "a wait cut short ends at once";
  SystemClock real;
  const Dbl t0 = real.seconds();
  EXPECT_GE(real.seconds(), t0);
}

}  // namespace
}  // namespace pave
