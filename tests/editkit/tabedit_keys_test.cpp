// Typing into a field and committing it, and moving the cursor and the page:
// sessions of keys with the work table, the rows and the cursor checked
// against what the table editor's rules give by hand.
#include <gtest/gtest.h>

#include <string>

#include "editkit/run_time_error.hpp"
#include "platform/io/stops.hpp"
#include "session.hpp"

namespace pave::test {
namespace {

// A one-column table of pitch 10 and width 7: field 1 starts in column 38,
// its value is written from the sign column 37.
TEST(TableTyping, WhatACommittedFieldStores) {
  struct Case {
    const char* keys;
    Real stored;
    const char* shown;  // row 7 from column 37 after the commit
  } cases[] = {
      {"12{Bs}{Bs}{Enter}", 0.0f, " 0"},  // the field holds blanks: something was typed
      {"{Enter}", 5.0f, " 5"},            // nothing typed: the old value stays
      {"1/2{Enter}", 1.0f, " 1"},
      {"2.5E3{Enter}", 2500.0f, " 2500"},
      {"-.5{Right}", -0.5f, "-.5"},
      {"3e-7{Down}", 3e-7f, " .0000003"},
      {"1.5e-7{Down}", 1.5e-7f, " 1.5E-07"},
      {"E5{Enter}", 0.0f, " 0"},
      {"7{Esc}", 7.0f, " 7"},             // Esc commits before it ends the call
      {"12345678{Enter}", 1234567.0f, " 1234567"},
      {"1{Bs}9{Enter}", 9.0f, " 9"},
  };
  for (const auto& c : cases) {
    Session s;
    s.column(1, {5.0f, 6.0f});
    s.type(c.keys);
    s.tabedit(1, 2, 1, 10, 7, 0);
    EXPECT_EQ(s.kit.EDITBUF(1, 1), c.stored) << c.keys;
    EXPECT_EQ(s.row(7), cols({{1, " 1"}, {37, c.shown}})) << c.keys;
    EXPECT_EQ(s.kit.EDITBUF(2, 1), 6.0f) << c.keys;
    for (int i = 1; i <= EditKit::kMaxFieldWidth; ++i) EXPECT_EQ(s.kit.FLDBUF[static_cast<std::size_t>(i)], "");
  }
}

// The input goes away with the table open: the call ends as Esc ends it
// (the field being typed committed, the flags Esc clears cleared, a value
// beyond a real's range dropped), and the next call passes the loss on
// without reading a key.
TEST(TableTyping, WhenTheInputGoesTheCallEndsAsEscEndsIt) {
  struct Case {
    const char* keys;
    Real line1, line2;
  } cases[] = {
      {"7{Gone}", 7.0f, 6.0f},
      {"7{Down}8{Gone}", 7.0f, 8.0f},
      {"1E99{Gone}", 5.0f, 6.0f},
  };
  for (const auto& c : cases) {
    Session s;
    s.column(1, {5.0f, 6.0f});
    s.kit.SELLIST = 1;
    s.kit.FNDSCR = 1;
    s.type(c.keys);
    EXPECT_EQ(s.tabedit(1, 2, 1, 10, 7, 0), 2) << c.keys;
    EXPECT_EQ(s.kit.EDITBUF(1, 1), c.line1) << c.keys;
    EXPECT_EQ(s.kit.EDITBUF(2, 1), c.line2) << c.keys;
    EXPECT_EQ(s.kit.SELLIST, 0) << c.keys;
    EXPECT_EQ(s.kit.FNDSCR, 0) << c.keys;
    for (int i = 1; i <= EditKit::kMaxFieldWidth; ++i) EXPECT_EQ(s.kit.FLDBUF[static_cast<std::size_t>(i)], "");
    const int reads = s.keys_read();
    EXPECT_THROW(s.tabedit(1, 2, 1, 10, 7, 0), InputGone) << c.keys;
    EXPECT_EQ(s.keys_read(), reads) << c.keys << ": no key read once the input has gone";
  }
}

TEST(TableTyping, TheFirstCharacterClearsTheOldValue) {
  Session s;
  s.column(1, {-123456.0f});
  s.type("12{Bs}");
  s.tabedit(1, 1, 1, 10, 7, 0);
  EXPECT_EQ(s.row_at_key(1, 7), cols({{1, " 1"}, {37, "-123456"}}));
  EXPECT_EQ(s.row_at_key(2, 7), cols({{1, " 1"}, {38, "1"}}));  // sign column and field blanked
  EXPECT_EQ(s.row_at_key(3, 7), cols({{1, " 1"}, {38, "12"}}));
  EXPECT_EQ(s.keys.reads.at(2).col, 40);
  EXPECT_EQ(s.row_at_key(4, 7), cols({{1, " 1"}, {38, "1"}}));  // Backspace
  EXPECT_EQ(s.keys.reads.at(3).col, 39);
  EXPECT_EQ(s.kit.EDITBUF(1, 1), 1.0f);  // the dry Esc committed "1 "
}

TEST(TableTyping, RefusedWithTheBell) {
  struct Case {
    const char* keys;
    int bells;
    Real stored;
  } cases[] = {
      {"12345678", 1, 1234567.0f},  // the eighth character of a field of 7
      {"{Bs}", 1, 5.0f},            // nothing typed into the field
      {"4{Left}{Bs}", 1, 4.0f},     // Left committed: the next field has nothing typed
      {"1{Bs}{Bs}", 1, 0.0f},       // Backspace at the first position
  };
  for (const auto& c : cases) {
    Session s;
    s.column(1, {5.0f, 6.0f});
    s.type(c.keys);
    s.tabedit(1, 2, 1, 10, 7, 0);
    EXPECT_EQ(s.screen.bells(), c.bells) << c.keys;
    EXPECT_EQ(s.kit.EDITBUF(1, 1), c.stored) << c.keys;
  }
}

TEST(TableTyping, KeysThatAreNotTypingDoNothing) {
  Session s;
  s.column(1, {5.0f});
  s.type("a+X{Del}{Tab}I");  // no X flag, no INSDEL
  s.tabedit(1, 1, 1, 10, 7, 0);
  EXPECT_EQ(s.kit.EDITBUF(1, 1), 5.0f);
  EXPECT_EQ(s.screen.bells(), 0);
  EXPECT_EQ(s.keys_read(), 7);
  EXPECT_EQ(s.cursor().col, 38);
}

// A number beyond the range of a real is refused with the bell: the field
// shows its old value again, the cursor stays at the field's start, the
// key's own move or ending is dropped, and the table goes on.
TEST(TableTyping, ANumberBeyondTheRangeOfARealIsRefusedWithTheBell) {
  struct Case {
    const char* why;
    int ncol;
    const char* to_field;  // keys that move the cursor to the field
    const char* typed;
    int col;                // the field's first column
  };
  const Case cases[] = {
      {"1E39 and Enter", 1, "", "1E39{Enter}", 38},
      {"-1E39 and Down", 1, "", "-1E39{Down}", 38},
      {"9E99 and Esc", 1, "", "9E99{Esc}", 38},
      {"1E39 and Right in the second of three fields", 3, "{Right}", "1E39{Right}", 39},
  };
  for (const Case& c : cases) {
    Session s;
    for (int col = 1; col <= c.ncol; ++col) s.column(col, {5, 6});
    s.type(std::string(c.to_field) + c.typed + "7{Esc}");
    s.tabedit(c.ncol, 2, 1, c.ncol == 1 ? 10 : 13, 7, 0);
    const int refused = static_cast<int>(parse_keys(std::string(c.to_field) + c.typed).size());
    EXPECT_EQ(s.screen.bells(), 1) << c.why;
    const CursorAtKey after = s.keys.reads.at(static_cast<std::size_t>(refused));
    EXPECT_EQ(after.row, 7) << c.why;
    EXPECT_EQ(after.col, c.col) << c.why;
    EXPECT_EQ(s.row_at_key(refused + 1, 7).substr(static_cast<std::size_t>(c.col - 2), 2), " 5") << c.why;
    EXPECT_EQ(s.kit.EDITBUF(1, c.ncol == 1 ? 1 : 2), 7.0f) << c.why << ": the 7 typed next";
    EXPECT_EQ(s.kit.EDITBUF(2, 1), 6.0f) << c.why;
    EXPECT_EQ(s.keys_read(), refused + 2) << c.why << ": the Esc after the refusal ends the call";
  }
}

// A three-column table of pitch 13 and width 7 has its fields at 26, 39 and
// 52; a one-column table of pitch 10 its field at 38. Rows 7 to 16 hold ten
// lines a page.
TEST(TableCursor, WhereEachKeyLeavesTheCursor) {
  struct Case {
    int ncol;
    int n;
    int colw;
    const char* keys;
    int row, col;
    int topline;
  } cases[] = {
      {3, 3, 13, "{Right}{Right}{Right}", 8, 26, 1},  // past the last field: field 1 of the next line
      {3, 3, 13, "{Left}", 7, 52, 1},                 // from field 1 to the last field of the line
      {3, 3, 13, "{Right}{Right}{Left}", 7, 39, 1},   // from the last field to the one before it
      {3, 3, 13, "{Right}{Left}", 7, 26, 1},
      {3, 3, 13, "{Right}{Down}", 8, 39, 1},          // Down keeps the column
      {3, 3, 13, "{Right}{Down}{Up}", 7, 39, 1},
      {3, 3, 13, "12{Down}", 8, 28, 1},               // the column it was in, within the field
      {1, 3, 10, "{Left}", 8, 38, 1},                 // one column: Left goes to the next line
      {1, 3, 10, "{Up}", 7, 38, 1},                   // Up on line 1 stays there
      {1, 15, 10, "{PgUp}", 7, 38, 1},                // PgUp on the first page: line 1
      {1, 15, 10, "{Down}{Down}{PgDn}", 7, 38, 11},   // PgDn: the next page's first line
      {1, 15, 10, "{PgDn}{PgDn}", 11, 38, 11},        // PgDn on the last page: line 15
      {1, 15, 10, "{PgDn}{Down}{Down}{Down}{Down}{Down}", 11, 38, 11},  // Down on line 15 of 15
      {1, 20, 10, "{PgDn}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}", 7, 38, 11},
      {1, 10, 10, "{PgDn}", 7, 38, 1},                // a single full page: its first line
      {1, 15, 10, "{PgDn}{PgUp}", 16, 38, 1},         // PgUp: the previous page's last line
      {1, 15, 10, "{PgDn}{Up}", 16, 38, 1},
      {1, 15, 10, "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}", 7, 38, 11},
  };
  for (const auto& c : cases) {
    Session s;
    s.numbered(1, c.n, 1.0f);
    s.type(c.keys);
    s.tabedit(c.ncol, c.n, 1, c.colw, 7, 0);
    EXPECT_EQ(s.cursor().row, c.row) << c.keys << " on " << c.n;
    EXPECT_EQ(s.cursor().col, c.col) << c.keys << " on " << c.n;
    EXPECT_EQ(s.kit.TOPLINE, c.topline) << c.keys << " on " << c.n;
  }
}

TEST(TableCursor, ThePageShowsTheLinesOfItsRowsAndNothingBelowTheLast) {
  Session s;
  s.numbered(1, 15, -1.0f);  // minus signs in the sign column of every row of page 1
  s.type("{PgDn}");
  s.tabedit(1, 15, 1, 10, 7, 0);
  EXPECT_EQ(s.row_at_key(1, 16), cols({{1, " 10"}, {37, "-10"}}));
  EXPECT_EQ(s.row(7), cols({{1, " 11"}, {37, "-11"}}));
  EXPECT_EQ(s.row(11), cols({{1, " 15"}, {37, "-15"}}));
  for (int r = 12; r <= 16; ++r) EXPECT_EQ(s.row(r), "") << r;
}

TEST(TableCursor, ACommittedValueIsShownFromItsSignColumn) {
  Session s;
  s.column(1, {1.0f, 2.0f});
  s.column(2, {3.0f, 4.0f});
  s.type("8{Right}");
  s.tabedit(2, 2, 1, 19, 7, 0);  // FIRSTX = 40 - 19 + 12 = 33: fields at 33 and 52
  EXPECT_EQ(s.row(7), cols({{1, " 1"}, {32, " 8"}, {51, " 3"}}));
  EXPECT_EQ(s.cursor().col, 52);
  EXPECT_TRUE(s.cursor().visible);
}

}  // namespace
}  // namespace pave::test
