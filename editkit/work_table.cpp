/*
 * Stores the table column after column in one vector, whose cells start at zero; both access
 * operators go through place().
 */
#include "editkit/work_table.hpp"

#include "platform/io/table.hpp"

namespace pave {

WorkTable::WorkTable(int lines, int columns)
    : lines_(lines), columns_(columns), cells_(static_cast<std::size_t>(lines) * static_cast<std::size_t>(columns)) {}

std::size_t WorkTable::place(int line, int column) const {
  if (line < 1 || line > lines_) table_range_failure("EDITBUF line", line, lines_);
  if (column < 1 || column > columns_) table_range_failure("EDITBUF column", column, columns_);
  return static_cast<std::size_t>(line - 1) + static_cast<std::size_t>(lines_) * static_cast<std::size_t>(column - 1);
}

Real& WorkTable::operator()(int line, int column) { return cells_[place(line, column)]; }

Real WorkTable::operator()(int line, int column) const { return cells_[place(line, column)]; }

void WorkTable::fill(Real v) {
  for (auto& c : cells_) c = v;
}

}  // namespace pave
