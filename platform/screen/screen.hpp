#pragma once
// The editors' text screen: 25 rows of 80 cells, each holding a character of
// code page 437, a foreground colour and a blink attribute; a cursor with a
// position, a visibility and a shape (its first and last scan line); the bell;
// the text mode. Drawing only changes this grid, so a screen can be checked
// row by row in a test; a Display (the terminal back end) is handed the grid
// when the program waits for the user (present()).
//
// Places are (row, column), both counted from 1.
#include <string>
#include <string_view>

namespace pave {

struct Cell {
  unsigned char ch = ' ';
  int colour = 7;  // foreground 0 to 15 (7 white, 15 bright white)
  bool blink = false;
};

class Screen;

// What shows the grid to a user: the terminal back end.
class Display {
 public:
  virtual ~Display() = default;
  virtual void show(const Screen& screen) = 0;
  virtual void ring() = 0;
};

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  Screen();

  // Text mode: 80 columns, 25 rows, no function-key line; cleared, colour 7,
  // cursor at (1, 1).
  void text_mode();
  // Blanks every cell (colour 7, no blink) and puts the cursor at (1, 1).
  void clear();
  // Cursor position; a place outside the screen raises RangeFailure.
  void locate(int row, int col);
  // Writes a code page 437 text at the cursor in the current colour; the
  // cursor moves on, from column 80 to column 1 of the next row. What would
  // fall past row 25, column 80 is dropped (the screen never scrolls).
  void print(std::string_view text);
  void print_at(int row, int col, std::string_view text);
  // Cursor to column 1 of the next row (the end of a printed line).
  void newline();
  // The colour of what is written next: 0 to 15 the foreground, 16 more for
  // blinking (23 is blinking white, 7 plain white).
  void colour(int code);
  void show_cursor(bool visible);
  void cursor_shape(int first_scan_line, int last_scan_line);
  void bell();
  // Hands the grid to the attached display, if any.
  void present() const;
  void attach(Display* display) { display_ = display; }

  // Reading the screen back.
  const Cell& at(int row, int col) const;
  std::string row(int r) const;   // the 80 code page 437 characters of row r
  std::string text(int r) const;  // row r as UTF-8, trailing blanks removed
  std::string dump() const;       // all 25 rows as text(r), one per line
  int cursor_row() const { return row_; }
  int cursor_col() const { return col_; }
  bool cursor_visible() const { return visible_; }
  int cursor_first_scan_line() const { return first_scan_; }
  int cursor_last_scan_line() const { return last_scan_; }
  int bells() const { return bells_; }
  int colour() const { return colour_; }
  bool in_text_mode() const { return text_mode_; }

 private:
  Cell cells_[kRows][kCols];
  int row_ = 1;
  int col_ = 1;
  bool visible_ = true;
  int first_scan_ = 6;
  int last_scan_ = 7;
  int colour_ = 7;
  int bells_ = 0;
  bool text_mode_ = false;
  Display* display_ = nullptr;
};

}  // namespace pave
