// Module SETS: the screens of the CONTROL MENU items from GENERAL
// INFORMATION to NUMBER OF LOAD REPETITIONS (the sub-menus excepted).
#include "editkit/data_file_items.hpp"
#include "editkit/free_format.hpp"
#include "editkit/showfile.hpp"
#include "layeredit/screen_patterns.hpp"
#include "layeredit/screens.hpp"
#include "platform/screen/screen.hpp"

namespace pave::layeredit {

using editkit::whole;

namespace {

// Upper limits for the counts entered on the general screens: beyond_capacity tests a count
// against its limit before the screen opens, and the tables run by edit_counted get the same
// constant as their limit. kPeriods serves the test alone, because periods are picked through
// selection_list.
constexpr int kLayers = 19, kDepths = 19, kPeriods = 24, kGroups = 24, kResponsePoints = 24;

// The period list of MODULI and LOADREP, and the frame of its tables.
void period_list(MelqEdit& ed, const char* title) {
  Screen& s = ed.screen;
  SHOWFILE(ed.kit);
  s.print_at(2, 20, data_set_title(ed.kit, "DATA SET NUMBER ", title));
  s.print_at(4, 18, "Please select period to edit and press ENTER");
  rule(ed.kit, 6);
  help_lines(ed.kit, 22, {arrows_help(kToPreviousScreen), kPaging});
}

// The title row depends on the height of the heading under it: MODULI has one heading line on row
// 5 and puts the title on row 3, while LOADREP has lines on rows 4 and 5 and needs the title on
// row 2.
void period_table_frame(MelqEdit& ed, int title_row, const char* title, int p) {
  Screen& s = ed.screen;
  SHOWFILE(ed.kit);
  s.print_at(title_row, 20, data_set_title(ed.kit, "DATA SET NUMBER ", title));
  rule(ed.kit, 6);
  s.print_at(18, 34, "Period No." + free_format(static_cast<Real>(p)));
  help_lines(ed.kit, 22, {arrows_help(kToPreviousScreen), kPaging});
}

// One line a row, labelled with its line number: the moduli of a period and
// the repetitions of a period.
void per_period_table(MelqEdit& ed, int n, const TableCell& cell) {
  // Both flags belong to the shared edit kit, so they are raised for this one edit_lines call and
  // put back to 0 at once; left at 1 they would still be set for the next table.
  ed.kit.VLAYLAB = 1;
  ed.kit.LINELAB = 1;
  edit_lines(ed.kit, 1, n, 1, 10, 7, cell);
  ed.kit.VLAYLAB = 0;
  ed.kit.LINELAB = 0;
}

// The response points of load group g, a sub-table of LOADINFO.
void response_points(MelqEdit& ed, int g) {
  Screen& s = ed.screen;
  // Read once, so that the count, the load type and the coordinates below all come from the same
  // slot.
  const int slot = ed.s();
  SHOWFILE(ed.kit);
  s.print_at(2, 32, "Load Group No." + free_format(static_cast<Real>(g)));
  rule(ed.kit, 6);
  help_lines(ed.kit, 20, {arrows_help(kToPreviousScreen), kInsertDelete});
  // A reference to the stored cell, not a copy. LOADINFO has already turned away a count of zero
  // or one above kResponsePoints.
  Real& count = ed.sets->LOADTAB(slot, g, NRNPT);
  // The LOAD column decides the table's shape, while the same count cell serves both. With LOAD =
  // 0 and a count of 5 the rows are five radial coordinates in RCTAB; with LOAD = 2 they are five
  // X, Y pairs in PTTAB. Each shape has its own storage, so changing LOAD does not convert
  // coordinates already entered.
  if (whole(ed.sets->LOADTAB(slot, g, LOAD)) == 0) {
    s.print_at(4, 1, "Response                       Radial Coordinate");
    s.print_at(5, 1, "Point No.                            (RC)");
    edit_counted(ed.kit, 1, count, 1, 12, 7, 1, kResponsePoints,
                 [&](int k, int) -> Real& { return ed.sets->RCTAB(slot, g, k); });
  } else {
    s.print_at(4, 1, "Point                      X Coordinate  Y Coordinate");
    s.print_at(5, 1, " No.                           (XPT)         (YPT)");
    edit_counted(ed.kit, 2, count, 1, 14, 7, 1, kResponsePoints,
                 [&](int k, int c) -> Real& { return ed.sets->PTTAB(slot, g, k, c); });
  }
}

// Starts with a plain clear, where the other frames start with SHOWFILE. LOADINFO calls it on
// every pass of its loop, so the table is drawn afresh after a sub-table or a warning box.
void load_table_frame(MelqEdit& ed) {
  Screen& s = ed.screen;
  s.clear();
  s.print_at(1, 17, data_set_title(ed.kit, "  DATA SET NUMBER ", " -  Load Information"));
  column_heads(ed.kit, 3,
               {"Load Grp.  Number   Contact   Contact    Dual     Axle     No. of Response",
                "   No.    of Axles  Radius    Pressure   Spacing  Spacing    Points",
                "           (LOAD)    (CR)      (CP)       (YW)     (XW)      (NR or NPT)"});
  s.print_at(19, 1, "Press X to edit coordinates of response points");
  help_lines(ed.kit, 20, {arrows_help(kToControlMenu), kPagingInsertDelete});
}

}  // namespace

void GENINFO(MelqEdit& ed) {
  // Labels and values are paired by index alone, through G(i) in the callback below, so the order
  // here has to follow the order of the stored fields.
  static const char* const labels[12] = {
      "Type of materials (MATL)",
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
      "Number of layers for top compression (NLTC)",
  };
  Screen& s = ed.screen;
  // Stays at 1 from before SHOWFILE until the editing ends, so the drawing and the editing both
  // run with it set.
  ed.kit.GENSCR = 1;
  SHOWFILE(ed.kit);
  s.print_at(3, 22, data_set_title(ed.kit, "DATA SET NUMBER ", " -  General Information"));
  edit_labelled(ed.kit, {5, 7, labels, 22, arrows_help(kToControlMenu)}, [&](int i, int) -> Real& { return ed.G(i); });
  ed.kit.GENSCR = 0;
}

void ZCOORD(MelqEdit& ed) {
  // One box covers both causes, hence the OR in its text. With NDAMA = 1 the screen is refused
  // even if NZ is 5. LOADREP and DAMGMENU test the other way round and refuse NDAMA = 0.
  if (ed.G(NDAMA) == 1 || ed.G(NZ) == 0) {
    WARNBOX(ed,
            {std::string(7, ' ') + "YOU HAVE SELECTED DAMAGE ANALYSIS IN THE GENERAL INFORMATION",
             std::string(37, ' ') + "OR", std::string(22, ' ') + "THE NUMBER OF Z COORDINATES IS ZERO"},
            WarnForm::GuardEsc);
    return;
  }
  if (beyond_capacity(ed, ed.G(NZ), kDepths, "Z COORDINATES")) return;
  Screen& s = ed.screen;
  SHOWFILE(ed.kit);
  s.print_at(3, 1,
             data_set_title(ed.kit, "  DATA SET NUMBER ", " -  Z coordinates at which responses are to be computed"));
  column_heads(ed.kit, 5, {"Point No.                       Z Coordinate (ZC)"});
  help_lines(ed.kit, 20, {arrows_help(kToControlMenu), kPagingInsertDelete});
  edit_counted(ed.kit, 1, ed.G(NZ), 1, 10, 7, 1, kDepths,
               [&](int i, int) -> Real& { return ed.sets->ZCTAB(ed.s(), i); });
}

void LAYTHICK(MelqEdit& ed) {
  if (ed.G(NL) == 0) return warn(ed.kit, 11, kLayersZero);
  if (beyond_capacity(ed, ed.G(NL), kLayers, "LAYERS")) return;
  Screen& s = ed.screen;
  // Raised only after both guards, so a refused screen cannot leave it at 1.
  ed.kit.LAYTAB = 1;
  SHOWFILE(ed.kit);
  s.print_at(3, 3,
             data_set_title(ed.kit, "DATA SET NUMBER ", " -  Layer Thicknesses, Poisson's Ratios and Unit Weights"));
  column_heads(ed.kit, 5, {"Layer No.         Thickness (TH)   Poisson Ratio (PR)  Unit Weight (GAM) (*)"});
  s.print_at(18, 1, "(*) Note: Unit weights are in lb/in^3 and are required only for nonlinear analysis");
  help_lines(ed.kit, 20, {arrows_help(kToControlMenu), kPagingInsertDelete});
  edit_counted(ed.kit, 3, ed.G(NL), 1, 18, 7, 1, kLayers,
               [&](int i, int c) -> Real& { return ed.sets->LPROPTAB(ed.s(), i, c); });
  ed.kit.LAYTAB = 0;
}

void INTFACE(MelqEdit& ed) {
  // A single layer has no interface. This test also keeps the row count worked out below at 1 or
  // more.
  if (ed.G(NL) < 2)
    return warn(ed.kit, 7, "THE NUMBER OF LAYERS IS LESS THAN 2 IN THE GENERAL INFORMATION", WarnForm::ShortEsc);
  if (ed.G(NBOND) == 1) return warn(ed.kit, 5, "YOU HAVE SELECTED ALL INTERFACES BONDED IN THE GENERAL INFORMATION");
  if (beyond_capacity(ed, ed.G(NL), kLayers, "LAYERS")) return;
  Screen& s = ed.screen;
  SHOWFILE(ed.kit);
  s.print_at(2, 17, data_set_title(ed.kit, "  DATA SET NUMBER ", " -  Type of Interface"));
  column_heads(ed.kit, 4,
               {"Interface                    Type of Interface (INT)",
                "   No.                  (1 for bonded and 0 for unbonded)"});
  help_lines(ed.kit, 20, {arrows_help(kToControlMenu), kPaging});
  // One interface lies between each two neighbouring layers, so 4 layers give 3 rows. The number
  // is derived and not stored, which is why this table uses edit_lines and its help offers no
  // insert or delete.
  const int n = whole(ed.G(NL)) - 1;
  edit_lines(ed.kit, 1, n, 1, 10, 7, [&](int i, int) -> Real& { return ed.sets->INTTAB(ed.s(), i); });
}

// The moduli form a table of periods by layers, so both counts must be nonzero and within capacity
// before the period list opens. The first callback draws the list, the second edits the period
// chosen from it.
void MODULI(MelqEdit& ed) {
  if (ed.G(NL) == 0) return warn(ed.kit, 10, kLayersZero);
  if (ed.G(NPY) == 0) return warn(ed.kit, 7, kPeriodsZero);
  if (beyond_capacity(ed, ed.G(NPY), kPeriods, "PERIODS PER YEAR")) return;
  if (beyond_capacity(ed, ed.G(NL), kLayers, "LAYERS")) return;
  const char* title = " -  Layer Moduli";
  selection_list(
      ed.kit, ed.kit.SELLIST, ed.G(NPY), [&] { period_list(ed, title); },
      [&](int p) {
        period_table_frame(ed, 3, title, p);
        ed.screen.print_at(5, 1, "Layer No.                   Elastic Modulus (E)");
        per_period_table(ed, whole(ed.G(NL)), [&](int i, int) -> Real& { return ed.sets->ETAB(ed.s(), p, i); });
      });
}

// Runs a master table with one row a load group and, on request, a sub-table of that group's
// response points. Each pass draws and edits the master table; XFLAG = 1 afterwards means that a
// row was marked for its sub-table, and anything else ends the loop. MASTSCR stays 1 throughout,
// SUBTAB only while the sub-table is open.
void LOADINFO(MelqEdit& ed) {
  if (ed.G(NLG) == 0) return warn(ed.kit, 8, kLoadGroupsZero);
  if (beyond_capacity(ed, ed.G(NLG), kGroups, "LOAD GROUPS")) return;
  EditKit& kit = ed.kit;
  kit.MASTSCR = 1;
  for (;;) {
    load_table_frame(ed);
    edit_counted(ed.kit, 6, ed.G(NLG), 1, 10, 7, 1, kGroups,
                 [&](int g, int c) -> Real& { return ed.sets->LOADTAB(ed.s(), g, c); });
    if (kit.XFLAG != 1) break;
    const int g = kit.XLINE;
    // XLINE indexes LOADTAB next, so a row outside the table goes back to the master table instead
    // of being read.
    if (g < 1 || g > kGroups) continue;
    // Read only now, after the edit, so a count just typed in the master table is the one tested.
    const Real count = ed.sets->LOADTAB(ed.s(), g, NRNPT);
    if (count == 0) {
      WARNBOX(ed, {"THE NUMBER OF RESPONSE POINTS FOR THIS LOAD GROUP IS ZERO"}, WarnForm::SubTable, 10);
    } else if (!beyond_capacity(ed, count, kResponsePoints, "RESPONSE POINTS FOR THIS LOAD GROUP",
                                WarnForm::SubTable)) {
      kit.SUBTAB = 1;
      response_points(ed, g);
    }
    // Reached from all three branches, so the master table is never redrawn with SUBTAB still at
    // 1.
    kit.SUBTAB = 0;
  }
  kit.MASTSCR = 0;
}

void LOADREP(MelqEdit& ed) {
  if (ed.G(NDAMA) == 0) return warn(ed.kit, 8, kNoDamage);
  if (ed.G(NLG) == 0) return warn(ed.kit, 8, kLoadGroupsZero);
  if (ed.G(NPY) == 0) return warn(ed.kit, 6, kPeriodsZero);
  if (beyond_capacity(ed, ed.G(NPY), kPeriods, "PERIODS PER YEAR")) return;
  if (beyond_capacity(ed, ed.G(NLG), kGroups, "LOAD GROUPS")) return;
  const char* title = " -  Load Repetitions";
  selection_list(
      ed.kit, ed.kit.SELLIST, ed.G(NPY), [&] { period_list(ed, title); },
      [&](int p) {
        period_table_frame(ed, 2, title, p);
        ed.screen.print_at(4, 1, "Load Group               Number of Load Repetitions");
        ed.screen.print_at(5, 1, "  No.                             (TNLR)");
        // The period comes before the load group in the index, as it comes before the layer in
        // ETAB.
        per_period_table(ed, whole(ed.G(NLG)), [&](int g, int) -> Real& { return ed.sets->TNLRTAB(ed.s(), p, g); });
      });
}

}  // namespace pave::layeredit
