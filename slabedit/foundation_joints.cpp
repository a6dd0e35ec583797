// Module OPTIONAL: the FOUNDATION INFORMATION screen (liquid, solid or
// layered form, with the list of additional moduli or of foundation layers)
// and the JOINT INFORMATION screen (the joints, with the dowels along each).
#include <string>

#include "editkit/free_format.hpp"
#include "editkit/showfile.hpp"
#include "editkit/table_screens.hpp"
#include "editkit/warnbox.hpp"
#include "optional.hpp"
#include "platform/screen/screen.hpp"

namespace pave::slabedit {

namespace {

// One entry holds the texts and list layout of one foundation form. When press_x is null the list
// texts are null too and ncol is 0, so such an entry must not reach foundation_list.
struct FoundationForm {
  const char* name;
  const char* labels[2];  // rows 7 and 8
  const char* press_x;  // nullptr: no list
  // The list of the form.
  const char* head4;
  const char* head5;
  const char* lines_name;
  int ncol, colw;
};

// The position of an entry is its NFOUND value, since FOUNDINF indexes the array with it: 0
// liquid, 1 solid, 2 layered. Reordering the entries would show the wrong form.
const FoundationForm kForms[3] = {
    {"                            LIQUID FOUNDATION",
     {"Subgrade modulus (SUBMOD)", "Number of additional subgrade moduli (NAS)"},
     "Press X to edit subgrade modulus",
     "Sequence                     Nodal No.       Subgrade Modulus",
     "                               (NS)              (SUBMOD)",
     "THE NO. OF ADDITIONAL SUBGRADE MODULI",
     2,
     20},
    {"                            SOLID FOUNDATION",
     {"Young's modulus of subgrade (YMS)", "Poisson's ratio of subgrade (PRS)"},
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     0,
     0},
    {"                            LAYERED FOUNDATION",
     {"Maximum number of integration cycles (MAXIC)", "Number of layers (NL)"},
     "Press X to edit thickness, Young's modulus, and Poisson's ratio",
     "Layer               Thickness        Young's Mod.  Poisson's ratio",
     " No.                  (TH)               (E)            (PRBF)",
     "THE NO. OF FOUNDATION LAYERS",
     3,
     17},
};

// Edits the rows of FNDLTAB, which serves both the additional moduli and the layers; f supplies
// the headings, the number of columns and their width.
void foundation_list(Torvedit& t, const FoundationForm& f, bool layered) {
  SlabDataSet& d = t.ds();
  Screen& s = t.screen;
  SHOWFILE(t.kit);
  s.print_at(2, 32, data_set_title(t.kit, "DATA SET NUMBER"));
  column_heads(t.kit, 4, {f.head4, f.head5});
  help_lines(t.kit, 20, {four_arrows_help(kToPreviousScreen), kPagingInsertDelete});
  // LAYTAB and SUBTAB are state in the shared kit, raised only around the edit_counted call. Both
  // must be back at 0 before the form is shown again.
  if (layered) t.kit.LAYTAB = 1;
  t.kit.SUBTAB = 1;
  // The row count is FNDTAB(2), the second field of the form: NAS for a liquid foundation, NL for
  // a layered one.
  edit_counted(t.kit, f.ncol, d.FNDTAB(2), 1, f.colw, 7, 1, kFoundList,
               [&](int i, int c) -> Real& { return d.FNDLTAB(i, c); });
  t.kit.SUBTAB = 0;
  t.kit.LAYTAB = 0;
}

}  // namespace

void FOUNDINF(Torvedit& t) {
  SlabDataSet& d = t.ds();
  Screen& s = t.screen;
  const Real nfound = d.NFOUND();
  // NFOUND is a Real, so a value such as 1.5 is refused here too. What passes is exactly 0, 1 or
  // 2, which keeps the cast and the index into kForms in range.
  if (nfound != 0 && nfound != 1 && nfound != 2)
    return WARNBOX(t.kit, {{12, "INVALID TYPE OF FOUNDATION IN THE GENERAL INFORMATION"}}, WarnForm::GuardAny);
  const FoundationForm& f = kForms[static_cast<int>(nfound)];
  const bool solid = nfound == 1;
  // Each pass redraws the form, so closing the list returns here. The solid form raises SOLSCR in
  // place of FNDSCR.
  for (;;) {
    (solid ? t.kit.SOLSCR : t.kit.FNDSCR) = 1;
    SHOWFILE(t.kit);
    s.print_at(2, 17, data_set_title(t.kit, "  DATA SET NUMBER ", " -  Foundation Information"));
    s.print_at(4, 1, f.name);
    if (f.press_x) s.print_at(19, 1, f.press_x);
    edit_labelled(t.kit, {6, 7, f.labels, 20, arrows_help(kToPreviousScreen)},
                  [&](int i, int) -> Real& { return d.FNDTAB(i); });
    t.kit.SOLSCR = 0;
    // FNDSCR still at 1 after the edit keeps the loop going; 0 leaves the screen.
    if (t.kit.FNDSCR == 0) return;
    // An X with a count below 1 opens nothing, and the form is simply shown again.
    if (t.kit.XFLAG == 1 && d.FNDTAB(2) >= 1) {
      // Lowered before the list opens, so that FNDSCR and SUBTAB are not both raised during the
      // list edit.
      t.kit.FNDSCR = 0;
      if (!over_capacity(t.kit, d.FNDTAB(2), kFoundList, f.lines_name, "", WarnForm::SubTable))
        foundation_list(t, f, nfound == 2);
    }
    t.kit.FNDSCR = 0;
  }
}

void JOINTINF(Torvedit& t) {
  SlabDataSet& d = t.ds();
  Screen& s = t.screen;
  if (d.NJOINT() == 0)
    return warn(t.kit, 11, "THE NUMBER OF JOINTS IS ZERO IN THE GENERAL INFORMATION", WarnForm::GuardAny);
  if (d.NSLAB() == 1)
    return warn(t.kit, 11, "THE NUMBER OF SLABS IS ONE IN THE GENERAL INFORMATION", WarnForm::GuardAny);
  // The count must fit kJoints before edit_counted uses it as the number of rows of JNTTAB.
  if (over_capacity(t.kit, d.NJOINT(), kJoints, "THE NUMBER OF JOINTS", " IN THE GENERAL INFORMATION",
                    WarnForm::GuardAny))
    return;
  for (;;) {
    t.kit.JNTSCR = 1;
    s.clear();
    s.print_at(1, 22, data_set_title(t.kit, "DATA SET NUMBER ", " -  Joint Information"));
    column_heads(t.kit, 3,
                 {"Jnt.  Spring Constant Dowel    Dowel    Dowel    Joint    Loose    No. of",
                  "No.   Shear   Moment  Support  Diam.    Spacing  Width    Gap      Nodes",
                  "    (SPCON1) (SPCON2) (SCKV)   (BD)     (BS)     (WJ)     (GDC)    (NNAJ)"});
    s.print_at(19, 1, "Press X to edit the number of dowels along joints");
    help_lines(t.kit, 20, {four_arrows_help(kToControlMenu), kPagingInsertDelete});
    edit_counted(t.kit, 8, d.NJOINT(), 1, 9, 7, 1, kJoints, [&](int i, int c) -> Real& { return d.JNTTAB(i, c); });
    if (t.kit.JNTSCR == 0) return;
    t.kit.JNTSCR = 0;
    // Copied because the nested edit below works on the same kit, while the accessor still needs
    // the chosen joint.
    const int joint = t.kit.XLINE;
    // The range tests come before NNAJ(joint), so a row outside the table is never used as a
    // subscript. With NJOINT = 3 and XLINE = 4, the third test holds and the joint table is
    // redrawn.
    if (t.kit.XFLAG != 1 || joint < 1 || joint > whole(d.NJOINT()) || d.NNAJ(joint) < 1) continue;
    const std::string number = free_format(static_cast<Real>(joint));
    if (over_capacity(t.kit, d.NNAJ(joint), kJointNodes, "THE NO. OF NODES ALONG JOINT", " FOR JOINT NO." + number,
                      WarnForm::SubTable))
      continue;
    SHOWFILE(t.kit);
    s.print_at(3, 22, data_set_title(t.kit, "DATA SET NUMBER ") + " -  Joint Number" + number);
    column_heads(t.kit, 5, {"Nodes along joint               No. of Dowels (BARNO)"});
    help_lines(t.kit, 20, {arrows_help(kToPreviousScreen), kPagingInsertDelete});
    t.kit.SUBTAB = 1;
    // The joint stays fixed while i runs along its nodes, so this one-column list edits a single
    // joint's part of BARNOTAB.
    edit_counted(t.kit, 1, d.NNAJ(joint), 1, 10, 7, 1, kJointNodes,
                 [&](int i, int) -> Real& { return d.BARNOTAB(joint, i); });
    t.kit.SUBTAB = 0;
  }
}

}  // namespace pave::slabedit
