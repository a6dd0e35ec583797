#include "editkit/tabedit.hpp"

#include <cmath>
#include <string>

#include "editkit/free_format.hpp"
#include "platform/io/stops.hpp"
#include "platform/screen/keyboard.hpp"
#include "platform/screen/screen.hpp"

namespace pave {

namespace {

// The 9 is fixed text, while insert_line tests settings.slab_limit, so the two have to be changed
// together.
const char* const kSlabLimitMessage = "< Maximum number of slabs is 9 >";

// How a key ended the call; Refused: the typed value was refused and the
// key's own action is dropped.
enum class Ending { None, Done, XKey, AutoX, Refused };

bool is_typing_key(Key k) {
  if (k.extended()) return false;
  char c = k.code;
  return c == '-' || c == '.' || c == '/' || (c >= '0' && c <= '9') || c == 'E' || c == 'e';
}

// Rounds down for a negative `a` too (`b` must be positive): -1 over 10 gives -1, where plain
// division gives 0. A column left of FIRSTX therefore yields field 0, not field 1.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// One call of the table editor. The working values of the call (TOPROW,
// BOTROW, PAGELEN, FIRSTX, LASTX, CURCOL, ENDROW) live here; TOPLINE, CURROW
// and FLDBUF are the kit's and outlast the call.
class TableEdit {
 public:
  // A negative count is worked on as 0; the caller's own value survives because it is overwritten
  // only when changed() is true.
  TableEdit(EditKit& kit, int ncol, int n, int shownum, int colw, int fldw, int insdel)
      : k_(kit), scr_(kit.screen), NCOL(ncol), SHOWNUM(shownum), COLW(colw), FLDW(fldw), INSDEL(insdel),
        N(n < 0 ? 0 : n), TOPLINE(kit.TOPLINE), CURROW(kit.CURROW) {}

  // Runs the call; the number of lines afterwards.
  int run();
  bool changed() const { return changed_; }

 private:
  bool list() const { return NCOL == 0; }
  bool list_flag() const { return k_.SELNLAY == 1 || k_.SELLIST == 1 || k_.SELVLAY == 1; }
  int line_of(int row) const { return row - TOPROW + TOPLINE; }
  int field_of(int col) const { return 1 + floor_div(col - FIRSTX, COLW); }
  int field_start(int c) const { return FIRSTX + (c - 1) * COLW; }
  bool x_allowed() const {
    return k_.MASTSCR == 1 || (k_.settings.x_by_fndscr_jntscr && (k_.FNDSCR == 1 || k_.JNTSCR == 1)) ||
           (k_.settings.x_by_nllscr && k_.NLLSCR == 1);
  }

  void enter();
  void put(int row, int col, const std::string& text);
  void blank(int row, int col, int count) { put(row, col, std::string(static_cast<std::size_t>(count), ' ')); }
  void draw_page();
  void show_page_of(int line);
  void layered_table_step(Key prev);
  void restore_master_line();
  void type(char c);
  void erase();
  Ending commit_and_advance(Key key);
  void insert_line();
  void delete_line();
  void paging_step();
  void end_call(Ending how, Key key, int x_field);

