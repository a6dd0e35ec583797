/*
 * Shows full-page messages and blocks until a key ends them. The warning helpers build their lines
 * and pass them to WARNBOX, whose form picks the prompt and the keys that end the wait;
 * enter_message draws its own page.
 */
#include "editkit/warnbox.hpp"

#include "editkit/credits.hpp"
#include "editkit/data_file_items.hpp"
#include "editkit/showfile.hpp"
#include "platform/screen/screen.hpp"

namespace pave {

void wait_for(EditKit& kit, Key key) {
  // Other keys are read and dropped, so they don't reach the next screen.
  while (kit.keyboard.read_key() != key) {
  }
}

void WARNBOX(EditKit& kit, const std::vector<WarnLine>& lines, WarnForm form) {
  Screen& s = kit.screen;
  SHOWFILE(kit);
  // Stays hidden on return, unlike in enter_message, which shows it again.
  s.show_cursor(false);
  s.print_at(8, 29, "*** W A R N I N G ***");
  int row = 10;
  for (const WarnLine& l : lines) s.print_at(row++, l.column, l.text);
  switch (form) {
    case WarnForm::GuardEsc:
      s.print_at(24, 33, "press ESCAPE ");
      wait_for(kit, keys::Esc);
      break;
    case WarnForm::SubTable:
      s.print_at(24, 33, "press ESCAPE");
      kit.keyboard.read_key();
      break;
    case WarnForm::GuardAny:
      s.print_at(24, 33, "press ESCAPE ");
      kit.keyboard.read_key();
      break;
    case WarnForm::ShortEsc:
      s.print_at(24, 33, "press ESC ");
      wait_for(kit, keys::Esc);
      break;
  }
}

void warn(EditKit& kit, int blanks, std::string_view message, WarnForm form) {
  // `blanks` must not be negative, since the cast would make it a huge length. With 10 blanks the
  // message starts at column 11.
  WARNBOX(kit, {{1, std::string(static_cast<std::size_t>(blanks), ' ') + std::string(message)}}, form);
}

bool over_capacity(EditKit& kit, Real count, int capacity, std::string_view what, std::string_view where,
                   WarnForm form) {
  // A count equal to the capacity still opens the screen.
  if (editkit::whole(count) <= capacity) return false;
  const std::string text = std::string(what) + " IS MORE THAN " + std::to_string(capacity) + std::string(where);
  // A text of 50 characters starts at column (80 - 50) / 2 + 1 = 16. Testing the size first keeps
  // the unsigned subtraction from wrapping; longer texts start at column 1 and are cut to 80
  // characters.
  const int column = text.size() < 80 ? static_cast<int>(80 - text.size()) / 2 + 1 : 1;
  WARNBOX(kit, {{column, text.substr(0, 80)}}, form);
  return true;
}

void enter_message(EditKit& kit, int row, int column, std::string_view text) {
  Screen& s = kit.screen;
  SHOWFILE(kit);
  s.show_cursor(false);
  s.print_at(row, column, text);
  s.print_at(24, 33, enter_mark());
  wait_for(kit, keys::Enter);
  s.show_cursor(true);
}

}  // namespace pave
