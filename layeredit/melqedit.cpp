#include "layeredit/melqedit.hpp"

#include <exception>
#include <map>

#include "editkit/credits.hpp"
#include "editkit/run_time_error.hpp"
#include "editkit/settings.hpp"
#include "editkit/showfile.hpp"
#include "platform/screen/clock.hpp"
#include "platform/screen/cp437.hpp"
#include "platform/screen/keyboard.hpp"
#include "platform/screen/screen.hpp"

namespace pave::layeredit {

namespace {

// The texts of the error box by run-time error code; MELQEDIT's table has no
// text for code 13.
const std::map<int, std::string>& ERRMSG() {
  static const std::map<int, std::string> texts = {
      {4, "Out of DATA"},
      {5, "Ilegal function call"},
      {6, "Overflow"},
      {7, "Out of memory"},
      {9, "Subscript out of range"},
      {14, "Out of string space"},
      {24, "Device timeout"},
      {25, "Device fault"},
      {27, "Out of paper"},
      {50, "FIELD overflow"},
      {51, "Internal error"},
      {52, "Bad file name or number"},
      {53, "File not found"},
      {54, "Bad file mode"},
      {55, "File already open"},
      {56, "FIELD statement active"},
      {57, "Device I/O error"},
      {58, "File already exists"},
      {59, "Bad record lenght"},
      {61, "Disk full"},
      {62, "Input past end of file"},
      {63, "Bad record number"},
      {64, "Bad file name"},
      {67, "Too many files"},
      {68, "Device unavailable"},
      {69, "Communication-buffer overflow"},
      {70, "Permission denied"},
      {71, "Disk not ready"},
      {72, "Disk-media error"},
      {73, "Advanced feature unavailable"},
      {74, "Rename across disks"},
      {75, "Path/File access error"},
      {76, "Path not found"},
  };
  return texts;
}

void block_cursor(Screen& s) {
  s.show_cursor(true);
  s.cursor_shape(0, 7);
}

// Waits for one key, or for any key when `key` is empty.
void wait_for(MelqEdit& ed, const Key* key) {
  for (;;) {
    const Key k = ed.keyboard.read_key();
    if (key == nullptr || k == *key) return;
  }
}

// A refusal of the main menu: a message on row 10 and a wait.
void refusal(MelqEdit& ed, int column, const std::string& message, const std::string& prompt, Key key) {
  Screen& s = ed.screen;
  SHOWFILE(ed.kit);
  s.show_cursor(false);
  s.print_at(10, column, message);
  s.print_at(24, 33, prompt);
  s.show_cursor(false);
  wait_for(ed, &key);
  block_cursor(s);
}

void draw_main_menu(MelqEdit& ed) {
  Screen& s = ed.screen;
  SHOWFILE(ed.kit);
  s.print_at(4, 23, chr(201) + string_of(30, 205) + chr(187));
  s.print_at(5, 23, chr(186) + "  " + chr(4) + " MELQEDIT  -  MAIN MENU " + chr(4) + "  " + chr(186));
  s.print_at(6, 23, chr(200) + string_of(30, 205) + chr(188));
  s.print_at(7, 1, string_of(80, 196));
  s.print_at(9, 1, "  Load an Input Data File Previously Created");
  s.print_at(10, 1, "  Edit the Current Data File ................. (Edit Mode )");
  s.print_at(11, 1, "  Save the Current Data File                         ");
  s.print_at(12, 1, "  Create an Input Data File .................. (Input Mode)");
  s.print_at(13, 1, "  Exit the Program                                   ");
  s.print_at(15, 1, string_of(80, 196));
  s.print_at(18, 1, "Arrow keys (" + chr(25) + chr(24) + ") move cursor, ENTER selects an item");
  ed.ROW = 9;
}

// The exit question; true when the answer is yes.
bool exit_confirmed(MelqEdit& ed) {
  Screen& s = ed.screen;
  if (ed.SAVED == 0) {
    s.colour(23);
    s.print_at(20, 1, "You have not saved your data file yet");
    s.colour(7);
  }
  s.print_at(22, 1, "Do you wish to exit (Y/N) ? ");
  const std::string answer = input_line(s, ed.keyboard);
  if (answer == "y" || answer == "Y") {
    ed.EXITFLAG = 1;
    s.clear();
    return true;
  }
  s.print_at(22, 1, std::string(80, ' '));
  s.print_at(20, 1, std::string(80, ' '));
  return false;
}

// The action of the main-menu item on row ROW; false after a confirmed Exit.
bool main_menu_item(MelqEdit& ed) {
  switch (ed.ROW) {
    case 9:
      if (ed.LOADED == 0) {
        if (LOADDATA(ed)) ed.LOADED = 1;
      } else {
        refusal(ed, 10, "You must quit the program before loading another data file.", enter_mark(), keys::Enter);
      }
      break;
    case 10:
      if (ed.LOADED == 0) {
        refusal(ed, 20, "No file has been loaded or created yet.", enter_mark(), keys::Enter);
      } else {
        DATASETS(ed);
        ed.SAVED = 0;
      }
      break;
    case 11:
      if (SAVEDATA(ed)) ed.SAVED = 1;
      break;
    case 12:
      if (ed.LOADED == 0) {
        ed.LOADED = 1;
        ed.SAVED = 0;
        SHOWFILE(ed.kit);
        DATASETS(ed);
      } else {
        refusal(ed, 10, "You must quit the program before inputting another data file.", "press ESCAPE ",
                keys::Esc);
      }
      break;
    default:
      if (exit_confirmed(ed)) return false;
      return true;  // the menu goes on without a redraw
  }
  draw_main_menu(ed);
  return true;
}

void MAINMENU(MelqEdit& ed) {
  ed.kit.CURFILE = "Untitled";
  ed.SAVED = 1;
  draw_main_menu(ed);
  for (;;) {
    ed.screen.locate(ed.ROW, 1);
    block_cursor(ed.screen);
    const Key k = ed.keyboard.read_key();
    if (k == keys::Up) {
      ed.ROW = ed.ROW == 9 ? 13 : ed.ROW - 1;
    } else if (k == keys::Down) {
      ed.ROW = ed.ROW == 13 ? 9 : ed.ROW + 1;
    } else if (k == keys::Enter) {
      if (!main_menu_item(ed)) return;
    }
  }
}

// The error box of a run-time failure.
void ERRTRAP(MelqEdit& ed, std::exception_ptr failure) {
  // A screen left by the failure has not cleared its flags.
  ed.kit.clear_layout_flags();
  ed.kit.SUBTAB = 0;
  ed.kit.insert_limit = 0;
  Screen& s = ed.screen;
  SHOWFILE(ed.kit);
  const auto found = ERRMSG().find(editkit::error_code(failure));
  const std::string t = found == ERRMSG().end() ? std::string() : found->second;
  const int L = static_cast<int>(t.size());
  const int p = (60 - L) / 2;  // the whole part of 30 - L/2
  s.print_at(10, p, chr(201) + string_of(L + 20, 205) + chr(187));
  s.print_at(11, p, chr(186));
  s.colour(23);
  s.print("  Error  ");
  s.colour(7);
  s.print(" -  " + t + "       " + chr(186));
  s.print_at(12, p, chr(200) + string_of(L + 20, 205) + chr(188));
  s.colour(7);
  s.show_cursor(false);
  s.print_at(24, 33, enter_mark());
  s.show_cursor(false);
  wait_for(ed, &keys::Enter);
  block_cursor(s);
}

}  // namespace

MelqEdit::MelqEdit(Screen& scr, Keyboard& keys, Clock& clk, Clock* pace)
    : kit(kMelqeditSettings, scr, keys), screen(scr), keyboard(keys), clock(clk),
      sets(std::make_unique<LayerDataSets>()) {
  kit.clock = pace;
  set_defaults(*sets);
  // The row labels of the lists and tables that show a value of the data set.
  kit.row_value = [this](RowValue what, int line) -> Real {
    const int s = kit.DSNUM;
    if (s < 1 || s > MAXSETS || line < 1) return 0;
    switch (what) {
      case RowValue::LAYNO: return line <= 19 ? sets->NLLAYTAB(s, line, 1) : 0;
      case RowValue::LNV: return line <= 24 ? sets->VISLAYTAB(s, line, 1) : 0;
      case RowValue::TYME: return line <= 15 ? sets->TYMETAB(s, line) : 0;
    }
    return 0;
  };
}

void MelqEdit::run() {
  bool credits_shown = false;
  for (;;) {
    try {
      if (!credits_shown) {
        credits_shown = true;
        CREDITS(kit);
      }
      MAINMENU(*this);
      return;
    } catch (const std::exception&) {
      ERRTRAP(*this, std::current_exception());
    }
  }
}

void run_melqedit(Screen& screen, Keyboard& keyboard, Clock& clock, Clock* pace) {
  auto ed = std::make_unique<MelqEdit>(screen, keyboard, clock, pace);
  ed->run();
}

void PLSWAIT(MelqEdit& ed) {
  Screen& s = ed.screen;
  SHOWFILE(ed.kit);
  s.show_cursor(false);
  s.print_at(12, 35, "Please Wait");
  s.present();
  wait_seconds(ed.clock, 1.0);
  block_cursor(s);
}

void WARNBOX(MelqEdit& ed, const std::vector<std::string>& rows, WarnWait wait, int column) {
  Screen& s = ed.screen;
  SHOWFILE(ed.kit);
  s.show_cursor(false);
  s.print_at(8, 29, "*** W A R N I N G ***");
  int row = 10;
  for (const std::string& text : rows) s.print_at(row++, column, text);
  switch (wait) {
    case WarnWait::Escape:
      s.print_at(24, 33, "press ESCAPE ");
      wait_for(ed, &keys::Esc);
      break;
    case WarnWait::AnyKey:
      s.print_at(24, 33, "press ESCAPE");
      wait_for(ed, nullptr);
      break;
    case WarnWait::Esc:
      s.print_at(24, 33, "press ESC ");
      wait_for(ed, &keys::Esc);
      break;
  }
}

void warn(MelqEdit& ed, int blanks, const std::string& message, WarnWait wait) {
  WARNBOX(ed, {std::string(static_cast<std::size_t>(blanks), ' ') + message}, wait);
}

}  // namespace pave::layeredit
