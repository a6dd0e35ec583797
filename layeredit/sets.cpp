// Module SETS: the DATA SETS list of the ten slots and the CONTROL MENU of
// one data set.
#include "editkit/edtitle.hpp"
#include "editkit/free_format.hpp"
#include "editkit/showfile.hpp"
#include "layeredit/melqedit.hpp"
#include "layeredit/screen_patterns.hpp"
#include "layeredit/screens.hpp"
#include "platform/screen/cp437.hpp"
#include "platform/screen/keyboard.hpp"
#include "platform/screen/screen.hpp"

namespace pave::layeredit {

namespace {

constexpr int kPageRows = 10;  // rows 7 to 16
constexpr int kMenuItems = 11;

struct ControlItem {
  const char* text;
  void (*open)(MelqEdit&);
};

void title_item(MelqEdit& ed) { EDTITLE(ed.kit, ed.sets->DSTITLE(ed.s())); }

void general_item(MelqEdit& ed) {
  GENINFO(ed);
  if (ed.G(NL) > 0) ed.sets->DSDEF(ed.s()) = 1;
}

void moduli_item(MelqEdit& ed) {
  ed.kit.SELLINE = 0;
  MODULI(ed);
}

const ControlItem kControlItems[kMenuItems] = {
    {"   TITLE", title_item},
    {"   GENERAL INFORMATION", general_item},
    {"   Z COORDINATES FOR ANALYSIS", ZCOORD},
    {"   LAYER THICKNESSES, POISSON'S RATIOS AND UNIT WEIGHTS", LAYTHICK},
    {"   TYPE OF INTERFACE", INTFACE},
    {"   LAYER MODULI", moduli_item},
    {"   LOAD INFORMATION", LOADINFO},
    {"   NONLINEAR LAYERS", NLMENU},
    {"   VISCOELASTIC LAYERS", VISCMENU},
    {"   DAMAGE ANALYSIS", DAMGMENU},
    {"   NUMBER OF LOAD REPETITIONS", LOADREP},
};

void block_cursor_at(Screen& s, int row, int col) {
  s.locate(row, col);
  s.show_cursor(true);
  s.cursor_shape(0, 7);
}

void draw_control_menu(MelqEdit& ed) {
  Screen& s = ed.screen;
  SHOWFILE(ed.kit);
  s.show_cursor(false);
  s.print_at(2, 30, data_set_title(ed, "", ""));
  s.print_at(2, 65, "  CONTROL MENU");
  rule(ed, 4);
  for (int item = 1; item <= kMenuItems; ++item) {
    s.print_at(item + 5, 13, chr(205) + chr(205) + chr(16) + kControlItems[item - 1].text);
    if (ed.VISITED(ed.s(), item) == 1) s.print_at(item + 5, 11, "*");
  }
  rule(ed, 18);
  s.print_at(21, 1, arrows_help(kToPreviousMenu));
  s.print_at(22, 1, "Press ENTER to select an item");
}

// The CONTROL MENU of the slot under the list cursor; back to the list on Esc.
void CTLMENU(MelqEdit& ed, int slot) {
  ed.kit.DSNUM = slot;
  int row = 6;  // item 1 each time the menu is opened
  draw_control_menu(ed);
  for (;;) {
    block_cursor_at(ed.screen, row, 17);
    const Key key = ed.keyboard.read_key();
    if (key == keys::Up) {
      row = row == 6 ? 16 : row - 1;
    } else if (key == keys::Down) {
      row = row == 16 ? 6 : row + 1;
    } else if (key == keys::Esc) {
      return;
    } else if (key == keys::Enter) {
      const int item = row - 5;
      ed.VISITED(ed.s(), item) = 1;
      kControlItems[item - 1].open(ed);
      row = item == kMenuItems ? 6 : row + 1;
      draw_control_menu(ed);
    }
  }
}

// The slot rows of the page that starts with slot `first`; the row of its
// last slot.
int draw_slots(MelqEdit& ed, int first) {
  Screen& s = ed.screen;
  s.show_cursor(false);
  for (int r = 7; r <= 16; ++r) s.print_at(r, 1, std::string(79, ' '));
  int last_row = 6;
  for (int slot = first; slot <= MAXSETS && slot < first + kPageRows; ++slot) {
    last_row = 7 + slot - first;
    s.print_at(last_row, 23, free_format(static_cast<Real>(slot)));
    s.print_at(last_row, 29, chr(205) + chr(205) + chr(205) + chr(16));
    s.print_at(last_row, 36, ed.sets->DSDEF(slot) == 0 ? "not defined" : "defined    ");
  }
  return last_row;
}

void draw_list(MelqEdit& ed) {
  Screen& s = ed.screen;
  SHOWFILE(ed.kit);
  s.print_at(2, 30, "DATA SETS");
  s.print_at(4, 20, " Problem          Status  ");
  s.print_at(5, 20, "  Number");
  rule(ed, 6);
  s.print_at(23, 1, "D deletes a data set, Press ENTER to input/edit a data set");
}

}  // namespace

void DATASETS(MelqEdit& ed) {
  int first = 1;  // the first slot of the page
  int row = 7;
  draw_list(ed);
  int last_row = draw_slots(ed, first);
  for (;;) {
    block_cursor_at(ed.screen, row, 34);
    const Key key = ed.keyboard.read_key();
    const char c = key.extended() ? 0 : key.code;
    if (key == keys::Up) {
      --row;
    } else if (key == keys::Down) {
      ++row;
    } else if (key == keys::PgUp) {
      row = 6;
    } else if (key == keys::PgDn) {
      row = 17;
    } else if (key == keys::Enter) {
      CTLMENU(ed, first + row - 7);
      draw_list(ed);
      last_row = draw_slots(ed, first);
    } else if (key == keys::Esc) {
      return;
    } else if (c == 'D' || c == 'd') {
      ed.sets->DSDEF(first + row - 7) = 0;
      last_row = draw_slots(ed, first);
      if (row == 7 && first > 1) {
        first -= kPageRows;
        last_row = draw_slots(ed, first);
        row = 16;
      } else if (row == last_row && row > 7) {
        --row;
      }
    }
    // The paging step.
    if (row < 7) {
      if (first > 1) {
        first -= kPageRows;
        last_row = draw_slots(ed, first);
      }
      row = 16;
    }
    if (last_row < 16 && row > last_row) row = last_row;  // a last page that is not full
    if (row > 16) {
      if (first + kPageRows <= MAXSETS) {
        first += kPageRows;
        last_row = draw_slots(ed, first);
      }
      row = 7;
    }
  }
}

}  // namespace pave::layeredit
