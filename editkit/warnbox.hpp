#pragma once
// The pages that hold an editor until the user presses a key: the warning
// page WARNBOX with which a screen refuses to open or finds an empty
// sub-table, its form for a count that its table cannot hold, and the
// message that waits for Enter.
#include <string>
#include <string_view>
#include <vector>

#include "editkit/kit.hpp"
#include "platform/io/precision.hpp"
#include "platform/screen/keyboard.hpp"

namespace pave {

// Polls until the key `key` arrives.
void wait_for(EditKit& kit, Key key);

// The prompt at (24, 33) of the warning page and its wait.
enum class WarnForm {
  GuardEsc,  // "press ESCAPE ", Esc alone: a screen's guard
  SubTable,  // "press ESCAPE", any key: an empty sub-table
  GuardAny,  // "press ESCAPE ", any key: the guards of the foundation and joint screens
  ShortEsc,  // "press ESC ", Esc alone
};
// A message line of the warning page, written from `column`.
struct WarnLine {
  int column;
  std::string text;
};
// SHOWFILE, "*** W A R N I N G ***" at (8, 29) with the cursor hidden, the
// message lines from row 10, then the prompt and its wait.
void WARNBOX(EditKit& kit, const std::vector<WarnLine>& lines, WarnForm form);

// A guard's warning page: `message` after `blanks` blanks on row 10.
void warn(EditKit& kit, int blanks, std::string_view message, WarnForm form = WarnForm::GuardEsc);
// Guard messages that both editors show.
inline constexpr const char* kLoadGroupsZero = "THE NUMBER OF LOAD GROUPS IS ZERO IN THE GENERAL INFORMATION";
inline constexpr const char* kPeriodsZero = "THE NUMBER OF PERIODS PER YEAR IS ZERO IN THE GENERAL INFORMATION";
inline constexpr const char* kNoDamage = "YOU HAVE SELECTED NO DAMAGE ANALYSIS IN THE GENERAL INFORMATION";

// A count beyond the capacity of its table: the warning page in the form
// given, with "<what> IS MORE THAN <capacity><where>" centred on row 10;
// true when the screen must not open.
bool over_capacity(EditKit& kit, Real count, int capacity, std::string_view what, std::string_view where,
                   WarnForm form);

// SHOWFILE, `text` at (row, column) with the cursor hidden, the ENTER-mark at
// (24, 33); waits for Enter, then shows the cursor again.
void enter_message(EditKit& kit, int row, int column, std::string_view text);

}  // namespace pave
