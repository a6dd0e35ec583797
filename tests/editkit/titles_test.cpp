// The screen header, the title-line editor and the credits screen, as a user
// sees them: whole rows compared with the texts and places of their layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session.hpp"

namespace pave::test {
namespace {

// Runs the header, title and credits routines on a scripted Session, then reads back the rows, the
// cursor and the count of keys taken. Keys are queued before the call, because the call itself
// consumes them. A script that runs dry ends EDTITLE, so its cases need no closing key, while
// CREDITS needs an Enter and otherwise throws. Frames hooks into the screen to catch the steps of
// the slides, which the finished screen no longer shows.
const std::string kRule = cp437_to_utf8(string_of(80, 196));

TEST(ScreenHeader, ClearsTheScreenAndNamesTheFile) {
  Session slab;
  // Text and a hidden cursor are left behind first, so that the clearing and the cursor's return
  // can be seen to come from SHOWFILE.
  slab.screen.print_at(12, 35, "Please Wait");
  slab.screen.show_cursor(false);
  slab.kit.CURFILE = "SLAB1.DAT";
  SHOWFILE(slab.kit);
  EXPECT_EQ(slab.row(1), "File : < SLAB1.DAT >");
  for (int r = 2; r <= 25; ++r) EXPECT_EQ(slab.row(r), "") << r;
  EXPECT_EQ(slab.screen.cursor_row(), 2);
  EXPECT_EQ(slab.screen.cursor_col(), 1);
  EXPECT_TRUE(slab.screen.cursor_visible());  // the slab editor's build: a full block
  EXPECT_EQ(slab.screen.cursor_first_scan_line(), 0);
  EXPECT_EQ(slab.screen.cursor_last_scan_line(), 7);

  Session layer(kMelqeditSettings);
  layer.screen.show_cursor(false);
  SHOWFILE(layer.kit);
  EXPECT_EQ(layer.row(1), "File : < Untitled >");
  EXPECT_FALSE(layer.screen.cursor_visible());  // the layer editor's build leaves it
}

// A name of 80 characters (the longest that Save and Load take) keeps its
// end behind "..." so that the header stays on row 1: 9 + 3 + 66 + 2 = 80.
TEST(ScreenHeader, ALongNameKeepsItsEndOnRowOne) {
  Session s;
  const std::string name = "projects/" + std::string(67, 'd') + "/pave.dat";
  ASSERT_EQ(name.size(), 85U);
  // Dropping 5 of the 85 characters leaves a name of 80. The header keeps its last 66, so 14 more
  // go from the front, and 5 + 14 = 19 is where the expected text starts in the full name.
  s.kit.CURFILE = name.substr(5);
  SHOWFILE(s.kit);
  EXPECT_EQ(s.row(1), "File : < ..." + name.substr(19) + " >");
  EXPECT_EQ(s.row(1).size(), 80U);
  EXPECT_EQ(s.row(2), "");
  // 9 + 69 + 2 = 80, so this name is shown whole, without the dots; one more character would not
  // fit on the row.
  s.kit.CURFILE = std::string(69, 'x');  // exactly fills the row
  SHOWFILE(s.kit);
  EXPECT_EQ(s.row(1), "File : < " + std::string(69, 'x') + " >");
}

// Returns the session it was given, so that the set-up and the use of its kit fit in one call.
Session& title_session(Session& s, int dsnum) {
  s.kit.DSNUM = dsnum;
  s.kit.CURFILE = "Untitled";
  return s;
}

TEST(TitleEditor, TheScreenOfANeverGivenTitle) {
  Session s;
  std::string title;
  EDTITLE(title_session(s, 2).kit, title);
  // An empty title comes back as 80 blanks: the editor pads the caller's string to the full line
  // even when nothing is typed.
  EXPECT_EQ(title, std::string(80, ' '));
  EXPECT_EQ(s.row(1), "File : < Untitled >");
  EXPECT_EQ(s.row(3), cols({{31, "DATA SET NUMBER  2"}}));
  EXPECT_EQ(s.row(4), kRule);
  EXPECT_EQ(s.row(9), cols({{38, "TITLE"}}));
  EXPECT_EQ(s.row(10), kRule);
  EXPECT_EQ(s.row(11), "");
  // Session's row drops trailing blanks, so it gives an empty string for the title line; the
  // screen's own row keeps all 80 characters.
  EXPECT_EQ(s.screen.row(11), std::string(80, ' '));
  EXPECT_EQ(s.row(12), kRule);
  EXPECT_EQ(s.row(20), "Arrow keys (←→) move cursor, ESC goes to CONTROL MENU");
  EXPECT_EQ(s.row(21), "Press Del key to delete current line");
  EXPECT_EQ(s.row(22), "Press Backspace key to delete characters");
  EXPECT_EQ(s.row(23), "Press TAB to move cursor in intervals of 10 positions");
  EXPECT_EQ(s.keys.reads.at(0).row, 11);
  EXPECT_EQ(s.keys.reads.at(0).col, 1);
}

// Typing overwrites the character under the cursor and moves it one column on. Four Rights stand
// on column 5, where Backspace takes out the D in column 4 and leaves the cursor there. Tab goes
// from 1 to 11, so the x lands in column 11 and the cursor in 12. Six Lefts from column 1 wrap to
// 80 and go on to 75, and Tab from there would pass 80, so it goes to 1. Del blanks the line and
// puts the cursor in column 1, where the Q then lands.
TEST(TitleEditor, TypingMovingAndErasing) {
  struct Case {
    std::string before;
    const char* keys;
    std::string after;  // the title's first characters; the rest are blanks
    int col;            // the cursor's column at the end
  } cases[] = {
      {"", "SLAB ON GRADE", "SLAB ON GRADE", 14},
      {"", "A!B,C\"D'E", "ABCDE", 6},                 // four characters are not taken
      {"ABCDEFG", "{Right}{Right}{Right}{Right}{Bs}", "ABCEFG", 4},
      {"ABCDEFG", "{Bs}", "ABCDEFG", 1},               // Backspace in column 1
      {"ABCDEFG", "{Tab}x", "ABCDEFG   x", 12},
      {"ABCDEFG", "{Left}Z", "ABCDEFG" + std::string(72, ' ') + "Z", 1},  // left of 1 is 80; past 80 is 1
      {"ABCDEFG", "{Right}{Del}Q", "Q", 2},
      {"ABCDEFG", "{Left}{Left}{Left}{Left}{Left}{Left}{Tab}", "ABCDEFG", 1},  // Tab from 75
      {"abc", "{Right}{Up}{PgDn}{Enter}X", "aXc", 3},  // other keys do nothing
  };
  for (const auto& c : cases) {
    Session s;
    std::string title = c.before;
    s.type(c.keys);
    EDTITLE(title_session(s, 1).kit, title);
    std::string expected = c.after;
    // The table gives the visible part only; the editor returns 80 characters, so the expected
    // text is filled up with blanks.
    expected.resize(80, ' ');
    EXPECT_EQ(title, expected) << c.keys;
    // The row on the screen must agree with the returned string, or the user would see a title
    // other than the one kept.
    EXPECT_EQ(s.screen.row(11), expected) << c.keys;
    EXPECT_EQ(s.cursor().row, 11) << c.keys;
    EXPECT_EQ(s.cursor().col, c.col) << c.keys;
  }
}

TEST(TitleEditor, BackspaceKeepsEightyCharacters) {
  Session s;
  // 7 + 72 + 1 = 80, so the Z stands in the last column. Taking out the D moves it to column 79,
  // and a blank fills column 80.
  std::string title = "ABCDEFG" + std::string(72, ' ') + "Z";
  s.type("{Right}{Right}{Right}{Right}{Bs}");
  EDTITLE(title_session(s, 1).kit, title);
  EXPECT_EQ(title, "ABCEFG" + std::string(72, ' ') + "Z ");
  EXPECT_EQ(s.screen.row(11), title);
}

// A display that keeps rows 4 and 24 at every frame of the slides.
struct Frames : Display {
  std::vector<std::string> box;
  std::vector<std::string> mark;
  // Both rows are taken from the same frame, so equal indexes in box and mark belong to the same
  // moment.
  void show(const Screen& s) override {
    box.push_back(s.text(4));
    mark.push_back(s.text(24));
  }
  // A bell is not a frame and must not add an entry, or the frame counts would shift.
  void ring() override {}
};

TEST(Credits, TheOpeningScreenOfEachEditor) {
  struct Case {
    const EditorSettings& settings;
    const char* name;
    const char* analysis;
  } cases[] = {
      {kTorveditSettings, "TORVEDIT", "TORVANIX"},
      {kMelqeditSettings, "MELQEDIT", "MELQUATH"},
  };
  for (const auto& c : cases) {
    Session s(c.settings);
    s.type("{Enter}");
    CREDITS(s.kit);
    EXPECT_TRUE(s.screen.in_text_mode());
    EXPECT_EQ(s.row(4), cols({{31, "╔═════════════════╗"}}));
    EXPECT_EQ(s.row(5), cols({{31, std::string("║  ♦  ") + c.name + " ♦  ║"}}));
    EXPECT_EQ(s.row(6), cols({{31, "╚═════════════════╝"}}));
    EXPECT_EQ(s.row(9), cols({{15, "A program for creating and editing data files for"}}));
    EXPECT_EQ(s.row(10), cols({{28, std::string("the ") + c.analysis + " computer program"}}));
    EXPECT_EQ(s.row(12), "");
    EXPECT_EQ(s.row(16), cols({{31, "September 1, 1992"}}));
    EXPECT_EQ(s.row(24), cols({{34, "press ENTER ◄─┘"}}));
    EXPECT_FALSE(s.screen.cursor_visible());
    // These rows are checked for their place only, not their words. The blanks on the left and
    // right may differ by one, as they must when the text has an odd length: 17 characters leave
    // 63 blanks, 31 and 32. The casts to int let the difference go below zero.
    for (int r : {14, 18, 19, 20}) {
      const std::string line = s.screen.row(r);
      const auto first = line.find_first_not_of(' ');
      const auto last = line.find_last_not_of(' ');
      ASSERT_NE(first, std::string::npos) << r;
      EXPECT_LE(static_cast<int>(first) - static_cast<int>(79 - last), 1) << r;  // centred
      EXPECT_GE(static_cast<int>(first) - static_cast<int>(79 - last), -1) << r;
    }
  }
}

TEST(Credits, TheBoxAndTheMarkSlideIn) {
  Session s;
  Frames frames;
  s.screen.attach(&frames);
  s.type("{Enter}");
  CREDITS(s.kit);
  // The box's left column: 1, 2.5, 4, ... 31 rounded, a half to the even column.
  const int box[] = {1, 2, 4, 6, 7, 8, 10, 12, 13, 14, 16, 18, 19, 20, 22, 24, 25, 26, 28, 30, 31};
  // Stops the test here if there are too few frames, since the loop below indexes the first 21.
  ASSERT_GE(frames.box.size(), 21u);
  for (int i = 0; i < 21; ++i)
    EXPECT_EQ(frames.box[static_cast<std::size_t>(i)], cols({{box[i], "╔═════════════════╗"}})) << i;
  // The box takes frames 0 to 20. The mark then moves one column a frame from column 1 in frame 21
  // to column 34 in frame 54, which makes 34 frames. The exact count also rules out extra redraws.
  ASSERT_EQ(frames.mark.size(), 21u + 34u);
  EXPECT_EQ(frames.mark[20], "");
  EXPECT_EQ(frames.mark[21], "press ENTER ◄─┘");
  EXPECT_EQ(frames.mark[54], cols({{34, "press ENTER ◄─┘"}}));
  // The screen holds a pointer to frames, which is destroyed before the session because it was
  // declared later, so it is detached first.
  s.screen.attach(nullptr);
}

TEST(Credits, OnlyEnterLeavesIt) {
  Session s;
  s.type("{Esc}x{Down} {Enter}y");
  CREDITS(s.kit);
  // Esc, x, Down and the blank are read and passed over, Enter is the fifth key, and the y stays
  // unread.
  EXPECT_EQ(s.keys_read(), 5);

  // With no Enter to come, CREDITS goes on asking for keys until the script gives up with an
  // exception, which keeps the test from hanging.
  Session never;
  EXPECT_THROW(CREDITS(never.kit), KeyScriptExhausted);
}

}  // namespace
}  // namespace pave::test
