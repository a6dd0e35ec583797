// Keys from terminal bytes: every escape sequence is read whole, a known one
// gives its key, any other is refused whole (the bell), never Esc followed by
// letters; a lone Esc is Esc once the delay has passed; a sequence split
// across reads is the same sequence when its bytes come within the delay.
#include "platform/screen/key_parser.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pave {
namespace {

using Input = KeyParser::Input;

// Feeds terminal bytes to a KeyParser with times made up by the test, so no test really sleeps,
// and compares the keys and refusals that come out with those expected. The byte table is run
// twice, once as a single read and once byte by byte, and must give the same answer both ways. The
// later tests set the times themselves to probe the delay. The order is feed, then wait with a
// later time, then take until nothing is left, since bytes that may still begin a sequence are
// held back until then.
Input key(Key k) { return Input{k, false}; }
const Input kRefused{Key{}, true};

// Takes just what the parser has settled. Bytes it still holds give nothing here, so a caller that
// wants them must let the delay pass first.
std::vector<Input> all(KeyParser& p) {
  std::vector<Input> out;
  while (auto in = p.take()) out.push_back(*in);
  return out;
}

// The bytes as one read, then the delay passing.
std::vector<Input> whole(std::string_view bytes) {
  KeyParser p;
  p.feed(bytes, 10.0);
  // Without this wait a trailing Esc or an unfinished sequence would still be held, and cases such
  // as the lone Esc would come out empty.
  p.wait(10.0 + KeyParser::kDelay);
  return all(p);
}

// The bytes one at a time, a millisecond apart, then the delay passing.
std::vector<Input> byte_by_byte(std::string_view bytes) {
  KeyParser p;
  Dbl t = 10.0;
  for (char c : bytes) {
    p.feed(std::string_view(&c, 1), t);
    // Each byte comes a millisecond after the last, so kDelay has to be longer than that for the
    // bytes to join into one sequence.
    t += 0.001;
  }
  p.wait(t + KeyParser::kDelay);
  return all(p);
}

// Turns inputs into text so that a failed comparison can be read: Up is <0,72>, as its scan code
// is 'H', and Esc is <27,0>. A refusal shows as <bell> whatever key it carries.
std::string shown(const std::vector<Input>& v) {
  std::string s;
  for (const Input& in : v)
    s += in.refused ? "<bell>" : "<" + std::to_string(in.key.code) + "," + std::to_string(in.key.scan) + ">";
  return s;
}

struct Case {
  const char* what;
  std::string bytes;
  std::vector<Input> want;
};

TEST(KeyParser, EachSequenceIsReadWholeWhetherItComesAtOnceOrByteByByte) {
  const Key e_acute = keys::ch(static_cast<char>(0x82));  // é in code page 437
  // A second Esc is settled by what follows it: alone it gives two Escs, before "[A" both belong
  // to one refused sequence, and before "x" the first is a key and the second starts a refused
  // Alt-x. A sequence broken off by Return or Esc is refused, but the byte that broke it still
  // counts. In the broken UTF-8 case the literal is split because "a" is a hex digit and would
  // otherwise join the escape.
  const Case cases[] = {
      {"Ctrl-Left", "\x1b[1;5D", {kRefused}},
      {"Ctrl-Left, then x", "\x1b[1;5Dx", {kRefused, key(keys::ch('x'))}},
      {"Home, vt", "\x1b[1~", {key(keys::Home)}},
      {"Home, xterm application", "\x1bOH", {key(keys::Home)}},
      {"Home, xterm normal", "\x1b[H", {key(keys::Home)}},
      {"Home, rxvt", "\x1b[7~", {key(keys::Home)}},
      {"End, vt", "\x1b[4~", {key(keys::End)}},
      {"End, xterm", "\x1b[F", {key(keys::End)}},
      {"End, xterm application", "\x1bOF", {key(keys::End)}},
      {"bracketed paste around text", "\x1b[200~ab\x1b[201~", {kRefused, key(keys::ch('a')), key(keys::ch('b')), kRefused}},
      {"a lone Esc", "\x1b", {key(keys::Esc)}},
      {"two lone Escs", "\x1b\x1b", {key(keys::Esc), key(keys::Esc)}},
      {"Alt-x", "\x1bx", {kRefused}},
      {"Alt-Enter", "\x1b\r", {kRefused}},
      {"Alt-O alone", "\x1bO", {kRefused}},
      {"Alt-[ alone", "\x1b[", {kRefused}},
      {"Alt-é", "\x1b\xc3\xa9", {kRefused}},
      {"Alt-Up (Esc and the whole sequence)", "\x1b\x1b[A", {kRefused}},
      {"Esc, then Alt-x", "\x1b\x1bx", {key(keys::Esc), kRefused}},
      {"arrows, normal", "\x1b[A\x1b[B\x1b[C\x1b[D", {key(keys::Up), key(keys::Down), key(keys::Right), key(keys::Left)}},
      {"arrows, application", "\x1bOA\x1bOB\x1bOC\x1bOD", {key(keys::Up), key(keys::Down), key(keys::Right), key(keys::Left)}},
      {"Shift-Up", "\x1b[1;2A", {kRefused}},
      {"PgUp PgDn Ins Del", "\x1b[5~\x1b[6~\x1b[2~\x1b[3~", {key(keys::PgUp), key(keys::PgDn), key(keys::Ins), key(keys::Del)}},
      {"F1 to F4, xterm", "\x1bOP\x1bOQ\x1bOR\x1bOS", {key(keys::F(1)), key(keys::F(2)), key(keys::F(3)), key(keys::F(4))}},
      {"F1, F5, F6, F10, F11, F12, vt", "\x1b[11~\x1b[15~\x1b[17~\x1b[21~\x1b[23~\x1b[24~",
       {key(keys::F(1)), key(keys::F(5)), key(keys::F(6)), key(keys::F(10)), key(keys::F(11)), key(keys::F(12))}},
      {"F1 and F5, console", "\x1b[[A\x1b[[E", {key(keys::F(1)), key(keys::F(5))}},
      {"F13", "\x1b[25~", {kRefused}},
      {"Shift-F1", "\x1b[1;2P", {kRefused}},
      {"Shift-Tab", "\x1b[Z", {kRefused}},
      {"a sequence broken off by Return", "\x1b[1\r", {kRefused, key(keys::Enter)}},
      {"a sequence broken off by Esc", "\x1b[1\x1b[A", {kRefused, key(keys::Up)}},
      {"Return, line feed, Delete, Ctrl-H, Tab",
       "\r\n\x7f\b\t",
       {key(keys::Enter), key(keys::Enter), key(keys::Backspace), key(keys::Backspace), key(keys::Tab)}},
      {"letters", "1.5E", {key(keys::ch('1')), key(keys::ch('.')), key(keys::ch('5')), key(keys::ch('E'))}},
      {"é in UTF-8", "\xc3\xa9", {key(e_acute)}},
      {"─ in UTF-8", "\xe2\x94\x80", {key(keys::ch(static_cast<char>(196)))}},
      {"€, which code page 437 lacks", "\xe2\x82\xac", {kRefused}},
      {"a broken UTF-8 character, then a", "\xc3" "a", {kRefused, key(keys::ch('a'))}},
      {"a stray continuation byte", "\xa9", {kRefused}},
      {"a NUL", std::string(1, '\0'), {kRefused}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown(whole(c.bytes)), shown(c.want)) << c.what << ", in one read";
    EXPECT_EQ(shown(byte_by_byte(c.bytes)), shown(c.want)) << c.what << ", byte by byte";
  }
}

TEST(KeyParser, ALoneEscWaitsForTheDelayAndNoLonger) {
  KeyParser p;
  // With nothing held there is no time to wake up for, so the deadline is empty.
  EXPECT_FALSE(p.deadline());
  p.feed("\x1b", 5.0);
  ASSERT_TRUE(p.deadline());
  EXPECT_DOUBLE_EQ(*p.deadline(), 5.0 + KeyParser::kDelay);
  p.wait(5.0 + KeyParser::kDelay / 2);
  EXPECT_FALSE(p.take()) << "still waiting for the rest of a sequence";
  // The limit is inclusive: a wait at exactly the deadline settles the Esc, while the one at half
  // the delay did not.
  p.wait(5.0 + KeyParser::kDelay);
  EXPECT_EQ(shown(all(p)), shown({key(keys::Esc)}));
  EXPECT_FALSE(p.deadline());
}

TEST(KeyParser, BytesAfterTheDelayStartAfresh) {
  // Esc pressed, then "[" and "A" typed later: Esc and two letters.
  KeyParser p;
  p.feed("\x1b", 1.0);
  // No wait comes between the two reads, so feed itself must settle the old Esc by the new time
  // before it looks at the new bytes. Otherwise the three bytes would read as Up.
  p.feed("[A", 1.0 + KeyParser::kDelay);
  EXPECT_EQ(shown(all(p)), shown({key(keys::Esc), key(keys::ch('[')), key(keys::ch('A'))}));
}

TEST(KeyParser, ASequenceSplitAcrossReadsWithinTheDelayIsOneSequence) {
  // Each gap is shorter than the delay but the gaps together are not: "D" comes 2.7 delays after
  // the Esc. The sequence holds together only if the delay is counted afresh from the latest
  // bytes.
  const Dbl gap = KeyParser::kDelay * 0.9;
  {
    KeyParser p;
    p.feed("\x1b", 0);
    p.feed("[1", gap);
    p.feed(";5", 2 * gap);
    EXPECT_FALSE(p.take());
    p.feed("D", 3 * gap);
    p.wait(10);
    EXPECT_EQ(shown(all(p)), shown({kRefused})) << "Ctrl-Left in four reads";
  }
  {
    KeyParser p;
    p.feed("a\x1b[", 0);
    // A settled key does not wait for the sequence begun behind it.
    EXPECT_EQ(shown(all(p)), shown({key(keys::ch('a'))}));
    p.feed("1~b", gap);
    EXPECT_EQ(shown(all(p)), shown({key(keys::Home), key(keys::ch('b'))})) << "Home in two reads";
  }
  {
    KeyParser p;  // a sequence the terminal never finished
    p.feed("\x1b[1;", 0);
    p.wait(KeyParser::kDelay);
    // The wait has already refused the unfinished start, so its late ending is read as two plain
    // characters.
    p.feed("5D", 2 * KeyParser::kDelay);
    EXPECT_EQ(shown(all(p)), shown({kRefused, key(keys::ch('5')), key(keys::ch('D'))}));
  }
}

TEST(KeyParser, KeysOfBytesDropsTheRefusals) {
  // The last Esc comes out although the caller gives no times, so the end of the bytes counts as
  // the delay having passed.
  EXPECT_EQ(keys_of_bytes("1\x1b[1;5D\x1b[1~\x1b"), (std::vector<Key>{keys::ch('1'), keys::Home, keys::Esc}));
}

}  // namespace
}  // namespace pave
