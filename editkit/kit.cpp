/*
 * Sizes the work table from the editor's settings and offers one reset for the layout flags.
 */
#include "editkit/kit.hpp"

namespace pave {

EditKit::EditKit(const EditorSettings& s, Screen& scr, Keyboard& keys)
    : settings(s), screen(scr), keyboard(keys), EDITBUF(s.lines, s.columns) {}

void EditKit::clear_layout_flags() {
  // A layout flag added to the kit must join this list.
  for (int* flag : {&GENSCR, &CURLSCR, &NLGSCR, &NLLSCR, &FNDSCR, &SOLSCR, &SELLIST, &SELNLAY, &SELVLAY, &PERLAB,
                    &VLAYLAB, &LINELAB, &CREEPSCR, &TYMESCR, &MASTSCR, &JNTSCR, &SLABLIM, &LAYTAB})
    *flag = 0;
}

}  // namespace pave
