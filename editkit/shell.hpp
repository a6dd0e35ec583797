#pragma once
// The main program that both data editors are built on: the context that
// every module of an editor shares, the MAIN MENU with its guards, refusals
// and exit question, the error box that every run-time failure ends in, and
// the one-second "Please Wait" that ends Save and Load. The editor's name
// and its error-box label come from the kit's settings; its Load, Save and
// data-set list are handed in.
#include <functional>
#include <string>

#include "editkit/data_file.hpp"
#include "editkit/kit.hpp"

namespace pave {

// What the modules of an editor share besides its data sets: the screen,
// keyboard and clock, the screen kit built with the editor's settings, and
// the state of the main menu. Each editor's context derives from it.
struct Editor {
  Editor(const EditorSettings& settings, Screen& screen, Keyboard& keyboard, Clock& clock);

  Screen& screen;
  Keyboard& keyboard;
  Clock& clock;
  EditKit kit;  // EDITBUF, the layout flags, CURFILE, DSNUM, SELLINE, XFLAG, ...

  int LOADED = 0;    // a file was loaded or created in this run
  int SAVED = 0;     // nothing needs saving
  int EXITFLAG = 0;  // Exit was confirmed
  int ROW = 9;       // main-menu cursor row, 9 to 13

  // Where Save's bytes go: the disk, or in a test a sink that fails on
  // demand.
  editkit::ByteSink* byte_sink = &editkit::disk_sink();
};

// The editor's routines that the main menu calls.
struct ShellCalls {
  std::function<bool()> load;       // false when the prompt was cancelled with "*"
  std::function<bool()> save;       // the same
  std::function<void()> data_sets;  // the DATA SETS list of Create and Edit
  // The whole data file as Save writes it, for the data sets that are still
  // unsaved when the input goes away; none: they cannot be kept.
  std::function<std::string()> file_text;
  // Whether a data set is defined; when none is, there is nothing to keep
  // and no file is written. Without it the data sets are always kept.
  std::function<bool()> any_defined;
};

// The exit status of an editor whose input went away (the end of input, a
// read that kept failing, a hangup, termination or interrupt signal).
inline constexpr int kInputGoneStatus = 3;

// How an editor's run ended: status 0 after a confirmed Exit, or
// kInputGoneStatus with a message that says why and where the unsaved data
// sets were written.
struct EditorEnd {
  int status = 0;
  std::string message;
};

// The text of run-time failure code `code` in the table of error texts that
// both editors show; the empty text for a code the table does not hold.
std::string ERRMSG(int code);

// The main-menu loop, drawn afresh with the cursor on Load; returns after a
// confirmed Exit, with the screen cleared. CURFILE, SAVED and LOADED are left
// as they are, so that after the error box the header still names the
// current file and Exit still warns of unsaved data.
void MAINMENU(Editor& ed, const ShellCalls& calls);

// The error box of failure code `code`, which waits for Enter. The layout
// flags and result variables that the screen left by the failure had set are
// cleared first, so that the next screens do not inherit them. A `backup`
// that holds the old contents of a file the failure left half-written is
// named on row 14.
void ERRTRAP(EditKit& kit, int code, const std::string& backup = "");

// The whole run after start-up: the credits, then the main menu (CURFILE
// "Untitled", SAVED 1), entered again after the error box of every failure;
// returns after a confirmed Exit. When the input goes away, data sets that
// are unsaved are written to a new file NAME.save beside the current file
// NAME ("Untitled.save" in the working folder before the file is named),
// NAME.save.1, NAME.save.2 and so on where such a file exists, never over a
// file, or else into the system's temporary folder, unless no data set is
// defined; the run then ends with kInputGoneStatus.
EditorEnd run_shell(Editor& ed, const ShellCalls& calls);

// "Please Wait" at (12, 35) for one second on the editor's clock, the
// cursor hidden; afterwards the cursor is a visible block.
void PLSWAIT(Editor& ed);

}  // namespace pave
