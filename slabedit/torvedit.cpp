#include "torvedit.hpp"

#include <cmath>
#include <exception>
#include <string>

#include "editkit/credits.hpp"
#include "editkit/run_time_error.hpp"
#include "editkit/settings.hpp"
#include "editkit/showfile.hpp"
#include "platform/screen/clock.hpp"
#include "platform/screen/cp437.hpp"
#include "platform/screen/keyboard.hpp"
#include "platform/screen/screen.hpp"
#include "save_load.hpp"
#include "screen_parts.hpp"
#include "sets.hpp"

namespace pave::slabedit {

namespace {

// The editor's table of error texts, by run-time failure code; every other
// code has the empty text.
struct ErrorText {
  int code;
  const char* text;
};
constexpr ErrorText kERRMSG[] = {
    {4, "Out of DATA"},
    {5, "Ilegal function call"},
    {6, "Overflow"},
    {7, "Out of memory"},
    {9, "Subscript out of range"},
    {13, "Type mismatch"},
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

std::string ERRMSG(int code) {
  for (const ErrorText& e : kERRMSG)
    if (e.code == code) return e.text;
  return "";
}

const char* const kMainMenuItems[] = {
    "  Load an Input Data File Previously Created",
    "  Edit the Current Data File ................. (Edit Mode )",
    "  Save the Current Data File                         ",
    "  Create an Input Data File .................. (Input Mode)",
    "  Exit the Program                                   ",
};

void draw_main_menu(Torvedit& t) {
  Screen& s = t.screen;
  SHOWFILE(t.kit);
  s.print_at(4, 23, chr(201) + string_of(30, 205) + chr(187));
  s.print_at(5, 23, chr(186) + "  " + chr(4) + " TORVEDIT  -  MAIN MENU " + chr(4) + "  " + chr(186));
  s.print_at(6, 23, chr(200) + string_of(30, 205) + chr(188));
  s.print_at(7, 1, rule());
  for (int i = 0; i < 5; ++i) s.print_at(9 + i, 1, kMainMenuItems[i]);
  s.print_at(15, 1, rule());
  s.print_at(18, 1, "Arrow keys (" + chr(25) + chr(24) + ") move cursor, ENTER selects an item");
  t.ROW = 9;
}

// The exit question; true when the answer is y.
bool exit_confirmed(Torvedit& t) {
  Screen& s = t.screen;
  if (t.SAVED == 0) {
    s.colour(23);
    s.print_at(20, 1, "You have not saved your data file yet");
    s.colour(7);
  }
  s.print_at(22, 1, "Do you wish to exit (Y/N) ? ");
  std::string answer = input_line(s, t.keyboard);
  if (answer == "y" || answer == "Y") return true;
  s.print_at(22, 1, std::string(80, ' '));
  s.print_at(20, 1, std::string(80, ' '));
  return false;
}

void choose(Torvedit& t) {
  switch (t.ROW) {
    case 9:  // Load
      if (t.LOADED == 0) {
        if (LOADSLAB(t)) t.LOADED = 1;
      } else {
        enter_message(t, 10, 10, "You must quit the program before loading another data file.");
      }
      break;
    case 10:  // Edit
      if (t.LOADED == 0) {
        enter_message(t, 10, 20, "No file has been loaded or created yet.");
      } else {
        DATASETS(t);
        t.SAVED = 0;
      }
      break;
    case 11:  // Save
      if (SAVESLAB(t)) t.SAVED = 1;
      break;
    case 12:  // Create
      if (t.LOADED == 0) {
        t.LOADED = 1;
        t.SAVED = 0;
        SHOWFILE(t.kit);
        DATASETS(t);
      } else {
        SHOWFILE(t.kit);
        t.screen.print_at(10, 10, "You must quit the program before inputting another data file.");
        t.screen.show_cursor(false);
        t.screen.print_at(24, 33, "press ESCAPE ");
        wait_for(t, keys::Esc);
        t.screen.show_cursor(true);
      }
      break;
  }
  draw_main_menu(t);
}

}  // namespace

Torvedit::Torvedit(Screen& s, Keyboard& k, Clock& c)
    : screen(s), keyboard(k), clock(c), kit(kTorveditSettings, s, k), data(std::make_unique<SlabDataSets>()) {}

void MAINMENU(Torvedit& t) {
  t.kit.CURFILE = "Untitled";
  t.SAVED = 1;
  draw_main_menu(t);
  for (;;) {
    t.screen.locate(t.ROW, 1);
    t.screen.show_cursor(true);
    t.screen.cursor_shape(0, 7);
    const Key key = t.keyboard.read_key();
    if (key == keys::Up) {
      t.ROW = t.ROW == 9 ? 13 : t.ROW - 1;
    } else if (key == keys::Down) {
      t.ROW = t.ROW == 13 ? 9 : t.ROW + 1;
    } else if (key == keys::Enter) {
      if (t.ROW == 13) {
        if (exit_confirmed(t)) {
          t.EXITFLAG = 1;
          t.screen.clear();
          return;
        }
      } else {
        choose(t);
      }
    }
  }
}

void ERRTRAP(Torvedit& t, int code) {
  Screen& s = t.screen;
  // A screen left by the failure leaves its layout flags behind: the next
  // screens must not inherit them.
  t.kit.clear_layout_flags();
  t.kit.insert_limit = 0;
  t.kit.SUBTAB = 0;
  t.kit.XFLAG = 0;
  SHOWFILE(t.kit);
  const std::string text = ERRMSG(code);
  const int L = static_cast<int>(text.size());
  const int p = static_cast<int>(std::floor(30.0 - L / 2.0));
  s.print_at(10, p, chr(201) + string_of(L + 20, 205) + chr(187));
  s.print_at(11, p, chr(186));
  s.colour(23);
  s.print("   Error ");
  s.colour(7);
  s.print(" -  " + text + "       " + chr(186));
  s.print_at(12, p, chr(200) + string_of(L + 20, 205) + chr(188));
  s.colour(7);
  s.show_cursor(false);
  s.print_at(24, 33, enter_mark());
  wait_for(t, keys::Enter);
  s.show_cursor(true);
}

void PLSWAIT(Torvedit& t) {
  SHOWFILE(t.kit);
  t.screen.show_cursor(false);
  t.screen.print_at(12, 35, "Please Wait");
  wait_seconds(t.clock, 1.0);
  t.screen.show_cursor(true);
  t.screen.cursor_shape(0, 7);
}

void run_torvedit(Torvedit& t) {
  bool started = false;
  for (;;) {
    int code = 0;
    try {
      if (!started) {
        started = true;
        CREDITS(t.kit);
      }
      MAINMENU(t);
      return;
    } catch (const std::exception&) {
      code = editkit::error_code(std::current_exception());
    }
    ERRTRAP(t, code);
  }
}

void run_torvedit(Screen& screen, Keyboard& keyboard, Clock& clock) {
  auto t = std::make_unique<Torvedit>(screen, keyboard, clock);
  t->kit.clock = &clock;  // paces the slides of the credits screen
  run_torvedit(*t);
}

}  // namespace pave::slabedit
