/*
 * Runs an editor from the credits to its end. MAINMENU turns keys into a menu row, and choose
 * hands that row to the editor's own calls while LOADED and SAVED guard the data. A standard
 * exception thrown on the way unwinds to run_until_exit, which shows its box through ERRTRAP and
 * enters the menu again with the flags as they stood. InputGone passes that loop and reaches
 * run_shell, where keep_unsaved tries to write out data whose SAVED is still 0.
 */
#include "editkit/shell.hpp"

#include <cmath>
#include <exception>
#include <string>

#include "editkit/credits.hpp"
#include "editkit/data_file.hpp"
#include "editkit/run_time_error.hpp"
#include "editkit/showfile.hpp"
#include "editkit/warnbox.hpp"
#include "platform/screen/clock.hpp"
#include "platform/screen/cp437.hpp"
#include "platform/screen/keyboard.hpp"
#include "platform/screen/screen.hpp"

namespace pave {

namespace {

// The table of error texts by run-time failure code; every other code has
// the empty text.
struct ErrorText {
  int code;
  const char* text;
};
// Each value of ErrorCode has its entry here; a code added there without one would give an error
// box with no text.
constexpr ErrorText kErrorTexts[] = {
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

void block_cursor(Screen& s) {
  s.show_cursor(true);
  s.cursor_shape(0, 7);
}

// Item i stands on row 9 + i, and choose and MAINMENU act on those row numbers, so a change of
// order here needs the same change there.
const char* const kMainMenuItems[] = {
    "  Load an Input Data File Previously Created",
    "  Edit the Current Data File ................. (Edit Mode )",
    "  Save the Current Data File                         ",
    "  Create an Input Data File .................. (Input Mode)",
    "  Exit the Program                                   ",
};

void draw_main_menu(Editor& ed) {
  Screen& s = ed.screen;
  SHOWFILE(ed.kit);
  // The frame is 30 wide inside, which an 8-letter program name fills exactly: the title is 1 + 8
  // + 15 = 24, with two marks and four blanks around it.
  const std::string title = std::string(" ") + ed.kit.settings.program + "  -  MAIN MENU ";
  s.print_at(4, 23, chr(201) + string_of(30, 205) + chr(187));
  s.print_at(5, 23, chr(186) + "  " + chr(4) + title + chr(4) + "  " + chr(186));
  s.print_at(6, 23, chr(200) + string_of(30, 205) + chr(188));
  s.print_at(7, 1, string_of(80, 196));
  for (int i = 0; i < 5; ++i) s.print_at(9 + i, 1, kMainMenuItems[i]);
  s.print_at(15, 1, string_of(80, 196));
  s.print_at(18, 1, "Arrow keys (" + chr(25) + chr(24) + ") move cursor, ENTER selects an item");
  ed.ROW = 9;
}

// The exit question; true when the answer is y.
bool exit_confirmed(Editor& ed) {
  Screen& s = ed.screen;
  if (ed.SAVED == 0) {
    s.colour(23);
    s.print_at(20, 1, "You have not saved your data file yet");
    s.colour(7);
  }
  s.print_at(22, 1, "Do you wish to exit (Y/N) ? ");
  const std::string answer = input_line(s, ed.keyboard);
  if (answer == "y" || answer == "Y") return true;
  // The menu is not drawn again after a refused exit, so the question and the warning are wiped
  // here.
  s.print_at(22, 1, std::string(80, ' '));
  s.print_at(20, 1, std::string(80, ' '));
  return false;
}

// Enter on Load, Edit, Save or Create; the menu is drawn again afterwards.
void choose(Editor& ed, const ShellCalls& calls) {
  switch (ed.ROW) {
    case 9:  // Load
      if (ed.LOADED == 0) {
        // LOADED changes only after a completed load; a cancelled prompt or an exception leaves it
        // 0, so Load can be tried again.
        if (calls.load()) ed.LOADED = 1;
      } else {
        enter_message(ed.kit, 10, 10, "You must quit the program before loading another data file.");
      }
      break;
    case 10:  // Edit
      if (ed.LOADED == 0) {
        enter_message(ed.kit, 10, 20, "No file has been loaded or created yet.");
      } else {
        ed.SAVED = 0;  // before the screens, so a failure in one of them leaves the data unsaved
        calls.data_sets();
      }
      break;
    case 11:  // Save
      // A cancelled or failed save leaves SAVED as it was, so the exit question still warns if it
      // did before.
      if (calls.save()) ed.SAVED = 1;
      break;
    case 12:  // Create
      if (ed.LOADED == 0) {
        // Both flags are set before the data-set screens run, so after a failure in one of them
        // Edit and Save still reach the data.
        ed.LOADED = 1;
        ed.SAVED = 0;
        SHOWFILE(ed.kit);
        calls.data_sets();
      } else {
        SHOWFILE(ed.kit);
        // This has to follow SHOWFILE, which makes the cursor visible in TORVEDIT.
        ed.screen.show_cursor(false);
        ed.screen.print_at(10, 10, "You must quit the program before inputting another data file.");
        ed.screen.print_at(24, 33, "press ESCAPE ");
        wait_for(ed.kit, keys::Esc);
        block_cursor(ed.screen);
      }
      break;
  }
  draw_main_menu(ed);
}

}  // namespace

std::string ERRMSG(int code) {
  for (const ErrorText& e : kErrorTexts)
    if (e.code == code) return e.text;
  return "";
}

// The editor keeps references to the screen, keyboard and clock, so they must outlive it.
Editor::Editor(const EditorSettings& settings, Screen& s, Keyboard& k, Clock& c)
    : screen(s), keyboard(k), clock(c), kit(settings, s, k) {}

void MAINMENU(Editor& ed, const ShellCalls& calls) {
  draw_main_menu(ed);
  for (;;) {
    ed.screen.locate(ed.ROW, 1);
    block_cursor(ed.screen);
    const Key key = ed.keyboard.read_key();
    if (key == keys::Up) {
      // The cursor wraps: Up on row 9 goes to 13, and Down on 13 goes to 9.
      ed.ROW = ed.ROW == 9 ? 13 : ed.ROW - 1;
    } else if (key == keys::Down) {
      ed.ROW = ed.ROW == 13 ? 9 : ed.ROW + 1;
    } else if (key == keys::Enter) {
      if (ed.ROW != 13) {
        choose(ed, calls);
      } else if (exit_confirmed(ed)) {
        ed.EXITFLAG = 1;
        ed.screen.clear();
        return;
      }
    }
  }
}

void ERRTRAP(EditKit& kit, int code, const std::string& backup) {
  kit.clear_layout_flags();
  kit.insert_limit = 0;
  kit.SUBTAB = 0;
  kit.XFLAG = 0;
  Screen& s = kit.screen;
  SHOWFILE(kit);
  const std::string text = ERRMSG(code);
  const int L = static_cast<int>(text.size());
  // For "Overflow" L is 8, so p is 26 and the box covers columns 26 to 55. The inside is L + 20
  // wide: a 9-character label, 4 for the dash, the text and 7 blanks. A label of another length
  // would push the right border out of line.
  const int p = static_cast<int>(std::floor(30.0 - L / 2.0));
  s.print_at(10, p, chr(201) + string_of(L + 20, 205) + chr(187));
  s.print_at(11, p, chr(186));
  s.colour(23);
  s.print(kit.settings.error_label);
  s.colour(7);
  s.print(" -  " + text + "       " + chr(186));
  s.print_at(12, p, chr(200) + string_of(L + 20, 205) + chr(188));
  if (!backup.empty()) {
    const std::string note = line_with_file_name("The old contents are kept in ", backup);
    // Centres the note; at the full 80 characters it starts in column 41 - 40 = 1.
    s.print_at(14, static_cast<int>(41 - note.size() / 2), note);
  }
  s.show_cursor(false);
  s.print_at(24, 33, enter_mark());
  wait_for(kit, keys::Enter);
  block_cursor(s);
}

namespace {

// The main menu, entered again after the error box of every failure, until
// Exit is confirmed.
void run_until_exit(Editor& ed, const ShellCalls& calls) {
  bool started = false;
  for (;;) {
    int code = 0;
    std::string backup;
    try {
      if (!started) {
        // Set before the credits, so that a failure there does not reset CURFILE and SAVED or show
        // them again on the next pass.
        started = true;
        ed.kit.CURFILE = "Untitled";
        ed.SAVED = 1;
        CREDITS(ed.kit);
      }
      MAINMENU(ed, calls);
      return;
    } catch (const std::exception& e) {
      // InputGone must not derive from std::exception, or this handler would box it as a failure
      // and run_shell would never see it.
      code = editkit::error_code(std::current_exception());
      if (const auto* r = dynamic_cast<const editkit::RunTimeError*>(&e)) backup = r->backup();
    }
    // Outside the try block, so an InputGone thrown while the box waits for Enter also goes to
    // run_shell.
    ERRTRAP(ed.kit, code, backup);
  }
}

// The end of a run whose input went away: the unsaved data sets written to
// a new file where they can be.
EditorEnd keep_unsaved(Editor& ed, const ShellCalls& calls, const InputGone& gone) {
  EditorEnd end{kInputGoneStatus, "the input has gone (" + gone.cause + ")"};
  if (ed.SAVED != 0) return end;
  // An empty any_defined counts as "there may be data", and the write is attempted.
  if (calls.any_defined && !calls.any_defined()) {
    end.message += "; no data set was defined, so none was kept";
    return end;
  }
  std::string text;
  try {
    // A missing file_text takes the same path as a failed layout, so the message reports it.
    if (!calls.file_text) throw editkit::RunTimeError(editkit::kInternalError, "no data file");
    text = calls.file_text();
  } catch (const std::exception& e) {
    end.message += "; the unsaved data sets could not be laid out: " + std::string(e.what());
    return end;
  }
  try {
    // The write finishes before anything is appended, so a failed one adds only the text of the
    // handler below.
    end.message += "; the unsaved data sets are in " +
                   editkit::write_new_file_or_in_temp(ed.kit.CURFILE + ".save", text, *ed.byte_sink, 0666);
  } catch (const editkit::RunTimeError& e) {
    end.message += "; the unsaved data sets could not be written: " + std::string(e.what());
  }
  return end;
}

}  // namespace

EditorEnd run_shell(Editor& ed, const ShellCalls& calls) {
  try {
    run_until_exit(ed, calls);
    return {};
  } catch (const InputGone& gone) {
    return keep_unsaved(ed, calls, gone);
  }
}

void PLSWAIT(Editor& ed) {
  Screen& s = ed.screen;
  SHOWFILE(ed.kit);
  // Hidden after SHOWFILE, which may have shown the cursor, and presented before the wait so that
  // the text stands during that second.
  s.show_cursor(false);
  s.print_at(12, 35, "Please Wait");
  s.present();
  wait_seconds(ed.clock, 1.0);
  block_cursor(s);
}

}  // namespace pave
