// Selection lists and master tables with their sub-tables: where a list
// starts, what Enter and Esc leave in SELLINE and the list flag, and how X or
// an automatic X ends a master table and the next master call puts the
// cursor back on its line.
#include <gtest/gtest.h>

#include "session.hpp"

namespace pave::test {
namespace {

// A list of slabs: its cursor stands in column 43 (40 + 10 - 7).
Session& list_session(Session& s, int selline) {
  s.kit.SELLIST = 1;
  s.kit.SELLINE = selline;
  return s;
}

TEST(SelectionList, StartsOnTheLineAfterTheOneLastChosen) {
  struct Case {
    int selline, n;
    int row;      // the cursor's row at the first key
    int topline;  // the page it is on
  } cases[] = {
      {0, 5, 7, 1},   {2, 5, 9, 1},  {5, 5, 7, 1},    // after the last line: line 1
      {9, 12, 16, 1}, {14, 15, 11, 11},               // line 15 on the second page
      {22, 30, 7, 11},                                // line 23 is not on the second page: its first line
  };
  for (const auto& c : cases) {
    Session s;
    list_session(s, c.selline).tabedit(0, c.n, 1, 10, 7, 0);
    EXPECT_EQ(s.keys.reads.at(0).row, c.row) << c.selline << " of " << c.n;
    EXPECT_EQ(s.keys.reads.at(0).col, 43);
    EXPECT_EQ(s.row_at_key(1, 7), cols({{31, "Slab No. " + std::to_string(c.topline)}}));
  }
}

TEST(SelectionList, EnterChoosesTheLineAndKeepsTheFlag) {
  Session s;
  s.type("{Enter}");
  list_session(s, 5).tabedit(0, 5, 1, 10, 7, 0);
  EXPECT_EQ(s.kit.SELLINE, 1);
  EXPECT_EQ(s.kit.SELLIST, 1);
  EXPECT_EQ(s.keys_read(), 1);
}

TEST(SelectionList, EscEndsItWithTheFlagClearedAndTheLineBelow) {
  Session s;
  s.type("{Down}{Down}{Down}{Esc}");
  list_session(s, 0).tabedit(0, 5, 1, 10, 7, 0);
  EXPECT_EQ(s.kit.SELLIST, 0);
  EXPECT_EQ(s.kit.SELLINE, 5);
}

TEST(SelectionList, OnlyTheMovingKeysMove) {
  Session s;
  s.type("{Right}{Down}{Left}5E{Bs}XID{Enter}");
  list_session(s, 0).tabedit(0, 5, 1, 10, 7, 0);
  EXPECT_EQ(s.kit.SELLINE, 3);
  EXPECT_EQ(s.screen.bells(), 1);  // Backspace
  EXPECT_EQ(s.kit.SELLIST, 1);
  EXPECT_EQ(s.row(9), cols({{31, "Slab No. 3"}}));
}

TEST(SelectionList, ListsOfLayersAndAListWithoutLines) {
  Session nonlinear(kMelqeditSettings);
  nonlinear.kit.SELNLAY = 1;
  nonlinear.kit.SELLINE = 1;
  nonlinear.tabedit(0, 3, 1, 10, 7, 0);
  EXPECT_EQ(nonlinear.keys.reads.at(0).row, 8);  // starts after SELLINE
  EXPECT_EQ(nonlinear.kit.SELNLAY, 0);

  Session viscous(kMelqeditSettings);
  viscous.kit.SELVLAY = 1;
  viscous.kit.SELLINE = 1;
  viscous.tabedit(0, 3, 1, 10, 7, 0);
  EXPECT_EQ(viscous.keys.reads.at(0).row, 7);  // always on line 1
  EXPECT_EQ(viscous.kit.SELVLAY, 0);

  Session empty;
  empty.type("{Enter}");
  list_session(empty, 0).tabedit(0, -1, 1, 10, 7, 0);
  EXPECT_EQ(empty.screen.bells(), 1);  // nothing to choose
  EXPECT_EQ(empty.kit.SELLIST, 0);    // the dry Esc ended it
}

TEST(SelectionList, EscClearsTheListAndFoundationAndJointFlagsOnly) {
  Session s;
  s.kit.FNDSCR = 1;
  s.kit.MASTSCR = 1;
  s.kit.LAYTAB = 1;
  s.kit.SUBTAB = 1;  // no automatic X
  s.kit.XFLAG = 1;
  s.tabedit(1, 2, 0, 10, 7, 0);
  EXPECT_EQ(s.kit.FNDSCR, 0);
  EXPECT_EQ(s.kit.MASTSCR, 1);
  EXPECT_EQ(s.kit.LAYTAB, 1);
  s.kit.JNTSCR = 1;
  s.kit.SELNLAY = 1;
  s.tabedit(8, 2, 1, 9, 7, 1);
  EXPECT_EQ(s.kit.JNTSCR, 0);
  EXPECT_EQ(s.kit.SELNLAY, 0);
}

// The slab editor's master table of counts: one column, the count in column 1.
TEST(MasterTable, ACountTypedOnALineAsksForItsSubTable) {
  struct Case {
    const char* keys;
    int xflag, xline;
    int keys_read;
  } cases[] = {
      {"{Down}3{Enter}", 1, 2, 3},   // ends at once: the Esc after it is never read
      {"{Down}0{Enter}", 0, 0, 4},   // 0 asks for nothing: the dry Esc ends the call
      {"{Down}X", 1, 2, 2},          // X without typing
      {"{Down}x", 1, 2, 2},
      {"{Down}{Down}4{Up}", 1, 3, 4},  // the line on which the count was typed
  };
  for (const auto& c : cases) {
    Session s;
    s.kit.MASTSCR = 1;
    s.type(c.keys);
    s.type("{Esc}");
    s.tabedit(1, 3, 1, 10, 7, 1);
    EXPECT_EQ(s.kit.XFLAG, c.xflag) << c.keys;
    EXPECT_EQ(s.kit.XLINE, c.xline) << c.keys;
    EXPECT_EQ(s.keys_read(), c.keys_read) << c.keys;
    if (c.xflag == 1) {
      EXPECT_EQ(s.kit.XTOP, 1);
    }
  }
}

TEST(MasterTable, TheNextMasterCallReturnsToTheLineAndClearsXFlag) {
  Session s;
  s.kit.MASTSCR = 1;
  s.numbered(1, 15, 1.0f);
  s.type("{PgDn}{Down}X");
  s.tabedit(1, 15, 1, 10, 7, 1);
  ASSERT_EQ(s.kit.XFLAG, 1);
  EXPECT_EQ(s.kit.XLINE, 12);
  EXPECT_EQ(s.kit.XTOP, 11);

  // The sub-table: XFLAG stays 1, so a count typed there asks for nothing.
  s.kit.SUBTAB = 1;
  s.type("5{Enter}{Esc}");
  s.tabedit(1, 2, 1, 10, 7, 1);
  EXPECT_EQ(s.kit.XFLAG, 1);
  EXPECT_EQ(s.kit.EDITBUF(1, 1), 5.0f);
  EXPECT_EQ(s.keys.reads.back().row, 8);  // Enter moved on to line 2; Esc ended it
  s.kit.SUBTAB = 0;

  // The master table again, on the page of XTOP with the cursor on line 12.
  s.numbered(1, 15, 1.0f);
  const int before = s.keys_read();
  s.type("{Esc}");
  s.tabedit(1, 15, 1, 10, 7, 1);
  EXPECT_EQ(s.keys.reads.at(static_cast<std::size_t>(before)).row, 8);
  EXPECT_EQ(s.row(7), cols({{1, " 11"}, {37, " 11"}}));
  EXPECT_EQ(s.kit.XFLAG, 0);
}

// The joint table: eight columns of pitch 9 from column 6 (fields at 6, 15,
// ..., 69); the count NNAJ in column 8.
TEST(MasterTable, JointTableXAndTheCountInColumnEight) {
  Session x;
  x.kit.JNTSCR = 1;
  x.type("{Down}{Down}{Down}{Right}{Right}X");  // X in column 3 of line 4
  x.tabedit(8, 5, 1, 9, 7, 1);
  EXPECT_EQ(x.kit.XFLAG, 1);
  EXPECT_EQ(x.kit.XLINE, 4);
  EXPECT_EQ(x.kit.JNTSCR, 1);
  EXPECT_EQ(x.keys.reads.back().col, 24);

  Session esc;
  esc.kit.JNTSCR = 1;
  esc.type("{Down}{Down}{Down}{Left}2{Esc}");  // Left from column 1 to column 8
  esc.tabedit(8, 5, 1, 9, 7, 1);
  EXPECT_EQ(esc.kit.XFLAG, 1);
  EXPECT_EQ(esc.kit.XLINE, 4);
  EXPECT_EQ(esc.kit.JNTSCR, 0);  // Esc cleared the flag though the count asked for X
  EXPECT_EQ(esc.kit.EDITBUF(4, 8), 2.0f);
  EXPECT_EQ(esc.row(10), cols({{1, " 4"}, {5, " 0"}, {14, " 0"}, {23, " 0"}, {32, " 0"}, {41, " 0"}, {50, " 0"},
                               {59, " 0"}, {68, " 2"}}));

  Session other;
  other.kit.JNTSCR = 1;
  other.type("7{Right}");  // a value in column 1 asks for nothing
  other.tabedit(8, 5, 1, 9, 7, 1);
  EXPECT_EQ(other.kit.XFLAG, 0);
}

// The layer editor's master table (load information): six columns from
// column 13, the count of response points in column 6.
TEST(MasterTable, LayerLoadTableCountsInColumnSix) {
  struct Case {
    const char* keys;
    int xflag, xline;
  } cases[] = {
      {"{Down}{Right}{Right}X", 1, 2},  // column 3: the line of the cursor
      {"{Down}{Left}X", 1, 2},          // column 6: X after the advance to line 3
      {"{Down}{Left}12{Enter}", 1, 2},  // a count typed in column 6
      {"{Down}12{Enter}", 0, 0},        // a value in column 1
  };
  for (const auto& c : cases) {
    Session s(kMelqeditSettings);
    s.kit.MASTSCR = 1;
    s.type(c.keys);
    s.tabedit(6, 3, 1, 10, 7, 1);
    EXPECT_EQ(s.kit.XFLAG, c.xflag) << c.keys;
    EXPECT_EQ(s.kit.XLINE, c.xline) << c.keys;
  }
}

TEST(MasterTable, NonlinearLayersAndTheirConstants) {
  Session master(kMelqeditSettings);
  master.kit.NLLSCR = 1;
  master.type("{Down}{Right}{Right}.5{Enter}");  // ZCNOL in column 3 of line 2
  master.tabedit(3, 4, 1, 13, 7, 1);
  EXPECT_EQ(master.kit.XFLAG, 1);
  EXPECT_EQ(master.kit.XLINE, 2);

  Session x(kMelqeditSettings);
  x.kit.NLLSCR = 1;
  x.type("{Down}X");
  x.tabedit(3, 4, 1, 13, 7, 1);
  EXPECT_EQ(x.kit.XLINE, 2);

  // On the one-column constant tables (at column 55) the X line is the line below.
  Session k(kMelqeditSettings);
  k.kit.NLLSCR = 1;
  k.type("X");
  k.tabedit(1, 2, 0, 10, 7, 0);
  EXPECT_EQ(k.keys.reads.at(0).col, 55);
  EXPECT_EQ(k.kit.XLINE, 2);
}

TEST(MasterTable, FoundationFormAsksForItsListFromLineTwo) {
  Session count;
  count.kit.FNDSCR = 1;
  count.type("{Down}3{Enter}");
  count.tabedit(1, 2, 0, 10, 7, 0);
  EXPECT_EQ(count.kit.XFLAG, 1);
  EXPECT_EQ(count.kit.XLINE, 2);
  EXPECT_EQ(count.kit.FNDSCR, 1);

  Session modulus;
  modulus.kit.FNDSCR = 1;
  modulus.type("150{Enter}");  // SUBMOD on line 1 asks for nothing
  modulus.tabedit(1, 2, 0, 10, 7, 0);
  EXPECT_EQ(modulus.kit.XFLAG, 0);
  EXPECT_EQ(modulus.kit.FNDSCR, 0);  // the dry Esc
  EXPECT_EQ(modulus.kit.EDITBUF(1, 1), 150.0f);
}

TEST(MasterTable, EachEditorTakesXOnlyWithItsOwnFlags) {
  Session layer(kMelqeditSettings);
  layer.kit.FNDSCR = 1;
  layer.type("X{Down}3{Enter}");
  layer.tabedit(1, 2, 0, 10, 7, 0);
  EXPECT_EQ(layer.kit.XFLAG, 0);

  Session slab;
  slab.kit.NLLSCR = 1;
  slab.type("X{Right}{Right}3{Enter}");
  slab.tabedit(3, 2, 1, 13, 7, 0);
  EXPECT_EQ(slab.kit.XFLAG, 0);

  Session layer_master(kMelqeditSettings);
  layer_master.kit.MASTSCR = 1;
  layer_master.type("3{Enter}");  // column 1 is not the layer editor's count column
  layer_master.tabedit(1, 2, 1, 10, 7, 0);
  EXPECT_EQ(layer_master.kit.XFLAG, 0);
}

// A layered table of three columns of pitch 17 (fields at 24, 41 and 58):
// the last layer has no thickness, so the cursor steps over its column 1.
TEST(LayeredTable, TheCursorStepsOverTheLastLayersThickness) {
  Session s;
  s.kit.LAYTAB = 1;
  s.type("{Down}{Left}{Enter}");  // the last field of line 2, then Enter
  s.type("{Left}");               // from column 2 of line 3 back to column 3 of line 2
  s.type("{Down}");
  s.tabedit(3, 3, 1, 17, 7, 1);
  EXPECT_EQ(s.keys.reads.at(3).row, 9);
  EXPECT_EQ(s.keys.reads.at(3).col, 41);
  EXPECT_EQ(s.keys.reads.at(4).row, 8);
  EXPECT_EQ(s.keys.reads.at(4).col, 58);
  EXPECT_EQ(s.cursor().row, 9);  // Down from column 3 keeps it
  EXPECT_EQ(s.cursor().col, 58);
}

TEST(LayeredTable, TheLayerAboveOnThePreviousPage) {
  Session s;
  s.kit.LAYTAB = 1;
  s.type("{PgDn}{Right}{Left}");
  s.tabedit(3, 11, 1, 17, 7, 1);
  EXPECT_EQ(s.keys.reads.at(1).row, 7);   // PgDn: line 11, where the thickness would be
  EXPECT_EQ(s.keys.reads.at(1).col, 24);
  EXPECT_EQ(s.keys.reads.at(2).col, 41);  // Right
  EXPECT_EQ(s.cursor().row, 16);          // line 10, column 3, on page 1
  EXPECT_EQ(s.cursor().col, 58);
  EXPECT_EQ(s.row(7), cols({{1, " 1"}, {23, " 0"}, {40, " 0"}, {57, " 0"}}));
}

}  // namespace
}  // namespace pave::test
