// Module SETS: the data screens that edit a fixed table or one list of the
// data set: general information, slab arrangements, curling and contact
// conditions, slab layers, thicknesses and moduli, seasonal factors.
#include "editkit/showfile.hpp"
#include "editkit/table_screens.hpp"
#include "editkit/warnbox.hpp"
#include "platform/screen/screen.hpp"
#include "sets.hpp"

namespace pave::slabedit {

namespace {

// Label n names GENTAB(n): the fifth is NLAYER, which the slab file takes from GENTAB(5).
// Reordering the labels would put values under wrong names without moving any data.
const char* const kGeneralLabels[] = {
    "Type of foundation (NFOUND)",
    "Damage analysis (NDAMA), (*)",
    "Number of periods per year (NPY)",
    "Number of load groups (NLG)",
    "Number of slab layers (NLAYER)",
    "Bond between two layers (NBOND,1=bonded,0=unbonded)",
    "Number of slabs (NSLAB)",
    "Number of joints (NJOINT)",
    "Nodal No. for checking deflection (NNCK)",
    "Number of nodes for stress printout (NPRINT)",
    "No. of nodes on X axis of symmetry (NSX)",
    "No. of nodes on Y axis of symmetry (NSY)",
    "More detailed printout (1=yes, 0=no), (MDPO)",
};

// Label n names CURLTAB(n) in the same way, so the eighth, CT, is CURLTAB(8).
const char* const kCurlingLabels[] = {
    "Number of nodes not in contact (NOTCON)",
    "Number of gaps (NGAP)",
    "Input of gaps from previous problem (1=yes, 0=no), (INPUT)",
    "Temperature curling (1=yes, 0=no), (NTEMP)",
    "Weight of slabs (1=yes, 0=no), (NWT)",
    "Maximum No. of cycles for checking conctact (NCYCLE)",
    "Temperature differential between top and bottom (TEMP)",
    "Coefficient of thermal expansion (CT)",
    "Tolerance for iterations (DEL)",
    "Maximum allowable deflection (FMAX)",
};

}  // namespace

void GENINFO(Torvedit& t) {
  SlabDataSet& d = t.ds();
  Screen& s = t.screen;
  // GENSCR is 1 only while this screen is up; it is set before drawing and cleared right after the
  // edit.
  t.kit.GENSCR = 1;
  SHOWFILE(t.kit);
  s.print_at(2, 22, data_set_title(t.kit, "DATA SET NUMBER ", " -  General Information"));
  s.print_at(19, 1, "(*) Note: 0 = No damage analysis, 1 = PCA fatigue criteria, and");
  s.print_at(20, 1, "          2 = User specified fatigue coefficients F1 and F2");
  // A copy, not a reference, as the edit below can change NFOUND and the old value is needed for
  // the comparison.
  const Real nfound = d.NFOUND();
  edit_labelled(t.kit, {3, 5, kGeneralLabels, 24, arrows_help(kToControlMenu)},
                [&](int i, int) -> Real& { return d.GENTAB(i); });
  t.kit.GENSCR = 0;
  // Another type of foundation: its two values start afresh (the layered
  // form with 30 integration cycles); the lists stay as they are.
  if (d.NFOUND() != nfound) {
    // The two cells mean different things for each type: modulus and Poisson's ratio for a solid
    // foundation, but MAXIC and the number of layers for a layered one. A modulus kept across the
    // change would be read as a cycle count.
    d.FNDTAB(1) = 0;
    d.FNDTAB(2) = 0;
    // Type 2 is the layered form, whose first value is MAXIC; its number of layers stays 0 until
    // it is entered.
    if (d.NFOUND() == 2) d.FNDTAB(1) = 30;
  }
}

void SLABARR(Torvedit& t) {
  SlabDataSet& d = t.ds();
  Screen& s = t.screen;
  if (d.NSLAB() == 0) return warn(t.kit, 11, kSlabsZero);
  if (over_capacity(t.kit, d.NSLAB(), kSlabs, "THE NUMBER OF SLABS", " IN THE GENERAL INFORMATION", WarnForm::GuardEsc))
    return;
  // Raised only after the guards, so their early returns cannot leave it set.
  t.kit.SLABLIM = 1;
  s.clear();
  s.print_at(1, 22, data_set_title(t.kit, "DATA SET NUMBER ", " -  Slab Arrangements"));
  column_heads(t.kit, 3,
               {"Slab      Number of Nodes     Joint Number on four sides (JONO)",
                " No.      X axis    Y axis     Left     Right     Bottom     Top", "           (NX)      (NY)"});
  help_lines(t.kit, 20, {four_arrows_help(kToControlMenu), kPagingInsertDelete});
  // Columns 1 to 6 are NX, NY and the joints on the left, right, bottom and top. The line count is
  // NSLAB, so an inserted or deleted line changes the number of slabs.
  edit_counted(t.kit, 6, d.NSLAB(), 1, 10, 7, 1, kSlabs, [&](int i, int c) -> Real& { return d.SLABTAB(i, c); });
  t.kit.SLABLIM = 0;
}

void CURLCONT(Torvedit& t) {
  SlabDataSet& d = t.ds();
  Screen& s = t.screen;
  // Held at 1 for the drawing and the edit, like GENSCR in GENINFO.
  t.kit.CURLSCR = 1;
  SHOWFILE(t.kit);
  s.print_at(3, 22, data_set_title(t.kit, "DATA SET NUMBER ", " -  Curling and Contact Conditions"));
  edit_labelled(t.kit, {5, 7, kCurlingLabels, 24, arrows_help(kToControlMenu)},
                [&](int i, int) -> Real& { return d.CURLTAB(i); });
  t.kit.CURLSCR = 0;
}

namespace {

// A table of the two slab layers, whatever NLAYER holds.
void layer_table(Torvedit& t, int title_column, const std::string& title, const char* head4, const char* head5,
                 int ncol, const TableCell& cell) {
  Screen& s = t.screen;
  SHOWFILE(t.kit);
  s.print_at(2, title_column, title);
  column_heads(t.kit, 4, {head4, head5});
  s.print_at(20, 1, four_arrows_help(kToControlMenu));
  // The line count is the constant kSlabLayers, so with NLAYER at 1 the second layer can still be
  // filled in, and there is no count for the edit to change.
  edit_lines(t.kit, ncol, kSlabLayers, 1, 18, 7, cell);
}

}  // namespace

// Columns are GAMA, PMR, F1 and F2. The slab file writes them for both layers whatever NLAYER is,
// which fits a table of fixed length.
void SLABLAYR(Torvedit& t) {
  SlabDataSet& d = t.ds();
  layer_table(t, 22, data_set_title(t.kit, "DATA SET NUMBER ", " -  Slab Layers and Fatigue"),
              "Layer     Unit Weight     Modulus of Rupture      Fatigue Coefficients",
              " No.        (GAMA)             (PMR)              (F1)             (F2)", 4,
              [&](int i, int c) -> Real& { return d.FATTAB(i, c); });
}

// Columns are T, PR and YM. Here the slab file writes only the first NLAYER lines, so values typed
// for a layer beyond that stay out of it.
void THICKMOD(Torvedit& t) {
  SlabDataSet& d = t.ds();
  layer_table(t, 1,
              data_set_title(t.kit, "DATA SET NUMBER", " -  Thicknesses, Poisson's Ratios and Moduli of Slab Layers"),
              "Layer               Thickness       Poisson's Ratio    Young's Modulus",
              " No.                  (T)               (PR)                (YM)", 3,
              [&](int i, int c) -> Real& { return d.THICKTAB(i, c); });
}

// Has no guard for zero periods, unlike LOADREP; only a count beyond kPeriods is turned away.
void SEASONAL(Torvedit& t) {
  SlabDataSet& d = t.ds();
  Screen& s = t.screen;
  if (over_capacity(t.kit, d.NPY(), kPeriods, "THE NUMBER OF PERIODS PER YEAR", " IN THE GENERAL INFORMATION",
                    WarnForm::GuardEsc))
    return;
  SHOWFILE(t.kit);
  s.print_at(2, 8, data_set_title(t.kit, "DATA SET NUMBER", " -  Foundation Seasonal Adjustment Factor"));
  column_heads(
      t.kit, 4,
      {"Period                            Adjustment Factor", "  No.                                  (FSAF)"});
  s.print_at(20, 1, four_arrows_help(kToControlMenu));
  // Line i is the factor of period i, and the line count is NPY itself: inserting a line adds a
  // period, which also lengthens the period list in LOADREP.
  edit_counted(t.kit, 1, d.NPY(), 1, 18, 7, 1, kPeriods, [&](int i, int) -> Real& { return d.FSAFTAB(i); });
}

}  // namespace pave::slabedit
