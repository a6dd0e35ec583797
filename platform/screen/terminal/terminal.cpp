// The ncurses back end: the only code that touches a real terminal.
#define NCURSES_WIDECHAR 1
#include "platform/screen/terminal/terminal.hpp"

#include <curses.h>

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <clocale>
#include <cstring>
#include <string>

#include "platform/screen/cp437.hpp"
#include "platform/screen/terminal_size.hpp"

namespace pave {

namespace {

// The screen's colours 0 to 7 (black, blue, green, cyan, red, magenta, brown,
// white) as curses colours; 8 to 15 are the same, bright.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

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
    : screen_(screen), cursor_([](int request) { return curs_set(request); }), input_(STDIN_FILENO) {
  std::setlocale(LC_ALL, "");
  const char* codeset = nl_langinfo(CODESET);
  unicode_ = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
  initscr();
  if (const std::string refusal = size_refusal(LINES, COLS); !refusal.empty()) {
    endwin();
    throw TerminalTooSmall(refusal);
  }
  // The keys are read as bytes and parsed whole (TerminalInput); curses
  // only draws, and does not look for typed keys while it does.
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);
  typeahead(-1);
  if (has_colors()) {
    start_color();
    use_default_colors();
    for (short i = 0; i < 8; ++i) init_pair(static_cast<short>(i + 1), kCursesColour[i], COLOR_BLACK);
  }
  screen_.attach(this);
}

// The terminal's modes, echo and main screen come back here, also when the
// input has gone and InputGone passes on its way out.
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
  show(screen_);
  for (;;) {
    const TerminalInput::Read in = input_.next();
    switch (in.event) {
      case TerminalInput::Event::resized:
        follow_size();
        show(screen_);
        break;
      case TerminalInput::Event::refused:
        ring();
        break;
      case TerminalInput::Event::key:
        // A key typed while the terminal is too small for the screen is dropped.
        if (large_enough(LINES, COLS)) return in.key;
        break;
    }
  }
}

void Terminal::follow_size() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
  resize_term(size.ws_row, size.ws_col);
  clearok(curscr, TRUE);  // the whole screen drawn anew
}

Dbl Terminal::seconds() { return clock_.seconds(); }

void Terminal::idle() {
  show(screen_);
  clock_.idle();
}

bool Terminal::cut_short() { return input_.gone(); }

}  // namespace pave
