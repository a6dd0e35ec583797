// The data screens of the control menu as a user meets them: keys in, whole
// rows out, worked out by hand from the screen layouts (labels, titles,
// heads, help lines, and the values in the free numeric format one column
// before each field), and the values that reach the data set.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "session.hpp"
#include "slabedit/sets.hpp"

namespace pave::slabedit {
namespace {

using namespace testing;


TEST(Screens, GeneralInformationWithTheStartUpValues) {
  Session s;
  // The snapshot is queued before Esc, so shot 0 holds the screen at its first wait for a key,
  // with nothing typed. Without the Esc, the screen would go on asking for keys from an empty
  // script.
  s.snap().type("{Esc}");
  GENINFO(*s.t);
  const Screen& g = s.shot(0);
  expect_rows(g, 1, {"File : < Untitled >", std::string(21, ' ') + "DATA SET NUMBER  1  -  General Information", kRule},
              "general information");
  // The leading blank in each value belongs to the expected text: it falls in column 54, and the
  // digit stands in column 55, where the cursor is expected on NFOUND.
  const std::pair<const char*, const char*> lines[] = {
      {"Type of foundation (NFOUND)", " 0"},
      {"Damage analysis (NDAMA), (*)", " 0"},
      {"Number of periods per year (NPY)", " 1"},
      {"Number of load groups (NLG)", " 1"},
      {"Number of slab layers (NLAYER)", " 1"},
      {"Bond between two layers (NBOND,1=bonded,0=unbonded)", " 0"},
      {"Number of slabs (NSLAB)", " 1"},
      {"Number of joints (NJOINT)", " 0"},
      {"Nodal No. for checking deflection (NNCK)", " 1"},
      {"Number of nodes for stress printout (NPRINT)", " 0"},
      {"No. of nodes on X axis of symmetry (NSX)", " 0"},
      {"No. of nodes on Y axis of symmetry (NSY)", " 0"},
      {"More detailed printout (1=yes, 0=no), (MDPO)", " 0"},
  };
  // The thirteen labels fill rows 5 to 17, so entry i is on row 5 + i; NNCK, entry 8, is on row
  // 13.
  for (int i = 0; i < 13; ++i) expect_row(g, 5 + i, row_of({{1, lines[i].first}, {54, lines[i].second}}), "label");
  // Seven strings starting at row 18 end at row 24, so the help line is the last row checked. The
  // empty strings are checks too: rows 18 and 21 to 23 must be blank.
  expect_rows(g, 18,
              {"", "(*) Note: 0 = No damage analysis, 1 = PCA fatigue criteria, and",
               "          2 = User specified fatigue coefficients F1 and F2", "", "", "", kH2},
              "notes and help");
  expect_cursor(g, 5, 55, "on NFOUND");
  EXPECT_EQ(s.t->kit.GENSCR, 0);
}

// Every case starts with 100 and 3 in FNDTAB, values that no reset here produces, so a reset shows
// up and so does its absence.
TEST(Screens, GeneralInformationClearsTheFoundationValuesWhenItsTypeChanges) {
  struct Case {
    const char* what;
    Real nfound;
    const char* keys;
    Real fnd1, fnd2;  // FNDTAB afterwards
  };
  // The reset depends on the new type differing from the old one, not on the field being typed in.
  // Going from 0 to 2 gives 30 and 0, going from 2 to 1 gives 0 and 0, while typing 0 over 0 keeps
  // 100 and 3.
  const Case cases[] = {
      {"liquid to layered: MAXIC 30, NL 0", 0, "2{Esc}", 30, 0},
      {"layered to solid: YMS 0, PRS 0", 2, "1{Esc}", 0, 0},
      {"the same type typed again", 0, "0{Esc}", 100, 3},
      {"another value changed", 1, "{Down}1{Esc}", 100, 3},
  };
  for (const Case& c : cases) {
    // A new session for each case keeps the values and leftover keys of one case out of the next.
    Session s;
    s.ds().NFOUND() = c.nfound;
    s.ds().FNDTAB(1) = 100;
    s.ds().FNDTAB(2) = 3;
    s.ds().FNDLTAB(1, 1) = 7;
    s.type(c.keys);
    GENINFO(*s.t);
    EXPECT_EQ(s.ds().FNDTAB(1), c.fnd1) << c.what;
    EXPECT_EQ(s.ds().FNDTAB(2), c.fnd2) << c.what;
    // FNDLTAB is outside the reset: its 7 must survive even in the two cases where FNDTAB is
    // cleared.
    EXPECT_EQ(s.ds().FNDLTAB(1, 1), 7) << c.what << ": the lists stay";
  }
}

TEST(Screens, SlabArrangementsGrowToNineSlabs) {
  Session s;
  s.snap().type("4{Right}4{Right}0{Right}1{Left}{Left}{Left}").type("IIIIIIII").snap().type("I").snap().type("{Esc}");
  SLABARR(*s.t);
  const Screen& a = s.shot(0);
  expect_rows(a, 1,
              {std::string(21, ' ') + "DATA SET NUMBER  1  -  Slab Arrangements", "",
               "Slab      Number of Nodes     Joint Number on four sides (JONO)",
               " No.      X axis    Y axis     Left     Right     Bottom     Top", "           (NX)      (NY)", kRule,
               row_of({{1, " 1"}, {12, " 0"}, {22, " 0"}, {32, " 0"}, {42, " 0"}, {52, " 0"}, {62, " 0"}}), ""},
              "slab arrangements");
  expect_rows(a, 20, {kH4, kPI}, "help");
  expect_cursor(a, 7, 13, "on NX of slab 1");
  const Screen& nine = s.shot(1);
  // Slab 1 keeps its typed values on row 7, which shows that the new lines went in below it and
  // not above.
  expect_row(nine, 7, row_of({{1, " 1"}, {12, " 4"}, {22, " 4"}, {32, " 0"}, {42, " 1"}, {52, " 0"}, {62, " 0"}}),
             "slab 1 as typed");
  // Slab n is on row 6 + n, so the ninth is on row 15. Inserted lines start with zeros.
  expect_row(nine, 15, row_of({{1, " 9"}, {12, " 0"}, {22, " 0"}, {32, " 0"}, {42, " 0"}, {52, " 0"}, {62, " 0"}}),
             "nine slabs");
  const Screen& refused = s.shot(2);
  expect_row(refused, 18, row_of({{20, "< Maximum number of slabs is 9 >"}}), "the tenth is refused");
  // A snapshot copies the whole Screen with its bell count, so the difference between two shots is
  // what rang between them: one bell for the refused I.
  EXPECT_EQ(refused.bells(), nine.bells() + 1);
  EXPECT_EQ(s.ds().NSLAB(), 9);
  EXPECT_EQ(s.ds().NX(1), 4);
  // Column 4 of SLABTAB is the fourth field of the line, the joint number on the right side, where
  // 1 was typed.
  EXPECT_EQ(s.ds().SLABTAB(1, 4), 1);
  EXPECT_EQ(s.t->kit.SLABLIM, 0);
}

// D on slab 1 moves the 5 in NX(2) to NX(1) and lowers NSLAB to 1. The 99 stays in XCOTAB(2, 1),
// so coordinates remain tied to the slab number and do not follow the arrangement that moved.
TEST(Screens, DeletingASlabMovesItsArrangementButNotItsCoordinates) {
  Session s;
  SlabDataSet& d = s.ds();
  d.NSLAB() = 2;
  d.NX(2) = 5;
  d.XCOTAB(2, 1) = 99;
  s.type("D{Esc}");
  SLABARR(*s.t);
  EXPECT_EQ(d.NSLAB(), 1);
  EXPECT_EQ(d.NX(1), 5);
  EXPECT_EQ(d.XCOTAB(2, 1), 99);
  EXPECT_EQ(d.XCOTAB(1, 1), 0);
}

// The guards compare with zero exactly: 0 brings the warning, while -1 opens the screen. Changing
// such a test to "less than 1" would break the two negative cases.
TEST(Screens, ZeroCountsWarnAndNegativeOnesPass) {
  struct Case {
    const char* what;
    std::function<void(SlabDataSet&)> set;
    std::function<void(Torvedit&)> screen;
    std::string message;  // row 10; empty: the screen opened
  };
  // The texts carry their own leading blanks. SLABARR puts ten more before this one and the
  // coordinate screens nine, so the same sentence starts in column 12 or in column 11.
  const std::string no_slabs = " THE NUMBER OF SLABS IS ZERO IN THE GENERAL INFORMATION";
  const std::string no_groups = "        THE NUMBER OF LOAD GROUPS IS ZERO IN THE GENERAL INFORMATION";
  // The order of the checks in LOADREP shows in the case with no group and no period: the group
  // message wins, though NDAMA is 0 as well. The case with no period sets NDAMA to 1, so that the
  // missing damage analysis cannot be the cause of a warning.
  const Case cases[] = {
      {"slab arrangements", [](SlabDataSet& d) { d.NSLAB() = 0; }, SLABARR, std::string(10, ' ') + no_slabs},
      {"X coordinates", [](SlabDataSet& d) { d.NSLAB() = 0; }, XCOORD, std::string(9, ' ') + no_slabs},
      {"Y coordinates", [](SlabDataSet& d) { d.NSLAB() = 0; }, YCOORD, std::string(9, ' ') + no_slabs},
      {"loaded areas", [](SlabDataSet& d) { d.NLG() = 0; }, LOADAREA, no_groups},
      {"concentrated loads", [](SlabDataSet& d) { d.NLG() = 0; }, CONCLOAD, no_groups},
      {"load repetitions, no load group and no period",
       [](SlabDataSet& d) {
         d.NLG() = 0;
         d.NPY() = 0;
       },
       LOADREP, no_groups},
      {"load repetitions, no period",
       [](SlabDataSet& d) {
         d.NPY() = 0;
         d.NDAMA() = 1;
       },
       LOADREP, "      THE NUMBER OF PERIODS PER YEAR IS ZERO IN THE GENERAL INFORMATION"},
      {"load repetitions, no damage analysis", [](SlabDataSet&) {}, LOADREP,
       "        YOU HAVE SELECTED NO DAMAGE ANALYSIS IN THE GENERAL INFORMATION"},
      {"a negative slab count", [](SlabDataSet& d) { d.NSLAB() = -1; }, SLABARR, ""},
      {"a negative count of periods",
       [](SlabDataSet& d) {
         d.NPY() = -1;
         d.NDAMA() = 1;
       },
       LOADREP, ""},
  };
  for (const Case& c : cases) {
    Session s;
    c.set(s.ds());
    s.snap().type("{Esc}");
    c.screen(*s.t);
    // An empty message means that no warning may appear, so row 8, where its heading would be, has
    // to be blank.
    if (c.message.empty()) {
      expect_row(s.shot(0), 8, "", c.what);
      // SLABARR draws its rule on row 6 and the period list of LOADREP on row 5. Joining the two
      // rows lets one check serve both screens.
      EXPECT_NE(s.shot(0).text(5) + s.shot(0).text(6), "") << c.what << ": the screen's rule";
    } else {
      expect_rows(s.shot(0), 8, {kWarning, "", c.message}, c.what);
      expect_row(s.shot(0), 24, std::string(32, ' ') + "press ESCAPE", c.what);
      // The prompt fills columns 33 to 44. Row texts come without trailing blanks, so the blank
      // after it in column 45 has to be read from the cell itself.
      EXPECT_EQ(s.shot(0).at(24, 45).ch, ' ') << c.what << ": the prompt with its trailing blank";
    }
  }
}

TEST(Screens, GuardsWaitForEscAlone) {
  Session s;
  s.ds().NSLAB() = 0;
  s.type("{Enter}x").snap().type("{Esc}");
  SLABARR(*s.t);
  expect_rows(s.shot(0), 8, {kWarning}, "still the warning after Enter and x");
  // An empty script proves that the warning took Enter and x without closing. Had either key ended
  // the screen, the later entries would still be queued.
  EXPECT_TRUE(s.keys.done());
}

TEST(Screens, XCoordinatesOfAChosenSlab) {
  Session s;
  SlabDataSet& d = s.ds();
  d.NSLAB() = 2;
  d.NX(2) = 3;
  d.XCOTAB(2, 2) = 72;
  d.XCOTAB(2, 3) = 144;
  // NX(1) is still 0, so choosing slab 1 leads to the warning in shot 1 and not to a table; Esc
  // there goes back to the list, which is shot 2.
  s.snap().type("{Enter}").snap().type("{Esc}").snap();      // slab 1 has no X coordinates
  s.type("{Down}{Enter}").snap().type("{Down}{Down}1000{Enter}I").snap().type("{Esc}").snap().type("{Esc}");
  XCOORD(*s.t);
  const Screen& list = s.shot(0);
  expect_rows(list, 1,
              {"File : < Untitled >", row_of({{7, "DATA SET NUMBER  1  -  X Coordinates for finite element mesh"}}),
               "", row_of({{18, "Please select slab to edit and press ENTER"}}), kRule, "",
               std::string(30, ' ') + "Slab No. 1", std::string(30, ' ') + "Slab No. 2", ""},
              "slab list");
  expect_rows(list, 22, {kH2, kP}, "slab list");
  expect_cursor(list, 7, 43, "slab list");
  expect_rows(s.shot(1), 8,
              {kWarning, "", "          THE NUMBER OF NODES ON THE X AXIS IS ZERO FOR SLAB NO. 1",
               "      IT CAN BE CHANGED SELECTING SLAB ARRANGEMENTS IN THE CONTROL MENU"},
              "no X coordinates");
  expect_row(s.shot(2), 7, std::string(30, ' ') + "Slab No. 1", "back to the list");
  // Coming back moves the choice one slab on, from row 7 to row 8. After the last slab it starts
  // again at the first, as shot 5 checks.
  expect_cursor(s.shot(2), 8, 43, "on the slab after the one chosen");
  const Screen& table = s.shot(3);
  expect_rows(table, 1,
              {"File : < Untitled >", "", row_of({{20, "DATA SET NUMBER  1  -  X coordinate for slab No. 2"}}), "",
               "Sequence                             X", kRule, row_of({{1, "  1"}, {37, " 0"}}),
               row_of({{1, "  2"}, {37, " 72"}}), row_of({{1, "  3"}, {37, " 144"}}), ""},
              "X coordinates");
  expect_rows(table, 22, {kS2, kPI}, "X coordinates");
  expect_row(s.shot(4), 10, row_of({{1, "  4"}, {37, " 0"}}), "a line inserted after the last");
  expect_cursor(s.shot(5), 7, 43, "the list again, after the last slab the first");
  // The inserted line raises NX of the slab being edited from 3 to 4; the node count follows the
  // table without a visit to SLABARR.
  EXPECT_EQ(d.NX(2), 4);
  EXPECT_EQ(d.XCOTAB(2, 3), 1000);
  EXPECT_EQ(s.t->kit.LINELAB, 0);
  EXPECT_EQ(s.t->kit.SELLIST, 0);
}

TEST(Screens, LoadedAreasMasterAndSubTables) {
  Session s;
  SlabDataSet& d = s.ds();
  d.NLG() = 3;
  d.NUDLTAB(2) = 3;
  d.AREATAB(2, 3, 6) = 90;
  // Enter is enough to leave this warning, unlike the one SLABARR shows for a count of zero, which
  // stays until Esc.
  s.snap().type("X").snap().type("{Enter}").snap();             // group 1 has no areas
  s.type("{Down}X").snap().type("{Esc}").snap();                // group 2 has 3
  s.type("{Down}2{Enter}").snap();                              // a count typed opens the group at once
  // Six values fill the first line of group 3 from left to right. The first Esc leaves the
  // sub-table and the second the master.
  s.type("1{Right}10{Right}20{Right}30{Right}40{Right}50{Esc}{Esc}");
  LOADAREA(*s.t);
  const Screen& master = s.shot(0);
  expect_rows(master, 1,
              {"File : < Untitled >", row_of({{17, "  DATA SET NUMBER  1  -  Loaded Areas and Contact Pressures"}}),
               "", "Load Grp.                  No. of Uniformly Distributed",
               "   No.                        Loaded Areas (NUDL)", kRule, row_of({{1, " 1"}, {37, " 0"}}),
               row_of({{1, " 2"}, {37, " 3"}}), row_of({{1, " 3"}, {37, " 0"}}), ""},
              "master");
  expect_rows(master, 19, {"Press X to edit the loaded areas data", kH2, kPI}, "master");
  const Screen& none = s.shot(1);
  expect_rows(none, 8, {kWarning, "", row_of({{10, "THE NO. OF UNIFORMLY DISTRIBUTED LOADED AREAS IS ZERO"}})},
              "no areas");
  expect_row(none, 24, std::string(32, ' ') + "press ESCAPE", "no areas");
  EXPECT_EQ(none.at(24, 45).ch, ' ');
  expect_cursor(s.shot(2), 7, 38, "the master again on group 1");
  const Screen& sub = s.shot(3);
  expect_rows(sub, 1,
              {row_of({{32, "Load Group No. 2"}}), "",
               "Load       Slab        X Coordinates      Y Coordinates    Contact",
               "Sequence    No.       Left      Right     Bottom    Top    Pressure",
               "           (LS)       (XL1)     (XL2)     (YL1)    (YL2)     (QQ)", kRule,
               row_of({{1, " 1"}, {12, " 0"}, {22, " 0"}, {32, " 0"}, {42, " 0"}, {52, " 0"}, {62, " 0"}}),
               row_of({{1, " 2"}, {12, " 0"}, {22, " 0"}, {32, " 0"}, {42, " 0"}, {52, " 0"}, {62, " 0"}}),
               row_of({{1, " 3"}, {12, " 0"}, {22, " 0"}, {32, " 0"}, {42, " 0"}, {52, " 0"}, {62, " 90"}}), ""},
              "areas of group 2");
  expect_rows(sub, 20, {kS4, kPI}, "areas of group 2");
  expect_cursor(s.shot(4), 8, 38, "the master again on group 2");
  expect_row(s.shot(5), 1, row_of({{32, "Load Group No. 3"}}), "group 3 opened by its count");
  expect_row(s.shot(5), 9, "", "with its 2 lines");
  EXPECT_EQ(d.NUDLTAB(3), 2);
  const Real typed[6] = {1, 10, 20, 30, 40, 50};
  // Table columns count from 1 and the C++ array from 0, hence c - 1: column 6 is compared with
  // typed[5], which is 50.
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(d.AREATAB(3, 1, c), typed[c - 1]);
  EXPECT_EQ(s.t->kit.MASTSCR, 0);
  EXPECT_EQ(s.t->kit.SUBTAB, 0);
}

TEST(Screens, ConcentratedLoadsHaveNoInsertInTheMaster) {
  Session s;
  SlabDataSet& d = s.ds();
  s.type("I").snap().type("1{Enter}").snap().type("13{Right}-9000{Esc}{Esc}");
  CONCLOAD(*s.t);
  expect_rows(s.shot(0), 2,
              {row_of({{17, "  DATA SET NUMBER  1  -  Concentrated Loads at Designated Nodes"}}), "",
               "Load Grp.                     No. of Concentrated", "   No.                        Nodal Forces (NCNF)",
               kRule, row_of({{1, " 1"}, {37, " 0"}}), ""},
              "master after I");
  expect_rows(s.shot(0), 19, {"Press X to edit the Concentrated Forces", kH2, kP}, "master");
  expect_rows(s.shot(1), 1,
              {"File : < Untitled >", row_of({{32, "Load Group No. 1"}}), "",
               "Load                       Nodal Number     Conc. Nodal Force",
               "Sequence                       (NN)               (FF)", kRule,
               row_of({{1, " 1"}, {32, " 0"}, {51, " 0"}}), ""},
              "forces of group 1");
  EXPECT_EQ(d.NLG(), 1);
  EXPECT_EQ(d.NCNFTAB(1), 1);
  EXPECT_EQ(d.FORCETAB(1, 1, 1), 13);
  EXPECT_EQ(d.FORCETAB(1, 1, 2), -9000);
}

TEST(Screens, LoadRepetitionsOfAChosenPeriod) {
  Session s;
  SlabDataSet& d = s.ds();
  // NDAMA starts at 0, and LOADREP would then show its warning about damage analysis in place of
  // the period list.
  d.NDAMA() = 1;
  d.NPY() = 2;
  d.NLG() = 2;
  // Numbers may be typed with an exponent: 1.5E5 is stored as 150000 and 2E3 as 2000. Enter after
  // the first moves down to load group 2.
  s.snap().type("{Down}{Enter}").snap().type("1.5E5{Enter}2E3{Esc}").snap().type("{Esc}");
  LOADREP(*s.t);
  const Screen& list = s.shot(0);
  expect_rows(list, 2,
              {row_of({{20, "DATA SET NUMBER  1  -  Load Repetitions"}}), "",
               row_of({{18, "Please select period to edit and press ENTER"}}), kRule, "",
               std::string(30, ' ') + "Period No. 1", std::string(30, ' ') + "Period No. 2", ""},
              "period list");
  expect_rows(list, 22, {kS2, kP}, "period list");
  const Screen& table = s.shot(1);
  expect_rows(table, 2,
              {row_of({{20, "DATA SET NUMBER  1  -  Load Repetitions"}}), "",
               "Load Group               Number of Load Repetitions", "  No.                             (TNLR)",
               kRule, row_of({{1, "  1"}, {37, " 0"}}), row_of({{1, "  2"}, {37, " 0"}}), ""},
              "repetitions of period 2");
  expect_row(table, 18, row_of({{34, "Period No. 2"}}), "period");
  expect_rows(table, 22, {kS2, kP}, "help");
  expect_cursor(s.shot(2), 7, 43, "the list again on period 1");
  // The first index is the period and the second the load group. Period 1 has to stay at 0, which
  // shows that the values went to the chosen period alone.
  EXPECT_EQ(d.TNLRTAB(2, 1), 150000);
  EXPECT_EQ(d.TNLRTAB(2, 2), 2000);
  EXPECT_EQ(d.TNLRTAB(1, 1), 0);
  EXPECT_EQ(s.t->kit.PERLAB, 0);
}

TEST(Screens, SeasonalFactorsInsertDeleteAndTheirCapacity) {
  Session s;
  SlabDataSet& d = s.ds();
  d.NPY() = 2;
  d.FSAFTAB(2) = 0.8f;
  s.snap().type("I").snap().type("{Up}D{Esc}");
  SEASONAL(*s.t);
  expect_rows(s.shot(0), 2,
              {row_of({{8, "DATA SET NUMBER 1  -  Foundation Seasonal Adjustment Factor"}}), "",
               "Period                            Adjustment Factor", "  No.                                  (FSAF)",
               kRule, row_of({{1, " 1"}, {41, " 1"}}), row_of({{1, " 2"}, {41, " .8"}}), ""},
              "seasonal factors");
  expect_row(s.shot(0), 20, kH4, "help");
  // The new period gets factor 0, not the 1 that period 1 has at the start, and .8 moves down from
  // period 2 to period 3.
  expect_rows(s.shot(1), 7, {row_of({{1, " 1"}, {41, " 1"}}), row_of({{1, " 2"}, {41, " 0"}}),
                             row_of({{1, " 3"}, {41, " .8"}})},
              "a period inserted after period 1");
  EXPECT_EQ(d.NPY(), 2);
  EXPECT_EQ(d.FSAFTAB(1), 0) << "period 1 deleted";
  EXPECT_EQ(d.FSAFTAB(2), 0.8f);

  Session full;
  full.ds().NPY() = 24;
  full.type("{PgDn}{PgDn}{PgDn}I{Esc}");
  SEASONAL(*full.t);
  EXPECT_EQ(full.ds().NPY(), 24) << "no period 25";
  EXPECT_EQ(full.screen.bells(), 1);

  // A count of 30 is beyond the table's 24 periods, so the warning replaces the table. The count
  // is left as it was, not cut to 24.
  Session over;
  over.ds().NPY() = 30;
  over.snap().type("{Esc}");
  SEASONAL(*over.t);
  expect_row(over.shot(0), 10, "   THE NUMBER OF PERIODS PER YEAR IS MORE THAN 24 IN THE GENERAL INFORMATION",
             "beyond the table");
  EXPECT_EQ(over.ds().NPY(), 30);
}

TEST(Screens, SlabLayersAndThicknessesAlwaysShowTwoLayers) {
  for (Real nlayer : {0.0f, 1.0f}) {
    Session s;
    s.ds().NLAYER() = nlayer;
    // One script serves both screens: the first Esc ends SLABLAYR, so the second snapshot is taken
    // when THICKMOD first waits for a key.
    s.snap().type("{Esc}").snap().type("{Esc}");
    SLABLAYR(*s.t);
    THICKMOD(*s.t);
    expect_rows(s.shot(0), 2,
                {row_of({{22, "DATA SET NUMBER  1  -  Slab Layers and Fatigue"}}), "",
                 "Layer     Unit Weight     Modulus of Rupture      Fatigue Coefficients",
                 " No.        (GAMA)             (PMR)              (F1)             (F2)", kRule,
                 row_of({{1, " 1"}, {14, " .0868"}, {32, " 500"}, {50, " 17.61"}, {68, " 17.61"}}),
                 row_of({{1, " 2"}, {14, " 0"}, {32, " 0"}, {50, " 0"}, {68, " 0"}}), ""},
                "slab layers");
    expect_row(s.shot(0), 20, kH4, "help");
    expect_rows(s.shot(1), 2,
                {"DATA SET NUMBER 1  -  Thicknesses, Poisson's Ratios and Moduli of Slab Layers", "",
                 "Layer               Thickness       Poisson's Ratio    Young's Modulus",
                 " No.                  (T)               (PR)                (YM)", kRule,
                 row_of({{1, " 1"}, {23, " 0"}, {41, " .15"}, {59, " 4000000"}}),
                 row_of({{1, " 2"}, {23, " 0"}, {41, " 0"}, {59, " 0"}}), ""},
                "thicknesses");
  }
}

TEST(Screens, CurlingAndContactConditions) {
  Session s;
  // Seven Down keys lead from the first field to the eighth, CT. The snapshot comes before them,
  // so shot 0 still shows .000005 and the typed value is checked in the data set.
  s.snap().type("{Down}{Down}{Down}{Down}{Down}{Down}{Down}5.5E-6{Esc}");
  CURLCONT(*s.t);
  const Screen& c = s.shot(0);
  expect_rows(c, 3, {row_of({{22, "DATA SET NUMBER  1  -  Curling and Contact Conditions"}}), "", kRule, ""},
              "curling");
  const std::pair<const char*, const char*> lines[] = {
      {"Number of nodes not in contact (NOTCON)", " 0"},
      {"Number of gaps (NGAP)", " 0"},
      {"Input of gaps from previous problem (1=yes, 0=no), (INPUT)", " 0"},
      {"Temperature curling (1=yes, 0=no), (NTEMP)", " 0"},
      {"Weight of slabs (1=yes, 0=no), (NWT)", " 0"},
      {"Maximum No. of cycles for checking conctact (NCYCLE)", " 1"},
      {"Temperature differential between top and bottom (TEMP)", " 0"},
      {"Coefficient of thermal expansion (CT)", " .000005"},
      {"Tolerance for iterations (DEL)", " .001"},
      {"Maximum allowable deflection (FMAX)", " 1"},
  };
  // The ten labels are on rows 7 to 16, with CT, entry 7, on row 14.
  for (int i = 0; i < 10; ++i) expect_row(c, 7 + i, row_of({{1, lines[i].first}, {60, lines[i].second}}), "label");
  expect_row(c, 24, kH2, "help");
  // The f suffix matters: 5.5E-6 has no exact binary form, so the double of that name differs from
  // the single-precision value expected here.
  EXPECT_EQ(s.ds().CURLTAB(8), 5.5E-6f);
}

}  // namespace
}  // namespace pave::slabedit
