// The data screens of the CONTROL MENU, as a user goes through them: the
// rows of each screen worked out by hand (the kit's column rules give where
// each value stands), the warnings, and what the keys change in the data
// set.
#include <gtest/gtest.h>

#include "melqedit_session.hpp"

namespace layeredit_test {
namespace {

using namespace pave::layeredit;



// Out of a screen (Esc), the menu, the list, then Exit.
const std::string kLeave = "{Esc}{Esc}{Esc}" + std::string(kExit);

TEST(GeneralInformation, TheStartUpValuesAndATypedLayerCount) {
  MelqSession s;
  s.type(create_and_open(1) + item(2) + "|{Down}{Down}{Down}{Down}{Down}3{Enter}|" + kLeave).run();
  const char* labels[12] = {"Type of materials (MATL)",
                            "Damage analysis (1=yes, 0=no), (NDAMA)",
                            "Number of periods per year (NPY)",
                            "Number of load groups (NLG)",
                            "Tolerance for Integration (DEL)",
                            "Number of layers (NL)",
                            "Number of z coordinates (NZ)",
                            "Maximum cycles of integration (ICL)",
                            "Type of responses (NSTD)",
                            "All layer interfaces bonded? (1=yes, 0=no), (NBOND)",
                            "Number of layers for bottom tension (NLBT)",
                            "Number of layers for top compression (NLTC)"};
  const char* values[12] = {"1", "0", "1", "1", ".001", "0", "0", "80", "9", "1", "1", "1"};
  std::vector<std::string> expected = {"File : < Untitled >", "",
                                       cols({{22, "DATA SET NUMBER  1  -  General Information"}}), "", rule80(), ""};
  for (int i = 0; i < 12; ++i) expected.push_back(cols({{1, labels[i]}, {55, values[i]}}));
  expected.insert(expected.end(), {"", "", "", "Arrow keys (↑↓) move cursor, ESC returns to CONTROL MENU"});
  EXPECT_EQ(s.rows(0, 1, 22), expected);
  EXPECT_EQ(s.shot(0).cursor_row(), 7);
  EXPECT_EQ(s.shot(0).cursor_col(), 55);
  EXPECT_EQ(s.row(1, 12), cols({{1, labels[5]}, {55, "3"}}));
  EXPECT_EQ(s.shot(1).cursor_row(), 13);
  EXPECT_EQ(s.ed.sets->GENTAB(1, NL), 3);
}

// NDAMA = 1 with NZ = 5: the warning of three rows; Esc alone leaves it.
TEST(ZCoordinates, DamageAnalysisGivesTheThreeRowWarning) {
  MelqSession s;
  s.ed.sets->GENTAB(1, NDAMA) = 1;
  s.ed.sets->GENTAB(1, NZ) = 5;
  s.type(create_and_open(1) + item(3) + "|{Enter}|{Esc}|" + "{Esc}{Esc}" + kExit).run();
  EXPECT_EQ(s.rows(0, 8, 12),
            (std::vector<std::string>{cols({{29, "*** W A R N I N G ***"}}), "",
                                      cols({{8, "YOU HAVE SELECTED DAMAGE ANALYSIS IN THE GENERAL INFORMATION"}}),
                                      cols({{38, "OR"}}), cols({{23, "THE NUMBER OF Z COORDINATES IS ZERO"}})}));
  EXPECT_EQ(s.row(0, 24), cols({{33, "press ESCAPE"}}));
  EXPECT_FALSE(s.shot(0).cursor_visible());
  EXPECT_EQ(s.row(1, 8), s.row(0, 8));  // Enter does not leave it
  EXPECT_EQ(s.row(2, 8), cols({{11, "*"}, {13, "══►   Z COORDINATES FOR ANALYSIS"}}));
}

TEST(ZCoordinates, TheTableOfDepthsAndItsCount) {
  MelqSession s;
  s.ed.sets->GENTAB(1, NZ) = 2;
  s.ed.sets->ZCTAB(1, 2) = 6;
  s.type(create_and_open(1) + item(3) + "|{Down}I12{Enter}|" + kLeave).run();
  EXPECT_EQ(s.rows(0, 3, 8), (std::vector<std::string>{
                                 cols({{1, "  DATA SET NUMBER  1  -  Z coordinates at which responses are to be computed"}}),
                                 "", "Point No.                       Z Coordinate (ZC)", rule80(),
                                 cols({{2, "1"}, {38, "0"}}), cols({{2, "2"}, {38, "6"}})}));
  EXPECT_EQ(s.row(0, 21), "PgUp previous page, PgDn next page, I inserts a line, D deletes a line");
  EXPECT_EQ(s.row(1, 9), cols({{2, "3"}, {38, "12"}}));
  EXPECT_EQ(s.ed.sets->GENTAB(1, NZ), 3);
  EXPECT_EQ(s.ed.sets->ZCTAB(1, 3), 12);
}

// One layer: the warning waits for "press ESC " and Esc alone. Three layers,
// not all bonded: a table of two interfaces that I and D do not change.
TEST(TypeOfInterface, WarningWithPressEscAndTheTableOfInterfaces) {
  MelqSession one;
  one.ed.sets->GENTAB(1, NL) = 1;
  one.type(create_and_open(1) + item(5) + "|{Enter}|{Esc}{Esc}{Esc}" + kExit).run();
  EXPECT_EQ(one.row(0, 10), cols({{8, "THE NUMBER OF LAYERS IS LESS THAN 2 IN THE GENERAL INFORMATION"}}));
  EXPECT_EQ(one.row(0, 24), cols({{33, "press ESC"}}));
  EXPECT_EQ(one.row(1, 10), one.row(0, 10));

  MelqSession s;
  s.ed.sets->GENTAB(1, NL) = 3;
  s.ed.sets->GENTAB(1, NBOND) = 0;
  s.ed.sets->INTTAB(1, 2) = 1;
  s.type(create_and_open(1) + item(5) + "|ID1{Enter}|" + kLeave).run();
  EXPECT_EQ(s.rows(0, 2, 9), (std::vector<std::string>{
                                 cols({{17, "  DATA SET NUMBER  1  -  Type of Interface"}}), "",
                                 "Interface                    Type of Interface (INT)",
                                 "   No.                  (1 for bonded and 0 for unbonded)", rule80(),
                                 cols({{2, "1"}, {38, "0"}}), cols({{2, "2"}, {38, "1"}}), ""}));
  EXPECT_EQ(s.row(0, 21), "PgUp previous page, PgDn next page");
  EXPECT_EQ(s.ed.sets->INTTAB(1, 1), 1);
  EXPECT_EQ(s.ed.sets->GENTAB(1, NL), 3);
  EXPECT_EQ(s.row(1, 9), "");
}

// The thickness of the last layer is neither shown nor entered; D removes a
// layer and NL drops for the whole data set; I adds a layer of zeros.
TEST(LayerThicknesses, DeleteAndInsertChangeTheNumberOfLayers) {
  MelqSession s;
  auto& d = *s.ed.sets;
  d.GENTAB(1, NL) = 3;
  const pave::Real th[3] = {4, 8, 12}, pr[3] = {0.35f, 0.4f, 0.45f};
  for (int i = 1; i <= 3; ++i) {
    d.LPROPTAB(1, i, 1) = th[i - 1];
    d.LPROPTAB(1, i, 2) = pr[i - 1];
  }
  d.ETAB(1, 1, 3) = 7500;
  s.type(create_and_open(1) + item(4) + "|{Down}D|I|" + kLeave).run();
  EXPECT_EQ(s.rows(0, 3, 9),
            (std::vector<std::string>{
                cols({{3, "DATA SET NUMBER  1  -  Layer Thicknesses, Poisson's Ratios and Unit Weights"}}), "",
                "Layer No.         Thickness (TH)   Poisson Ratio (PR)  Unit Weight (GAM) (*)", rule80(),
                cols({{2, "1"}, {24, "4"}, {42, ".35"}, {60, ".084"}}), cols({{2, "2"}, {24, "8"}, {42, ".4"}, {60, "0"}}),
                cols({{2, "3"}, {42, ".45"}, {60, "0"}})}));
  // The note is 82 characters long: its last two run on to row 19.
  EXPECT_EQ(s.row(0, 18), "(*) Note: Unit weights are in lb/in^3 and are required only for nonlinear analys");
  EXPECT_EQ(s.row(0, 19), "is");
  EXPECT_EQ(s.row(1, 8), cols({{2, "2"}, {42, ".45"}, {60, "0"}}));  // the old third layer, now the last
  EXPECT_EQ(s.row(1, 9), "");
  EXPECT_EQ(s.row(2, 8), cols({{2, "2"}, {24, "12"}, {42, ".45"}, {60, "0"}}));
  EXPECT_EQ(s.row(2, 9), cols({{2, "3"}, {42, "0"}, {60, "0"}}));  // the new layer, now the last
  EXPECT_EQ(d.GENTAB(1, NL), 3);
  EXPECT_EQ(d.LPROPTAB(1, 2, 2), 0.45f);
  EXPECT_EQ(d.LPROPTAB(1, 3, 2), 0);
  EXPECT_EQ(d.ETAB(1, 1, 3), 7500);  // the moduli stay by layer number
}

// Period 3 of the list: its moduli, labelled with the layer numbers; Esc on
// the table goes back to the list, Esc on the list to the CONTROL MENU.
TEST(LayerModuli, ThePeriodListAndTheModuliOfAPeriod) {
  MelqSession s;
  auto& d = *s.ed.sets;
  d.GENTAB(1, NL) = 2;
  d.GENTAB(1, NPY) = 3;
  d.ETAB(1, 3, 1) = 5E5f;
  d.ETAB(1, 3, 2) = 2E4f;
  s.type(create_and_open(1) + item(6) + "|{Down}{Down}{Enter}|{Down}2.5E6{Enter}{Esc}|{Esc}|" + "{Esc}{Esc}" + kExit)
      .run();
  EXPECT_EQ(s.rows(0, 2, 9), (std::vector<std::string>{
                                 cols({{20, "DATA SET NUMBER  1  -  Layer Moduli"}}), "",
                                 cols({{18, "Please select period to edit and press ENTER"}}), "", rule80(),
                                 cols({{30, "Period No. 1"}}), cols({{30, "Period No. 2"}}),
                                 cols({{30, "Period No. 3"}})}));
  EXPECT_EQ(s.rows(0, 22, 23), (std::vector<std::string>{
                                   "Arrow keys (↑↓) move cursor, ESC returns to previous screen",
                                   "PgUp previous page, PgDn next page"}));
  EXPECT_EQ(s.shot(0).cursor_col(), 43);
  EXPECT_EQ(s.rows(1, 3, 8), (std::vector<std::string>{cols({{20, "DATA SET NUMBER  1  -  Layer Moduli"}}), "",
                                                       "Layer No.                   Elastic Modulus (E)", rule80(),
                                                       cols({{3, "1"}, {38, "500000"}}),
                                                       cols({{3, "2"}, {38, "20000"}})}));
  EXPECT_EQ(s.row(1, 18), cols({{34, "Period No. 3"}}));
  EXPECT_EQ(s.row(2, 4), cols({{18, "Please select period to edit and press ENTER"}}));
  EXPECT_EQ(s.shot(2).cursor_row(), 7);  // after period 3 of 3: line 1
  EXPECT_EQ(s.row(3, 11), cols({{11, "*"}, {13, "══►   LAYER MODULI"}}));
  EXPECT_EQ(s.shot(3).cursor_row(), 12);  // on LOAD INFORMATION
  EXPECT_EQ(d.ETAB(1, 3, 2), 2.5E6f);
}

// The load groups: X on a group without response points shows the
// zero-count page; a count typed in column 6 opens the group's table at once
// (radial coordinates for LOAD 0, points for any other LOAD); Esc there goes
// back to the master table on the same line.
TEST(LoadInformation, MasterTableAndItsResponsePoints) {
  MelqSession s;
  auto& d = *s.ed.sets;
  d.GENTAB(1, NLG) = 2;
  d.LOADTAB(1, 1, CR) = 6;
  d.LOADTAB(1, 1, CP) = 80;
  d.LOADTAB(1, 2, LOAD) = 2;
  s.type(create_and_open(1) + item(7) + "|X|a|{Right}{Right}{Right}{Right}{Right}12{Enter}|5{Enter}{Esc}|" +
         "{Down}X|b{Right}{Right}{Right}{Right}{Right}3{Enter}|1{Right}2{Enter}{Esc}|" + "{Esc}{Esc}{Esc}" + kExit)
      .run();
  EXPECT_EQ(s.rows(0, 1, 8),
            (std::vector<std::string>{
                cols({{17, "  DATA SET NUMBER  1  -  Load Information"}}), "",
                "Load Grp.  Number   Contact   Contact    Dual     Axle     No. of Response",
                "   No.    of Axles  Radius    Pressure   Spacing  Spacing    Points",
                "           (LOAD)    (CR)      (CP)       (YW)     (XW)      (NR or NPT)", rule80(),
                cols({{2, "1"}, {13, "0"}, {23, "6"}, {33, "80"}, {43, "0"}, {53, "0"}, {63, "0"}}),
                cols({{2, "2"}, {13, "2"}, {23, "0"}, {33, "0"}, {43, "0"}, {53, "0"}, {63, "0"}})}));
  EXPECT_EQ(s.rows(0, 19, 21), (std::vector<std::string>{
                                   "Press X to edit coordinates of response points",
                                   "Arrow keys (↑↓) move cursor, ESC returns to CONTROL MENU",
                                   "PgUp previous page, PgDn next page, I inserts a line, D deletes a line"}));
  EXPECT_EQ(s.row(1, 10), cols({{10, "THE NUMBER OF RESPONSE POINTS FOR THIS LOAD GROUP IS ZERO"}}));
  EXPECT_EQ(s.row(1, 24), cols({{33, "press ESCAPE"}}));
  EXPECT_EQ(s.shot(2).cursor_row(), 7);  // back on group 1
  // 12 radial coordinates: a page of 10 lines.
  EXPECT_EQ(s.rows(3, 1, 7), (std::vector<std::string>{"File : < Untitled >", cols({{32, "Load Group No. 1"}}), "",
                                                       "Response                       Radial Coordinate",
                                                       "Point No.                            (RC)", rule80(),
                                                       cols({{2, "1"}, {39, "0"}})}));
  EXPECT_EQ(s.row(3, 16), cols({{2, "10"}, {39, "0"}}));
  EXPECT_EQ(s.row(3, 21), "I inserts a line, D deletes a line");
  EXPECT_EQ(s.shot(4).cursor_row(), 7);
  EXPECT_EQ(s.row(4, 7), cols({{2, "1"}, {13, "0"}, {23, "6"}, {33, "80"}, {43, "0"}, {53, "0"}, {63, "12"}}));
  EXPECT_EQ(s.row(5, 10), s.row(1, 10));  // group 2 has no points either
  EXPECT_EQ(s.rows(6, 4, 5), (std::vector<std::string>{"Point                      X Coordinate  Y Coordinate",
                                                       " No.                           (XPT)         (YPT)"}));
  EXPECT_EQ(s.row(6, 9), cols({{2, "3"}, {33, "0"}, {47, "0"}}));
  EXPECT_EQ(s.shot(7).cursor_row(), 8);
  EXPECT_EQ(d.LOADTAB(1, 1, NRNPT), 12);
  EXPECT_EQ(d.RCTAB(1, 1, 1), 5);
  EXPECT_EQ(d.LOADTAB(1, 2, NRNPT), 3);
  EXPECT_EQ(d.PTTAB(1, 2, 1, 1), 1);
  EXPECT_EQ(d.PTTAB(1, 2, 1, 2), 2);
  EXPECT_EQ(s.ed.kit.MASTSCR, 0);
}

// I on load group 2 adds a group 3 of zeros and makes the old group 3 group
// 4; the response points and repetitions stay at their group numbers.
TEST(LoadInformation, InsertMovesOnlyTheMasterLines) {
  MelqSession s;
  auto& d = *s.ed.sets;
  d.GENTAB(1, NLG) = 3;
  for (int g = 1; g <= 3; ++g) d.LOADTAB(1, g, CR) = static_cast<float>(g);
  d.RCTAB(1, 3, 1) = 33;
  d.TNLRTAB(1, 1, 3) = 1E5f;
  s.type(create_and_open(1) + item(7) + "{Down}I" + kLeave).run();
  EXPECT_EQ(d.GENTAB(1, NLG), 4);
  EXPECT_EQ(d.LOADTAB(1, 3, CR), 0);
  EXPECT_EQ(d.LOADTAB(1, 4, CR), 3);
  EXPECT_EQ(d.RCTAB(1, 3, 1), 33);
  EXPECT_EQ(d.TNLRTAB(1, 1, 3), 1E5f);
}

TEST(LoadRepetitions, WarnsWithoutDamageAnalysis) {
  MelqSession s;
  s.ed.sets->GENTAB(1, NPY) = 2;
  s.type(create_and_open(1) + item(11) + "|{Esc}{Esc}{Esc}" + kExit).run();
  EXPECT_EQ(s.row(0, 10), cols({{9, "YOU HAVE SELECTED NO DAMAGE ANALYSIS IN THE GENERAL INFORMATION"}}));
}

// The lists share SELLINE: the repetitions list opens after the line the
// moduli list was left on (period 4 chosen, its list then left with Esc on
// line 5, whose advance leaves SELLINE at 6), while LAYER MODULI always
// starts on period 1.
TEST(LoadRepetitions, ThePeriodListOpensAfterTheLineLastLeft) {
  MelqSession s;
  auto& d = *s.ed.sets;
  d.GENTAB(1, NDAMA) = 1;
  d.GENTAB(1, NPY) = 8;
  d.GENTAB(1, NL) = 1;
  d.GENTAB(1, NLG) = 2;
  d.TNLRTAB(1, 7, 2) = 3E6f;
  s.type(create_and_open(1) + item(6) + "{Down}{Down}{Down}{Enter}{Esc}|{Esc}" + "{Down}{Down}{Down}{Down}{Enter}|{Enter}|" +
         "{Esc}{Esc}{Up}{Up}{Up}{Up}{Up}{Enter}|" + "{Esc}{Esc}{Esc}{Esc}" + kExit)
      .run();
  EXPECT_EQ(s.shot(0).cursor_row(), 11);  // line 5 of the moduli list
  EXPECT_EQ(s.row(1, 2), cols({{20, "DATA SET NUMBER  1  -  Load Repetitions"}}));
  EXPECT_EQ(s.shot(1).cursor_row(), 13);  // line 7
  EXPECT_EQ(s.rows(2, 4, 8), (std::vector<std::string>{"Load Group               Number of Load Repetitions",
                                                       "  No.                             (TNLR)", rule80(),
                                                       cols({{3, "1"}, {38, "0"}}),
                                                       cols({{3, "2"}, {38, "3000000"}})}));
  EXPECT_EQ(s.row(2, 18), cols({{34, "Period No. 7"}}));
  EXPECT_EQ(s.shot(3).cursor_row(), 7);  // LAYER MODULI again: period 1
}

// Counts beyond what the data set's tables hold: the screen warns instead of
// opening, insert stops at the capacity, and a number too large for a real
// is refused with the bell, the old value kept and the cursor in its field.
TEST(Capacities, CountsBeyondTheTablesAreRefused) {
  MelqSession s;
  auto& d = *s.ed.sets;
  d.GENTAB(1, NL) = 19;
  d.GENTAB(2, NL) = 25;
  d.GENTAB(1, NLG) = 1;
  d.LOADTAB(1, 1, LOAD) = 1;
  d.LOADTAB(1, 1, NRNPT) = 25;  // a file may hold 25 points; the work table 24 lines
  s.type(create_and_open(1) + item(4) + "{PgDn}I|{Esc}" + "{Down}{Down}{Enter}X|a{Esc}{Esc}{Down}{Enter}" + item(4) +
         "|{Esc}{Up}{Up}{Up}{Enter}9E99{Enter}|{Esc}{Esc}{Esc}" + kExit)
      .run();
  EXPECT_EQ(s.shot(0).bells(), 1);
  EXPECT_EQ(d.GENTAB(1, NL), 19);
  EXPECT_EQ(s.row(1, 10), cols({{8, "THE NUMBER OF RESPONSE POINTS FOR THIS LOAD GROUP IS MORE THAN 24"}}));
  EXPECT_EQ(s.row(1, 24), cols({{33, "press ESCAPE"}}));
  EXPECT_EQ(s.row(2, 10), cols({{23, "THE NUMBER OF LAYERS IS MORE THAN 19"}}));
  EXPECT_EQ(s.shot(3).bells(), s.shot(2).bells() + 1);
  EXPECT_EQ(s.shot(3).cursor_row(), 7);
  EXPECT_EQ(s.shot(3).cursor_col(), 55);
  EXPECT_EQ(s.row(3, 7).substr(53), " 1") << "MATL as it was";
  EXPECT_EQ(d.GENTAB(2, MATL), 1);
  EXPECT_EQ(s.ed.EXITFLAG, 1);
  EXPECT_EQ(s.ed.kit.GENSCR, 0);
}

}  // namespace
}  // namespace layeredit_test
