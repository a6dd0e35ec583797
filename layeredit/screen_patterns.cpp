/*
 * Turns the recurring steps of the layer screens into functions that take the table cells, the
 * drawing and the follow-up action as callbacks. An edit copies lines from the data set into the
 * kit's one EDITBUF, lets TABEDIT change them and copies them back, so one table is edited at a
 * time. Selection lists and sub-menus redraw themselves and pass the chosen line or item on, and
 * they talk to TABEDIT through flags in the shared kit.
 */
#include "layeredit/screen_patterns.hpp"

#include "editkit/data_file_items.hpp"
#include "editkit/free_format.hpp"
#include "editkit/menus.hpp"
#include "editkit/showfile.hpp"
#include "editkit/tabedit.hpp"
#include "platform/screen/cp437.hpp"
#include "platform/screen/keyboard.hpp"
#include "platform/screen/screen.hpp"

namespace pave::layeredit {

std::string arrows_help(const char* ending) { return "Arrow keys (" + chr(24) + chr(25) + ending; }

std::string four_arrows_help(const char* ending) {
  return "Arrow keys (" + chr(27) + chr(24) + chr(25) + chr(26) + ending;
}

std::string data_set_title(const MelqEdit& ed, const std::string& lead, const std::string& title) {
  return lead + "DATA SET NUMBER " + free_format(static_cast<Real>(ed.kit.DSNUM)) + title;
}

void rule(MelqEdit& ed, int row) { ed.screen.print_at(row, 1, string_of(80, 196)); }

int edit_lines(MelqEdit& ed, int n, int ncol, int shownum, int colw, int fldw, int insdel, int capacity,
               const Cell& cell) {
  for (int i = 1; i <= n; ++i)
    for (int c = 1; c <= ncol; ++c) ed.kit.EDITBUF(i, c) = cell(i, c);
  ed.kit.insert_limit = capacity;
  int N = n;
  TABEDIT(ed.kit, ncol, N, shownum, colw, fldw, insdel);
  // Reset so that a later TABEDIT call, such as the one in selection_list, does not inherit this
  // table's limit.
  ed.kit.insert_limit = 0;
  for (int i = 1; i <= N; ++i)
    for (int c = 1; c <= ncol; ++c) cell(i, c) = ed.kit.EDITBUF(i, c);
  return N;
}

void edit_counted(MelqEdit& ed, Real& count, int ncol, int shownum, int colw, int fldw, int insdel, int capacity,
                  const Cell& cell) {
  const int n = editkit::whole(count);
  const int N = edit_lines(ed, n, ncol, shownum, colw, fldw, insdel, capacity, cell);
  // An unchanged count is not rewritten and keeps the exact Real it had.
  if (N != n) count = static_cast<Real>(N);
}

bool beyond_capacity(MelqEdit& ed, Real count, int capacity, const std::string& what, WarnForm form) {
  return over_capacity(ed.kit, count, capacity, "THE NUMBER OF " + what, "", form);
}

void selection_list(MelqEdit& ed, int& flag, int n, const std::function<void()>& draw,
                    const std::function<void(int line)>& table) {
  for (;;) {
    // Set anew for each pass, because it is 0 while a line's table is edited; finding it 0 after
    // TABEDIT is the sign to leave the list.
    flag = 1;
    draw();
    int N = n;
    TABEDIT(ed.kit, 0, N, 1, 10, 7, 0);
    if (flag == 0) return;
    flag = 0;
    table(ed.kit.SELLINE);
  }
}

void sub_menu(MelqEdit& ed, int column, const std::string& title, const std::vector<MenuItem>& items,
              const std::function<int&(int item)>& mark) {
  Screen& s = ed.screen;
  const int k = static_cast<int>(items.size());
  const auto draw = [&] {
    SHOWFILE(ed.kit);
    s.print_at(2, column, data_set_title(ed, "", title));
    rule(ed, 4);
    menu_items(
        ed.kit, 6, k, [&](int j) { return items[static_cast<std::size_t>(j - 1)].text; },
        [&](int j) { return mark(j) == 1; });
    rule(ed, k + 7);
    s.print_at(21, 1, arrows_help(kToPreviousMenu));
    s.print_at(22, 1, "Press ENTER to select an item");
  };
  run_menu(ed.kit, 6, k, draw, [&](int j) {
    // Marked before the screen runs, so an item counts as visited even if its screen only shows a
    // warning.
    mark(j) = 1;
    items[static_cast<std::size_t>(j - 1)].run();
  });
}

}  // namespace pave::layeredit
