#pragma once
// What the editor's screens have in common: the texts of titles, rules and
// help lines, the menus, and the common pattern of a table screen (copy into
// the work table, TABEDIT, copy back). The warning page is the kit's
// (editkit/warnbox.hpp).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editkit/warnbox.hpp"
#include "platform/io/precision.hpp"
#include "platform/screen/keyboard.hpp"
#include "torvedit.hpp"

namespace pave::slabedit {

std::string rule();  // 80 characters 196
// Help lines: arrows up and down (H2, S2) or all four (H4, S4), back to the
// CONTROL MENU (H) or to the previous screen (S); paging, with insert and
// delete (PI) or without (P).
std::string help_h2();
std::string help_h4();
std::string help_s2();
std::string help_s4();
inline constexpr const char* kHelpP = "PgUp previous page, PgDn next page";
inline constexpr const char* kHelpPI = "PgUp previous page, PgDn next page, I inserts a line, D deletes a line";

// `lead` and the number of data set DSNUM in the free numeric format, for a
// screen title: title(t, "DATA SET NUMBER ") + " -  General Information".
std::string set_number(Torvedit& t, std::string_view lead);

// The items of a menu from row `first`: at column 13 the marker (characters
// 205, 205 and 16) and the text, and "*" at column 11 before every item
// already chosen.
void menu_items(Torvedit& t, int first, const char* const* texts, int count, const std::function<bool(int item)>& chosen);
// The cursor of a menu on rows first to last at column 17, moved by Up and
// Down (from the first row to the last and back); returns Enter or Esc,
// with `row` where the cursor stands.
Key menu_choice(Torvedit& t, int& row, int first, int last);

// A cell of the data set that line `line`, column `column` of the work
// table stands for.
using Cell = std::function<Real&(int line, int column)>;

// The common pattern over a fixed number of lines (no count of the data set).
void edit_lines(Torvedit& t, int ncol, int lines, int shownum, int colw, int fldw, const Cell& cell);
// The common pattern over lines 1 to `count`: the count becomes the N that
// TABEDIT returns (insert and delete change it); insert stops at the
// table's capacity.
void edit_count(Torvedit& t, Real& count, int capacity, int ncol, int shownum, int colw, int fldw, int insdel,
                const Cell& cell);

}  // namespace pave::slabedit
