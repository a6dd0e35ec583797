/*
 * Runs an overtype editor for one line of text. A key changes the title first, then the changed
 * character or the whole row is printed, so string and screen stay in step. Column x runs from 1
 * to 80 and stands for index x - 1, so the title must have its 80 characters before the key loop
 * starts. Esc is the one way out, and edits made by then stay.
 */
#include "editkit/edtitle.hpp"

#include "editkit/free_format.hpp"
#include "editkit/showfile.hpp"
#include "platform/screen/cp437.hpp"
#include "platform/screen/keyboard.hpp"
#include "platform/screen/screen.hpp"

namespace pave {

namespace {

constexpr int kTitleLength = 80;
constexpr int kTitleRow = 11;

// The characters a title takes: every printable one but "!", the double
// quote, the apostrophe and ",".
bool title_character(char c) {
  auto u = static_cast<unsigned char>(c);
  return u == 32 || (u >= 35 && u <= 38) || (u >= 40 && u <= 43) || (u >= 45 && u <= 126);
}

// Past the last column the cursor goes to column 1, without carrying the remainder: with a step of
// 10, 70 gives 80 but 75 gives 1.
int right_of(int x, int step) { return x + step > kTitleLength ? 1 : x + step; }

}  // namespace

void EDTITLE(EditKit& kit, std::string& title) {
  Screen& s = kit.screen;
  // An empty title, or one of another length, becomes a title of 80 characters.
  title.resize(kTitleLength, ' ');

  SHOWFILE(kit);
  s.print_at(3, 31, "DATA SET NUMBER " + free_format(static_cast<Real>(kit.DSNUM)));
  s.print_at(4, 1, string_of(80, 196));
  s.print_at(20, 1, "Arrow keys (" + chr(27) + chr(26) + ") move cursor, ESC goes to CONTROL MENU");
  s.print_at(21, 1, "Press Del key to delete current line");
  s.print_at(22, 1, "Press Backspace key to delete characters");
  s.print_at(23, 1, "Press TAB to move cursor in intervals of 10 positions");
  s.print_at(9, 38, "TITLE");
  s.print_at(10, 1, string_of(80, 196));
  s.print_at(kTitleRow, 1, title);
  s.print_at(12, 1, string_of(80, 196));

  int x = 1;
  for (;;) {
    s.locate(kTitleRow, x);
    s.show_cursor(true);
    s.cursor_shape(0, 7);
    const Key key = kit.keyboard.read_key();
    if (key == keys::Esc) return;
    if (!key.extended() && title_character(key.code)) {
      title[static_cast<std::size_t>(x - 1)] = key.code;
      s.print_at(kTitleRow, x, std::string(1, key.code));
      x = right_of(x, 1);
    } else if (key == keys::Right) {
      x = right_of(x, 1);
    } else if (key == keys::Left) {
      x = x == 1 ? kTitleLength : x - 1;
    } else if (key == keys::Tab) {
      x = right_of(x, 10);
    } else if (key == keys::Backspace) {
      // Unlike Left, Backspace does not wrap round from column 1.
      if (x == 1) continue;
      --x;
      // Erasing shifts the tail left and the added blank restores 80 characters: with x at 5, the
      // character in column 4 goes.
      title.erase(static_cast<std::size_t>(x - 1), 1);
      title += ' ';
      s.print_at(kTitleRow, 1, title);
    } else if (key == keys::Del) {
      title.assign(kTitleLength, ' ');
      s.print_at(kTitleRow, 1, title);
      x = 1;
    }
  }
}

}  // namespace pave
