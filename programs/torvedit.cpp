// torvedit: the slab data editor on the terminal.
#include "platform/screen/screen.hpp"
#include "platform/screen/terminal/terminal.hpp"
#include "slabedit/torvedit.hpp"

int main() {
  pave::Screen screen;
  pave::Terminal terminal(screen);
  pave::slabedit::run_torvedit(screen, terminal, terminal);
  return 0;
}
