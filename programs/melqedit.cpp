// MELQEDIT, the layer data editor: the real screen, keyboard and clock of an
// ncurses terminal wired to the editor's run.
#include <exception>
#include <iostream>

#include "layeredit/melqedit.hpp"
#include "platform/screen/screen.hpp"
#include "platform/screen/terminal/terminal.hpp"

int main() {
  try {
    pave::Screen screen;
    pave::Terminal terminal(screen);
    pave::layeredit::run_melqedit(screen, terminal, terminal, &terminal);
  } catch (const std::exception& e) {
    std::cerr << "melqedit: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
