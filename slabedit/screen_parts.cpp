#include "screen_parts.hpp"

#include "editkit/free_format.hpp"
#include "editkit/tabedit.hpp"
#include "platform/screen/cp437.hpp"
#include "platform/screen/screen.hpp"

namespace pave::slabedit {

std::string rule() { return string_of(80, 196); }

namespace {
// In code page 437 the codes 24, 25, 26 and 27 are the arrows up, down, right and left.
std::string arrows(bool four) { return four ? chr(27) + chr(24) + chr(25) + chr(26) : chr(24) + chr(25); }
}  // namespace

std::string help_h2() { return "Arrow keys (" + arrows(false) + ") move cursor, ESC returns to CONTROL MENU"; }
std::string help_h4() { return "Arrow keys (" + arrows(true) + ") move cursor, ESC returns to CONTROL MENU"; }
std::string help_s2() { return "Arrow keys (" + arrows(false) + ") move cursor, ESC returns to previous screen"; }
std::string help_s4() { return "Arrow keys (" + arrows(true) + ") move cursor, ESC returns to previous screen"; }

std::string set_number(Torvedit& t, std::string_view lead) {
  return std::string(lead) + free_format(static_cast<Real>(t.kit.DSNUM));
}

namespace {

void copy_in(Torvedit& t, int ncol, int n, const Cell& cell) {
  for (int i = 1; i <= n; ++i)
    for (int c = 1; c <= ncol; ++c) t.kit.EDITBUF(i, c) = cell(i, c);
}

void copy_back(Torvedit& t, int ncol, int n, const Cell& cell) {
  for (int i = 1; i <= n; ++i)
    for (int c = 1; c <= ncol; ++c) cell(i, c) = t.kit.EDITBUF(i, c);
}

}  // namespace

void edit_lines(Torvedit& t, int ncol, int lines, int shownum, int colw, int fldw, const Cell& cell) {
  copy_in(t, ncol, lines, cell);
  int n = lines;
  TABEDIT(t.kit, ncol, n, shownum, colw, fldw, 0);
  copy_back(t, ncol, n, cell);
}

void edit_count(Torvedit& t, Real& count, int capacity, int ncol, int shownum, int colw, int fldw, int insdel,
                const Cell& cell) {
  int n = whole(count);
  copy_in(t, ncol, n, cell);
  // With a work table of 50 lines, a capacity of 20 sets a limit of 20, while a capacity of 50 or
  // more sets 0. The limit is put back to 0 after the edit, so it does not carry over to the next
  // table.
  t.kit.insert_limit = capacity < t.kit.EDITBUF.lines() ? capacity : 0;
  TABEDIT(t.kit, ncol, n, shownum, colw, fldw, insdel);
  t.kit.insert_limit = 0;
  count = static_cast<Real>(n);
  // Cells beyond the new n keep their old values after a delete; the count alone marks where the
  // valid lines end.
  copy_back(t, ncol, n, cell);
}

}  // namespace pave::slabedit
