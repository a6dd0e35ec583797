// The DATA SETS list of the ten slots and the CONTROL MENU of a data set,
// as a user goes through them after Create.
#include <gtest/gtest.h>

#include "melqedit_session.hpp"

namespace layeredit_test {
namespace {

using namespace pave::layeredit;


std::string slot_row(int slot, const char* status) {
  return cols({{24, std::to_string(slot)}, {29, "═══►"}, {36, status}});
}

TEST(DataSetList, TenSlotsOnOnePage) {
  MelqSession s;
  s.ed.sets->DSDEF(3) = 1;  // Create clears no mark
  s.type("{Enter}{Up}{Up}{Enter}|{Esc}").type(kExit).run();
  std::vector<std::string> expected = {"File : < Untitled >",
                                       cols({{30, "DATA SETS"}}),
                                       "",
                                       cols({{20, " Problem          Status"}}),
                                       cols({{20, "  Number"}}),
                                       rule80()};
  for (int slot = 1; slot <= 10; ++slot) expected.push_back(slot_row(slot, slot == 3 ? "defined" : "not defined"));
  for (int r = 17; r <= 22; ++r) expected.push_back("");
  expected.push_back("D deletes a data set, Press ENTER to input/edit a data set");
  EXPECT_EQ(s.rows(0, 1, 23), expected);
  EXPECT_EQ(s.shot(0).cursor_row(), 7);
  EXPECT_EQ(s.shot(0).cursor_col(), 34);
}

// Up on slot 1 goes to slot 10, Down on slot 10 to slot 1, PgUp to slot 10,
// PgDn to slot 1; D on slot 10 marks it not defined and moves to slot 9.
TEST(DataSetList, CursorWrapsAndDeleteMovesUpFromTheLastSlot) {
  MelqSession s;
  s.ed.sets->DSDEF(10) = 1;
  s.type("{Enter}{Up}{Up}{Enter}{Up}|{Down}|{PgUp}|{PgDn}|{Up}D|{Up}{Up}d|{Esc}").type(kExit).run();
  const int rows[] = {16, 7, 16, 7, 15, 13};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(s.shot(i).cursor_row(), rows[i]) << i;
  EXPECT_EQ(s.row(4, 16), slot_row(10, "not defined"));
  EXPECT_EQ(s.ed.sets->DSDEF(10), 0);
}

// GENERAL INFORMATION left with NL = 3 in slot 4 defines slot 4; the list
// comes back with its cursor on that slot.
TEST(DataSetList, GeneralInformationWithLayersDefinesTheSlot) {
  MelqSession s;
  s.type(create_and_open(4) + "{Down}{Enter}{Down}{Down}{Down}{Down}{Down}3{Enter}{Esc}{Esc}|{Esc}").type(kExit).run();
  EXPECT_EQ(s.row(0, 10), slot_row(4, "defined"));
  EXPECT_EQ(s.row(0, 9), slot_row(3, "not defined"));
  EXPECT_EQ(s.shot(0).cursor_row(), 10);
  EXPECT_EQ(s.ed.sets->GENTAB(4, NL), 3);
}

// NL changed from 3 to 0 neither defines a slot nor undefines one.
TEST(DataSetList, GeneralInformationWithoutLayersChangesNoMark) {
  MelqSession s;
  s.ed.sets->GENTAB(1, NL) = 3;
  s.ed.sets->GENTAB(2, NL) = 3;
  s.ed.sets->DSDEF(2) = 1;
  const std::string nl_zero = "{Down}{Enter}{Down}{Down}{Down}{Down}{Down}0{Enter}{Esc}{Esc}";
  s.type(create_and_open(1) + nl_zero + "{Down}{Enter}" + nl_zero + "|{Esc}").type(kExit).run();
  EXPECT_EQ(s.row(0, 7), slot_row(1, "not defined"));
  EXPECT_EQ(s.row(0, 8), slot_row(2, "defined"));
}

std::vector<std::string> control_menu(int slot, const std::vector<int>& visited) {
  const char* items[11] = {"   TITLE",
                           "   GENERAL INFORMATION",
                           "   Z COORDINATES FOR ANALYSIS",
                           "   LAYER THICKNESSES, POISSON'S RATIOS AND UNIT WEIGHTS",
                           "   TYPE OF INTERFACE",
                           "   LAYER MODULI",
                           "   LOAD INFORMATION",
                           "   NONLINEAR LAYERS",
                           "   VISCOELASTIC LAYERS",
                           "   DAMAGE ANALYSIS",
                           "   NUMBER OF LOAD REPETITIONS"};
  std::vector<std::string> rows = {"File : < Untitled >",
                                   cols({{30, "DATA SET NUMBER  " + std::to_string(slot)}, {65, "  CONTROL MENU"}}),
                                   "", rule80(), ""};
  for (int i = 1; i <= 11; ++i) {
    const bool seen = std::find(visited.begin(), visited.end(), i) != visited.end();
    rows.push_back(cols({{11, seen ? "*" : " "}, {13, std::string("══►") + items[i - 1]}}));
  }
  rows.insert(rows.end(), {"", rule80(), "", "", "Arrow keys (↑↓) move cursor, ESC returns to previous menu",
                           "Press ENTER to select an item"});
  return rows;
}

// Enter on DAMAGE ANALYSIS (a warning without damage analysis) and back: the
// cursor is on NUMBER OF LOAD REPETITIONS and "*" stands before DAMAGE
// ANALYSIS; Down there goes to TITLE; a new visit starts on TITLE with the
// marks kept.
TEST(ControlMenu, MarksAndCursorAfterAnItem) {
  MelqSession s;
  s.type(create_and_open(7) + "|{Up}{Up}{Enter}|{Esc}|{Down}|{Esc}{Enter}|{Esc}{Esc}").type(kExit).run();
  EXPECT_EQ(s.rows(0, 1, 22), control_menu(7, {}));
  EXPECT_EQ(s.shot(0).cursor_row(), 6);
  EXPECT_EQ(s.shot(0).cursor_col(), 17);
  EXPECT_EQ(s.row(1, 10), cols({{9, "YOU HAVE SELECTED NO DAMAGE ANALYSIS IN THE GENERAL INFORMATION"}}));
  EXPECT_EQ(s.rows(2, 1, 22), control_menu(7, {10}));
  EXPECT_EQ(s.shot(2).cursor_row(), 16);
  EXPECT_EQ(s.shot(3).cursor_row(), 6);
  EXPECT_EQ(s.rows(4, 1, 22), control_menu(7, {10}));
  EXPECT_EQ(s.shot(4).cursor_row(), 6);
}

// TITLE opens the title editor on the data set's title: typed text stays,
// a title never given is 80 blanks.
TEST(ControlMenu, TitleEditsTheDataSetsTitle) {
  MelqSession s;
  s.type(create_and_open(2) + "{Enter}|ROAD 7{Esc}|{Esc}{Esc}").type(kExit).run();
  EXPECT_EQ(s.row(0, 3), cols({{31, "DATA SET NUMBER  2"}}));
  EXPECT_EQ(s.ed.sets->DSTITLE(2), "ROAD 7" + std::string(74, ' '));
  EXPECT_EQ(s.ed.sets->DSTITLE(1), "");
  EXPECT_EQ(s.shot(1).cursor_row(), 7);  // on GENERAL INFORMATION
  EXPECT_EQ(s.row(1, 6), cols({{11, "*"}, {13, "══►   TITLE"}}));
}

}  // namespace
}  // namespace layeredit_test
