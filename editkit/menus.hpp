#pragma once
// The menus of a data set, as both editors show them: the DATA SETS list of
// the slots with its paging and D, and the CONTROL MENU and its sub-menus:
// the items with their "*" marks and the cursor that moves round them.
#include <functional>
#include <string>

#include "editkit/kit.hpp"
#include "platform/io/precision.hpp"

namespace pave {

// The DATA SETS list of Create and Edit.
struct DataSetList {
  int slots;                                 // the editor's data-set slots, ten a page
  std::function<Real&(int slot)> DSDEF;      // the defined mark of a slot
  std::function<void(int slot)> open;        // Enter: the CONTROL MENU of the slot
};
// Shows the list (rows 7 to 16, the cursor at column 34) and runs its keys
// until Esc: Up, Down, PgUp and PgDn with the paging step, Enter on a slot,
// D or d marks the slot not defined.
void data_set_list(EditKit& kit, const DataSetList& list);

// The page of a menu of a data set below its title line: the rule on row
// 4; the items from row `first`, each at column 13 behind the marker
// (characters 205, 205 and 16), with "*" at column 11 before every item
// already chosen; the rule on row `rule_row`; on row `help_row` the help
// line, "Arrow keys (", the up and down arrows and `help_ending`, and on the
// row below "Press ENTER to select an item".
struct MenuPage {
  int first;
  int count;
  std::function<std::string(int item)> text;
  std::function<bool(int item)> chosen;
  int rule_row;
  int help_row;
  const char* help_ending;
};
void menu_page(EditKit& kit, const MenuPage& page);
// The CONTROL MENU of data set DSNUM: SHOWFILE, the cursor hidden,
// "DATA SET NUMBER " and the number at (2, 30), "  CONTROL MENU" at (2, 65),
// and the page.
void control_menu_page(EditKit& kit, const MenuPage& page);

// A menu of `count` items on rows first to first + count - 1: `draw` shows
// it and the cursor (at column 17, a visible block) starts on the first
// item; Up and Down move it round the items; Enter runs `choose(item)`, then
// the menu is drawn again with the cursor on the next item (after the last,
// the first); Esc returns.
void run_menu(EditKit& kit, int first, int count, const std::function<void()>& draw,
              const std::function<void(int item)>& choose);

}  // namespace pave
