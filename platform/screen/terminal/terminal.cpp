// The ncurses back end: the only code that touches a real terminal.
#define NCURSES_WIDECHAR 1
#include "platform/screen/terminal/terminal.hpp"

#include <curses.h>

#include <langinfo.h>

#include <climits>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <string>

#include "platform/screen/cp437.hpp"
#include "platform/screen/terminal_size.hpp"

namespace pave {

namespace {

// The screen's colours 0 to 7 (black, blue, green, cyan, red, magenta, brown,
// white) as curses colours; 8 to 15 are the same, bright.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

Key key_of(int kind, wint_t wc) {
  if (kind == KEY_CODE_YES) {
    switch (wc) {
      case KEY_UP: return keys::Up;
      case KEY_DOWN: return keys::Down;
      case KEY_LEFT: return keys::Left;
      case KEY_RIGHT: return keys::Right;
      case KEY_PPAGE: return keys::PgUp;
      case KEY_NPAGE: return keys::PgDn;
      case KEY_DC: return keys::Del;
      case KEY_HOME: return Key{0, 'G'};
      case KEY_END: return Key{0, 'O'};
      case KEY_IC: return Key{0, 'R'};
      case KEY_ENTER: return keys::Enter;
      case KEY_BACKSPACE: return keys::Backspace;
      default: return Key{};
    }
  }
  if (wc == L'\n' || wc == L'\r') return keys::Enter;
  if (wc == 127) return keys::Backspace;
  if (wc < 128) return keys::ch(static_cast<char>(wc));
  // A character beyond ASCII: the code page 437 character that shows it.
  char buf[MB_LEN_MAX];
  std::mbstate_t st{};
  std::size_t n = std::wcrtomb(buf, static_cast<wchar_t>(wc), &st);
  if (n == static_cast<std::size_t>(-1)) return Key{};
  std::string cp = utf8_to_cp437(std::string(buf, n));
  return cp.size() == 1 && cp[0] != '?' ? keys::ch(cp[0]) : Key{};
}

// A code page 437 character on a terminal without Unicode: from the
// terminal's line-drawing set (curses draws it in ASCII where the terminal
// has none), or in ASCII.
chtype narrow_glyph(unsigned char code) {
  if (code > 32 && code < 127) return code;
  if (const char letter = cp437_line_drawing(code)) return NCURSES_ACS(letter);
  return static_cast<unsigned char>(cp437_ascii(code));
}

}  // namespace

Terminal::Terminal(Screen& screen)
    : screen_(screen), cursor_([](int request) { return curs_set(request); }) {
  std::setlocale(LC_ALL, "");
  const char* codeset = nl_langinfo(CODESET);
  unicode_ = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
  initscr();
  if (const std::string refusal = size_refusal(LINES, COLS); !refusal.empty()) {
    endwin();
    throw TerminalTooSmall(refusal);
  }
  set_escdelay(25);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  if (has_colors()) {
    start_color();
    use_default_colors();
    for (short i = 0; i < 8; ++i) init_pair(static_cast<short>(i + 1), kCursesColour[i], COLOR_BLACK);
  }
  screen_.attach(this);
}

Terminal::~Terminal() {
  screen_.attach(nullptr);
  endwin();
}

void Terminal::show(const Screen& screen) {
  if (!large_enough(LINES, COLS)) {  // a one-line notice until the terminal is large enough again
    erase();
    mvaddnstr(0, 0, size_notice().c_str(), COLS);
    cursor_.show(false, false);
    refresh();
    too_small_ = true;
    return;
  }
  if (too_small_) {
    clearok(curscr, TRUE);  // the whole screen drawn anew
    too_small_ = false;
  }
  const bool colours = has_colors();
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kCols; ++c) {
      const Cell& cell = screen.at(r, c);
      attr_t attr = A_NORMAL;
      if (cell.blink) attr |= A_BLINK;
      if (cell.colour >= 8) attr |= A_BOLD;
      short pair = colours ? static_cast<short>(cell.colour % 8 + 1) : 0;
      if (unicode_) {
        wchar_t w[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.ch)), 0};
        cchar_t cc;
        setcchar(&cc, w, attr, pair, nullptr);
        mvadd_wch(r - 1, c - 1, &cc);
      } else {
        mvaddch(r - 1, c - 1, narrow_glyph(cell.ch) | attr | COLOR_PAIR(pair));
      }
    }
  }
  cursor_.show(screen.cursor_visible(), screen.cursor_first_scan_line() == 0);
  if (screen.cursor_visible()) move(screen.cursor_row() - 1, screen.cursor_col() - 1);
  refresh();
}

void Terminal::ring() { beep(); }

Key Terminal::read_key() {
  for (;;) {
    show(screen_);
    wint_t wc = 0;
    int kind = get_wch(&wc);
    if (kind == ERR) continue;
    // A new size is shown at the next pass; a key typed while the terminal
    // is too small for the screen is dropped.
    if (kind == KEY_CODE_YES && wc == KEY_RESIZE) continue;
    if (!large_enough(LINES, COLS)) continue;
    Key k = key_of(kind, wc);
    if (k.code != 0 || k.scan != 0) return k;
  }
}

Dbl Terminal::seconds() { return clock_.seconds(); }

void Terminal::idle() {
  show(screen_);
  clock_.idle();
}

}  // namespace pave
