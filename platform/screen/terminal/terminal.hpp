#pragma once
// The editors' real screen, keyboard and clock: an ncurses terminal. The
// 80 x 25 cell grid of a Screen is drawn at the terminal's top left (code page
// 437 characters as their Unicode equivalents, or, without a UTF-8 locale,
// from the terminal's line-drawing set or in ASCII), the cursor follows the
// screen's, the bell rings the terminal's. Keys come back as the editors
// expect them (the key parser): the arrow keys, Home, End, PgUp, PgDn, Ins,
// Del and the F-keys as extended keys, Enter as character 13, Esc as 27,
// Backspace as 8; a sequence that names no such key rings the bell. The grid
// is shown whenever the program waits for a key or for time to pass. When
// the input has gone (end of input, reads that keep failing, SIGHUP,
// SIGTERM, SIGINT), read_key throws InputGone, and the terminal is given back as it
// was when the Terminal is destroyed on the way out.
//
// Only this directory includes ncurses; only the editor programs link it.
#include <stdexcept>

#include "platform/screen/clock.hpp"
#include "platform/screen/cursor_requests.hpp"
#include "platform/screen/keyboard.hpp"
#include "platform/screen/screen.hpp"
#include "platform/screen/terminal/terminal_input.hpp"

namespace pave {

// A terminal smaller than the editors' screens; the text names the size
// needed.
class TerminalTooSmall : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Terminal : public Display, public Keyboard, public Clock {
 public:
  // Takes over the terminal (and attaches itself to the screen) until it is
  // destroyed. TerminalTooSmall when the terminal has fewer than 80 columns
  // or 24 rows.
  explicit Terminal(Screen& screen);
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  void show(const Screen& screen) override;
  void ring() override;
  Key read_key() override;
  Dbl seconds() override;
  void idle() override;
  // Once the input has gone, the editor's pauses end at once.
  bool cut_short() override;

 private:
  // Takes the terminal's new size after SIGWINCH.
  void follow_size();

  Screen& screen_;
  SystemClock clock_;
  CursorRequests cursor_;
  TerminalInput input_;  // built before curses starts, so curses leaves SIGTERM and SIGWINCH to it
  bool unicode_ = true;     // the locale's characters are UTF-8
  bool too_small_ = false;  // the notice is shown in place of the screen
};

}  // namespace pave
