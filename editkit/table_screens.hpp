#pragma once
// What the data screens of both editors are made of: the texts of their
// titles, rules and help lines, and the common pattern of a table screen:
// the data set's cells copied into the work table, TABEDIT, the lines copied
// back. The table helpers take TABEDIT's arguments in its own order (NCOL,
// N, SHOWNUM, COLW, FLDW, INSDEL), the data set's cells last.
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "editkit/kit.hpp"
#include "platform/io/precision.hpp"

namespace pave {

// Help lines: "Arrow keys (" with the up and down arrows (arrows_help) or
// with all four (four_arrows_help), and one of the endings.
std::string arrows_help(const char* ending);
std::string four_arrows_help(const char* ending);
inline constexpr const char* kToControlMenu = ") move cursor, ESC returns to CONTROL MENU";
inline constexpr const char* kToPreviousScreen = ") move cursor, ESC returns to previous screen";
inline constexpr const char* kToPreviosScreen = ") move cursor, ESC returns to previos screen";
inline constexpr const char* kToPreviousMenu = ") move cursor, ESC returns to previous menu";
inline constexpr const char* kToNonlinearMenu = ") move cursor, ESC returns to Nonlinear Layers Menu";
// The second help line: paging, with insert and delete or without; insert
// and delete alone.
inline constexpr const char* kPaging = "PgUp previous page, PgDn next page";
inline constexpr const char* kPagingInsertDelete =
    "PgUp previous page, PgDn next page, I inserts a line, D deletes a line";
inline constexpr const char* kInsertDelete = "I inserts a line, D deletes a line";

// `lead` (the text before the number, "DATA SET NUMBER " as a rule), the
// data set DSNUM in the free numeric format, and `title`.
std::string data_set_title(const EditKit& kit, std::string_view lead, std::string_view title = "");
// The line of 80 characters 196 on `row`.
void rule(EditKit& kit, int row);
// The column heads of a table, one a row from row `first`, and the rule on
// the row after the last.
void column_heads(EditKit& kit, int first, std::initializer_list<std::string_view> heads);
// Help lines, one a row from row `first`.
void help_lines(EditKit& kit, int first, std::initializer_list<std::string_view> lines);

// The cell of the data set that line `line`, column `column` of the work
// table stands for.
using TableCell = std::function<Real&(int line, int column)>;

// A table of a fixed number of lines, without insert and delete: lines 1 to
// `lines` of `cell` into EDITBUF, TABEDIT(NCOL, lines, SHOWNUM, COLW, FLDW,
// 0), the lines back.
void edit_lines(EditKit& kit, int ncol, int lines, int shownum, int colw, int fldw, const TableCell& cell);

// A screen of labelled values, one a row (general information and the
// like), below what the caller has drawn: the rule on `rule_row`, the labels
// from row `first_row` at column 1, the help line `help` on `help_row`, and
// the values as a table of one column and one line a label, without line
// numbers (COLW 10, FLDW 7).
struct LabelledValues {
  int rule_row;
  int first_row;
  std::span<const char* const> labels;
  int help_row;
  std::string help;
};
void edit_labelled(EditKit& kit, const LabelledValues& page, const TableCell& cell);

// A table over lines 1 to `count`, a count of the data set: the N that
// TABEDIT returns (insert and delete change it) becomes the count, and lines
// 1 to N go back. An unchanged count is stored back as the whole number of
// its lines where the editor's settings say so (count_back_always). Insert
// stops at `capacity` lines, the size of the data set's table.
void edit_counted(EditKit& kit, int ncol, Real& count, int shownum, int colw, int fldw, int insdel, int capacity,
                  const TableCell& cell);

// A selection list over lines 1 to `count` under the list flag `flag`
// (SELLIST, SELNLAY or SELVLAY): `draw` shows the list screen, TABEDIT
// lets the user choose a line with Enter, `table(SELLINE)` edits what
// belongs to that line, and the list comes again, until Esc leaves it. The
// count is stored back as edit_counted does.
void selection_list(EditKit& kit, int& flag, Real& count, const std::function<void()>& draw,
                    const std::function<void(int line)>& table);

}  // namespace pave
