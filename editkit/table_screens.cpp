/*
 * Builds the data screens from text rows and edits their cells through a working copy. Each table
 * goes into kit.EDITBUF, TABEDIT changes it there, and the lines that remain are written back
 * through the caller's cell function. TABEDIT holds control until the user leaves, so headings,
 * labels and help must be on the screen before it is called. Counts are held as reals and edited
 * as whole numbers.
 */
#include "editkit/table_screens.hpp"

#include "editkit/data_file_items.hpp"
#include "editkit/free_format.hpp"
#include "editkit/tabedit.hpp"
#include "platform/screen/cp437.hpp"
#include "platform/screen/screen.hpp"

namespace pave {

std::string arrows_help(const char* ending) { return "Arrow keys (" + chr(24) + chr(25) + ending; }

std::string four_arrows_help(const char* ending) {
  return "Arrow keys (" + chr(27) + chr(24) + chr(25) + chr(26) + ending;
}

std::string data_set_title(const EditKit& kit, std::string_view lead, std::string_view title) {
  return std::string(lead) + free_format(static_cast<Real>(kit.DSNUM)) + std::string(title);
}

void rule(EditKit& kit, int row) { kit.screen.print_at(row, 1, string_of(80, 196)); }

namespace {

// The texts one a row from row `first`, at column 1; the row after the last.
int one_a_row(EditKit& kit, int first, std::initializer_list<std::string_view> texts) {
  int row = first;
  for (std::string_view text : texts) kit.screen.print_at(row++, 1, text);
  return row;
}

}  // namespace

void column_heads(EditKit& kit, int first, std::initializer_list<std::string_view> heads) {
  // The returned row places the rule: two heads from row 5 fill rows 5 and 6, and the rule goes on
  // row 7.
  rule(kit, one_a_row(kit, first, heads));
}

void help_lines(EditKit& kit, int first, std::initializer_list<std::string_view> lines) {
  one_a_row(kit, first, lines);
}

namespace {

// TABEDIT over lines 1 to n of `cell`, insert stopping at `capacity`; the
// new number of lines.
int edit_table(EditKit& kit, int ncol, int n, int shownum, int colw, int fldw, int insdel, int capacity,
               const TableCell& cell) {
  // n and ncol must fit EDITBUF, whose subscript check raises RangeFailure otherwise. With n of 0
  // or less nothing is copied.
  for (int i = 1; i <= n; ++i)
    for (int c = 1; c <= ncol; ++c) kit.EDITBUF(i, c) = cell(i, c);
  kit.insert_limit = capacity;
  int N = n;
  TABEDIT(kit, ncol, N, shownum, colw, fldw, insdel);
  // Back to 0, so that a later TABEDIT called without this helper, as in selection_list, doesn't
  // inherit this table's capacity.
  kit.insert_limit = 0;
  for (int i = 1; i <= N; ++i)
    for (int c = 1; c <= ncol; ++c) cell(i, c) = kit.EDITBUF(i, c);
  return N;
}

void store_count(const EditKit& kit, Real& count, int before, int after) {
  // With an unchanged number of lines, a fractional part in the count survives unless
  // count_back_always is set.
  if (after != before || kit.settings.count_back_always) count = static_cast<Real>(after);
}

}  // namespace

void edit_lines(EditKit& kit, int ncol, int lines, int shownum, int colw, int fldw, const TableCell& cell) {
  edit_table(kit, ncol, lines, shownum, colw, fldw, 0, 0, cell);
}

void edit_labelled(EditKit& kit, const LabelledValues& page, const TableCell& cell) {
  rule(kit, page.rule_row);
  int row = page.first_row;
  for (const char* label : page.labels) kit.screen.print_at(row++, 1, label);
  kit.screen.print_at(page.help_row, 1, page.help);
  edit_lines(kit, 1, static_cast<int>(page.labels.size()), 0, 10, 7, cell);
}

void edit_counted(EditKit& kit, int ncol, Real& count, int shownum, int colw, int fldw, int insdel, int capacity,
                  const TableCell& cell) {
  const int n = editkit::whole(count);
  // The edit runs as an argument, so the cells are copied back while `count` still has its old
  // value; `cell` must not rely on the new one.
  store_count(kit, count, n, edit_table(kit, ncol, n, shownum, colw, fldw, insdel, capacity, cell));
}

void selection_list(EditKit& kit, int& flag, Real& count, const std::function<void()>& draw,
                    const std::function<void(int line)>& table) {
  for (;;) {
    // Set again on every pass, because it is cleared before `table` runs.
    flag = 1;
    draw();
    // Read after `draw` and afresh on each pass, so a count changed by either callback is
    // respected.
    const int n = editkit::whole(count);
    int N = n;
    TABEDIT(kit, 0, N, 1, 10, 7, 0);
    store_count(kit, count, n, N);
    if (flag == 0) return;
    // Cleared so that the sub-table's own TABEDIT doesn't run under the list flag.
    flag = 0;
    table(kit.SELLINE);
  }
}

}  // namespace pave
