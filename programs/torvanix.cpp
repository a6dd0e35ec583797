// torvanix: finite-element analysis of concrete slabs on a foundation.
#include <iostream>
#include <string>
#include <vector>

#include "platform/io/console.hpp"
#include "platform/io/program.hpp"
#include "slab/slbdrv.hpp"

int main(int argc, char** argv) {
  // Skips the program name; when argc is 0 there is none to skip, and the range must stay empty
  // instead of starting past its end.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  pave::Console console(std::cin, std::cout, std::cerr);
  pave::trap_math_failures("torvanix");
  return pave::run_program(console, "torvanix", [&] { pave::slab::SLBDRV(console, args, "TORVA.TXT"); });
}
