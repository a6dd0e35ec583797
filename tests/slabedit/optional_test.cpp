// The optional-information menu and its screens, and the foundation and
// joint screens, as a user meets them: rows worked out by hand from the
// layouts, the guards, and the lists that X or a typed count opens.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "session.hpp"
#include "slabedit/optional.hpp"

namespace pave::slabedit {
namespace {

using namespace testing;


// A menu row as drawn: the arrow starts in column 13 with or without the star, which stands in
// column 11.
std::string item_row(const char* text, bool star = false) {
  return star ? row_of({{11, "*"}, {13, std::string("══►   ") + text}}) : row_of({{13, std::string("══►   ") + text}});
}

// The keys and snapshots are queued first and used up when OPTMENU runs; shot(n) is the n-th
// snapshot of the session, counted from 0 across both calls.
TEST(Optional, TheMenuItsStarsAndItsCursor) {
  Session s;
  // The eight items stand in rows 5 to 12. Up goes from row 5 round to row 12, and the three Downs
  // then pass rows 5 and 6 and stop on row 7, the nodes not in contact, which Enter opens.
  s.snap().type("{Up}").snap().type("{Down}{Down}{Down}{Enter}").snap();  // nodes not in contact: none
  s.type("{Esc}").snap().type("{Esc}");
  OPTMENU(*s.t);
  s.snap().type("{Esc}");
  // The second call on the same session shows what outlives the menu: the star does, the cursor
  // position does not.
  OPTMENU(*s.t);
  const Screen& m = s.shot(0);
  expect_rows(m, 1,
              {"File : < Untitled >", row_of({{15, "DATA SET NUMBER  1   OTHER OPTIONAL INFORMATION MENU"}}), "", kRule,
               item_row("ADDITIONAL THICKNESSES FOR LAYER 1"), item_row("ADDITIONAL THICKNESSES FOR LAYER 2"),
               item_row("NODES NOT IN CONTACT"), item_row("NODES FOR PRINTOUT"), item_row("NODES ON X AXIS OF SYMMETRY"),
               item_row("NODES ON Y AXIS OF SYMMETRY"), item_row("GAPS AT SPECIFIED NODES"),
               item_row("ELASTIC PROPERTIES OF DOWEL BARS"), kRule},
              "menu");
  expect_rows(m, 23, {"Arrow keys (↑↓) move cursor, ESC returns to CONTROL MENU", "Press ENTER to select an item"},
              "menu");
  expect_cursor(m, 5, 17, "on the first item");
  expect_cursor(s.shot(1), 12, 17, "Up on the first item goes to the last");
  expect_rows(s.shot(2), 8,
              {kWarning, "", "THE NO. OF NODES NOT IN CONCTACT IS ZERO IN THE CURLING AND CONTACT CONDITIONS"},
              "no nodes not in contact");
  expect_row(s.shot(2), 24, std::string(32, ' ') + "press ESCAPE", "any key leaves it");
  // The prompt is 32 blanks and 12 characters, so it ends in column 44 and column 45 is the first
  // one behind it.
  EXPECT_EQ(s.shot(2).at(24, 45).ch, ' ');
  expect_cursor(s.shot(3), 8, 17, "after an item the next");
  expect_row(s.shot(3), 7, item_row("NODES NOT IN CONTACT", true), "starred");
  expect_cursor(s.shot(4), 5, 17, "reopened on the first item");
  expect_row(s.shot(4), 7, item_row("NODES NOT IN CONTACT", true), "the star stays");
}

// In the thickness tables the first index is the line and the second the column: 1 for the node, 2
// for the thickness.
TEST(Optional, AdditionalThicknessesOpenWithOneLineAndCountAnEmptyFirstNodeAsNone) {
  Session s;
  s.snap().type("{Esc}");
  ADDTHK1(*s.t);
  const Screen& a = s.shot(0);
  expect_rows(a, 1,
              {"File : < Untitled >", row_of({{17, "  DATA SET NUMBER  1  -  Additional Thickness for Layer 1"}}), "",
               "Sequence                     Nodal No.         Thickness",
               "  (*)                          (NT)               (T)", kRule,
               row_of({{1, " 1"}, {32, " 0"}, {50, " 0"}}), ""},
              "one line of zeros");
  expect_rows(a, 19, {"(*) Use I to add more points", kS2, kPI}, "help");
  // The screen showed one line although nothing was entered; leaving it with node 0 must not turn
  // that line into a count of 1.
  EXPECT_EQ(s.ds().NAT(1), 0) << "left with node 0: no additional thickness";

  s.type("5{Right}2.5{Enter}I7{Esc}");
  ADDTHK1(*s.t);
  EXPECT_EQ(s.ds().NAT(1), 2);
  EXPECT_EQ(s.ds().ADT1TAB(1, 2), 2.5f);
  EXPECT_EQ(s.ds().ADT1TAB(2, 1), 7);

  // Changing DSNUM makes the next screen work on data set 2. The four counts checked below cover
  // both sets and both layers, so a value stored under the wrong set or the wrong layer shows up.
  s.t->kit.DSNUM = 2;
  s.type("3{Esc}");
  ADDTHK2(*s.t);
  EXPECT_EQ(s.t->data->slot(2).NAT(2), 1);
  EXPECT_EQ(s.t->data->slot(2).NAT(1), 0);
  EXPECT_EQ(s.t->data->slot(1).NAT(1), 2) << "the other data set keeps its counts";
  EXPECT_EQ(s.t->data->slot(1).NAT(2), 0);
}

TEST(Optional, NodeListsAndGaps) {
  Session s;
  SlabDataSet& d = s.ds();
  d.NOTCON() = 2;
  d.NODNCTAB(2) = 25;
  s.snap().type("{Down}{Down}I40{Esc}");
  NOCONTCT(*s.t);
  expect_rows(s.shot(0), 2,
              {row_of({{17, "  DATA SET NUMBER  1  -  Nodes not in contact"}}), "",
               "Sequence                        Nodal Number", "                                  (NODNC)", kRule,
               row_of({{1, " 1"}, {37, " 0"}}), row_of({{1, " 2"}, {37, " 25"}}), ""},
              "nodes not in contact");
  expect_rows(s.shot(0), 20, {kS2, kPI}, "help");
  EXPECT_EQ(d.NOTCON(), 3);
  EXPECT_EQ(d.NODNCTAB(3), 40);

  // A new session, so that no count of gaps has been set and the guard message appears instead of
  // a list.
  Session g;
  g.snap().type("{Esc}");
  GAPNODES(*g.t);
  expect_row(g.shot(0), 10, row_of({{12, "THE NO. OF GAPS IS ZERO IN CURLING AND CONTACT CONDITIONS"}}), "no gaps");
}

// The same screen is called twice in one session, first stopped by the guard, then with two slabs.
// The snapshots keep counting, so the form is shot(1).
TEST(Optional, DowelBarsNeedTwoSlabs) {
  Session s;
  s.snap().type("{Esc}");
  DOWELBAR(*s.t);
  expect_rows(s.shot(0), 8, {kWarning, "", row_of({{11, "THE NO. OF SLABS IS LESS THAN 2 IN THE GENERAL INFORMATION"}})},
              "one slab");
  s.ds().NSLAB() = 2;
  // The snapshot comes before the typing and so shows the values the data set starts with, .3 for
  // the ratio; Down then leads to that second field, which takes 0.25.
  s.snap().type("{Down}.25{Esc}");
  DOWELBAR(*s.t);
  expect_rows(s.shot(1), 2,
              {row_of({{17, "  DATA SET NUMBER  1  -  Elastic Properties of Dowel Bars"}}), "", "", "", kRule,
               row_of({{1, "Young's modulus of steel bars (YMSB)"}, {37, " 2.9E+07"}}),
               row_of({{1, "Poisson's ratio of steel bars (PRSB)"}, {37, " .3"}})},
              "dowel bars");
  expect_row(s.shot(1), 20, kS2, "help");
  EXPECT_EQ(s.ds().DOWTAB(2), 0.25f);
}

// NFOUND chooses the form: 1 opens the solid one, 2 the layered one, 3 is refused, and a session
// that leaves it alone gets the liquid one. The forms keep their fields in the same tables, so
// FNDTAB(2) holds the number of moduli for a liquid foundation and the number of layers for a
// layered one.
TEST(Optional, FoundationForms) {
  Session bad;
  bad.ds().NFOUND() = 3;
  // A key other than the ESCAPE named in the prompt; that no key is left over afterwards shows
  // that it closed the message.
  bad.snap().type("x");
  FOUNDINF(*bad.t);
  expect_row(bad.shot(0), 10, row_of({{12, "INVALID TYPE OF FOUNDATION IN THE GENERAL INFORMATION"}}), "NFOUND 3");
  expect_row(bad.shot(0), 24, std::string(32, ' ') + "press ESCAPE", "any key");
  EXPECT_TRUE(bad.keys.done());

  Session solid;
  solid.ds().NFOUND() = 1;
  // Enter moves on to the ratio in row 8, where X is typed: the cursor stays there and the ratio
  // still reads 0.
  solid.type("1.5E4{Enter}X").snap().type("{Esc}");
  FOUNDINF(*solid.t);
  expect_rows(solid.shot(0), 2,
              {row_of({{17, "  DATA SET NUMBER  1  -  Foundation Information"}}), "",
               "                            SOLID FOUNDATION", "", kRule,
               row_of({{1, "Young's modulus of subgrade (YMS)"}, {49, " 15000"}}),
               row_of({{1, "Poisson's ratio of subgrade (PRS)"}, {49, " 0"}})},
              "solid form");
  expect_rows(solid.shot(0), 19, {"", kS2}, "solid form");
  expect_cursor(solid.shot(0), 8, 50, "X does nothing");
  EXPECT_EQ(solid.ds().FNDTAB(1), 15000);
  EXPECT_EQ(solid.t->kit.SOLSCR, 0);

  Session liquid;
  // The first X finds a count of 0 and leads back to the form. A count of 2 followed by Enter
  // opens a list of two lines without X; the first Esc returns to the form, the last one leaves
  // it.
  liquid.type("X").snap().type("{Down}2{Enter}").snap().type("5{Right}150{Esc}").snap().type("{Esc}");
  FOUNDINF(*liquid.t);
  expect_rows(liquid.shot(0), 4, {"                            LIQUID FOUNDATION", "", kRule,
                                  row_of({{1, "Subgrade modulus (SUBMOD)"}, {49, " 0"}}),
                                  row_of({{1, "Number of additional subgrade moduli (NAS)"}, {49, " 0"}})},
              "X with no moduli: the form again");
  expect_row(liquid.shot(0), 19, "Press X to edit subgrade modulus", "liquid form");
  expect_rows(liquid.shot(1), 2,
              {row_of({{32, "DATA SET NUMBER 1"}}), "", "Sequence                     Nodal No.       Subgrade Modulus",
               "                               (NS)              (SUBMOD)", kRule,
               row_of({{1, " 1"}, {32, " 0"}, {52, " 0"}}), row_of({{1, " 2"}, {32, " 0"}, {52, " 0"}}), ""},
              "a count typed opens the moduli");
  expect_rows(liquid.shot(1), 20, {kS4, kPI}, "help");
  expect_cursor(liquid.shot(2), 8, 50, "the form again on NAS");
  EXPECT_EQ(liquid.ds().FNDTAB(2), 2);
  EXPECT_EQ(liquid.ds().FNDLTAB(1, 1), 5);
  EXPECT_EQ(liquid.ds().FNDLTAB(1, 2), 150);
  EXPECT_EQ(liquid.t->kit.FNDSCR, 0);

  Session layered;
  layered.ds().NFOUND() = 2;
  layered.ds().FNDTAB(1) = 30;
  layered.ds().FNDTAB(2) = 3;
  // A thickness stored for the last layer, which has no such field on the screen: it must be
  // neither shown nor changed.
  layered.ds().FNDLTAB(3, 1) = 99;
  // X opens the layer table, and the four Downs end on the modulus of layer 3. Two Escs are
  // needed, one for the table and one for the form behind it.
  layered.type("X").snap().type("{Down}{Down}{Down}{Down}7.5E3{Esc}{Esc}");
  FOUNDINF(*layered.t);
  const Screen& layers = layered.shot(0);
  expect_rows(layers, 4,
              {"Layer               Thickness        Young's Mod.  Poisson's ratio",
               " No.                  (TH)               (E)            (PRBF)", kRule,
               row_of({{1, " 1"}, {23, " 0"}, {40, " 0"}, {57, " 0"}}),
               row_of({{1, " 2"}, {23, " 0"}, {40, " 0"}, {57, " 0"}}), row_of({{1, " 3"}, {40, " 0"}, {57, " 0"}})},
              "the last layer has no thickness");
  EXPECT_EQ(layered.ds().FNDLTAB(3, 2), 7500) << "Down from line 2 steps over the last thickness";
  EXPECT_EQ(layered.ds().FNDLTAB(3, 1), 99);
  EXPECT_EQ(layered.t->kit.LAYTAB, 0);
}

TEST(Optional, JointsAndTheDowelsAlongThem) {
  struct Case {
    Real nslab, njoint;
    const char* message;
  };
  // The first case breaks both conditions, having one slab and no joint, and expects the message
  // on joints; this fixes the order of the two guards.
  for (const Case& c : {Case{1, 0, "           THE NUMBER OF JOINTS IS ZERO IN THE GENERAL INFORMATION"},
                        Case{1, 1, "           THE NUMBER OF SLABS IS ONE IN THE GENERAL INFORMATION"}}) {
    Session s;
    s.ds().NSLAB() = c.nslab;
    s.ds().NJOINT() = c.njoint;
    s.snap().type("{Enter}");
    JOINTINF(*s.t);
    expect_row(s.shot(0), 10, c.message, "joint guard");
    EXPECT_TRUE(s.keys.done()) << "any key leaves it";
  }

  Session s;
  SlabDataSet& d = s.ds();
  d.NSLAB() = 2;
  d.NJOINT() = 1;
  d.JNTTAB(1, 3) = 1.5E6f;
  // Left from the first column goes round to the last, the number of nodes. Typing 3 there opens
  // three lines that start with one dowel each; Down and 2 change the second, stored under joint
  // 1, node 2.
  s.snap().type("X").snap().type("{Left}3{Enter}").snap().type("{Down}2{Esc}").snap().type("{Esc}");
  JOINTINF(*s.t);
  const Screen& j = s.shot(0);
  expect_rows(j, 1,
              {row_of({{22, "DATA SET NUMBER  1  -  Joint Information"}}), "",
               "Jnt.  Spring Constant Dowel    Dowel    Dowel    Joint    Loose    No. of",
               "No.   Shear   Moment  Support  Diam.    Spacing  Width    Gap      Nodes",
               "    (SPCON1) (SPCON2) (SCKV)   (BD)     (BS)     (WJ)     (GDC)    (NNAJ)", kRule,
               row_of({{1, " 1"}, {5, " 0"}, {14, " 0"}, {23, " 1500000"}, {32, " 0"}, {41, " 0"}, {50, " 0"},
                       {59, " 0"}, {68, " 0"}}),
               ""},
              "joint table");
  expect_rows(j, 19, {"Press X to edit the number of dowels along joints", kH4, kPI}, "help");
  expect_cursor(s.shot(1), 7, 6, "X on a joint without nodes: the table again");
  const Screen& dowels = s.shot(2);
  expect_rows(dowels, 1,
              {"File : < Untitled >", "", row_of({{22, "DATA SET NUMBER  1  -  Joint Number 1"}}), "",
               "Nodes along joint               No. of Dowels (BARNO)", kRule, row_of({{1, " 1"}, {37, " 1"}}),
               row_of({{1, " 2"}, {37, " 1"}}), row_of({{1, " 3"}, {37, " 1"}}), ""},
              "a count typed opens the dowels");
  expect_rows(dowels, 20, {kS2, kPI}, "help");
  expect_cursor(s.shot(3), 7, 6, "the joint table again on joint 1");
  EXPECT_EQ(d.NNAJ(1), 3);
  EXPECT_EQ(d.BARNOTAB(1, 2), 2);
  // Both screen switches must be back at 0 on leaving, after the visit to the dowel list.
  EXPECT_EQ(s.t->kit.JNTSCR, 0);
  EXPECT_EQ(s.t->kit.SUBTAB, 0);
}

}  // namespace
}  // namespace pave::slabedit
