// The sub-menus of the CONTROL MENU and their screens: nonlinear layers,
// viscoelastic layers and damage analysis, as a user goes through them.
#include <gtest/gtest.h>

#include "melqedit_session.hpp"

namespace layeredit_test {
namespace {

using namespace pave::layeredit;



// Out of a sub-menu screen and the sub-menu, the control menu, the list,
// then Exit.
const std::string kLeaveSub = "{Esc}{Esc}{Esc}{Esc}" + std::string(kExit);

// Each menu's guard against the type of materials or the damage flag.
TEST(SubMenus, GuardsOfTheThreeMenus) {
  struct Case {
    int menu;  // control-menu item
    // Column of GENTAB that the guard reads: MATL for menus 8 and 9, NDAMA for menu 10.
    int gen_column;
    pave::Real value;
    const char* row10;  // empty: the menu opens
  };
  const char* linear = "A LINEAR MATERIAL WAS SELECTED IN THE GENERAL INFORMATION";
  const char* visco = "A VISCOELASTIC MATERIAL HAS NOT  BEEN SELECTED IN THE GENERAL INFORMATION";
  const char* damage = "YOU HAVE SELECTED NO DAMAGE ANALYSIS IN THE GENERAL INFORMATION";
  // Menu 8 warns for MATL 1 and also for 3, with the same text about a linear material; menu 9
  // warns for 1 and 2. MATL 0, 4 and 5 open both. For damage analysis a flag of 2 opens the menu,
  // so the guard does not insist on 1.
  const Case cases[] = {
      {8, MATL, 1, linear}, {8, MATL, 3, linear}, {8, MATL, 0, ""},   {8, MATL, 2, ""},  {8, MATL, 4, ""},
      {8, MATL, 5, ""},     {9, MATL, 1, visco},  {9, MATL, 2, visco}, {9, MATL, 0, ""}, {9, MATL, 3, ""},
      {9, MATL, 4, ""},     {9, MATL, 5, ""},     {10, NDAMA, 0, damage}, {10, NDAMA, 2, ""},
  };
  for (const Case& c : cases) {
    MelqSession s;
    s.ed.sets->GENTAB(1, c.gen_column) = c.value;
    // Each bar in the keys takes a screen shot, numbered from 0. Three Escs are enough whether a
    // warning or a menu is showing: one leaves it, one leaves the control menu and one leaves the
    // list of data sets.
    s.type(create_and_open(1) + item(c.menu) + "|{Esc}{Esc}{Esc}" + kExit).run();
    // Blanks before the warning text, which differ from menu to menu. The text starts one column
    // later, so the message of menu 8 begins in column 11.
    const int blanks = c.menu == 8 ? 10 : c.menu == 9 ? 3 : 8;
    if (*c.row10 != '\0') {
      EXPECT_EQ(s.row(0, 10), cols({{blanks + 1, c.row10}})) << c.menu << " " << c.value;
      EXPECT_EQ(s.row(0, 8), cols({{29, "*** W A R N I N G ***"}}));
    } else {
      // The menu prompt on row 22 is the sign that no warning came up.
      EXPECT_EQ(s.row(0, 22), "Press ENTER to select an item") << c.menu << " " << c.value;
    }
  }
}

TEST(NonlinearLayers, TheMenuAndItsMarks) {
  MelqSession s;
  s.ed.sets->GENTAB(1, MATL) = 2;
  // Shot 0 is the fresh menu, shot 1 follows a visit to the second item, and shot 2 follows two
  // Ups from there.
  s.type(create_and_open(1) + item(8) + "|{Down}{Enter}{Esc}|{Up}{Up}|{Esc}{Esc}{Esc}" + kExit).run();
  EXPECT_EQ(s.rows(0, 1, 12), (std::vector<std::string>{
                                  "File : < Untitled >", cols({{20, "DATA SET NUMBER  1    Nonlinear Layers Menu"}}), "",
                                  rule80(), "", cols({{13, "══►   NONLINEAR GENERAL INFORMATION"}}),
                                  cols({{13, "══►   RELAXATION FACTOR FOR EACH PERIOD"}}),
                                  cols({{13, "══►   NONLINEAR LAYER NO., TYPE, AND STRESS POINT"}}),
                                  cols({{13, "══►   NONLINEAR SEASONAL INFORMATION"}}), "", rule80(), ""}));
  EXPECT_EQ(s.row(0, 21), "Arrow keys (↑↓) move cursor, ESC returns to previous menu");
  EXPECT_EQ(s.shot(0).cursor_row(), 6);
  EXPECT_EQ(s.shot(0).cursor_col(), 17);
  EXPECT_EQ(s.row(1, 7), cols({{11, "*"}, {13, "══►   RELAXATION FACTOR FOR EACH PERIOD"}}));
  // Coming back from an item puts the cursor on the one after it: the second item is on row 7, so
  // the cursor stands on row 8. The two Ups then bring it to row 6.
  EXPECT_EQ(s.shot(1).cursor_row(), 8);
  EXPECT_EQ(s.shot(2).cursor_row(), 6);
}

// Relaxation factors: I adds a period to the whole data set.
TEST(NonlinearLayers, ARelaxationFactorInsertedAddsAPeriod) {
  MelqSession s;
  s.ed.sets->GENTAB(1, MATL) = 4;
  s.type(create_and_open(1) + item(8) + item(2) + "|I.7{Enter}|" + kLeaveSub).run();
  EXPECT_EQ(s.row(0, 3), cols({{12, "DATA SET NUMBER  1  -  Relaxation factor for each period"}}));
  EXPECT_EQ(s.row(0, 7), cols({{2, "1"}, {38, ".5"}}));
  EXPECT_EQ(s.row(1, 8), cols({{2, "2"}, {38, ".7"}}));
  // The period count is kept with the general information and not with the relaxation table. It
  // goes from its start-up 1 to 2.
  EXPECT_EQ(s.ed.sets->GENTAB(1, NPY), 2);
  EXPECT_EQ(s.ed.sets->RELAXTAB(1, 2), 0.7f);
}

// X on a layer of NCLAY 2 shows the NCLAY page; a nonzero stress-point depth
// typed on a granular layer opens its constants at once; Esc there goes back
// to the table on that layer.
TEST(NonlinearLayers, LayerTableAndTheConstantsOfALayer) {
  MelqSession s;
  // A reference to the editor's own tables, so the checks after the run see what the keys changed.
  auto& d = *s.ed.sets;
  d.GENTAB(1, MATL) = 2;
  // NOLAY sets how many lines the layer table shows. The layer numbers 2 and 5 below are contents
  // of those lines and not their positions.
  d.NLGENTAB(1, NOLAY) = 2;
  d.NLLAYTAB(1, 1, 1) = 2;
  d.NLLAYTAB(1, 1, 2) = 2;
  d.NLLAYTAB(1, 2, 1) = 5;
  // X on the first line brings up the NCLAY page, and z leaves it. Down and two Rights then reach
  // the depth column of the second line, where 6 opens the constants of layer 5. Down moves from
  // K2 to K0, .45 replaces its .6, and Esc returns to the table.
  s.type(create_and_open(1) + item(8) + item(3) + "|X|z|{Down}{Right}{Right}6{Enter}|{Down}.45{Enter}{Esc}|" +
         kLeaveSub)
      .run();
  EXPECT_EQ(s.rows(0, 2, 9), (std::vector<std::string>{
                                 cols({{10, "DATA SET NUMBER  1  -  Nonlinear layer No, type, and stress point"}}), "",
                                 "Sequence              Layer No.     NCLAY    Z of stress point",
                                 "                      (LAYNO)        (*)         (ZCNOL)", rule80(),
                                 cols({{2, "1"}, {26, "2"}, {39, "2"}, {52, "0"}}),
                                 cols({{2, "2"}, {26, "5"}, {39, "0"}, {52, "0"}}), ""}));
  EXPECT_EQ(s.rows(0, 19, 23), (std::vector<std::string>{
                                   "Note (*) : Enter 0 for granular or 1 for clay", "",
                                   "Press X to edit additional data",
                                   "Arrow keys (↑↓) move cursor, ESC returns to Nonlinear Layers Menu",
                                   "PgUp previous page, PgDn next page, I inserts a line, D deletes a line"}));
  EXPECT_EQ(s.row(1, 10), cols({{10, "NCLAY NEEDS TO BE EITHER 1 OR 0 IN THE PREVIOUS SCREEN"}}));
  // The key that left the NCLAY page put the cursor back on the line it came from, the first one
  // on row 7.
  EXPECT_EQ(s.shot(2).cursor_row(), 7);
  EXPECT_EQ(s.rows(3, 1, 9), (std::vector<std::string>{
                                 "File : < Untitled >", cols({{30, "DATA SET NUMBER  1"}}), "",
                                 cols({{29, "Nonlinear Layer No. 5  (Granular)"}}), "", rule80(),
                                 cols({{1, "Nonlinear exponent for granular soil (K2)"}, {55, ".5"}}),
                                 cols({{1, "Coefficient of earth pressure at rest (K0)"}, {55, ".6"}}), ""}));
  EXPECT_EQ(s.row(3, 20), "Arrow keys (↑↓) move cursor, ESC returns to previous screen");
  // Row 8 is the second line, the layer whose constants were open. The cursor does not fall back
  // to the top of the table.
  EXPECT_EQ(s.shot(4).cursor_row(), 8);
  EXPECT_EQ(d.NLLAYTAB(1, 2, 3), 6);
  // Constants are stored by the line in the layer table, here 2, and not by the layer number 5.
  // The last index is 1 for K2, which keeps its default .5, and 2 for K0.
  EXPECT_EQ(d.KGRANTAB(1, 2, 2), 0.45f);
  EXPECT_EQ(d.KGRANTAB(1, 2, 1), 0.5f);
}

// The seasonal table of a granular layer has two columns per period, of a
// clay layer three; the list shows each layer's number.
TEST(NonlinearLayers, SeasonalTablesOfGranularAndClayLayers) {
  MelqSession s;
  auto& d = *s.ed.sets;
  d.GENTAB(1, MATL) = 2;
  // Each seasonal table gets one line per period, so two lines here.
  d.GENTAB(1, NPY) = 2;
  d.NLGENTAB(1, NOLAY) = 2;
  d.NLLAYTAB(1, 1, 1) = 3;
  d.NLLAYTAB(1, 2, 1) = 4;
  // NCLAY 1 makes the second layer clay. The first keeps its start-up 0 and is granular, which
  // decides the table each one opens.
  d.NLLAYTAB(1, 2, 2) = 1;
  // Second line of the layer table, period 2, third column. The column exists only in the clay
  // table, so 7000 has to show under K1 on row 8 there.
  d.NLSEASTAB(1, 2, 2, 3) = 7000;
  // Shot 0 is the list of layers, shot 1 the granular table of layer 3, and shot 2 the clay table
  // of layer 4, reached by going back to the list and one line down.
  s.type(create_and_open(1) + item(8) + item(4) + "|{Enter}|{Esc}{Down}{Enter}|{Esc}{Esc}" + kLeaveSub).run();
  EXPECT_EQ(s.rows(0, 7, 8), (std::vector<std::string>{cols({{31, "Layer No. 3"}}), cols({{31, "Layer No. 4"}})}));
  EXPECT_EQ(s.row(0, 4), cols({{15, "Please select nonlinear layer to edit and press ENTER"}}));
  EXPECT_EQ(s.rows(1, 2, 5), (std::vector<std::string>{
                                 "  DATA SET NUMBER  1  -  Nonlinear Seasonal Information - Granular Soil", "",
                                 "Period                     Min. Modulus      Nonlinear Constant",
                                 "  No.                         (EMIN)               (K1)"}));
  EXPECT_EQ(s.row(1, 7), cols({{2, "1"}, {33, "0"}, {52, "0"}}));
  EXPECT_EQ(s.row(1, 18), cols({{34, "Layer No. 3"}}));
  EXPECT_EQ(s.row(1, 20), "Arrow keys (←↑↓→) move cursor, ESC returns to CONTROL MENU");
  EXPECT_EQ(s.rows(2, 4, 8), (std::vector<std::string>{
                                 "Period             Min. Modulus      Max. Modulus     Break Point Mod.",
                                 "  No.                 (EMIN)            (EMAX)              (K1)", rule80(),
                                 cols({{2, "1"}, {24, "0"}, {43, "0"}, {62, "0"}}),
                                 cols({{2, "2"}, {24, "0"}, {43, "0"}, {62, "7000"}})}));
}

// Time durations: I after the eleventh of the default creep times makes
// NTYME 12, and the creep compliances of a layer then show 12 lines, 11 a
// page, labelled with their creep times; the second layer's table names its
// layer number.
TEST(ViscoelasticLayers, TwelveCreepTimesAndTheComplianceTables) {
  MelqSession s;
  auto& d = *s.ed.sets;
  d.GENTAB(1, MATL) = 3;
  // Two viscoelastic layers, but only the second is given a number. The first is listed as layer
  // 0.
  d.VISGENTAB(1, NVL) = 2;
  d.VISLAYTAB(1, 2, 1) = 3;
  s.type(create_and_open(1) + item(9) + item(2) +
         "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}|I300{Enter}|{Esc}{Down}{Enter}|{Down}{Enter}|{PgDn}|{Esc}{Esc}" + kLeaveSub)
      .run();
  EXPECT_EQ(s.rows(0, 2, 6), (std::vector<std::string>{cols({{12, "DATA SET NUMBER  1  -  Time Durations for Creep"}}),
                                                       "", "  Time                           Time Duration",
                                                       "Sequence                            (TYME)", rule80()}));
  EXPECT_EQ(s.row(0, 17), cols({{2, "11"}, {38, "100"}}));
  EXPECT_EQ(s.shot(0).cursor_row(), 17);
  // The twelfth line does not fit on the first page, so it becomes the first line of the next one,
  // back on row 7.
  EXPECT_EQ(s.row(1, 7), cols({{2, "12"}, {38, "300"}}));
  EXPECT_EQ(d.VISGENTAB(1, NTYME), 12);
  EXPECT_EQ(s.rows(2, 7, 8), (std::vector<std::string>{cols({{30, "Layer No. 0"}}), cols({{30, "Layer No. 3"}})}));
  EXPECT_EQ(s.rows(3, 4, 7), (std::vector<std::string>{"Time Duration                  Creep Compliance",
                                                       "   (TYME)                           (CREEP)", rule80(),
                                                       cols({{4, ".001"}, {37, "0"}})}));
  EXPECT_EQ(s.row(3, 17), cols({{4, "100"}, {37, "0"}}));
  EXPECT_EQ(s.row(3, 19), cols({{34, "Layer No. 3"}}));
  // The inserted time labels a compliance line of its own on the second page. Its value is 0, as
  // nothing has been entered for it.
  EXPECT_EQ(s.row(4, 7), cols({{4, "300"}, {37, "0"}}));
}

// Temperatures: a stationary load warns; a load duration of 0.00005 opens
// the screen (the file holds no temperatures for it). Enter on the last item
// puts the cursor back on the first; Up there goes to the last.
TEST(ViscoelasticLayers, TemperaturesAndTheMenuCursor) {
  // A separate session for the warning, since the load duration is put into the tables before the
  // keys are played.
  MelqSession stationary;
  stationary.ed.sets->GENTAB(1, MATL) = 3;
  stationary.ed.sets->VISGENTAB(1, DUR) = 0;
  stationary.type(create_and_open(1) + item(9) + item(5) + "|" + kLeaveSub).run();
  EXPECT_EQ(stationary.row(0, 10), cols({{10, "YOU HAVE SELECTED STATIONARY LOAD IN THE GENERAL INFORMATION"}}));

  MelqSession s;
  s.ed.sets->GENTAB(1, MATL) = 3;
  s.ed.sets->VISGENTAB(1, DUR) = 0.00005f;
  s.ed.sets->VISLAYTAB(1, 1, 1) = 2;
  // Shot 0 lists the periods and shot 1 shows the temperatures of period 1. Two Escs go back
  // through that list to the menu for shot 2, and shot 3 follows the Up.
  s.type(create_and_open(1) + item(9) + item(5) + "|{Enter}|{Esc}{Esc}|{Up}|{Esc}{Esc}{Esc}" + kExit).run();
  EXPECT_EQ(s.row(0, 2), cols({{20, "DATA SET NUMBER  1  -  Temperatures"}}));
  EXPECT_EQ(s.row(0, 7), cols({{30, "Period No. 1"}}));
  EXPECT_EQ(s.rows(1, 3, 7), (std::vector<std::string>{cols({{20, "DATA SET NUMBER  1  -  Temperatures"}}), "",
                                                       "Layer No.                      Temperature (TEMP)", rule80(),
                                                       cols({{4, "2"}, {38, "70"}})}));
  EXPECT_EQ(s.row(1, 18), cols({{34, "Period No. 1"}}));
  // Temperatures is the last item, on row 10, so moving on from it wraps round to the first item
  // on row 6. Up from there wraps the other way, back to row 10.
  EXPECT_EQ(s.shot(2).cursor_row(), 6);
  EXPECT_EQ(s.row(2, 10), cols({{11, "*"}, {13, "══►   TEMPERATURES OF VISCOELASTIC LAYERS"}}));
  EXPECT_EQ(s.shot(3).cursor_row(), 10);
}

// Bottom tension with one line: D is refused with the bell, NLBT stays 1;
// the table shows the default fatigue coefficients.
TEST(DamageAnalysis, BottomTensionKeepsItsLastLine) {
  MelqSession s;
  // NLBT is left at its start-up 1, which gives the table the single line that D is tried on.
  s.ed.sets->GENTAB(1, NDAMA) = 1;
  s.type(create_and_open(1) + item(10) + item(1) + "|D|" + kLeaveSub).run();
  EXPECT_EQ(s.rows(0, 2, 7), (std::vector<std::string>{
                                 cols({{17, "  DATA SET NUMBER  1  -  Bottom Tension"}}), "",
                                 "Sequence      Layer No.             Fatigue Coefficients",
                                 "               (LNBT)          FT1           FT2           FT3", rule80(),
                                 cols({{2, "1"}, {17, "0"}, {31, ".0796"}, {45, "3.291"}, {59, ".854"}})}));
  EXPECT_EQ(s.rows(0, 20, 21), (std::vector<std::string>{
                                   "Arrow keys (←↑↓→) move cursor, ESC returns to previos screen",
                                   "PgUp previous page, PgDn next page, I inserts a line, D deletes a line"}));
  EXPECT_EQ(s.shot(1).bells(), 1);
  EXPECT_EQ(s.ed.sets->GENTAB(1, NLBT), 1);
}

// The two tables of damage analysis are guarded by their own counts: with no layers for bottom
// tension the first item warns, while top compression still opens.
TEST(DamageAnalysis, TopCompressionAndAWarningWithoutRows) {
  MelqSession s;
  s.ed.sets->GENTAB(1, NDAMA) = 1;
  // Only the bottom tension count is cleared. NLTC keeps its start-up value, so the other table
  // still has its one line.
  s.ed.sets->GENTAB(1, NLBT) = 0;
  // Enter on the first item brings the warning in shot 1. Esc returns to the menu with the cursor
  // already on TOP COMPRESSION, so the next Enter opens that table without a Down.
  s.type(create_and_open(1) + item(10) + "|{Enter}|{Esc}{Enter}|" + kLeaveSub).run();
  EXPECT_EQ(s.row(0, 2), cols({{19, "DATA SET NUMBER  1    Damage Analysis Information"}}));
  EXPECT_EQ(s.row(0, 7), cols({{13, "══►   TOP COMPRESSION"}}));
  EXPECT_EQ(s.row(1, 10),
            cols({{4, "THE NUMBER OF LAYERS FOR BOTTOM TENSION IS ZERO IN THE GENERAL INFORMATION"}}));
  // The line shows the start-up coefficients with no layer chosen yet. The very small FT4 is shown
  // with an exponent, the other as a plain decimal.
  EXPECT_EQ(s.rows(2, 2, 7), (std::vector<std::string>{
                                 cols({{17, "   DATA SET NUMBER  1  -  Top Compression"}}), "",
                                 "Sequence            Layer No.      Deformation Coefficients",
                                 "                     (LNTC)            FT4         FT5", rule80(),
                                 cols({{2, "1"}, {24, "0"}, {38, "1.365E-09"}, {52, "4.477"}})}));
}

}  // namespace
}  // namespace layeredit_test
