/*
 * Draws the data-set list and the menus and turns key presses into slot or item numbers.
 * data_set_list keeps the first slot of the page and the cursor row, and works out the slot from
 * those two; the keys may push the row off the page, and one paging step then brings it back.
 * run_menu leaves the content to its callbacks: draw shows the items, for which control_menu_page
 * and menu_page can serve, and choose acts on one.
 */
#include "editkit/menus.hpp"

#include "editkit/free_format.hpp"
#include "editkit/showfile.hpp"
#include "editkit/table_screens.hpp"
#include "platform/screen/cp437.hpp"
#include "platform/screen/keyboard.hpp"
#include "platform/screen/screen.hpp"

namespace pave {

namespace {

constexpr int kPageRows = 10;  // rows 7 to 16

void block_cursor_at(Screen& s, int row, int col) {
  s.locate(row, col);
  s.show_cursor(true);
  s.cursor_shape(0, 7);
}

void draw_list(EditKit& kit) {
  Screen& s = kit.screen;
  SHOWFILE(kit);
  s.print_at(2, 30, "DATA SETS");
  s.print_at(4, 20, " Problem          Status  ");
  s.print_at(5, 20, "  Number");
  s.print_at(6, 1, string_of(80, 196));
  s.print_at(23, 1, "D deletes a data set, Press ENTER to input/edit a data set");
}

// The slot rows of the page that starts with slot `first`; the row of its
// last slot.
int draw_slots(EditKit& kit, const DataSetList& list, int first) {
  Screen& s = kit.screen;
  s.show_cursor(false);
  // All ten rows are blanked first, since a short page would otherwise keep rows of the page drawn
  // before it.
  for (int r = 7; r <= 16; ++r) s.print_at(r, 1, std::string(79, ' '));
  // Stays 6 when there is no slot to show. With 25 slots, the page from slot 21 fills rows 7 to 11
  // and gives 11.
  int last_row = 6;
  for (int slot = first; slot <= list.slots && slot < first + kPageRows; ++slot) {
    last_row = 7 + slot - first;
    s.print_at(last_row, 23, free_format(static_cast<Real>(slot)));
    s.print_at(last_row, 29, string_of(3, 205) + chr(16));
    s.print_at(last_row, 36, list.DSDEF(slot) == 0 ? "not defined" : "defined    ");
  }
  return last_row;
}

}  // namespace

void data_set_list(EditKit& kit, const DataSetList& list) {
  int first = 1;  // the first slot of the page
  int row = 7;
  draw_list(kit);
  int last_row = draw_slots(kit, list, first);
  for (;;) {
    block_cursor_at(kit.screen, row, 34);
    const Key key = kit.keyboard.read_key();
    if (key == keys::Up) {
      --row;
    } else if (key == keys::Down) {
      ++row;
    } else if (key == keys::PgUp) {
      // Row 6 lies off the page on purpose: the paging step below treats it just like Up from row
      // 7.
      row = 6;
    } else if (key == keys::PgDn) {
      row = 17;
    } else if (key == keys::Enter) {
      // Row 9 of the page that starts at slot 11 is slot 13. The callback may draw over the
      // screen, so frame and rows are both drawn again; first and row are kept, which returns the
      // cursor to the same slot.
      list.open(first + row - 7);
      draw_list(kit);
      last_row = draw_slots(kit, list, first);
    } else if (key == keys::Esc) {
      return;
    } else if (key == keys::ch('D') || key == keys::ch('d')) {
      list.DSDEF(first + row - 7) = 0;
      last_row = draw_slots(kit, list, first);
      // From the top row of a later page the cursor moves to the slot before, on the previous
      // page: from slot 11 to slot 10 on row 16.
      if (row == 7 && first > 1) {
        first -= kPageRows;
        last_row = draw_slots(kit, list, first);
        row = 16;
      } else if (row == last_row && row > 7) {
        --row;
      }
    }
    // The paging step.
    if (row < 7) {
      if (first > 1) {
        first -= kPageRows;
        last_row = draw_slots(kit, list, first);
      }
      row = 16;
    }
    // Has to precede the test for rows past 16: with rows 7 to 11 filled, the 17 of PgDn becomes
    // 11 here and no page is turned. It also pulls back the 16 set above when a single page is
    // short.
    if (last_row < 16 && row > last_row) row = last_row;  // a last page that is not full
    if (row > 16) {
      if (first + kPageRows <= list.slots) {
        first += kPageRows;
        last_row = draw_slots(kit, list, first);
      }
      // Below a full last page first stays as it is, so the cursor wraps to the top of the same
      // page.
      row = 7;
    }
  }
}

void menu_page(EditKit& kit, const MenuPage& page) {
  rule(kit, 4);
  for (int item = 1; item <= page.count; ++item) {
    kit.screen.print_at(page.first + item - 1, 13, string_of(2, 205) + chr(16) + page.text(item));
    if (page.chosen(item)) kit.screen.print_at(page.first + item - 1, 11, "*");
  }
  rule(kit, page.rule_row);
  kit.screen.print_at(page.help_row, 1, arrows_help(page.help_ending));
  kit.screen.print_at(page.help_row + 1, 1, "Press ENTER to select an item");
}

void control_menu_page(EditKit& kit, const MenuPage& page) {
  SHOWFILE(kit);
  kit.screen.show_cursor(false);
  kit.screen.print_at(2, 30, data_set_title(kit, "DATA SET NUMBER "));
  kit.screen.print_at(2, 65, "  CONTROL MENU");
  menu_page(kit, page);
}

void run_menu(EditKit& kit, int first, int count, const std::function<void()>& draw,
              const std::function<void(int item)>& choose) {
  const int last = first + count - 1;
  int row = first;
  draw();
  for (;;) {
    block_cursor_at(kit.screen, row, 17);
    const Key key = kit.keyboard.read_key();
    if (key == keys::Up) {
      row = row == first ? last : row - 1;
    } else if (key == keys::Down) {
      row = row == last ? first : row + 1;
    } else if (key == keys::Esc) {
      return;
    } else if (key == keys::Enter) {
      const int item = row - first + 1;
      choose(item);
      // With items on rows 8 to 10, Enter on row 10 is item 3 of 3 and the cursor goes to row 8.
      // Drawing after choose lets the marks show what it changed.
      row = item == count ? first : row + 1;
      draw();
    }
  }
}

}  // namespace pave
