#pragma once
// The patterns that the layer data screens follow: the texts of their title
// and help lines, the edit screen (a data-set table copied into the work
// table, edited by TABEDIT and copied back), the guard against a count that
// its table cannot hold, the selection list with a table per chosen line,
// and the sub-menu.
#include <functional>
#include <string>
#include <vector>

#include "layeredit/melqedit.hpp"

namespace pave::layeredit {

// Help lines: "Arrow keys (" with the up and down arrows, or with all four,
// and one of the endings.
std::string arrows_help(const char* ending);
std::string four_arrows_help(const char* ending);
inline constexpr const char* kToControlMenu = ") move cursor, ESC returns to CONTROL MENU";
inline constexpr const char* kToPreviousScreen = ") move cursor, ESC returns to previous screen";
inline constexpr const char* kToPreviosScreen = ") move cursor, ESC returns to previos screen";
inline constexpr const char* kToPreviousMenu = ") move cursor, ESC returns to previous menu";
inline constexpr const char* kToNonlinearMenu = ") move cursor, ESC returns to Nonlinear Layers Menu";
inline constexpr const char* kPagingInsertDelete =
    "PgUp previous page, PgDn next page, I inserts a line, D deletes a line";
inline constexpr const char* kPaging = "PgUp previous page, PgDn next page";
inline constexpr const char* kInsertDelete = "I inserts a line, D deletes a line";

// Guard messages that several screens show.
inline constexpr const char* kLayersZero = "THE NUMBER OF LAYERS IS ZERO IN THE GENERAL INFORMATION";
inline constexpr const char* kPeriodsZero = "THE NUMBER OF PERIODS PER YEAR IS ZERO IN THE GENERAL INFORMATION";
inline constexpr const char* kLoadGroupsZero = "THE NUMBER OF LOAD GROUPS IS ZERO IN THE GENERAL INFORMATION";
inline constexpr const char* kNoDamage = "YOU HAVE SELECTED NO DAMAGE ANALYSIS IN THE GENERAL INFORMATION";
inline constexpr const char* kViscoLayersZero = "THE NUMBER OF VISCOELASTIC LAYERS IS ZERO";
inline constexpr const char* kNonlinearLayersZero =
    "THE NUMBER OF NONLINEAR LAYERS IS ZERO IN THE NONLINEAR GENERAL INFORMATION";

// `lead`, "DATA SET NUMBER ", DSNUM in the free numeric format, `title`.
std::string data_set_title(const MelqEdit& ed, const std::string& lead, const std::string& title);
// The line of 80 characters 196 on `row`.
void rule(MelqEdit& ed, int row);

// One cell of a data-set table: line (1..) and column (1..NCOL).
using Cell = std::function<Real&(int line, int column)>;

// The edit screen's table: lines 1 to n of `cell` into EDITBUF, TABEDIT
// (NCOL, n, SHOWNUM, COLW, FLDW, INSDEL), the lines back. Insert stops at
// `capacity` lines, the size of the data-set table. Returns the new count.
int edit_lines(MelqEdit& ed, int n, int ncol, int shownum, int colw, int fldw, int insdel, int capacity,
               const Cell& cell);
// The same for a count kept in the data set: stored back when insert or
// delete changed it.
void edit_counted(MelqEdit& ed, Real& count, int ncol, int shownum, int colw, int fldw, int insdel, int capacity,
                  const Cell& cell);

// A count beyond what its table holds: a warning page instead of the
// screen ("THE NUMBER OF <what> IS MORE THAN <capacity>"); true when shown.
bool beyond_capacity(MelqEdit& ed, Real count, int capacity, const std::string& what,
                     WarnForm form = WarnForm::GuardEsc);

// The selection list of `n` lines under the list flag `flag` (SELLIST,
// SELNLAY or SELVLAY): drawn by `draw`, chosen with Enter, the line's table
// edited by `table`, the list again, until Esc.
void selection_list(MelqEdit& ed, int& flag, int n, const std::function<void()>& draw,
                    const std::function<void(int line)>& table);

// A sub-menu of k items on rows 6 to k + 5, with its title on row 2 from
// `column`; `mark(j)` is the visited mark of item j in this data set.
struct MenuItem {
  const char* text;
  std::function<void()> run;
};
void sub_menu(MelqEdit& ed, int column, const std::string& title, const std::vector<MenuItem>& items,
              const std::function<int&(int item)>& mark);

}  // namespace pave::layeredit
