#pragma once
// The screens that the control menu opens, each working on data set DSNUM:
// module SETS (the control-menu screens, the viscoelastic and damage
// sub-menus with their screens) and module NLINLAY (the nonlinear-layer
// sub-menu and its screens).
#include "layeredit/melqedit.hpp"

namespace pave::layeredit {

// Module SETS, the control-menu screens.
void GENINFO(MelqEdit& ed);
void ZCOORD(MelqEdit& ed);
void LAYTHICK(MelqEdit& ed);
void INTFACE(MelqEdit& ed);
void MODULI(MelqEdit& ed);
void LOADINFO(MelqEdit& ed);
void LOADREP(MelqEdit& ed);

// Module SETS, the viscoelastic and damage sub-menus.
void VISCMENU(MelqEdit& ed);
void DAMGMENU(MelqEdit& ed);

// Module NLINLAY.
void NLMENU(MelqEdit& ed);

}  // namespace pave::layeredit
