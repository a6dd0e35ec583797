#pragma once
// The size of terminal the editors need: their screens use 80 columns and
// rows 1 to 24 (row 25 stays empty). A smaller terminal is refused at the
// start, and while one is too small at run time a one-line notice takes the
// place of the screen.
#include <string>

namespace pave {

inline constexpr int kNeededRows = 24;
inline constexpr int kNeededCols = 80;

bool large_enough(int rows, int cols);
// The line with which an editor refuses to start on a terminal of `rows`
// by `cols`; the empty text when the terminal is large enough.
std::string size_refusal(int rows, int cols);
// The notice shown while the terminal is too small.
std::string size_notice();

}  // namespace pave
