// Module NLINLAY: the Nonlinear Layers Menu and its four screens.
#include "editkit/data_file_items.hpp"
#include "editkit/free_format.hpp"
#include "editkit/showfile.hpp"
#include "layeredit/screen_patterns.hpp"
#include "layeredit/screens.hpp"
#include "platform/screen/screen.hpp"

namespace pave::layeredit {

using editkit::whole;

namespace {

// Line capacities of the data-set tables edited here. Each serves beyond_capacity as its limit and
// the counted tables as the point where insert stops, so it has to agree with the size of the
// table behind it.
constexpr int kNonlinearLayers = 19, kPeriods = 24;

// Returned by reference, so that a count such as N(ed, NOLAY) can be handed to edit_counted and
// changed in the data set itself.
Real& N(MelqEdit& ed, int column) { return ed.sets->NLGENTAB(ed.s(), column); }
// j is the row in the table, from 1, and not the layer number: row 2 may hold LAYNO 5, and its
// constants and seasonal values are still found under 2.
Real& LAYNO(MelqEdit& ed, int j) { return ed.sets->NLLAYTAB(ed.s(), j, 1); }
Real& NCLAY(MelqEdit& ed, int j) { return ed.sets->NLLAYTAB(ed.s(), j, 2); }

void NLGENERL(MelqEdit& ed) {
  static const char* const labels[7] = {
      "Number of nonlinear layers (NOLAY)",
      "Maximum No. of Iterations (ITENOL)",
      "Radial coordinate for nonlinear analysis (RCNOL)",
      "X coordinate for nonlinear analysis (XPTNOL)",
      "Y coordinate for nonlinear analysis (YPTNOL)",
      "Slope of load distribution (SLD)",
      "Tolerance for nonlinear analysis (DELNOL)",
  };
  Screen& s = ed.screen;
  ed.kit.NLGSCR = 1;
  SHOWFILE(ed.kit);
  s.print_at(3, 22, data_set_title(ed.kit, "DATA SET NUMBER ", " -  Nonlinear General Information"));
  edit_labelled(ed.kit, {5, 7, labels, 22, arrows_help(kToControlMenu)}, [&](int i, int) -> Real& { return N(ed, i); });
  ed.kit.NLGSCR = 0;
}

void RELAXFAC(MelqEdit& ed) {
  if (ed.G(NPY) == 0) return warn(ed.kit, 7, kPeriodsZero);
  if (beyond_capacity(ed, ed.G(NPY), kPeriods, "PERIODS PER YEAR")) return;
  Screen& s = ed.screen;
  SHOWFILE(ed.kit);
  s.print_at(3, 12, data_set_title(ed.kit, "DATA SET NUMBER ", " -  Relaxation factor for each period"));
  column_heads(ed.kit, 5, {"Period No.                  Relaxation Factor (RELAX)"});
  help_lines(ed.kit, 20, {arrows_help(kToControlMenu), kPagingInsertDelete});
  edit_counted(ed.kit, 1, ed.G(NPY), 1, 10, 7, 1, kPeriods,
               [&](int p, int) -> Real& { return ed.sets->RELAXTAB(ed.s(), p); });
}

// The granular or clay constants of nonlinear layer row j.
void constants(MelqEdit& ed, int j, bool clay) {
  static const char* const granular[2] = {"Nonlinear exponent for granular soil (K2)",
                                          "Coefficient of earth pressure at rest (K0)"};
  static const char* const clays[4] = {
      "Deviator stress at break point for clay (K2)", "Slope when deviator stress < K2 (K3)",
      "Slope when deviator stress > K2 (K4)", "Coefficient of earth pressure at rest (K0)"};
  Screen& s = ed.screen;
  SHOWFILE(ed.kit);
  s.print_at(2, 30, data_set_title(ed.kit, "DATA SET NUMBER "));
  s.print_at(4, 29, "Nonlinear Layer No." + free_format(LAYNO(ed, j)) + (clay ? " (Clay)" : " (Granular)"));
  ed.kit.SUBTAB = 1;
  edit_labelled(
      ed.kit, {6, 7, clay ? std::span<const char* const>(clays) : granular, 20, arrows_help(kToPreviousScreen)},
      [&](int i, int) -> Real& { return clay ? ed.sets->KCLAYTAB(ed.s(), j, i) : ed.sets->KGRANTAB(ed.s(), j, i); });
  ed.kit.SUBTAB = 0;
}

void layer_table_frame(MelqEdit& ed) {
  Screen& s = ed.screen;
  SHOWFILE(ed.kit);
  s.print_at(2, 10, data_set_title(ed.kit, "DATA SET NUMBER ", " -  Nonlinear layer No, type, and stress point"));
  column_heads(ed.kit, 4,
               {"Sequence              Layer No.     NCLAY    Z of stress point",
                "                      (LAYNO)        (*)         (ZCNOL)"});
  s.print_at(19, 1, "Note (*) : Enter 0 for granular or 1 for clay");
  s.print_at(21, 1, "Press X to edit additional data");
  help_lines(ed.kit, 22, {arrows_help(kToNonlinearMenu), kPagingInsertDelete});
}

void NLLAYERS(MelqEdit& ed) {
  if (N(ed, NOLAY) == 0) return warn(ed.kit, 4, kNonlinearLayersZero);
  if (beyond_capacity(ed, N(ed, NOLAY), kNonlinearLayers, "NONLINEAR LAYERS")) return;
  EditKit& kit = ed.kit;
  kit.NLLSCR = 1;
  for (;;) {
    layer_table_frame(ed);
    edit_counted(ed.kit, 3, N(ed, NOLAY), 1, 13, 7, 1, kNonlinearLayers,
                 [&](int j, int c) -> Real& { return ed.sets->NLLAYTAB(ed.s(), j, c); });
    if (kit.XFLAG != 1) break;
    const int j = kit.XLINE;
    if (j < 1 || j > kNonlinearLayers) continue;
    if (NCLAY(ed, j) == 0 || NCLAY(ed, j) == 1)
      constants(ed, j, NCLAY(ed, j) == 1);
    else
      WARNBOX(ed, {"NCLAY NEEDS TO BE EITHER 1 OR 0 IN THE PREVIOUS SCREEN"}, WarnForm::SubTable, 10);
    kit.SUBTAB = 0;
  }
  kit.NLLSCR = 0;
}

void NLSEASON(MelqEdit& ed) {
  if (N(ed, NOLAY) == 0) return warn(ed.kit, 2, kNonlinearLayersZero);
  if (beyond_capacity(ed, N(ed, NOLAY), kNonlinearLayers, "NONLINEAR LAYERS")) return;
  if (beyond_capacity(ed, ed.G(NPY), kPeriods, "PERIODS PER YEAR")) return;
  Screen& s = ed.screen;
  selection_list(
      ed.kit, ed.kit.SELNLAY, N(ed, NOLAY),
      [&] {
        SHOWFILE(ed.kit);
        s.print_at(2, 15, data_set_title(ed.kit, "DATA SET NUMBER ", " -  Nonlinear Seasonal Information"));
        s.print_at(4, 15, "Please select nonlinear layer to edit and press ENTER");
        rule(ed.kit, 6);
        help_lines(ed.kit, 22, {arrows_help(kToNonlinearMenu), kPaging});
      },
      [&](int j) {
        const bool granular = NCLAY(ed, j) == 0;
        SHOWFILE(ed.kit);
        if (granular) {
          s.print_at(
              2, 1, data_set_title(ed.kit, "  DATA SET NUMBER ", " -  Nonlinear Seasonal Information - Granular Soil"));
          s.print_at(4, 1, "Period                     Min. Modulus      Nonlinear Constant");
          s.print_at(5, 1, "  No.                         (EMIN)               (K1)");
        } else {
          s.print_at(2, 1,
                     data_set_title(ed.kit, "  DATA SET NUMBER ", " -  Nonlinear Seasonal Information - Clay Soil"));
          s.print_at(4, 1, "Period             Min. Modulus      Max. Modulus     Break Point Mod.");
          s.print_at(5, 1, "  No.                 (EMIN)            (EMAX)              (K1)");
        }
        rule(ed.kit, 6);
        s.print_at(18, 34, "Layer No." + free_format(LAYNO(ed, j)));
        help_lines(ed.kit, 20, {four_arrows_help(kToControlMenu), kPagingInsertDelete});
        const int npy = whole(ed.G(NPY));
        edit_lines(ed.kit, granular ? 2 : 3, npy, 1, 19, 7,
                   [&](int p, int c) -> Real& { return ed.sets->NLSEASTAB(ed.s(), j, p, c); });
      });
}

// SELLINE is shared by the selection lists and keeps the line last chosen, perhaps in another
// list, so it is zeroed when the item is opened. Going back from a table to the list does not pass
// here and leaves it alone.
void seasonal_item(MelqEdit& ed) {
  ed.kit.SELLINE = 0;
  NLSEASON(ed);
}

}  // namespace

void NLMENU(MelqEdit& ed) {
  if (ed.G(MATL) == 1 || ed.G(MATL) == 3)
    return warn(ed.kit, 10, "A LINEAR MATERIAL WAS SELECTED IN THE GENERAL INFORMATION");
  sub_menu(ed, 20, "   Nonlinear Layers Menu",
           {{"   NONLINEAR GENERAL INFORMATION", [&] { NLGENERL(ed); }},
            {"   RELAXATION FACTOR FOR EACH PERIOD", [&] { RELAXFAC(ed); }},
            {"   NONLINEAR LAYER NO., TYPE, AND STRESS POINT", [&] { NLLAYERS(ed); }},
            {"   NONLINEAR SEASONAL INFORMATION", [&] { seasonal_item(ed); }}},
           [&](int item) -> int& { return ed.NLVISITED(ed.s(), item); });
}

}  // namespace pave::layeredit
