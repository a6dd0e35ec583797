#include "sets.hpp"

#include <algorithm>

#include "editkit/edtitle.hpp"
#include "editkit/free_format.hpp"
#include "editkit/showfile.hpp"
#include "optional.hpp"
#include "platform/screen/cp437.hpp"
#include "platform/screen/keyboard.hpp"
#include "platform/screen/screen.hpp"
#include "screen_parts.hpp"

namespace pave::slabedit {

namespace {

constexpr int kPageRows = 10;  // rows 7 to 16

// The DATA SETS list: its page (first slot shown) and cursor row.
class SetList {
 public:
  explicit SetList(Torvedit& t) : t_(t) {}
  void run();

 private:
  int slot() const { return first_ + row_ - 7; }
  int last_row() const { return 7 + std::min(MAXSETS - first_, kPageRows - 1); }
  bool last_page() const { return first_ + kPageRows > MAXSETS; }
  void draw_screen();
  void draw_rows();
  void paging_step();

  Torvedit& t_;
  int first_ = 1;
  int row_ = 7;
};

void SetList::draw_screen() {
  Screen& s = t_.screen;
  SHOWFILE(t_.kit);
  s.print_at(2, 30, "DATA SETS");
  s.print_at(4, 20, " Problem          Status  ");
  s.print_at(5, 20, "  Number");
  s.print_at(6, 1, rule());
  s.print_at(23, 1, "D deletes a data set, Press ENTER to input/edit a data set");
  draw_rows();
}

void SetList::draw_rows() {
  Screen& s = t_.screen;
  s.show_cursor(false);
  for (int r = 7; r <= 16; ++r) s.print_at(r, 1, std::string(79, ' '));
  for (int r = 7; r <= last_row(); ++r) {
    const int slot = first_ + r - 7;
    s.print_at(r, 23, free_format(static_cast<Real>(slot)));
    s.print_at(r, 29, string_of(3, 205) + chr(16));
    s.print_at(r, 36, t_.data->DSDEF(slot) == 0 ? "not defined" : "defined    ");
  }
}

void SetList::paging_step() {
  if (row_ < 7) {
    if (first_ > 1) {
      first_ -= kPageRows;
      draw_rows();
    }
    row_ = 16;
  }
  if (last_page() && row_ > last_row()) row_ = last_row();
  if (row_ > 16) {
    if (!last_page()) {
      first_ += kPageRows;
      draw_rows();
    }
    row_ = 7;
  }
}

void SetList::run() {
  draw_screen();
  for (;;) {
    t_.screen.locate(row_, 34);
    t_.screen.show_cursor(true);
    t_.screen.cursor_shape(0, 7);
    const Key key = t_.keyboard.read_key();
    if (key == keys::Up) {
      --row_;
    } else if (key == keys::Down) {
      ++row_;
    } else if (key == keys::PgUp) {
      row_ = 6;
    } else if (key == keys::PgDn) {
      row_ = 17;
    } else if (key == keys::Enter) {
      CTLMENU(t_, slot());
      draw_screen();
    } else if (key == keys::Esc) {
      return;
    } else if (key == keys::ch('D') || key == keys::ch('d')) {
      t_.data->DSDEF(slot()) = 0;
      draw_rows();
      if (row_ == 7 && first_ > 1) {
        first_ -= kPageRows;
        draw_rows();
        row_ = 16;
      } else if (row_ == last_row()) {
        --row_;
      }
    }
    paging_step();
  }
}

const char* const kItems[kMenuItems] = {
    "   TITLE",
    "   GENERAL INFORMATION",
    "   SLAB ARRANGEMENTS",
    "   CURLING AND CONTACT CONDITIONS",
    "   SLAB LAYERS AND FATIGUE",
    "   X COORDINATES OF FINITE ELEMENT MESH",
    "   Y COORDINATES OF FINITE ELEMENT MESH",
    "   THICKNESSES, POISSON'S RATIOS AND MODULI OF SLAB LAYERS",
    "   LOADED AREAS AND CONTACT PRESSURES",
    "   CONCENTRATED LOADS AT DESIGNATED NODES",
    "   OTHER OPTIONAL INFORMATION",
    "   FOUNDATION SEASONAL ADJUSTMENT FACTORS",
    "   FOUNDATION INFORMATION",
    "   JOINT INFORMATION",
    "   NUMBER OF LOAD REPETITIONS",
};

void draw_control_menu(Torvedit& t) {
  Screen& s = t.screen;
  SHOWFILE(t.kit);
  s.show_cursor(false);
  s.print_at(2, 30, set_number(t, "DATA SET NUMBER "));
  s.print_at(2, 65, "  CONTROL MENU");
  s.print_at(4, 1, rule());
  menu_items(t, 5, kItems, kMenuItems, [&](int item) { return t.VISITED(t.kit.DSNUM, item) == 1; });
  s.print_at(20, 1, rule());
  s.print_at(23, 1, "Arrow keys (" + chr(24) + chr(25) + ") move cursor, ESC returns to previous menu");
  s.print_at(24, 1, "Press ENTER to select an item");
}

void run_item(Torvedit& t, int item) {
  switch (item) {
    case 1: EDTITLE(t.kit, t.title()); break;
    case 2:
      GENINFO(t);
      if (t.ds().NSLAB() > 0) t.data->DSDEF(t.kit.DSNUM) = 1;
      break;
    case 3: SLABARR(t); break;
    case 4: CURLCONT(t); break;
    case 5: SLABLAYR(t); break;
    case 6:
      t.kit.SELLINE = 0;
      XCOORD(t);
      break;
    case 7:
      t.kit.SELLINE = 0;
      YCOORD(t);
      break;
    case 8: THICKMOD(t); break;
    case 9: LOADAREA(t); break;
    case 10: CONCLOAD(t); break;
    case 11: OPTMENU(t); break;
    case 12: SEASONAL(t); break;
    case 13: FOUNDINF(t); break;
    case 14: JOINTINF(t); break;
    case 15: LOADREP(t); break;
  }
}

}  // namespace

void DATASETS(Torvedit& t) { SetList(t).run(); }

void CTLMENU(Torvedit& t, int slot) {
  t.kit.DSNUM = slot;
  int row = 5;
  draw_control_menu(t);
  while (menu_choice(t, row, 5, 19) == keys::Enter) {
    const int item = row - 4;
    t.VISITED(slot, item) = 1;
    run_item(t, item);
    row = item == kMenuItems ? 5 : row + 1;
    draw_control_menu(t);
  }
}

}  // namespace pave::slabedit
