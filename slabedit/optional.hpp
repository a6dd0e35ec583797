#pragma once
// Module OPTIONAL: the OTHER OPTIONAL INFORMATION MENU with its eight
// screens, and the foundation and joint screens of the CONTROL MENU.
#include "torvedit.hpp"

namespace pave::slabedit {

void OPTMENU(Torvedit& t);
void ADDTHK1(Torvedit& t);   // additional thicknesses for layer 1
void ADDTHK2(Torvedit& t);   // ... for layer 2
void NOCONTCT(Torvedit& t);  // nodes not in contact
void PRTNODES(Torvedit& t);  // nodes for printout
void XSYMNODE(Torvedit& t);  // nodes on the X axis of symmetry
void YSYMNODE(Torvedit& t);  // nodes on the Y axis of symmetry
void GAPNODES(Torvedit& t);  // gaps at specified nodes
void DOWELBAR(Torvedit& t);  // elastic properties of dowel bars
void FOUNDINF(Torvedit& t);  // foundation information
void JOINTINF(Torvedit& t);  // joint information

}  // namespace pave::slabedit
