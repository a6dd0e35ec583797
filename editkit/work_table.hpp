#pragma once
// The table editor's work table EDITBUF(line, column): single-precision
// reals, 1-based, with the size of the editor's settings (120 x 8 in
// TORVEDIT, 24 x 6 in MELQEDIT). Every subscript is checked: one outside the
// table raises RangeFailure, never a write past it.
#include <vector>

#include "platform/io/precision.hpp"

namespace pave {

class WorkTable {
 public:
  WorkTable(int lines, int columns);
  Real& operator()(int line, int column);
  Real operator()(int line, int column) const;
  int lines() const { return lines_; }
  int columns() const { return columns_; }
  void fill(Real v);

 private:
  std::size_t place(int line, int column) const;
  int lines_;
  int columns_;
  std::vector<Real> cells_;
};

}  // namespace pave
