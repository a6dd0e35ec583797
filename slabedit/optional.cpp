/*
 * Runs the menu of optional lists of a data set and the screens it opens, which edit the current
 * data set in place. OPTMENU marks the chosen item as visited and calls its screen through a table
 * indexed by the item number. The five node screens only describe their list in a NodeList and
 * leave guards, headings and editing to node_list, which refuses a count of 0. The additional
 * thicknesses share one routine that can start a list from nothing, and the dowel bars are two
 * labelled values.
 */
#include "optional.hpp"

#include <string>

#include "editkit/free_format.hpp"
#include "editkit/menus.hpp"
#include "editkit/showfile.hpp"
#include "editkit/table_screens.hpp"
#include "editkit/warnbox.hpp"
#include "platform/screen/screen.hpp"

namespace pave::slabedit {

namespace {

// Parallel to kOptionScreens: the text and the screen of an item stand at the same index, so an
// entry moved in one table has to move in the other. OPTVISIT keeps its marks by the same item
// number.
const char* const kOptionTexts[kOptionItems] = {
    "   ADDITIONAL THICKNESSES FOR LAYER 1",
    "   ADDITIONAL THICKNESSES FOR LAYER 2",
    "   NODES NOT IN CONTACT",
    "   NODES FOR PRINTOUT",
    "   NODES ON X AXIS OF SYMMETRY",
    "   NODES ON Y AXIS OF SYMMETRY",
    "   GAPS AT SPECIFIED NODES",
    "   ELASTIC PROPERTIES OF DOWEL BARS",
};

// Indexed by item - 1: item 7, the gaps, is entry 6 and calls GAPNODES.
void (*const kOptionScreens[kOptionItems])(Torvedit&) = {ADDTHK1,  ADDTHK2,  NOCONTCT, PRTNODES,
                                                          XSYMNODE, YSYMNODE, GAPNODES, DOWELBAR};

void draw_option_menu(Torvedit& t) {
  SHOWFILE(t.kit);
  t.screen.show_cursor(false);
  t.screen.print_at(2, 15, data_set_title(t.kit, "DATA SET NUMBER ", "  OTHER OPTIONAL INFORMATION MENU"));
  // Items count from 1, hence the - 1 in the text lookup. The second lambda reports an item as
  // visited when its OPTVISIT mark is exactly 1.
  menu_page(t.kit, {5, kOptionItems, [](int item) { return kOptionTexts[item - 1]; },
                    [&](int item) { return t.OPTVISIT(t.kit.DSNUM, item) == 1; }, 13, 23, kToControlMenu});
}

// The title of an optional screen on row 2 from column 17.
void optional_title(Torvedit& t, const std::string& text) {
  SHOWFILE(t.kit);
  t.screen.print_at(2, 17, data_set_title(t.kit, "  DATA SET NUMBER ") + text);
}

// A list of node numbers (or pairs) with its count.
struct NodeList {
  // Gives a reference into the data set, not a copy, so what edit_counted stores in the count
  // lands in the data set.
  Real& (*count)(SlabDataSet& d);
  int capacity;
  WarnLine no_lines;
  const char* lines_name;  // for a count beyond the capacity
  const char* title;
  const char* head4;
  const char* head5;
  int ncol, colw, fldw;
  // Line and column count from 1. This is a plain function pointer, so the lambdas given here
  // cannot capture; the data set comes in as an argument.
  Real& (*cell)(SlabDataSet& d, int line, int column);
};

// Both guards return before the title is drawn: a count of 0 gets the list's own warning, and a
// count beyond the capacity never reaches the table editor, whose cells go no further than that
// capacity.
void node_list(Torvedit& t, const NodeList& l) {
  SlabDataSet& d = t.ds();
  Real& count = l.count(d);
  if (count == 0) return WARNBOX(t.kit, {l.no_lines}, WarnForm::SubTable);
  if (over_capacity(t.kit, count, l.capacity, l.lines_name, "", WarnForm::SubTable)) return;
  optional_title(t, l.title);
  column_heads(t.kit, 4, {l.head4, l.head5});
  help_lines(t.kit, 20, {arrows_help(kToPreviousScreen), kPagingInsertDelete});
  edit_counted(t.kit, l.ncol, count, 1, l.colw, l.fldw, 1, l.capacity,
               [&](int i, int c) -> Real& { return l.cell(d, i, c); });
}

const char* const kNodalNumber = "Sequence                        Nodal Number";

void additional_thicknesses(Torvedit& t, int layer) {
  SlabDataSet& d = t.ds();
  Screen& s = t.screen;
  Real& count = d.NAT(layer);
  // The layer is chosen at each cell access. Any number but 1 would reach the table of layer 2
  // while the count came from NAT(layer), so callers pass 1 or 2 only.
  auto table = [&](int i, int c) -> Real& { return layer == 1 ? d.ADT1TAB(i, c) : d.ADT2TAB(i, c); };
  if (over_capacity(t.kit, count, kAddThick, "THE NO. OF ADDITIONAL THICKNESSES",
                    " FOR LAYER " + std::to_string(layer), WarnForm::SubTable))
    return;
  if (count == 0) count = 1;  // the table opens with one line
  optional_title(t, " -  Additional Thickness for Layer " + std::to_string(layer));
  column_heads(t.kit, 4,
               {"Sequence                     Nodal No.         Thickness",
                "  (*)                          (NT)               (T)"});
  s.print_at(19, 1, "(*) Use I to add more points");
  help_lines(t.kit, 20, {arrows_help(kToPreviousScreen), kPagingInsertDelete});
  edit_counted(t.kit, 2, count, 1, 18, 7, 1, kAddThick, table);
  // Takes back the provisional line: a count of 0 became 1 above, and if the first node number is
  // still 0 on leaving, the count returns to 0. A longer list falls under the same rule: 3 lines
  // with a 0 in the first node cell end with a count of 0.
  if (table(1, 1) == 0) count = 0;  // a first node number of 0: no additional thickness
}

}  // namespace

void OPTMENU(Torvedit& t) {
  run_menu(
      t.kit, 5, kOptionItems, [&t] { draw_option_menu(t); },
      [&t](int item) {
        // Marked before the screen runs, so an item whose screen only shows a warning counts as
        // visited too.
        t.OPTVISIT(t.kit.DSNUM, item) = 1;
        kOptionScreens[item - 1](t);
      });
}

void ADDTHK1(Torvedit& t) { additional_thicknesses(t, 1); }
void ADDTHK2(Torvedit& t) { additional_thicknesses(t, 2); }

void NOCONTCT(Torvedit& t) {
  node_list(t, {[](SlabDataSet& d) -> Real& { return d.NOTCON(); }, kNodeList,
                {1, "THE NO. OF NODES NOT IN CONCTACT IS ZERO IN THE CURLING AND CONTACT CONDITIONS"},
                "THE NO. OF NODES NOT IN CONTACT", " -  Nodes not in contact", kNodalNumber,
                "                                  (NODNC)", 1, 11, 8,
                [](SlabDataSet& d, int i, int) -> Real& { return d.NODNCTAB(i); }});
}

void PRTNODES(Torvedit& t) {
  node_list(t, {[](SlabDataSet& d) -> Real& { return d.NPRINT(); }, kNodeList,
                {1, "    THE NO. OF NODES FOR STRESS PRINTOUT IS ZERO IN THE GENERAL INFORMATION"},
                "THE NO. OF NODES FOR STRESS PRINTOUT", " -  Nodes for Printout", kNodalNumber,
                "                                   (NP)", 1, 11, 8,
                [](SlabDataSet& d, int i, int) -> Real& { return d.NPTAB(i); }});
}

// The two symmetry lists are bounded by kSymNodes, not by the kNodeList of the contact and
// printout lists.
void XSYMNODE(Torvedit& t) {
  node_list(t, {[](SlabDataSet& d) -> Real& { return d.NSX(); }, kSymNodes,
                {1, "    THE NO. OF NODES ON X AXIS OF SYMMETRY IS ZERO IN THE GENERAL INFORMATION"},
                "THE NO. OF NODES ON X AXIS OF SYMMETRY", " -  Nodes on X axis of symmetry", kNodalNumber,
                "                                  (NODSX)", 1, 11, 8,
                [](SlabDataSet& d, int i, int) -> Real& { return d.NODSXTAB(i); }});
}

void YSYMNODE(Torvedit& t) {
  node_list(t, {[](SlabDataSet& d) -> Real& { return d.NSY(); }, kSymNodes,
                {1, "    THE NO. OF NODES ON Y AXIS OF SYMMETRY IS ZERO IN THE GENERAL INFORMATION"},
                "THE NO. OF NODES ON Y AXIS OF SYMMETRY", " -  Nodes on Y axis of symmetry", kNodalNumber,
                "                                  (NODSY)", 1, 11, 8,
                [](SlabDataSet& d, int i, int) -> Real& { return d.NODSYTAB(i); }});
}

// The one node_list screen with two columns: its cell function passes the column on to GAPTAB, 1
// for the node number and 2 for the gap, where the others ignore it.
void GAPNODES(Torvedit& t) {
  node_list(t, {[](SlabDataSet& d) -> Real& { return d.NGAP(); }, kGaps,
                {12, "THE NO. OF GAPS IS ZERO IN CURLING AND CONTACT CONDITIONS"}, "THE NO. OF GAPS",
                " -  Gaps at specified nodes", "Sequence                     Nodal No.     Amount of Gap",
                "                               (NG)            (GAP) ", 2, 16, 7,
                [](SlabDataSet& d, int i, int c) -> Real& { return d.GAPTAB(i, c); }});
}

// Dowel bars need at least two slabs. The slab file keeps to the same limit: its joint records,
// which start with these two values, are left out for one slab or none.
void DOWELBAR(Torvedit& t) {
  SlabDataSet& d = t.ds();
  if (d.NSLAB() < 2)
    return WARNBOX(t.kit, {{11, "THE NO. OF SLABS IS LESS THAN 2 IN THE GENERAL INFORMATION"}}, WarnForm::SubTable);
  static const char* const labels[] = {"Young's modulus of steel bars (YMSB)", "Poisson's ratio of steel bars (PRSB)"};
  optional_title(t, " -  Elastic Properties of Dowel Bars");
  edit_labelled(t.kit, {6, 7, labels, 20, arrows_help(kToPreviousScreen)},
                [&](int i, int) -> Real& { return d.DOWTAB(i); });
}

}  // namespace pave::slabedit
