// melquath: layered elastic analysis of pavements under circular wheel loads.
#include <iostream>
#include <string>
#include <vector>

#include "layer/melquath.hpp"
#include "platform/io/console.hpp"
#include "platform/io/program.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  pave::Console console(std::cin, std::cout, std::cerr);
  pave::trap_math_failures("melquath");
  return pave::run_program(console, "melquath", [&] { pave::layer::MELQUATH(console, args, "MELQA.TXT"); });
}
