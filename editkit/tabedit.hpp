#pragma once
// The table editor: the one routine through which every data screen lets the
// user change numbers. It shows a page of the work table kit.EDITBUF (lines 1
// to N, columns 1 to NCOL), moves a cursor over the fields, takes typed
// numbers, pages, inserts and deletes lines where allowed, and returns when
// the user presses Esc, chooses a line of a selection list (NCOL = 0) with
// Enter, or asks for the sub-table of a line with X. The layout comes from
// the kit's flags and settings; the results are N, EDITBUF and the kit's
// result variables (SELLINE, XFLAG, XLINE, XTOP) and cleared flags.
//
// What the caller does: draws its screen, copies its values into EDITBUF,
// sets its flags, calls TABEDIT with a copy of its count as N, copies lines 1
// to N back, stores N into its count, and sets its flags back to 0.
//
// Arguments: NCOL value columns (0 for a selection list), N lines (in and
// out), SHOWNUM 1 to show the line numbers, COLW the column pitch, FLDW the
// field width (1 to 20), INSDEL 1 to allow I and D. A negative N shows no
// line and comes back unchanged unless a line is inserted.
#include "editkit/kit.hpp"
#include "platform/io/precision.hpp"

namespace pave {

void TABEDIT(EditKit& kit, int NCOL, int& N, int SHOWNUM, int COLW, int FLDW, int INSDEL);
// The same for a count held as a real: its whole part is the number of lines;
// the count is written back only when insert or delete changed it.
void TABEDIT(EditKit& kit, int NCOL, Real& N, int SHOWNUM, int COLW, int FLDW, int INSDEL);

}  // namespace pave
