// Module SETS: the data screens that first offer a choice: the slab lists of
// the X and Y coordinates, the period list of the load repetitions, and the
// master tables of the load groups with their loaded areas and concentrated
// forces.
#include <string>

#include "editkit/free_format.hpp"
#include "editkit/showfile.hpp"
#include "editkit/table_screens.hpp"
#include "editkit/warnbox.hpp"
#include "platform/screen/screen.hpp"
#include "sets.hpp"

namespace pave::slabedit {

namespace {

std::string number(int n) { return free_format(static_cast<Real>(n)); }

// XCOORD and YCOORD: the slab list, then the coordinates of the chosen slab.
void coordinates(Torvedit& t, char axis) {
  // The data set is taken once by reference, and the edits below go straight into it.
  SlabDataSet& d = t.ds();
  Screen& s = t.screen;
  const std::string a(1, axis);
  // Zero slabs are refused before the list, which has one entry per slab.
  if (d.NSLAB() == 0) return warn(t.kit, 10, kSlabsZero);
  if (over_capacity(t.kit, d.NSLAB(), kSlabs, "THE NUMBER OF SLABS", " IN THE GENERAL INFORMATION", WarnForm::GuardEsc))
    return;
  const auto draw_list = [&] {
    SHOWFILE(t.kit);
    s.print_at(2, 7, data_set_title(t.kit, "DATA SET NUMBER ") + " -  " + a + " Coordinates for finite element mesh");
    s.print_at(4, 18, "Please select slab to edit and press ENTER");
    rule(t.kit, 5);
    help_lines(t.kit, 22, {arrows_help(kToControlMenu), kPaging});
  };
  // The lambda runs for a chosen slab, and its number becomes the first subscript of NX, NY and
  // the coordinate tables.
  selection_list(t.kit, t.kit.SELLIST, d.NSLAB(), draw_list, [&](int slab) {
    // Stays 1 for the whole handling of the chosen slab. Every branch below falls through to the
    // reset at the end, so a return added in between would leave the flag set for the list.
    t.kit.LINELAB = 1;
    // A reference to the slab's own node count on this axis; edit_counted works on it directly, so
    // a changed number of lines is a changed NX or NY.
    Real& count = axis == 'X' ? d.NX(slab) : d.NY(slab);
    if (count == 0) {
      WARNBOX(t.kit,
              {{1, "          THE NUMBER OF NODES ON THE " + a + " AXIS IS ZERO FOR SLAB NO." + number(slab)},
               {1, "      IT CAN BE CHANGED SELECTING SLAB ARRANGEMENTS IN THE CONTROL MENU"}},
              WarnForm::GuardEsc);
    } else if (!over_capacity(t.kit, count, kCoords, "THE NUMBER OF NODES ON THE " + a + " AXIS",
                              " FOR SLAB NO." + number(slab), WarnForm::GuardEsc)) {
      SHOWFILE(t.kit);
      s.print_at(3, 20,
                 data_set_title(t.kit, "DATA SET NUMBER ") + " -  " + a + " coordinate for slab No." + number(slab));
      column_heads(t.kit, 5, {"Sequence                             " + a});
      help_lines(t.kit, 22, {arrows_help(kToPreviousScreen), kPagingInsertDelete});
      edit_counted(t.kit, 1, count, 1, 10, 7, 1, kCoords,
                   [&](int i, int) -> Real& { return axis == 'X' ? d.XCOTAB(slab, i) : d.YCOTAB(slab, i); });
    }
    t.kit.LINELAB = 0;
  });
}

// What differs between the two master tables of the load groups.
struct MasterTable {
  // Instances are filled by position, so a field added or moved here has to be added or moved in
  // both tables below.
  const char* title;
  const char* head4;
  const char* head5;
  const char* press_x;
  // The insert and delete switch of the master table; it has to agree with help21, which tells the
  // user whether those keys exist.
  int master_insdel;
  const char* help21;
  WarnLine no_lines;          // the sub-table warning of a count of 0
  const char* lines_name;     // for a count beyond the capacity
  int capacity;
  Real& (*count)(SlabDataSet& d, int group);
  void (*draw_sub)(Torvedit& t, int group);
  int ncol, colw;
  Real& (*cell)(SlabDataSet& d, int group, int line, int column);
};

// Alternates between a master table, one line per load group with its number of loads, and the
// sub-table of the group picked with X. Each turn of the loop redraws the master; leaving it
// without X is the only way out once the guards have passed.
void master_and_sub_tables(Torvedit& t, const MasterTable& m) {
  SlabDataSet& d = t.ds();
  Screen& s = t.screen;
  if (d.NLG() == 0) return warn(t.kit, 8, kLoadGroupsZero);
  if (over_capacity(t.kit, d.NLG(), kLoadGroups, "THE NUMBER OF LOAD GROUPS", " IN THE GENERAL INFORMATION",
                    WarnForm::GuardEsc))
    return;
  for (;;) {
    // Set again on each turn, since opening a sub-table clears it.
    t.kit.MASTSCR = 1;
    SHOWFILE(t.kit);
    s.print_at(2, 17, data_set_title(t.kit, "  DATA SET NUMBER ") + m.title);
    column_heads(t.kit, 4, {m.head4, m.head5});
    s.print_at(19, 1, m.press_x);
    help_lines(t.kit, 20, {arrows_help(kToControlMenu), m.help21});
    edit_counted(t.kit, 1, d.NLG(), 1, 10, 7, m.master_insdel, kLoadGroups,
                 [&](int j, int) -> Real& { return m.count(d, j); });
    // XFLAG of 1 means the table was left with X to open a sub-table; any other value ends the
    // screen, with MASTSCR cleared first.
    if (t.kit.XFLAG != 1) {
      t.kit.MASTSCR = 0;
      return;
    }
    // The master's line number is the load group number. With NLG at 3, XLINE 2 opens group 2,
    // while 0 or 4 only brings the master back.
    const int group = t.kit.XLINE;
    if (group < 1 || group > whole(d.NLG())) continue;  // X beside the table: the master again
    // The same number that the master shows in its line: lines inserted or deleted in the
    // sub-table appear there as the new count on the next turn.
    Real& count = m.count(d, group);
    if (count == 0) {
      WARNBOX(t.kit, {m.no_lines}, WarnForm::SubTable);
      t.kit.SUBTAB = 0;
      continue;
    }
    // Refused while MASTSCR is still 1, so the loop goes straight back to the master.
    if (over_capacity(t.kit, count, m.capacity, m.lines_name, "", WarnForm::SubTable)) continue;
    t.kit.MASTSCR = 0;
    m.draw_sub(t, group);
    // SUBTAB is 1 only while the sub-table is being edited, and MASTSCR is already 0 by then, so
    // the two are not set together.
    t.kit.SUBTAB = 1;
    edit_counted(t.kit, m.ncol, count, 1, m.colw, 7, 1, m.capacity,
                 [&](int i, int c) -> Real& { return m.cell(d, group, i, c); });
    t.kit.SUBTAB = 0;
  }
}

// Clears the screen instead of calling SHOWFILE and starts one row higher than draw_forces, which
// gives room for three heading rows, from row 3.
void draw_areas(Torvedit& t, int group) {
  Screen& s = t.screen;
  s.clear();
  s.print_at(1, 32, "Load Group No." + number(group));
  column_heads(t.kit, 3,
               {"Load       Slab        X Coordinates      Y Coordinates    Contact",
                "Sequence    No.       Left      Right     Bottom    Top    Pressure",
                "           (LS)       (XL1)     (XL2)     (YL1)    (YL2)     (QQ)"});
  help_lines(t.kit, 20, {four_arrows_help(kToPreviousScreen), kPagingInsertDelete});
}

void draw_forces(Torvedit& t, int group) {
  Screen& s = t.screen;
  SHOWFILE(t.kit);
  s.print_at(2, 32, "Load Group No." + number(group));
  column_heads(t.kit, 4,
               {"Load                       Nodal Number     Conc. Nodal Force",
                "Sequence                       (NN)               (FF)"});
  help_lines(t.kit, 20, {four_arrows_help(kToPreviousScreen), kPagingInsertDelete});
}

// Columns 1 to 6 of the sub-table are LS, XL1, XL2, YL1, YL2 and QQ, the order in which the slab
// file writes an area. Insert and delete are on in the master too, and its line count is NLG.
const MasterTable kLoadedAreas = {
    " -  Loaded Areas and Contact Pressures",
    "Load Grp.                  No. of Uniformly Distributed                   ",
    "   No.                        Loaded Areas (NUDL)",
    "Press X to edit the loaded areas data",
    1,
    kPagingInsertDelete,
    {10, "THE NO. OF UNIFORMLY DISTRIBUTED LOADED AREAS IS ZERO"},
    "THE NO. OF UNIFORMLY DISTRIBUTED LOADED AREAS",
    kAreas,
    [](SlabDataSet& d, int j) -> Real& { return d.NUDLTAB(j); },
    draw_areas,
    6,
    10,
    [](SlabDataSet& d, int j, int i, int c) -> Real& { return d.AREATAB(j, i, c); },
};

// Insert and delete are off in this master, so the help line offers paging only. The sub-table has
// two columns, node number and force.
const MasterTable kConcentratedLoads = {
    " -  Concentrated Loads at Designated Nodes",
    "Load Grp.                     No. of Concentrated",
    "   No.                        Nodal Forces (NCNF)",
    "Press X to edit the Concentrated Forces",
    0,
    kPaging,
    {18, "THE NO. OF CONCENTRATED NODAL FORCES IS ZERO"},
    "THE NO. OF CONCENTRATED NODAL FORCES",
    kForces,
    [](SlabDataSet& d, int j) -> Real& { return d.NCNFTAB(j); },
    draw_forces,
    2,
    19,
    [](SlabDataSet& d, int j, int i, int c) -> Real& { return d.FORCETAB(j, i, c); },
};

}  // namespace

void XCOORD(Torvedit& t) { coordinates(t, 'X'); }
void YCOORD(Torvedit& t) { coordinates(t, 'Y'); }
void LOADAREA(Torvedit& t) { master_and_sub_tables(t, kLoadedAreas); }
void CONCLOAD(Torvedit& t) { master_and_sub_tables(t, kConcentratedLoads); }

// Checks the load groups, the periods and the damage analysis in that order, and the first 0 found
// decides the warning: with NLG 2 and NPY 0 it is the one on periods. Without damage analysis the
// slab file holds no repetitions either.
void LOADREP(Torvedit& t) {
  SlabDataSet& d = t.ds();
  Screen& s = t.screen;
  if (d.NLG() == 0) return warn(t.kit, 8, kLoadGroupsZero);
  if (d.NPY() == 0) return warn(t.kit, 6, kPeriodsZero);
  if (d.NDAMA() == 0) return warn(t.kit, 8, kNoDamage);
  // The periods are tested only when the load groups fit, since || stops at the first true result.
  if (over_capacity(t.kit, d.NLG(), kLoadGroups, "THE NUMBER OF LOAD GROUPS", " IN THE GENERAL INFORMATION",
                    WarnForm::GuardEsc) ||
      over_capacity(t.kit, d.NPY(), kPeriods, "THE NUMBER OF PERIODS PER YEAR", " IN THE GENERAL INFORMATION",
                    WarnForm::GuardEsc))
    return;
  const std::string title = data_set_title(t.kit, "DATA SET NUMBER ", " -  Load Repetitions");
  const auto draw_list = [&] {
    t.kit.PERLAB = 1;  // for the list alone
    SHOWFILE(t.kit);
    s.print_at(2, 20, title);
    s.print_at(4, 18, "Please select period to edit and press ENTER");
    rule(t.kit, 5);
    help_lines(t.kit, 22, {arrows_help(kToPreviousScreen), kPaging});
  };
  selection_list(t.kit, t.kit.SELLIST, d.NPY(), draw_list, [&](int period) {
    // Cleared for the table of one period; draw_list sets it again whenever the list is drawn.
    t.kit.PERLAB = 0;
    t.kit.LINELAB = 1;
    SHOWFILE(t.kit);
    s.print_at(2, 20, title);
    column_heads(t.kit, 4,
                 {"Load Group               Number of Load Repetitions", "  No.                             (TNLR)"});
    s.print_at(18, 34, "Period No." + number(period));
    help_lines(t.kit, 22, {arrows_help(kToPreviousScreen), kPaging});
    edit_counted(t.kit, 1, d.NLG(), 1, 10, 7, 0, kLoadGroups,
                 [&](int j, int) -> Real& { return d.TNLRTAB(period, j); });
    t.kit.LINELAB = 0;
  });
  // The last drawing of the list left this at 1, so it is cleared once the list is done.
  t.kit.PERLAB = 0;
}

}  // namespace pave::slabedit
