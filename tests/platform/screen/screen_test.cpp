// The virtual text screen: what is printed lands in the cells a user would
// see it in, and nothing is ever written past the 80 x 25 grid.
#include "platform/screen/screen.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/io/stops.hpp"
#include "platform/screen/cp437.hpp"

namespace pave {
namespace {

// Prints on a Screen held in memory and reads back its cells, colours, cursor and bell count, so
// no real terminal is needed. Printing starts at the cursor, in the current colour, and leaves the
// cursor after the last character, so the calls in each test build on one another. An attached
// Display receives the grid when present is called and the bell when it rings.
TEST(Screen, PrintsAtTheCursorAndMovesItOn) {
  Screen s;
  s.print_at(3, 31, "DATA SET NUMBER ");
  s.print(" 1 ");
  EXPECT_EQ(s.text(3), std::string(30, ' ') + "DATA SET NUMBER  1");
  EXPECT_EQ(s.cursor_row(), 3);
  // 31 + 16 + 3 = 50: the closing blank moves the cursor, though text() leaves it out and row()
  // keeps all 80 cells.
  EXPECT_EQ(s.cursor_col(), 50);
  EXPECT_EQ(s.row(3).size(), 80u);
}

TEST(Screen, ALineOf80CharactersFillsTheRowAndTheCursorGoesToTheNext) {
  Screen s;
  s.print_at(4, 1, string_of(80, 196));
  EXPECT_EQ(s.text(4), cp437_to_utf8(string_of(80, 196)));
  EXPECT_EQ(s.text(5), "");
  EXPECT_EQ(s.cursor_row(), 5);
  EXPECT_EQ(s.cursor_col(), 1);
}

TEST(Screen, TextPastColumn80ContinuesOnTheNextRowAndStopsAtTheLastCell) {
  Screen s;
  // Columns 78 to 80 take "ABC".
  s.print_at(10, 78, "ABCDE");
  EXPECT_EQ(s.text(10), std::string(77, ' ') + "ABC");
  EXPECT_EQ(s.text(11), "DE");
  s.print_at(25, 79, "XYZ");  // Z has no cell: dropped, no scrolling
  EXPECT_EQ(s.text(25), std::string(78, ' ') + "XY");
  EXPECT_EQ(s.text(1), "");
  EXPECT_EQ(s.cursor_row(), 25);
  // With the last cell filled the cursor has no next row and stays on it.
  EXPECT_EQ(s.cursor_col(), 80);
}

TEST(Screen, PlacesOutsideTheScreenAreRefused) {
  Screen s;
  EXPECT_THROW(s.locate(0, 1), RangeFailure);
  EXPECT_THROW(s.locate(26, 1), RangeFailure);
  EXPECT_THROW(s.locate(1, 81), RangeFailure);
  EXPECT_THROW(s.colour(32), RangeFailure);
  EXPECT_NO_THROW(s.locate(25, 80));
}

TEST(Screen, ColourTwentyThreeBlinksWhiteAndSevenIsPlainWhite) {
  Screen s;
  s.colour(23);
  s.print_at(20, 1, "You");
  s.colour(7);
  s.print(" have");
  EXPECT_TRUE(s.at(20, 1).blink);
  // 23 is 16 + 7: the cell keeps colour 7, and the blink is held apart from it.
  EXPECT_EQ(s.at(20, 1).colour, 7);
  EXPECT_FALSE(s.at(20, 4).blink);
  EXPECT_EQ(s.at(20, 5).colour, 7);
}

TEST(Screen, ClearAndTextModeBlankEveryCellAndHomeTheCursor) {
  Screen s;
  s.colour(23);
  s.print_at(12, 35, "Please Wait");
  s.text_mode();
  EXPECT_TRUE(s.in_text_mode());
  EXPECT_EQ(s.colour(), 7);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(s.text(r), "");
  // A blank cell that still blinked would pass the text check above, so the blink is checked by
  // itself.
  EXPECT_FALSE(s.at(12, 35).blink);
  EXPECT_EQ(s.cursor_row(), 1);
  EXPECT_EQ(s.cursor_col(), 1);
}

TEST(Screen, CursorShapeVisibilityAndBell) {
  Screen s;
  s.show_cursor(false);
  s.cursor_shape(0, 7);
  s.bell();
  s.bell();
  EXPECT_FALSE(s.cursor_visible());
  EXPECT_EQ(s.cursor_first_scan_line(), 0);
  EXPECT_EQ(s.cursor_last_scan_line(), 7);
  EXPECT_EQ(s.bells(), 2);
}

// A display that counts what it was handed, as the terminal back end is.
struct CountingDisplay : Display {
  int shows = 0;
  int rings = 0;
  std::string row1;
  void show(const Screen& s) override {
    ++shows;
    // Keeps the row as it was when shown, so later printing does not alter what the test compares.
    row1 = s.text(1);
  }
  void ring() override { ++rings; }
};

TEST(Screen, AnAttachedDisplayIsHandedTheGridAndTheBell) {
  Screen s;
  CountingDisplay d;
  s.attach(&d);
  s.print_at(1, 1, "File : < Untitled >");
  s.present();
  s.bell();
  // Printing alone shows nothing: the one show comes from present.
  EXPECT_EQ(d.shows, 1);
  EXPECT_EQ(d.row1, "File : < Untitled >");
  EXPECT_EQ(d.rings, 1);
  // Detaching stops further shows, so the count stays at 1 after another present.
  s.attach(nullptr);
  s.present();
  EXPECT_EQ(d.shows, 1);
}

}  // namespace
}  // namespace pave
