#pragma once
// Reading the result tables of a torvanix listing back into numbers: the
// tables of node and value pairs (deflections, gaps, reactive pressures) and
// the stress lines, each found by its heading.
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace pave::slab::reading_test {

// The index of the n-th line (from 1) at or after `from` that starts with
// `heading`, or lines.size() when there is none.
inline std::size_t find_heading(const std::vector<std::string>& lines, const std::string& heading, int n = 1,
                                std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i].rfind(heading, 0) == 0 && --n == 0) return i;
  }
  return lines.size();
}

// The pairs of the table under the heading at `at`: fields of `width`
// columns, an integer of `int_width` columns and a value in the rest, up to
// the first empty line.
inline std::map<int, double> pair_table(const std::vector<std::string>& lines, std::size_t at, std::size_t int_width,
                                        std::size_t width) {
  if (at >= lines.size()) throw std::logic_error("no such table in the listing");
  std::map<int, double> table;
  for (std::size_t i = at + 1; i < lines.size() && !lines[i].empty(); ++i) {
    const std::string& l = lines[i];
    if (l.size() % width != 0) throw std::logic_error("a table line of an odd width: [" + l + "]");
    for (std::size_t f = 0; f < l.size(); f += width) {
      table[std::stoi(l.substr(f, int_width))] = std::stod(l.substr(f + int_width, width - int_width));
    }
  }
  return table;
}

struct StressLine {
  int node = 0, layer = 0;
  double v[6] = {0, 0, 0, 0, 0, 0};
};

// The stress lines under the stress heading at `at` (I10,I5,6(3X,E13.6)), up
// to the first line that is not one.
inline std::vector<StressLine> stress_lines(const std::vector<std::string>& lines, std::size_t at) {
  if (at >= lines.size()) throw std::logic_error("no stress heading in the listing");
  std::vector<StressLine> out;
  for (std::size_t i = at + 1; i < lines.size() && lines[i].size() == 111; ++i) {
    StressLine s;
    s.node = std::stoi(lines[i].substr(0, 10));
    s.layer = std::stoi(lines[i].substr(10, 5));
    for (std::size_t k = 0; k < 6; ++k) s.v[k] = std::stod(lines[i].substr(15 + 16 * k, 16));
    out.push_back(s);
  }
  return out;
}

inline const char* const kDeflectionHeading = "     DEFLECTIONS OF SLABS (F) ARE: (DOWNWARD POSITIVE)";
inline const char* const kPressureHeading =
    "     NODAL NUMBER AND REACTIVE PRESSURE (SUBR) ARE: (COMPRESSION POSITIVE)";
inline const char* const kGapHeading =
    "     THE GAP (GAP) AT EACH NODE IS: (GAP IS POSITIVE,PRECOMPRESSION IS NEGATIVE)";
inline const char* const kStressHeading = "      NODE   LAYER  STRESS X";
inline const char* const kSumHeading = "     SUM OF APPLIED FORCES (FOSUM)=";

}  // namespace pave::slab::reading_test
