// torvedit: the slab data editor on the terminal.
#include <csignal>
#include <exception>
#include <iostream>

#include "platform/screen/screen.hpp"
#include "platform/screen/terminal/terminal.hpp"
#include "slabedit/torvedit.hpp"

int main() {
  pave::EditorEnd end;
  try {
    pave::Screen screen;
    pave::Terminal terminal(screen);
    end = pave::slabedit::run_torvedit(screen, terminal, terminal);
  } catch (const std::exception& e) {
    std::cerr << "torvedit: " << e.what() << '\n';
    return 1;
  }
  if (!end.message.empty()) {
    std::signal(SIGPIPE, SIG_IGN);  // a closed stderr must not change the exit status
    std::cerr << "torvedit: " << end.message << '\n';
  }
  return end.status;
}
