#pragma once
// The main program that both data editors are built on: the context that
// every module of an editor shares, the MAIN MENU with its guards, refusals
// and exit question, the error box that every run-time failure ends in, and
// the one-second "Please Wait" that ends Save and Load. The editor's name,
// its error texts and its error-box label come from the kit's settings; its
// Load, Save and data-set list are handed in.
#include <functional>
#include <string>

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
};

// The editor's routines that the main menu calls.
struct ShellCalls {
  std::function<bool()> load;       // false when the prompt was cancelled with "*"
  std::function<bool()> save;       // the same
  std::function<void()> data_sets;  // the DATA SETS list of Create and Edit
};

// The text of run-time failure code `code` in the editor's table of error
// texts; the empty text for a code the table does not hold.
std::string ERRMSG(const EditorSettings& settings, int code);

// The main-menu loop, entered afresh (CURFILE "Untitled", SAVED 1); returns
// after a confirmed Exit, with the screen cleared.
void MAINMENU(Editor& ed, const ShellCalls& calls);

// The error box of failure code `code`, which waits for Enter. The layout
// flags and result variables that the screen left by the failure had set are
// cleared first, so that the next screens do not inherit them.
void ERRTRAP(EditKit& kit, int code);

// The whole run after start-up: the credits, then the main menu, entered
// afresh after the error box of every failure; returns after a confirmed Exit.
void run_shell(Editor& ed, const ShellCalls& calls);

// "Please Wait" at (12, 35) for one second on the editor's clock, the
// cursor hidden; afterwards the cursor is a visible block.
void PLSWAIT(Editor& ed);

}  // namespace pave
