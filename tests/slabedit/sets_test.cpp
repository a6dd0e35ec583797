// The DATA SETS list and the CONTROL MENU as a user meets them: the rows of
// both screens, the defined marks, D, the paging of the list's two rows, the
// menu's stars and the row its cursor comes back to.
#include <gtest/gtest.h>

#include <string>

#include "session.hpp"
#include "slabedit/sets.hpp"

namespace pave::slabedit {
namespace {

using namespace testing;

// The number is written with a blank before it from column 23 on, so the digit of slot 1 stands in
// column 24.
std::string slot_row(int slot, bool defined) {
  return row_of({{23, " " + std::to_string(slot)}, {29, "═══►"}, {36, defined ? "defined" : "not defined"}});
}

// Entry i belongs to screen row 5 + i, so the fifteen items fill rows 5 to 19 and kMenuRows[1] is
// row 6. The text starts in column 13, which leaves column 11 free for the star.
const std::vector<std::string> kMenuRows = {
    row_of({{13, "══►   TITLE"}}),
    row_of({{13, "══►   GENERAL INFORMATION"}}),
    row_of({{13, "══►   SLAB ARRANGEMENTS"}}),
    row_of({{13, "══►   CURLING AND CONTACT CONDITIONS"}}),
    row_of({{13, "══►   SLAB LAYERS AND FATIGUE"}}),
    row_of({{13, "══►   X COORDINATES OF FINITE ELEMENT MESH"}}),
    row_of({{13, "══►   Y COORDINATES OF FINITE ELEMENT MESH"}}),
    row_of({{13, "══►   THICKNESSES, POISSON'S RATIOS AND MODULI OF SLAB LAYERS"}}),
    row_of({{13, "══►   LOADED AREAS AND CONTACT PRESSURES"}}),
    row_of({{13, "══►   CONCENTRATED LOADS AT DESIGNATED NODES"}}),
    row_of({{13, "══►   OTHER OPTIONAL INFORMATION"}}),
    row_of({{13, "══►   FOUNDATION SEASONAL ADJUSTMENT FACTORS"}}),
    row_of({{13, "══►   FOUNDATION INFORMATION"}}),
    row_of({{13, "══►   JOINT INFORMATION"}}),
    row_of({{13, "══►   NUMBER OF LOAD REPETITIONS"}}),
};

TEST(DataSets, TheListAndTheControlMenuWithItsStars) {
  Session s;
  // The whole script is queued before DATASETS runs, and the snaps are numbered from 0: the list,
  // the menu, the return from TITLE, then one after each Up. The second Up leaves the cursor on
  // the last item.
  s.snap().type("{Enter}").snap().type("{Enter}{Esc}").snap().type("{Up}").snap().type("{Up}").snap();
  // Enter opens the load repetitions (shot 5), Esc leaves their refusal (shot 6), and Esc with
  // Enter goes back to the list and into slot 1 again (shot 7). The last two Esc leave the menu
  // and then the list, so that DATASETS returns.
  s.type("{Enter}").snap().type("{Esc}").snap().type("{Esc}{Enter}").snap().type("{Esc}{Esc}");
  DATASETS(*s.t);
  const Screen& list = s.shot(0);
  expect_rows(list, 1,
              {"File : < Untitled >", std::string(29, ' ') + "DATA SETS", "",
               std::string(19, ' ') + " Problem          Status", std::string(19, ' ') + "  Number", kRule,
               slot_row(1, false), slot_row(2, false), ""},
              "list");
  expect_row(list, 23, "D deletes a data set, Press ENTER to input/edit a data set", "list");
  expect_cursor(list, 7, 34, "list");

  const Screen& menu = s.shot(1);
  expect_rows(menu, 1,
              {"File : < Untitled >", row_of({{30, "DATA SET NUMBER  1"}, {65, "  CONTROL MENU"}}), "", kRule},
              "menu");
  expect_rows(menu, 5, kMenuRows, "menu");
  expect_rows(menu, 20,
              {kRule, "", "", "Arrow keys (↑↓) move cursor, ESC returns to previous menu", "Press ENTER to select an item"},
              "menu");
  expect_cursor(menu, 5, 17, "menu");
  EXPECT_EQ(s.t->kit.DSNUM, 1);

  const Screen& after_title = s.shot(2);
  expect_row(after_title, 5, row_of({{11, "*"}, {13, "══►   TITLE"}}), "after TITLE");
  expect_cursor(after_title, 6, 17, "the next item after TITLE");
  // TITLE was opened and left by Esc with nothing typed, and that alone gives a title of 80
  // blanks.
  EXPECT_EQ(s.t->data->DSTITLE(1), std::string(80, ' '));
  expect_cursor(s.shot(3), 5, 17, "Up");
  expect_cursor(s.shot(4), 19, 17, "Up on TITLE goes to the last item");
  expect_row(s.shot(5), 10, "        YOU HAVE SELECTED NO DAMAGE ANALYSIS IN THE GENERAL INFORMATION",
             "the load repetitions refuse without damage analysis");
  const Screen& after_last = s.shot(6);
  expect_cursor(after_last, 5, 17, "after the last item the first");
  // The star marks an item that was opened, even one that only showed its refusal.
  expect_row(after_last, 19, row_of({{11, "*"}, {13, "══►   NUMBER OF LOAD REPETITIONS"}}), "starred");
  const Screen& again = s.shot(7);
  expect_cursor(again, 5, 17, "reopened on TITLE");
  expect_row(again, 5, row_of({{11, "*"}, {13, "══►   TITLE"}}), "the stars stay");
  expect_row(again, 6, kMenuRows[1], "no star before GENERAL INFORMATION");
}

TEST(DataSets, GeneralInformationDefinesASlotAndDUndefinesIt) {
  Session s;
  // Slot 2 through GENERAL INFORMATION with its start-up NSLAB of 1.
  s.type("{Down}{Enter}{Down}{Enter}{Esc}{Esc}").snap();
  // Slot 1 left with NSLAB = 0: still not defined.
  s.type("{Up}{Enter}{Down}{Enter}{Down}{Down}{Down}{Down}{Down}{Down}0{Esc}{Esc}").snap();
  // NSLAB = 0 on the defined slot 2 leaves it defined.
  s.type("{Down}{Enter}{Down}{Enter}{Down}{Down}{Down}{Down}{Down}{Down}0{Esc}{Esc}").snap();
  // The rounds above end on slot 2, so the small d undefines slot 2 and moves the cursor up to
  // slot 1. The capital D then meets slot 1, which is not defined, and the cursor has no row to
  // move up to.
  s.type("d").snap().type("D").snap().type("{Esc}");
  DATASETS(*s.t);
  expect_rows(s.shot(0), 7, {slot_row(1, false), slot_row(2, true)}, "slot 2 defined");
  expect_cursor(s.shot(0), 8, 34, "back on slot 2");
  expect_rows(s.shot(1), 7, {slot_row(1, false), slot_row(2, true)}, "NSLAB = 0 defines nothing");
  EXPECT_EQ(s.t->data->slot(1).NSLAB(), 0);
  expect_rows(s.shot(2), 7, {slot_row(1, false), slot_row(2, true)}, "and undefines nothing");
  expect_rows(s.shot(3), 7, {slot_row(1, false), slot_row(2, false)}, "D on slot 2");
  expect_cursor(s.shot(3), 7, 34, "D on the last row moves up");
  expect_cursor(s.shot(4), 7, 34, "D on slot 1 keeps the cursor");
  // The 0 typed in the third round is still there. Had D reset the slot, NSLAB would be back at
  // its start-up 1.
  EXPECT_EQ(s.t->data->slot(2).NSLAB(), 0) << "D changes no value";
}

TEST(DataSets, TheCursorOnTheTwoRows) {
  Session s;
  // Up wraps from slot 1 to slot 2, but Down on slot 2 does not wrap. The Up before PgUp and
  // before PgDn puts the cursor back on slot 1, since from slot 2 neither key would show a move.
  s.type("{Up}").snap().type("{Down}").snap().type("{Up}{PgUp}").snap().type("{Up}{PgDn}").snap().type("{Esc}");
  DATASETS(*s.t);
  expect_cursor(s.shot(0), 8, 34, "Up on slot 1 goes to slot 2");
  expect_cursor(s.shot(1), 8, 34, "Down on slot 2 stays");
  expect_cursor(s.shot(2), 8, 34, "PgUp goes to slot 2");
  expect_cursor(s.shot(3), 8, 34, "PgDn goes to slot 2");
}

}  // namespace
}  // namespace pave::slabedit
