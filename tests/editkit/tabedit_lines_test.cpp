// Inserting and deleting lines where a screen allows it, and the refusals:
// the work table after the call, the line count, the page shown and the
// cursor's line, each worked out from the insert and delete rules.
#include <gtest/gtest.h>

#include "platform/io/stops.hpp"
#include "session.hpp"

namespace pave::test {
namespace {

std::string downs(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "{Down}";
  return keys;
}

TEST(TableInsert, OnTheLastRowOfAPageTheNewLineOpensTheNextPage) {
  Session s;
  s.numbered(1, 12, 1.0f);
  s.type(downs(9) + "I");
  EXPECT_EQ(s.tabedit(1, 12, 1, 10, 7, 1), 13);
  for (int line = 1; line <= 10; ++line) EXPECT_EQ(s.kit.EDITBUF(line, 1), static_cast<Real>(line));
  EXPECT_EQ(s.kit.EDITBUF(11, 1), 0.0f);
  EXPECT_EQ(s.kit.EDITBUF(12, 1), 11.0f);
  EXPECT_EQ(s.kit.EDITBUF(13, 1), 12.0f);
  EXPECT_EQ(s.row(7), cols({{1, " 11"}, {37, " 0"}}));
  EXPECT_EQ(s.row(8), cols({{1, " 12"}, {37, " 11"}}));
  EXPECT_EQ(s.row(9), cols({{1, " 13"}, {37, " 12"}}));
  EXPECT_EQ(s.row(10), "");
  EXPECT_EQ(s.cursor().row, 7);
  EXPECT_EQ(s.cursor().col, 38);
}

TEST(TableInsert, TheNewLineOfZerosFollowsTheCursorLine) {
  Session s;
  s.column(1, {1.0f, 2.0f, 3.0f});
  s.column(2, {10.0f, 20.0f, 30.0f});
  s.type("{Right}9{Down}i");  // 9 committed on line 1 field 2; the insert after line 2
  EXPECT_EQ(s.tabedit(2, 3, 1, 19, 7, 1), 4);
  const Real expected[4][2] = {{1, 9}, {2, 20}, {0, 0}, {3, 30}};
  for (int line = 1; line <= 4; ++line)
    for (int c = 1; c <= 2; ++c) EXPECT_EQ(s.kit.EDITBUF(line, c), expected[line - 1][c - 1]) << line << "," << c;
  EXPECT_EQ(s.row(9), cols({{1, " 3"}, {32, " 0"}, {51, " 0"}}));
  EXPECT_EQ(s.row(10), cols({{1, " 4"}, {32, " 3"}, {51, " 30"}}));
  EXPECT_EQ(s.cursor().row, 9);
  EXPECT_EQ(s.cursor().col, 33);
}

TEST(TableInsert, OnlyWhereTheScreenAllowsIt) {
  Session s;
  s.column(1, {1.0f, 2.0f});
  s.type("IiDd");
  // With the last argument 0 the four letters are ignored like other stray keys: no bell, unlike
  // an insert refused at a limit.
  EXPECT_EQ(s.tabedit(1, 2, 1, 10, 7, 0), 2);
  EXPECT_EQ(s.kit.EDITBUF(1, 1), 1.0f);
  EXPECT_EQ(s.kit.EDITBUF(2, 1), 2.0f);
  EXPECT_EQ(s.screen.bells(), 0);
}

TEST(TableInsert, ANinthSlabIsTheLast) {
  Session s;
  s.kit.SLABLIM = 1;
  s.numbered(1, 9, 1.0f);
  s.type("I");
  EXPECT_EQ(s.tabedit(6, 9, 1, 10, 7, 1), 9);
  EXPECT_EQ(s.screen.bells(), 1);
  EXPECT_EQ(s.row(18), cols({{20, "< Maximum number of slabs is 9 >"}}));
  EXPECT_EQ(s.kit.EDITBUF(2, 1), 2.0f);
  EXPECT_EQ(s.cursor().row, 7);

  Session eight;
  eight.kit.SLABLIM = 1;
  eight.type("I");
  // The other side of the limit: eight lines may still become nine, without bell or message.
  EXPECT_EQ(eight.tabedit(6, 8, 1, 10, 7, 1), 9);
  EXPECT_EQ(eight.screen.bells(), 0);
  EXPECT_EQ(eight.row(18), "");
}

TEST(TableInsert, TheWorkTableAndTheScreensOwnLimitAreNotPassed) {
  Session layer(kMelqeditSettings);  // a work table of 24 lines
  layer.type("I");
  EXPECT_EQ(layer.tabedit(1, 24, 1, 10, 7, 1), 24);
  EXPECT_EQ(layer.screen.bells(), 1);

  Session slab;  // SLABLIM is the slab editor's only limit of its own
  slab.type("I");
  EXPECT_EQ(slab.tabedit(1, 9, 1, 10, 7, 1), 10);

  Session periods;
  periods.kit.insert_limit = 24;  // a table of 24 periods
  periods.type("II");
  EXPECT_EQ(periods.tabedit(1, 23, 1, 18, 7, 1), 24);
  EXPECT_EQ(periods.screen.bells(), 1);
}

TEST(TableDelete, TheFirstLineOfTheSecondPageGoesBackToThePreviousPage) {
  Session s;
  s.numbered(1, 11, 1.0f);
  s.type("{PgDn}D");
  EXPECT_EQ(s.tabedit(1, 11, 1, 10, 7, 1), 10);
  EXPECT_EQ(s.kit.EDITBUF(11, 1), 0.0f);
  EXPECT_EQ(s.kit.TOPLINE, 1);
  EXPECT_EQ(s.cursor().row, 16);  // line 10
  EXPECT_EQ(s.row(12), cols({{1, " 6"}, {37, " 6"}}));  // "Please Wait" is gone
  EXPECT_EQ(s.row(16), cols({{1, " 10"}, {37, " 10"}}));
  EXPECT_EQ(s.row(17), "");
}

TEST(TableDelete, TheLastLineLeavesTheCursorOnTheNewLastLine) {
  Session s;
  s.numbered(1, 5, 1.0f);
  s.type(downs(4) + "d");
  EXPECT_EQ(s.tabedit(1, 5, 1, 10, 7, 1), 4);
  EXPECT_EQ(s.cursor().row, 10);  // line 4
  EXPECT_EQ(s.row(10), cols({{1, " 4"}, {37, " 4"}}));
  EXPECT_EQ(s.row(11), "");
  EXPECT_EQ(s.kit.EDITBUF(5, 1), 0.0f);
}

TEST(TableDelete, LaterLinesMoveUpAndTheLastBecomesZeros) {
  Session s;
  s.column(1, {1.0f, 2.0f, 3.0f, 4.0f});
  s.column(2, {-1.0f, -2.0f, -3.0f, -4.0f});
  s.type("{Down}D");
  EXPECT_EQ(s.tabedit(2, 4, 1, 16, 7, 1), 3);
  const Real expected[4][2] = {{1, -1}, {3, -3}, {4, -4}, {0, 0}};
  for (int line = 1; line <= 4; ++line)
    for (int c = 1; c <= 2; ++c) EXPECT_EQ(s.kit.EDITBUF(line, c), expected[line - 1][c - 1]) << line << "," << c;
  // FIRSTX = 40 - 16 + 9 = 33: the fields' sign columns are 32 and 48.
  EXPECT_EQ(s.row(8), cols({{1, " 2"}, {32, " 3"}, {48, "-3"}}));
  EXPECT_EQ(s.row(10), "");
  EXPECT_EQ(s.cursor().row, 8);
}

TEST(TableDelete, AOneLineTableKeepsItsLine) {
  Session s;
  s.column(1, {7.0f});
  s.type("D");
  EXPECT_EQ(s.tabedit(1, 1, 1, 10, 7, 1), 1);
  EXPECT_EQ(s.screen.bells(), 1);
  EXPECT_EQ(s.kit.EDITBUF(1, 1), 7.0f);
}

TEST(TableWithoutLines, NothingToTypeIntoAndInsertMakesLineOne) {
  Session s;
  s.kit.EDITBUF(1, 1) = 99.0f;  // left over from an earlier screen
  s.type("5{Right}D5I");
  EXPECT_EQ(s.tabedit(1, 0, 1, 10, 7, 1), 1);
  EXPECT_EQ(s.screen.bells(), 3);  // both 5s and the D
  EXPECT_EQ(s.kit.EDITBUF(1, 1), 0.0f);
  EXPECT_EQ(s.keys.reads.at(2).row, 6);  // after a key the cursor rests above the table
  EXPECT_EQ(s.row(7), cols({{1, " 1"}, {37, " 0"}}));
  EXPECT_EQ(s.cursor().row, 7);
}

TEST(TableWithoutLines, ANegativeCountShowsNoLineAndComesBackUnchanged) {
  Session s;
  s.type("{Down}{Enter}");
  EXPECT_EQ(s.tabedit(1, -3, 1, 10, 7, 1), -3);
  for (int r = 7; r <= 16; ++r) EXPECT_EQ(s.row(r), "") << r;

  Session real;
  Real count = -3.0f;
  // An insert into a count of -3 gives 1, not -2: a negative count is handled as an empty table.
  real.type("I");
  TABEDIT(real.kit, 1, count, 1, 10, 7, 1);
  EXPECT_EQ(count, 1.0f);
}

TEST(TableCount, ARealCountIsWrittenBackOnlyWhenLinesChanged) {
  Session s;
  Real whole = 2.0f;
  s.type("I");
  TABEDIT(s.kit, 1, whole, 1, 10, 7, 1);
  EXPECT_EQ(whole, 3.0f);

  Session t;
  Real fraction = 2.5f;  // two lines; the count stays as it was typed
  TABEDIT(t.kit, 1, fraction, 1, 10, 7, 1);
  EXPECT_EQ(fraction, 2.5f);
  EXPECT_EQ(t.row(8), cols({{1, " 2"}, {37, " 0"}}));
  EXPECT_EQ(t.row(9), "");
}

TEST(TableCount, ATableLongerThanTheWorkTableIsRefused) {
  Session s(kMelqeditSettings);
  EXPECT_THROW(s.tabedit(1, 25, 1, 10, 7, 1), RangeFailure);
  // 1e30 does not fit an int, so the count has to be checked as a real before it is converted.
  Real huge = 1e30f;
  EXPECT_THROW(TABEDIT(s.kit, 1, huge, 1, 10, 7, 1), RangeFailure);
  // Seven columns are too many with these settings, while the layout tests open eight with the
  // default ones.
  EXPECT_THROW(s.tabedit(7, 2, 1, 10, 7, 1), RangeFailure);
  EXPECT_THROW(s.tabedit(1, 2, 1, 10, 21, 1), RangeFailure);
  // All four calls were refused before the first key was read.
  EXPECT_EQ(s.keys_read(), 0);
}

}  // namespace
}  // namespace pave::test
