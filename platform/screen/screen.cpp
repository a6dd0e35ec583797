/*
 * Keeps the cell grid and the cursor in memory; writing text touches no display. Places given by a
 * caller are checked before they are stored or used as an index, and print and newline keep the
 * cursor inside the grid themselves, so the indexing from 1-based places to the 0-based array
 * stays in bounds. Only the bell and present reach an attached display.
 */
#include "platform/screen/screen.hpp"

#include "platform/io/stops.hpp"
#include "platform/screen/cp437.hpp"

namespace pave {

namespace {

void check_place(int row, int col) {
  if (row < 1 || row > Screen::kRows || col < 1 || col > Screen::kCols)
    throw RangeFailure("screen place (" + std::to_string(row) + ", " + std::to_string(col) +
                       ") outside 25 rows and 80 columns");
}

}  // namespace

Screen::Screen() { clear(); }

void Screen::text_mode() {
  text_mode_ = true;
  colour_ = 7;
  clear();
}

void Screen::clear() {
  // The current colour is kept: text printed after a clear still takes the last colour set.
  for (auto& row : cells_)
    for (auto& cell : row) cell = Cell{};
  row_ = 1;
  col_ = 1;
}

void Screen::locate(int row, int col) {
  check_place(row, col);
  row_ = row;
  col_ = col;
}

void Screen::print(std::string_view text) {
  for (char c : text) {
    if (row_ > kRows) break;
    // Colour 23 is stored as foreground 7 with blink, 31 as foreground 15 with blink.
    cells_[row_ - 1][col_ - 1] = Cell{static_cast<unsigned char>(c), colour_ % 16, colour_ >= 16};
    if (col_ < kCols) {
      ++col_;
    } else if (row_ < kRows) {
      col_ = 1;
      ++row_;
    } else {
      // Row 26 exists only within this call: it ends the loop before a cell outside the array is
      // written, and the cursor then returns to row 25, column 80.
      row_ = kRows + 1;  // the last cell is written: nothing more fits
    }
  }
  if (row_ > kRows) {
    row_ = kRows;
    col_ = kCols;
  }
}

void Screen::print_at(int row, int col, std::string_view text) {
  locate(row, col);
  print(text);
}

void Screen::newline() {
  col_ = 1;
  // On row 25 the cursor only goes back to column 1, and nothing scrolls.
  if (row_ < kRows) ++row_;
}

void Screen::colour(int code) {
  if (code < 0 || code > 31) throw RangeFailure("screen colour " + std::to_string(code) + " outside 0 to 31");
  colour_ = code;
}

void Screen::show_cursor(bool visible) { visible_ = visible; }

void Screen::cursor_shape(int first_scan_line, int last_scan_line) {
  if (first_scan_line < 0 || first_scan_line > 31 || last_scan_line < 0 || last_scan_line > 31)
    throw RangeFailure("cursor scan lines " + std::to_string(first_scan_line) + " to " +
                       std::to_string(last_scan_line) + " outside 0 to 31");
  first_scan_ = first_scan_line;
  last_scan_ = last_scan_line;
}

void Screen::bell() {
  ++bells_;
  if (display_) display_->ring();
}

void Screen::present() const {
  if (display_) display_->show(*this);
}

const Cell& Screen::at(int row, int col) const {
  check_place(row, col);
  return cells_[row - 1][col - 1];
}

std::string Screen::row(int r) const {
  check_place(r, 1);
  std::string s(kCols, ' ');
  for (int c = 0; c < kCols; ++c) s[static_cast<std::size_t>(c)] = static_cast<char>(cells_[r - 1][c].ch);
  return s;
}

std::string Screen::text(int r) const {
  std::string s = row(r);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return cp437_to_utf8(s);
}

std::string Screen::dump() const {
  std::string out;
  for (int r = 1; r <= kRows; ++r) out += text(r) + "\n";
  return out;
}

}  // namespace pave
