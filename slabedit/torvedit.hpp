#pragma once
// Module TORVEDIT: the slab data editor's main program. Its context holds
// what every module of the editor shares: the screen kit (work table, layout
// flags, result variables, current file and data set), the data sets, the
// state of the main menu and the visited marks of the menus. The main menu,
// error box and "Please Wait" are the kit's shell (editkit/shell.hpp).
#include <memory>

#include "editkit/shell.hpp"
#include "platform/io/table.hpp"
#include "tables.hpp"

namespace pave::slabedit {

inline constexpr int kMenuItems = 15;     // CONTROL MENU
inline constexpr int kOptionItems = 8;    // OTHER OPTIONAL INFORMATION MENU

// The screen, keyboard, clock, kit and main-menu state are the shell's
// (Editor).
struct Torvedit : Editor {
  Torvedit(Screen& screen, Keyboard& keyboard, Clock& clock);

  std::unique_ptr<SlabDataSets> data;

  Table2<int, MAXSETS, kMenuItems> VISITED;     // CONTROL MENU items chosen, per slot
  Table2<int, MAXSETS, kOptionItems> OPTVISIT;  // OTHER OPTIONAL INFORMATION items chosen, per slot

  // The data set DSNUM and its title.
  SlabDataSet& ds() { return data->slot(kit.DSNUM); }
  std::string& title() { return data->DSTITLE(kit.DSNUM); }
};

// The whole program on a screen, keyboard and clock: start-up, credits,
// main menu; returns when Exit is confirmed or the input has gone (the
// shell's run_shell).
EditorEnd run_torvedit(Screen& screen, Keyboard& keyboard, Clock& clock);
// The same on a context made by the caller.
EditorEnd run_torvedit(Torvedit& t);

}  // namespace pave::slabedit