  EditKit& k_;
  Screen& scr_;
  const int NCOL, SHOWNUM, COLW, FLDW, INSDEL;
  int N;
  int& TOPLINE;
  int& CURROW;
  int TOPROW = 7, BOTROW = 16, PAGELEN = 10, FIRSTX = 0, LASTX = 0, CURCOL = 0, ENDROW = 0;
  int auto_x_line_ = 0;
  bool changed_ = false;
};

void TableEdit::put(int row, int col, const std::string& text) {
  // Nothing is written beyond column 80, so a row never runs into the next.
  if (col < 1 || col > Screen::kCols || row < 1 || row > Screen::kRows) return;
  scr_.print_at(row, col, text.substr(0, static_cast<std::size_t>(Screen::kCols - col + 1)));
}

void TableEdit::enter() {
  if (k_.GENSCR == 1) {
    TOPROW = k_.settings.gen_top_row;
    BOTROW = k_.settings.gen_bottom_row;
  } else if (k_.CREEPSCR == 1 || k_.TYMESCR == 1) {
    BOTROW = 17;
  }
  PAGELEN = BOTROW - TOPROW + 1;

  // Starts on page 1, except when a master table is shown again after its sub-table: then the page
  // saved in XTOP returns.
  TOPLINE = 1;
  if (k_.XFLAG == 1 && k_.SUBTAB == 0) TOPLINE = k_.XTOP;
  // A page that starts past the table (an X in another table left XTOP there)
  // is replaced by the table's last page.
  if (TOPLINE < 1 || TOPLINE > (N > 0 ? N : 1)) TOPLINE = N > 0 ? PAGELEN * ((N - 1) / PAGELEN) + 1 : 1;

  // Centres the columns on column 40, each field at the right of its pitch: NCOL 4, COLW 12, FLDW
  // 10 give 40 - 24 + 2 = 18. The screen flags below replace this value, and the last one that
  // applies wins.
  FIRSTX = static_cast<int>(std::nearbyint(40.0 - COLW * NCOL / 2.0 + (COLW - FLDW)));
  if (k_.GENSCR == 1) FIRSTX = 55;
  if (k_.CURLSCR == 1) FIRSTX = 61;
  if (k_.NLGSCR == 1) FIRSTX = 60;
  if (k_.NLLSCR == 1 && NCOL == 1) FIRSTX = 55;
  if (k_.FNDSCR == 1 || k_.SOLSCR == 1) FIRSTX = 50;
  LASTX = list_flag() ? FIRSTX : FIRSTX + (NCOL - 1) * COLW;

  for (auto& f : k_.FLDBUF) f.clear();
  draw_page();
  CURCOL = FIRSTX;
  CURROW = TOPROW;

  if (k_.SELLIST == 1 || k_.SELNLAY == 1) {
    int t = k_.SELLINE + 1;
    if (t > N) t = 1;
    if (t <= PAGELEN) {
      CURROW = TOPROW + t - 1;
    } else {
      TOPLINE = PAGELEN + 1;
      draw_page();
      CURROW = t <= 2 * PAGELEN ? TOPROW + t - TOPLINE : TOPROW;
    }
  }
}

void TableEdit::draw_page() {
  // ENDROW is the last row that holds a line. With TOPROW 7, TOPLINE 11 and N 13 it is 9; for an
  // empty table it is TOPROW - 1, so the drawing loop below does nothing.
  if (N >= TOPLINE && N <= TOPLINE + PAGELEN - 1)
    ENDROW = TOPROW + N - TOPLINE;
  else
    ENDROW = N < TOPLINE ? TOPROW - 1 : BOTROW;
  scr_.show_cursor(false);
  const bool labels = k_.CREEPSCR == 1 || list_flag();
  for (int row = TOPROW; row <= BOTROW; ++row) {
    // From the sign column of field 1, so that no minus sign is left behind
    // on a row that has no line any more.
    blank(row, FIRSTX - 1, LASTX - FIRSTX + FLDW + 2);
    if (labels) blank(row, 1, 70);
    if (SHOWNUM == 1) blank(row, 1, k_.settings.number_columns);
  }
  auto value = [&](RowValue what, int line) { return k_.row_value ? k_.row_value(what, line) : Real(0); };
  for (int row = TOPROW; row <= ENDROW; ++row) {
    const int line = line_of(row);
    const std::string n = free_format(static_cast<Real>(line));
    if (SHOWNUM == 1) put(row, 1, n);
    if (k_.SELNLAY == 1) put(row, 1, std::string(30, ' ') + "Layer No." + free_format(value(RowValue::LAYNO, line)));
    if (k_.SELLIST == 1)
      put(row, 1,
          std::string(static_cast<std::size_t>(k_.settings.list_label_blanks), ' ') + k_.settings.list_label + n);
    if (k_.PERLAB == 1) put(row, 1, std::string(30, ' ') + "Period No." + n);
    if (k_.SELVLAY == 1) put(row, 1, std::string(29, ' ') + "Layer No." + free_format(value(RowValue::LNV, line)));
    if (k_.VLAYLAB == 1) put(row, 1, "  " + free_format(value(RowValue::LNV, line)));
    if (k_.CREEPSCR == 1) put(row, 1, "  " + free_format(value(RowValue::TYME, line)));
    if (k_.LINELAB == 1) put(row, 1, " " + n);
    for (int c = 1; c <= NCOL; ++c) {
      if (k_.LAYTAB == 1 && line == N && c == 1) continue;
      put(row, field_start(c) - 1, free_format(k_.EDITBUF(line, c)));
    }
  }
}

// Shows the page that holds `line` (1 to N) and puts the cursor on it.
void TableEdit::show_page_of(int line) {
  TOPLINE = PAGELEN * ((line - 1) / PAGELEN) + 1;
  draw_page();
  CURROW = TOPROW + line - TOPLINE;
}

// In a layered table the last line has no column 1: the cursor steps over it.
void TableEdit::layered_table_step(Key prev) {
  // The previous key tells the direction. Moving forwards lands on column 2; Left goes to column 3
  // of the line above, or to the last column if there are fewer. After other keys the cursor
  // stays.
  if (k_.LAYTAB != 1 || N < 1 || CURCOL != FIRSTX || line_of(CURROW) != N) return;
  if (prev == keys::Enter || prev == keys::Right || prev == keys::Down) {
    CURCOL = field_start(NCOL < 2 ? NCOL : 2);
  } else if (prev == keys::Left) {
    if (N < 2) {
      CURCOL = field_start(NCOL < 2 ? NCOL : 2);
      return;
    }
    CURCOL = field_start(NCOL < 3 ? NCOL : 3);
    if (CURROW > TOPROW)
      --CURROW;
    else
      show_page_of(N - 1);  // the line above is on the previous page
  }
}

// A master table shown again after its sub-table: the cursor goes back to the
// line whose sub-table was edited.
void TableEdit::restore_master_line() {
  // Runs before each key but acts once, since it clears XFLAG, which also lets commit_and_advance
  // open sub-tables by itself again. In a sub-table XFLAG stays 1, so the saved place is kept for
  // the master. An XLINE outside the table is brought to its nearest line.
  if (k_.XFLAG != 1 || k_.SUBTAB == 1) return;
  const int row = TOPROW - TOPLINE + k_.XLINE;
  if (k_.XLINE >= 1 && k_.XLINE <= N && row >= TOPROW && row <= ENDROW)
    CURROW = row;
  else if (N >= 1)
    show_page_of(k_.XLINE < 1 ? 1 : k_.XLINE > N ? N : k_.XLINE);
  k_.XFLAG = 0;
}

void TableEdit::type(char ch) {
  const int c = field_of(CURCOL);
  const int p = CURCOL - field_start(c);
  const int line = line_of(CURROW);
  // Only a field of a line of the table takes characters.
  if (line < 1 || line > N || c < 1 || c > NCOL || p > FLDW - 1) {
    scr_.bell();
    return;
  }
  // An empty first slot counts as a field not yet typed in, so the old value is wiped from the
  // screen; EDITBUF keeps it until the commit.
  if (k_.FLDBUF[1].empty()) blank(CURROW, CURCOL - 1, FLDW + 1);
  k_.FLDBUF[static_cast<std::size_t>(p + 1)] = std::string(1, ch);
  put(CURROW, CURCOL, std::string(1, ch));
  ++CURCOL;
}

void TableEdit::erase() {
  const int c = field_of(CURCOL);
  const int p = CURCOL - field_start(c);
  if (p < 1 || k_.FLDBUF[1].empty()) {
    scr_.bell();
    return;
  }
  // A blank, not the empty text: a field whose characters were all erased still counts as typed,
  // and the commit reads it as a new value instead of keeping the old one.
  k_.FLDBUF[static_cast<std::size_t>(p)] = " ";
  put(CURROW, CURCOL - 1, " ");
  --CURCOL;
}

Ending TableEdit::commit_and_advance(Key key) {
  // Returns before the cursor moves, so that end_call records the row the user chose.
  if (list() && key == keys::Enter) return Ending::Done;
  std::string text;
  for (int i = 1; i <= FLDW; ++i) text += k_.FLDBUF[static_cast<std::size_t>(i)];
  const int c = field_of(CURCOL);
  const int line = line_of(CURROW);
  Real v = 0;
  const bool typed = !text.empty();
  // An untouched field is not read back from its display, so its stored value keeps full
  // precision.
  if (typed) {
    for (auto& f : k_.FLDBUF) f.clear();
    try {
      v = number_value(text);
    } catch (const MathFailure&) {
      // A number beyond the range of a real: the bell, the old value shown
      // again and the cursor back at the field's start.
      scr_.bell();
      blank(CURROW, field_start(c) - 1, FLDW + 1);
      put(CURROW, field_start(c) - 1, free_format(k_.EDITBUF(line, c)));
      CURCOL = field_start(c);
      return Ending::Refused;
    }
    k_.EDITBUF(line, c) = v;
    scr_.show_cursor(false);
    // The typed text is cleared first: a value shorter than it ("1" for
    // "1/2") would otherwise leave typed characters beside it.
    blank(CURROW, field_start(c) - 1, FLDW + 1);
    put(CURROW, field_start(c) - 1, free_format(v));
  }
  // After the last column comes the first field of the next row, which may lie below the page;
  // otherwise the start of field c + 1.
  if (CURCOL >= LASTX) {
    CURCOL = FIRSTX;
    ++CURROW;
  } else {
    CURCOL = FIRSTX + c * COLW;
  }
  // A nonzero value typed into one of these fields opens its sub-table without X. The line is
  // noted from before the move, because CURROW may already be one row further.
  if (typed && v != 0 && k_.XFLAG == 0) {
    const bool slab = k_.settings.x_by_fndscr_jntscr;
    const bool layer = k_.settings.x_by_nllscr;
    if ((k_.MASTSCR == 1 && c == k_.settings.master_count_column) || (layer && k_.NLLSCR == 1 && c >= 3) ||
        (slab && k_.FNDSCR == 1 && line == 2) || (slab && k_.JNTSCR == 1 && c == 8)) {
      auto_x_line_ = line;
      return Ending::AutoX;
    }
  }
  return Ending::None;
}

void TableEdit::insert_line() {
  int L = line_of(CURROW);
  if (L > N) {  // the cursor below the last line (a table without lines): insert after the last
    L = N;
    CURROW = TOPROW + L - TOPLINE;
  }
  if (k_.SLABLIM == 1 && k_.settings.slab_limit > 0 && N >= k_.settings.slab_limit) {
    scr_.bell();
    put(18, 20, kSlabLimitMessage);
    return;
  }
  // The shift below writes line N + 1, so one free line is needed in the work table. An
  // insert_limit of 0 sets no further limit.
  if (N >= k_.EDITBUF.lines() || (k_.insert_limit > 0 && N >= k_.insert_limit)) {
    scr_.bell();
    return;
  }
  int kept = CURROW + 1;
  if (CURROW == BOTROW) {
    kept = TOPROW;
    TOPLINE += PAGELEN;
  }
  for (int i = N; i >= L + 1; --i)
    for (int c = 1; c <= NCOL; ++c) k_.EDITBUF(i + 1, c) = k_.EDITBUF(i, c);
  for (int c = 1; c <= NCOL; ++c) k_.EDITBUF(L + 1, c) = 0;
  ++N;
  changed_ = true;
  draw_page();
  CURCOL = FIRSTX;
  CURROW = kept;
}

void TableEdit::delete_line() {
  const int L = line_of(CURROW);
  if (N <= 1 || L < 1 || L > N) {
    scr_.bell();
    return;
  }
  scr_.show_cursor(false);
  for (int row = 7; row <= 17; ++row) blank(row, 1, 79);
  put(12, 34, "Please Wait");
  int kept = CURROW == ENDROW ? CURROW - 1 : CURROW;
  if (CURROW == TOPROW && TOPLINE > PAGELEN) {
    TOPLINE -= PAGELEN;
    kept = BOTROW;
  }
  for (int i = L; i <= N - 1; ++i)
    for (int c = 1; c <= NCOL; ++c) k_.EDITBUF(i, c) = k_.EDITBUF(i + 1, c);
  for (int c = 1; c <= NCOL; ++c) k_.EDITBUF(N, c) = 0;
  --N;
  changed_ = true;
  blank(12, 34, 13);
  draw_page();
  CURCOL = FIRSTX;
  CURROW = kept;
}

void TableEdit::paging_step() {
  if (CURROW < TOPROW) {
    if (TOPLINE > 1) {
      TOPLINE = TOPLINE > PAGELEN ? TOPLINE - PAGELEN : 1;
      draw_page();
      CURROW = BOTROW;
    } else {
      CURROW = TOPROW;
    }
  }
  if (TOPLINE == PAGELEN * (N / PAGELEN) + 1 && CURROW > ENDROW) CURROW = ENDROW;
  if (CURROW > BOTROW) {
    TOPLINE += PAGELEN;
    if (TOPLINE > N) TOPLINE -= PAGELEN;
    draw_page();
    CURROW = TOPROW;
  }
}

void TableEdit::end_call(Ending how, Key key, int x_field) {
  if (how == Ending::XKey || how == Ending::AutoX) {
    int xline = auto_x_line_;
    if (how == Ending::XKey) {
      int flag_column = 0;
      if (k_.MASTSCR == 1)
        flag_column = k_.settings.master_count_column;
      else if (k_.JNTSCR == 1 && k_.settings.x_by_fndscr_jntscr)
        flag_column = 8;
      else if (k_.NLLSCR == 1 && k_.settings.x_by_nllscr)
        flag_column = 3;
      xline = line_of(CURROW) - 1 + (x_field < flag_column ? 1 : 0);
    }
    k_.XLINE = xline;
    k_.XTOP = TOPLINE;
    k_.XFLAG = 1;
  }
  if (list()) k_.SELLINE = line_of(CURROW);
  // Other endings leave these flags set.
  if (key == keys::Esc) {
    k_.SELNLAY = 0;
    k_.SELLIST = 0;
    k_.SELVLAY = 0;
    k_.FNDSCR = 0;
    k_.JNTSCR = 0;
  }
}

int TableEdit::run() {
  enter();
  Key prev{};
  for (;;) {
    layered_table_step(prev);
    restore_master_line();
    scr_.locate(CURROW, CURCOL);
    scr_.show_cursor(true);
    scr_.cursor_shape(0, 7);

    Key key = keys::Esc;
    try {
      key = k_.keyboard.read_key();
    } catch (const InputGone& lost) {
      // The input has gone with the table open: the call ends as Esc ends
      // it, so that the screen copies the table back and does all it does
      // on Esc; the loss goes on from the next key read or table opened.
      k_.input_gone = lost;
    }
    prev = key;
    const int row = CURROW;
    const int col = CURCOL;
    const int field = field_of(col);
    Ending how = Ending::None;
    bool paging = true;
    const char ch = key.extended() ? 0 : key.code;

    if (is_typing_key(key)) {
      if (!list()) type(ch);
    } else if (key == keys::Backspace) {
      erase();
    } else if (key == keys::Right) {
      how = commit_and_advance(key);
    } else if (key == keys::Enter) {
      // A list without lines offers nothing to choose.
      const int line = line_of(CURROW);
      if (list() && (line < 1 || line > N))
        scr_.bell();
      else
        how = commit_and_advance(key);
    } else if (key == keys::Esc) {
      how = commit_and_advance(key);
      if (how == Ending::None) how = Ending::Done;
    } else if (key == keys::Up || key == keys::Down) {
      how = commit_and_advance(key);
      if (how == Ending::None) {
        CURCOL = col;
        CURROW = key == keys::Up ? row - 1 : row + 1;
      }
    } else if (key == keys::Left) {
      if (!list()) {
        how = commit_and_advance(key);
        if (how == Ending::None && NCOL > 1) {
          CURROW = row;
          CURCOL = field == 1 ? LASTX : field_start(field - 1);
        }
      }
    } else if (key == keys::PgDn || key == keys::PgUp) {
      how = commit_and_advance(key);
      if (how == Ending::None) {
        CURROW = key == keys::PgDn ? BOTROW + 1 : TOPROW - 1;
        CURCOL = FIRSTX;
      }
    } else if ((ch == 'X' || ch == 'x') && x_allowed()) {
      how = commit_and_advance(key);
      if (how == Ending::None) how = Ending::XKey;
    } else if ((ch == 'I' || ch == 'i' || ch == 'D' || ch == 'd') && INSDEL == 1) {
      how = commit_and_advance(key);
      if (how == Ending::None) {
        CURROW = row;
        if (ch == 'I' || ch == 'i')
          insert_line();
        else
          delete_line();
        paging = false;
      }
    }

    // A typed value that is refused as the input goes is dropped, and the
    // call still ends.
    if (how == Ending::Refused && k_.input_gone) how = Ending::Done;
    if (how == Ending::Refused) continue;
    if (how != Ending::None) {
      end_call(how, key, field);
      return N;
    }
    if (paging) paging_step();
  }
}

// Runs before anything is drawn; a negative N passes, as the constructor takes it as 0.
void check_arguments(const EditKit& kit, int NCOL, int N, int COLW, int FLDW) {
  auto fail = [](const std::string& what) { throw RangeFailure("TABEDIT: " + what); };
  if (NCOL < 0 || NCOL > kit.EDITBUF.columns())
    fail(std::to_string(NCOL) + " columns, the work table has " + std::to_string(kit.EDITBUF.columns()));
  if (N > kit.EDITBUF.lines())
    fail(std::to_string(N) + " lines, the work table has " + std::to_string(kit.EDITBUF.lines()));
  if (COLW < 1) fail("column pitch " + std::to_string(COLW));
  if (FLDW < 1 || FLDW > EditKit::kMaxFieldWidth) fail("field width " + std::to_string(FLDW));
}

}  // namespace

void TABEDIT(EditKit& kit, int NCOL, int& N, int SHOWNUM, int COLW, int FLDW, int INSDEL) {
  if (kit.input_gone) throw *kit.input_gone;
  check_arguments(kit, NCOL, N, COLW, FLDW);
  TableEdit call(kit, NCOL, N, SHOWNUM, COLW, FLDW, INSDEL);
  const int lines = call.run();
  if (call.changed()) N = lines;
}

void TABEDIT(EditKit& kit, int NCOL, Real& N, int SHOWNUM, int COLW, int FLDW, int INSDEL) {
  // The whole part of the count, kept within what the work table can be
  // asked for (a count beyond it is refused as such).
  const Real limit = static_cast<Real>(kit.EDITBUF.lines() + 1);
  // Limits the value before the cast, which is undefined for a real outside the range of int. With
  // 120 lines, 5.7 gives 5, and 1e9 gives 121, which check_arguments refuses.
  int n = std::isnan(N) ? 0 : N > limit ? kit.EDITBUF.lines() + 1 : N < -1 ? -1 : static_cast<int>(N);
  const int before = n;
  TABEDIT(kit, NCOL, n, SHOWNUM, COLW, FLDW, INSDEL);
  // An unchanged count keeps its fraction: 5.7 stays 5.7, even after an insert followed by a
  // delete.
  if (n != before) N = static_cast<Real>(n);
}

}  // namespace pave
