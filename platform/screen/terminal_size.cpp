/*
 * Checks a terminal's size against the needed one and words the messages about it.
 */
#include "platform/screen/terminal_size.hpp"

namespace pave {

bool large_enough(int rows, int cols) { return rows >= kNeededRows && cols >= kNeededCols; }

std::string size_refusal(int rows, int cols) {
  if (large_enough(rows, cols)) return "";
  // Columns come first here, unlike in the parameters: rows 20 and cols 70 read "70 by 20".
  return "the terminal must be at least " + std::to_string(kNeededCols) + " columns by " +
         std::to_string(kNeededRows) + " rows (it is " + std::to_string(cols) + " by " + std::to_string(rows) + ")";
}

std::string size_notice() {
  return "Enlarge the terminal to " + std::to_string(kNeededCols) + " x " + std::to_string(kNeededRows);
}

}  // namespace pave
