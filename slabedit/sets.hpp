#pragma once
// Module SETS: the DATA SETS list and the CONTROL MENU of a data set, and the
// data screens that the menu opens directly, each editing one part of the
// data set DSNUM through the table editor.
#include "torvedit.hpp"

namespace pave::slabedit {

// The guard of the screens that need slabs.
inline constexpr const char* kSlabsZero = "THE NUMBER OF SLABS IS ZERO IN THE GENERAL INFORMATION";

void DATASETS(Torvedit& t);
void CTLMENU(Torvedit& t, int slot);

void GENINFO(Torvedit& t);   // general information
void SLABARR(Torvedit& t);   // slab arrangements
void CURLCONT(Torvedit& t);  // curling and contact conditions
void SLABLAYR(Torvedit& t);  // slab layers and fatigue
void XCOORD(Torvedit& t);    // X coordinates of the finite element mesh
void YCOORD(Torvedit& t);    // Y coordinates
void THICKMOD(Torvedit& t);  // thicknesses, Poisson's ratios and moduli of the slab layers
void LOADAREA(Torvedit& t);  // loaded areas and contact pressures
void CONCLOAD(Torvedit& t);  // concentrated loads at designated nodes
void SEASONAL(Torvedit& t);  // foundation seasonal adjustment factors
void LOADREP(Torvedit& t);   // number of load repetitions

}  // namespace pave::slabedit
