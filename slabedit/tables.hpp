#pragma once
// The data sets of torvedit: every value of a slab problem, kept in tables
// that all the editor's modules share, one set of tables per data-set slot.
// Every value, counts and codes included, is a single-precision real, as the
// screens edit them; subscripts are 1-based and checked, so a count beyond a
// table's capacity ends in a run-time failure instead of a write past it.
#include <string>

#include "editkit/data_file_items.hpp"
#include "platform/io/precision.hpp"
#include "platform/io/table.hpp"

namespace pave::slabedit {

inline constexpr int MAXSETS = 2;   // data-set slots
inline constexpr int kDefFlags = 10;  // places of DSDEF

// Capacities of one data set.
inline constexpr int kSlabs = 9, kCoords = 15, kSlabLayers = 2, kAddThick = 120, kLoadGroups = 24;
inline constexpr int kAreas = 35, kForces = 120, kNodeList = 120, kSymNodes = 50, kGaps = 120;
inline constexpr int kPeriods = 24, kFoundList = 120, kJoints = 12, kJointNodes = 15;

struct SlabDataSet {
  // 1 NFOUND, 2 NDAMA, 3 NPY, 4 NLG, 5 NLAYER, 6 NBOND, 7 NSLAB, 8 NJOINT,
  // 9 NNCK, 10 NPRINT, 11 NSX, 12 NSY, 13 MDPO; 14 and 15 unused.
  Table1<Real, 15> GENTAB;
  // 1 NOTCON, 2 NGAP, 3 INPUT, 4 NTEMP, 5 NWT, 6 NCYCLE, 7 TEMP, 8 CT, 9 DEL, 10 FMAX.
  Table1<Real, 10> CURLTAB;
  Table1<Real, 2> NAT;                         // additional thicknesses of slab layers 1, 2
  Table2<Real, kSlabs, 6> SLABTAB;             // NX, NY, JONO(1..4) of each slab
  Table2<Real, kSlabs, kCoords> XCOTAB, YCOTAB;
  Table2<Real, kSlabLayers, 4> FATTAB;         // GAMA, PMR, F1, F2 of each slab layer
  Table2<Real, kSlabLayers, 3> THICKTAB;       // T, PR, YM of each slab layer
  Table2<Real, kAddThick, 2> ADT1TAB, ADT2TAB; // NT, T
  Table1<Real, kLoadGroups> NUDLTAB, NCNFTAB;
  Table3<Real, kLoadGroups, kAreas, 6> AREATAB;   // LS, XL1, XL2, YL1, YL2, QQ
  Table3<Real, kLoadGroups, kForces, 2> FORCETAB; // NN, FF
  Table1<Real, kNodeList> NODNCTAB, NPTAB;
  Table1<Real, kSymNodes> NODSXTAB, NODSYTAB;
  Table2<Real, kGaps, 2> GAPTAB;               // NG, GAP
  Table1<Real, kPeriods> FSAFTAB;
  // By foundation form: liquid SUBMOD, NAS; solid YMS, PRS; layered MAXIC, NL.
  Table1<Real, 2> FNDTAB;
  // Liquid NS, SUBMOD of each additional modulus; layered TH, E, PRBF of each layer.
  Table2<Real, kFoundList, 3> FNDLTAB;
  Table1<Real, 2> DOWTAB;                      // YMSB, PRSB
  Table2<Real, kJoints, 8> JNTTAB;             // SPCON1, SPCON2, SCKV, BD, BS, WJ, GDC, NNAJ
  Table2<Real, kJoints, kJointNodes> BARNOTAB;
  Table2<Real, kPeriods, kLoadGroups> TNLRTAB;

  // The problem variables by name.
  Real& NFOUND() { return GENTAB(1); }
  Real& NDAMA() { return GENTAB(2); }
  Real& NPY() { return GENTAB(3); }
  Real& NLG() { return GENTAB(4); }
  Real& NLAYER() { return GENTAB(5); }
  Real& NSLAB() { return GENTAB(7); }
  Real& NJOINT() { return GENTAB(8); }
  Real& NPRINT() { return GENTAB(10); }
  Real& NSX() { return GENTAB(11); }
  Real& NSY() { return GENTAB(12); }
  Real& NOTCON() { return CURLTAB(1); }
  Real& NGAP() { return CURLTAB(2); }
  Real& NX(int slab) { return SLABTAB(slab, 1); }
  Real& NY(int slab) { return SLABTAB(slab, 2); }
  Real& NNAJ(int joint) { return JNTTAB(joint, 8); }
};

// The start-up values of a slot: the defaults of a new problem, every other
// value 0.
void set_defaults(SlabDataSet& d);

// Every slot of the open file with its title and its defined mark.
struct SlabDataSets {
  Table1<SlabDataSet, MAXSETS> slot;
  Table1<std::string, MAXSETS> DSTITLE;  // empty until edited or loaded
  Table1<Real, kDefFlags> DSDEF;         // 1 = defined; only slots 1 to MAXSETS are used
  SlabDataSets();
};

// A count as the file writes it and the lists run over it.
using editkit::whole;

}  // namespace pave::slabedit
