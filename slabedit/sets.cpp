/*
 * Leads from the list of data sets to the control menu of one set and on to its data screens.
 * DATASETS opens a slot through CTLMENU, which makes it the current set in DSNUM, marks each
 * chosen item as visited and hands it to run_item. The screens then find their data through that
 * current set.
 */
#include "sets.hpp"

#include "editkit/edtitle.hpp"
#include "editkit/menus.hpp"
#include "editkit/showfile.hpp"
#include "editkit/table_screens.hpp"
#include "optional.hpp"
#include "platform/screen/screen.hpp"

namespace pave::slabedit {

namespace {

// Entry n - 1 is the text of case n in run_item, so the two must be kept in the same order.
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
  control_menu_page(t.kit, {5, kMenuItems, [](int item) { return kItems[item - 1]; },
                            [&](int item) { return t.VISITED(t.kit.DSNUM, item) == 1; }, 20, 23, kToPreviousMenu});
}

void run_item(Torvedit& t, int item) {
  switch (item) {
    case 1: EDTITLE(t.kit, t.title()); break;
    case 2:
      GENINFO(t);
      // A set becomes defined once it has slabs, and only defined sets are written to the slab
      // file. Setting NSLAB back to 0 does not clear the mark here.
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

void DATASETS(Torvedit& t) {
  data_set_list(t.kit, {.slots = MAXSETS,
                        .DSDEF = [&t](int slot) -> Real& { return t.data->DSDEF(slot); },
                        .open = [&t](int slot) { CTLMENU(t, slot); }});
}

void CTLMENU(Torvedit& t, int slot) {
  // Set before the menu runs, because drawing it reads the visited marks of DSNUM.
  t.kit.DSNUM = slot;
  run_menu(
      t.kit, 5, kMenuItems, [&t] { draw_control_menu(t); },
      [&t, slot](int item) {
        t.VISITED(slot, item) = 1;
        run_item(t, item);
      });
}

}  // namespace pave::slabedit
