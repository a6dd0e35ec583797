#pragma once
// MELQEDIT, the layer data editor: the state that all its modules share
// (the screen kit with its work table and flags, the data sets, the state
// of the main menu and the visited marks of the menus) and the program's
// run. Module MELQEDIT is the shell, built on the kit's (editkit/shell.hpp)
// with the layer editor's Save and Load; module SETS the data-set list, the
// control menu and the data screens; module NLINLAY the nonlinear-layer
// screens.
#include <memory>
#include <string>
#include <vector>

#include "editkit/shell.hpp"
#include "editkit/warnbox.hpp"
#include "layeredit/data_sets.hpp"
#include "platform/io/table.hpp"

namespace pave::layeredit {

// The screen, keyboard, clock, kit and main-menu state are the shell's
// (Editor).
struct MelqEdit : Editor {
  // `pace` slows the slides of the credits screen on a real terminal.
  MelqEdit(Screen& screen, Keyboard& keyboard, Clock& clock, Clock* pace = nullptr);

  // Start-up, credits, main menu; returns after a confirmed Exit or when the
  // input has gone (the shell's run_shell).
  EditorEnd run();

  std::unique_ptr<LayerDataSets> sets;

  // Visited marks per data set: the control menu's 11 items and the items
  // of the nonlinear, viscoelastic and damage sub-menus.
  Table2<int, MAXSETS, 11> VISITED;
  Table2<int, MAXSETS, 4> NLVISITED;
  Table2<int, MAXSETS, 5> VISVISITED;
  Table2<int, MAXSETS, 2> DAMVISITED;

  // The current data set's values.
  int s() const { return kit.DSNUM; }
  Real& G(int column) { return sets->GENTAB(kit.DSNUM, column); }
};

EditorEnd run_melqedit(Screen& screen, Keyboard& keyboard, Clock& clock, Clock* pace = nullptr);

// ---- Shell routines shared by the modules --------------------------------

// The warning page (editkit/warnbox.hpp): message rows from row 10, each
// from column `column`.
void WARNBOX(MelqEdit& ed, const std::vector<std::string>& rows, WarnForm form, int column = 1);

// Save and Load of the main menu; false when the prompt was cancelled with "*".
bool SAVEDATA(MelqEdit& ed);
bool LOADDATA(MelqEdit& ed);

// The data-set list of Create and Edit (module SETS).
void DATASETS(MelqEdit& ed);

}  // namespace pave::layeredit
