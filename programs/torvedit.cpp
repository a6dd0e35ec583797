// torvedit: the slab data editor on the terminal.
#include <exception>
#include <iostream>

#include "platform/screen/screen.hpp"
#include "platform/screen/terminal/terminal.hpp"
#include "slabedit/torvedit.hpp"

int main() {
  try {
    pave::Screen screen;
    // Declared after the screen, so it is destroyed first: it detaches from a live screen, and
    // curses has ended before the handler prints.
    pave::Terminal terminal(screen);
    pave::slabedit::run_torvedit(screen, terminal, terminal);
  } catch (const std::exception& e) {
    std::cerr << "torvedit: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
