// Module SETS: the Viscoelastic Layers Menu and the Damage Analysis
// Information menu with their screens.
#include "editkit/data_file_items.hpp"
#include "editkit/free_format.hpp"
#include "editkit/showfile.hpp"
#include "layeredit/screen_patterns.hpp"
#include "layeredit/screens.hpp"
#include "platform/screen/screen.hpp"

namespace pave::layeredit {

using editkit::whole;

namespace {

// Limits for the counts of these screens. A count above its limit stops the screen from opening,
// and the insert and delete tables hand the same constant to edit_counted.
constexpr int kViscoLayers = 19, kCreepTimes = 15, kPeriods = 24, kDamageRows = 19;

// Returns a reference, so the one helper serves both the guards, which read a count, and the
// callback of VISCGEN, through which the field itself is edited.
Real& V(MelqEdit& ed, int column) { return ed.sets->VISGENTAB(ed.s(), column); }

void VISCGEN(MelqEdit& ed) {
  static const char* const labels[3] = {"Load duration (Input 0 for stationary load) (DUR)",
                                        "Number of viscoelastic layers (NVL)",
                                        "Number of time durations for creep (NTYME)"};
  Screen& s = ed.screen;
  // Set before the frame is drawn and cleared after the editing, as in GENINFO.
  ed.kit.GENSCR = 1;
  SHOWFILE(ed.kit);
  s.print_at(3, 21, data_set_title(ed.kit, "DATA SET NUMBER ", " -  Viscoelastic General Information"));
  edit_labelled(ed.kit, {5, 7, labels, 22, arrows_help(kToPreviousScreen)},
                [&](int i, int) -> Real& { return V(ed, i); });
  ed.kit.GENSCR = 0;
}

// The durations entered here fix the rows of CREEPCMP: row it of a creep table belongs to duration
// it, and both screens take their length from NTYME.
void CREEPTIM(MelqEdit& ed) {
  if (V(ed, NTYME) == 0) return warn(ed.kit, 15, "THE NUMBER OF TIME DURATIONS FOR CREEP  IS ZERO");
  if (beyond_capacity(ed, V(ed, NTYME), kCreepTimes, "TIME DURATIONS FOR CREEP")) return;
  Screen& s = ed.screen;
  ed.kit.TYMESCR = 1;
  SHOWFILE(ed.kit);
  s.print_at(2, 12, data_set_title(ed.kit, "DATA SET NUMBER ", " -  Time Durations for Creep"));
  column_heads(ed.kit, 4,
               {"  Time                           Time Duration", "Sequence                            (TYME)"});
  help_lines(ed.kit, 20, {arrows_help(kToPreviousScreen), kPagingInsertDelete});
  edit_counted(ed.kit, 1, V(ed, NTYME), 1, 10, 7, 1, kCreepTimes,
               [&](int it, int) -> Real& { return ed.sets->TYMETAB(ed.s(), it); });
  ed.kit.TYMESCR = 0;
}

// Row v is a position in the list of viscoelastic layers, and column 1 holds the layer's number in
// the pavement. CREEPCMP and VISCTEMP store their data by v, not by that number.
void VISCLAYR(MelqEdit& ed) {
  if (V(ed, NVL) == 0) return warn(ed.kit, 18, kViscoLayersZero);
  if (beyond_capacity(ed, V(ed, NVL), kViscoLayers, "VISCOELASTIC LAYERS")) return;
  Screen& s = ed.screen;
  SHOWFILE(ed.kit);
  s.print_at(2, 32, data_set_title(ed.kit, "DATA SET NUMBER "));
  column_heads(ed.kit, 4,
               {"Sequence              Layer No.   Shift Factor  Ref. Temperature",
                "                      (LAYNO)       (BETA)         (TEMPREF)"});
  help_lines(ed.kit, 22, {four_arrows_help(kToPreviousScreen), kPagingInsertDelete});
  edit_counted(ed.kit, 3, V(ed, NVL), 1, 14, 7, 1, kViscoLayers,
               [&](int v, int c) -> Real& { return ed.sets->VISLAYTAB(ed.s(), v, c); });
}

// The frame of the lists and tables of CREEPCMP and VISCTEMP.
void list_frame(MelqEdit& ed, int title_row, const char* title) {
  Screen& s = ed.screen;
  SHOWFILE(ed.kit);
  s.print_at(title_row, 20, data_set_title(ed.kit, "DATA SET NUMBER ", title));
  rule(ed.kit, 6);
  help_lines(ed.kit, 22, {arrows_help(kToPreviousScreen), kPaging});
}

// Needs both the durations and the layers, since each creep table has one row a duration and there
// is one table a layer. Its selection is kept in SELVLAY, apart from the SELLIST used by the
// period lists.
void CREEPCMP(MelqEdit& ed) {
  if (V(ed, NTYME) == 0)
    return warn(ed.kit, 4, "THE NUMBER OF TIME DURATIONS FOR CREEP ZERO IN THE GENERAL INFORMATION");
  if (V(ed, NVL) == 0) return warn(ed.kit, 18, kViscoLayersZero);
  if (beyond_capacity(ed, V(ed, NTYME), kCreepTimes, "TIME DURATIONS FOR CREEP")) return;
  if (beyond_capacity(ed, V(ed, NVL), kViscoLayers, "VISCOELASTIC LAYERS")) return;
  const char* title = " -  Creep compliance";
  selection_list(
      ed.kit, ed.kit.SELVLAY, V(ed, NVL),
      [&] {
        list_frame(ed, 2, title);
        ed.screen.print_at(4, 18, "Please select layer to edit and press ENTER");
      },
      [&](int v) {
        list_frame(ed, 2, title);
        ed.screen.print_at(4, 1, "Time Duration                  Creep Compliance");
        ed.screen.print_at(5, 1, "   (TYME)                           (CREEP)");
        // Shows the layer number from column 1, not the position v. If the second entry of the
        // list is layer 5, the footer shows 5 while the cells edited are CREEPTAB(slot, 2, it).
        ed.screen.print_at(19, 34, "Layer No." + free_format(ed.sets->VISLAYTAB(ed.s(), v, 1)));
        // Raised after the frame is drawn and cleared right after edit_lines, so the list that
        // selection_list draws does not run with it set.
        ed.kit.CREEPSCR = 1;
        const int n = whole(V(ed, NTYME));
        edit_lines(ed.kit, 1, n, 1, 12, 9, [&](int it, int) -> Real& { return ed.sets->CREEPTAB(ed.s(), v, it); });
        ed.kit.CREEPSCR = 0;
      });
}

void VISCTEMP(MelqEdit& ed) {
  // A load duration of 0 stands for a stationary load, for which this screen is refused before any
  // of the counts is looked at.
  if (V(ed, DUR) == 0) return warn(ed.kit, 9, "YOU HAVE SELECTED STATIONARY LOAD IN THE GENERAL INFORMATION");
  if (ed.G(NPY) == 0) return warn(ed.kit, 7, kPeriodsZero);
  if (V(ed, NVL) == 0) return warn(ed.kit, 18, kViscoLayersZero);
  if (beyond_capacity(ed, ed.G(NPY), kPeriods, "PERIODS PER YEAR")) return;
  if (beyond_capacity(ed, V(ed, NVL), kViscoLayers, "VISCOELASTIC LAYERS")) return;
  const char* title = " -  Temperatures";
  selection_list(
      ed.kit, ed.kit.SELLIST, ed.G(NPY),
      [&] {
        list_frame(ed, 2, title);
        ed.screen.print_at(4, 18, "Please select period to edit and press ENTER");
      },
      [&](int p) {
        // The title sits on row 3 here and on row 2 in the list, because this table has a single
        // heading line, on row 5.
        list_frame(ed, 3, title);
        ed.screen.print_at(5, 1, "Layer No.                      Temperature (TEMP)");
        ed.screen.print_at(18, 34, "Period No." + free_format(static_cast<Real>(p)));
        // Only VLAYLAB is raised; LINELAB, which per_period_table sets along with it for the
        // moduli and repetitions, is left alone.
        ed.kit.VLAYLAB = 1;
        const int n = whole(V(ed, NVL));
        // Indexed by period and then by position in the viscoelastic list, so the number of rows
        // is NVL and not the total number of layers.
        edit_lines(ed.kit, 1, n, 1, 10, 7, [&](int v, int) -> Real& { return ed.sets->TEMPTAB(ed.s(), p, v); });
        ed.kit.VLAYLAB = 0;
      });
}

void temperatures_item(MelqEdit& ed) {
  // VISCTEMP shares SELLIST with MODULI and LOADREP, and this item resets SELLINE before entering
  // it. The reset comes before the guards, so it happens even when the screen is refused.
  ed.kit.SELLINE = 0;
  VISCTEMP(ed);
}

// The frame of the two damage tables.
void damage_frame(MelqEdit& ed, const std::string& title, const char* head4, const char* head5) {
  // The caller builds the whole title, because the two tables lead it in with a different number
  // of blanks.
  Screen& s = ed.screen;
  SHOWFILE(ed.kit);
  s.print_at(2, 17, title);
  column_heads(ed.kit, 4, {head4, head5});
  help_lines(ed.kit, 20, {four_arrows_help(kToPreviosScreen), kPagingInsertDelete});
}

void BOTTENS(MelqEdit& ed) {
  if (ed.G(NLBT) == 0)
    return warn(ed.kit, 3, "THE NUMBER OF LAYERS FOR BOTTOM TENSION IS ZERO IN THE GENERAL INFORMATION");
  if (beyond_capacity(ed, ed.G(NLBT), kDamageRows, "LAYERS FOR BOTTOM TENSION")) return;
  damage_frame(ed, data_set_title(ed.kit, "  DATA SET NUMBER ", " -  Bottom Tension"),
               "Sequence      Layer No.             Fatigue Coefficients",
               "               (LNBT)          FT1           FT2           FT3");
  // Four columns: the layer number and the coefficients FT1 to FT3. TOPCOMP has three, the layer
  // number with FT4 and FT5.
  edit_counted(ed.kit, 4, ed.G(NLBT), 1, 14, 9, 1, kDamageRows,
               [&](int r, int c) -> Real& { return ed.sets->BOTTAB(ed.s(), r, c); });
}

void TOPCOMP(MelqEdit& ed) {
  if (ed.G(NLTC) == 0)
    return warn(ed.kit, 3, "THE NUMBER OF LAYERS FOR TOP COMPRESSION IS ZERO IN THE GENERAL INFORMATION");
  if (beyond_capacity(ed, ed.G(NLTC), kDamageRows, "LAYERS FOR TOP COMPRESSION")) return;
  damage_frame(ed, data_set_title(ed.kit, "   DATA SET NUMBER ", " -  Top Compression"),
               "Sequence            Layer No.      Deformation Coefficients",
               "                     (LNTC)            FT4         FT5");
  edit_counted(ed.kit, 3, ed.G(NLTC), 1, 14, 9, 1, kDamageRows,
               [&](int r, int c) -> Real& { return ed.sets->TOPTAB(ed.s(), r, c); });
}

}  // namespace

// Refuses exactly the values 1 and 2 of MATL; any other value opens the menu. The items guard
// themselves, so the menu opens even while the counts are zero and VISCGEN can be used to enter
// them.
void VISCMENU(MelqEdit& ed) {
  if (ed.G(MATL) == 1 || ed.G(MATL) == 2)
    return warn(ed.kit, 3, "A VISCOELASTIC MATERIAL HAS NOT  BEEN SELECTED IN THE GENERAL INFORMATION");
  sub_menu(ed, 19, "   Viscoelastic Layers Menu",
           {{"   LOAD DURATION, No. OF VISCOELASTIC LAYERS, AND CREEP TIMES", [&] { VISCGEN(ed); }},
            {"   TIME DURATIONS", [&] { CREEPTIM(ed); }},
            {"   LAYER No, SHIFT FACTORS, AND REFERENCE TEMPERATURES", [&] { VISCLAYR(ed); }},
            {"   CREEP COMPLIANCES OF VISCOELASTIC LAYERS", [&] { CREEPCMP(ed); }},
            {"   TEMPERATURES OF VISCOELASTIC LAYERS", [&] { temperatures_item(ed); }}},
           [&](int item) -> int& { return ed.VISVISITED(ed.s(), item); });
}

// Open only with damage analysis on, the setting that closes ZCOORD when it is 1. The zero counts
// of either table are left to BOTTENS and TOPCOMP.
void DAMGMENU(MelqEdit& ed) {
  if (ed.G(NDAMA) == 0) return warn(ed.kit, 8, kNoDamage);
  sub_menu(ed, 19, "   Damage Analysis Information",
           {{"   BOTTOM TENSION", [&] { BOTTENS(ed); }}, {"   TOP COMPRESSION", [&] { TOPCOMP(ed); }}},
           [&](int item) -> int& { return ed.DAMVISITED(ed.s(), item); });
}

}  // namespace pave::layeredit
