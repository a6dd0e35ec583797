#pragma once
// The cursor requests that the terminal back end sends, by the numbers of
// curses: 0 hidden, 1 normal, 2 very visible (the editors' full block). On
// some terminal types (tmux, screen) the very-visible request alone does not
// show a hidden cursor again, so a cursor that comes back is asked for as
// normal first, then as very visible where the block is wanted and the
// terminal has it. A request is sent only when what is wanted changes.
#include <functional>

namespace pave {

class CursorRequests {
 public:
  // `send` makes one request and says whether the terminal took it (curses's
  // curs_set: ERR, that is -1, when it has no such cursor).
  explicit CursorRequests(std::function<int(int)> send) : send_(std::move(send)) {}
  void show(bool visible, bool block);

 private:
  std::function<int(int)> send_;
  int state_ = -1;            // the last request taken; -1 before the first
  bool very_visible_ = true;  // false once the terminal refused it
};

}  // namespace pave
