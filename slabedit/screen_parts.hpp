#pragma once
// What the editor's screens have in common: the texts of titles, rules and
// help lines, and the common pattern of a table screen (copy into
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
