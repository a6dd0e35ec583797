// Module SETS: the DATA SETS list of the ten slots and the CONTROL MENU of
// one data set.
#include "editkit/edtitle.hpp"
#include "editkit/menus.hpp"
#include "editkit/showfile.hpp"
#include "layeredit/melqedit.hpp"
#include "layeredit/screen_patterns.hpp"
#include "layeredit/screens.hpp"
#include "platform/screen/screen.hpp"

namespace pave::layeredit {

namespace {

// Has to match the number of entries in kControlItems: the menu and the visited marks run from 1
// to this count, and an entry without an initializer would have a null text and function.
constexpr int kMenuItems = 11;

struct ControlItem {
  const char* text;
  void (*open)(MelqEdit&);
};

void title_item(MelqEdit& ed) { EDTITLE(ed.kit, ed.sets->DSTITLE(ed.s())); }

// The slot becomes defined once the general information is left with at least one layer. Setting
// NL back to 0 later does not clear the mark here.
void general_item(MelqEdit& ed) {
  GENINFO(ed);
  if (ed.G(NL) > 0) ed.sets->DSDEF(ed.s()) = 1;
}

// Starts the period list without the line that another selection list left in SELLINE.
void moduli_item(MelqEdit& ed) {
  ed.kit.SELLINE = 0;
  MODULI(ed);
}

// The position is the item number used for VISITED, so an entry put in the middle shifts the marks
// of those after it.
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

void draw_control_menu(MelqEdit& ed) {
  control_menu_page(ed.kit, {6, kMenuItems, [](int item) { return kControlItems[item - 1].text; },
                             [&ed](int item) { return ed.VISITED(ed.s(), item) == 1; }, 18, 21, kToPreviousMenu});
}

// The CONTROL MENU of the slot under the list cursor; back to the list on Esc.
void CTLMENU(MelqEdit& ed, int slot) {
  // Set before the menu runs, since the title prints DSNUM and the screens work on that data set.
  ed.kit.DSNUM = slot;
  run_menu(
      ed.kit, 6, kMenuItems, [&ed] { draw_control_menu(ed); },
      [&ed](int item) {
        ed.VISITED(ed.s(), item) = 1;
        kControlItems[item - 1].open(ed);
      });
}

}  // namespace

void DATASETS(MelqEdit& ed) {
  data_set_list(ed.kit, {.slots = MAXSETS,
                         .DSDEF = [&ed](int slot) -> Real& { return ed.sets->DSDEF(slot); },
                         .open = [&ed](int slot) { CTLMENU(ed, slot); }});
}

}  // namespace pave::layeredit
