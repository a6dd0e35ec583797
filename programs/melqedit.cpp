// MELQEDIT, the layer data editor: the real screen, keyboard and clock of an
// ncurses terminal wired to the editor's run.
#include <csignal>
#include <exception>
#include <iostream>

#include "layeredit/melqedit.hpp"
#include "platform/screen/screen.hpp"
#include "platform/screen/terminal/terminal.hpp"

int main() {
  pave::EditorEnd end;
  try {
    pave::Screen screen;
    pave::Terminal terminal(screen);
    end = pave::layeredit::run_melqedit(screen, terminal, terminal, &terminal);
  } catch (const std::exception& e) {
    std::cerr << "melqedit: " << e.what() << '\n';
    return 1;
  }
  if (!end.message.empty()) {
    std::signal(SIGPIPE, SIG_IGN);  // a closed stderr must not change the exit status
    std::cerr << "melqedit: " << end.message << '\n';
  }
  return end.status;
}
