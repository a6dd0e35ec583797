#pragma once
// The data sets of the layer data editor: every table indexed by the
// data-set slot first (10 slots), every value a single-precision real, counts
// and codes included. The screens edit them, Save writes the defined slots to
// a layer data file and Load reads a file back into slots 1 to NPROB.
#include <string>

#include "platform/io/precision.hpp"
#include "platform/io/table.hpp"

namespace pave::layeredit {

inline constexpr int MAXSETS = 10;

// Columns of GENTAB.
enum GenCol { MATL = 1, NDAMA, NPY, NLG, DEL, NL, NZ, ICL, NSTD, NBOND, NLBT, NLTC };
// Columns of LOADTAB: NR when LOAD is 0, NPT for any other LOAD in column 6.
enum LoadCol { LOAD = 1, CR, CP, YW, XW, NRNPT };
// Columns of NLGENTAB.
enum NlGenCol { NOLAY = 1, ITENOL, RCNOL, XPTNOL, YPTNOL, SLD, DELNOL };
// Columns of VISGENTAB.
enum VisGenCol { DUR = 1, NVL, NTYME };

struct LayerDataSets {
  Table1<Real, MAXSETS> DSDEF;               // 1 = defined
  Table1<std::string, MAXSETS> DSTITLE;      // empty until edited or loaded

  Table2<Real, MAXSETS, 12> GENTAB;          // GenCol
  Table3<Real, MAXSETS, 19, 3> LPROPTAB;     // layer: TH, PR, GAM
  Table2<Real, MAXSETS, 19> ZCTAB;           // ZC
  Table2<Real, MAXSETS, 19> INTTAB;          // INT of each interface
  Table3<Real, MAXSETS, 24, 19> ETAB;        // E(period, layer)
  Table3<Real, MAXSETS, 24, 6> LOADTAB;      // load group: LoadCol
  Table3<Real, MAXSETS, 25, 24> RCTAB;       // RC(load group, radial point)
  Table4<Real, MAXSETS, 25, 25, 2> PTTAB;    // (load group, point): XPT, YPT

  Table2<Real, MAXSETS, 7> NLGENTAB;         // NlGenCol
  Table3<Real, MAXSETS, 19, 3> NLLAYTAB;     // nonlinear layer row: LAYNO, NCLAY, ZCNOL
  Table3<Real, MAXSETS, 19, 2> KGRANTAB;     // granular: K2, K0
  Table3<Real, MAXSETS, 19, 4> KCLAYTAB;     // clay: K2, K3, K4, K0
  Table4<Real, MAXSETS, 19, 24, 3> NLSEASTAB;  // (row, period): EMIN, K1 / EMIN, EMAX, K1
  Table2<Real, MAXSETS, 24> RELAXTAB;        // RELAX per period

  Table2<Real, MAXSETS, 3> VISGENTAB;        // VisGenCol
  Table2<Real, MAXSETS, 15> TYMETAB;         // TYME per creep time
  Table3<Real, MAXSETS, 24, 3> VISLAYTAB;    // viscoelastic layer row: LNV, BETA, TEMREF
  Table3<Real, MAXSETS, 19, 15> CREEPTAB;    // CREEP(row, creep time)
  Table3<Real, MAXSETS, 24, 19> TEMPTAB;     // TEMP(period, row)

  Table3<Real, MAXSETS, 19, 4> BOTTAB;       // bottom-tension row: LNBT, FT1, FT2, FT3
  Table3<Real, MAXSETS, 19, 3> TOPTAB;       // top-compression row: LNTC, FT4, FT5
  Table3<Real, MAXSETS, 24, 24> TNLRTAB;     // TNLR(period, load group)
};

// The start-up values of every slot, set on fresh (zero) tables: the
// defaults of the editor; everything else stays 0, the titles empty and no
// slot defined.
void set_defaults(LayerDataSets& d);

}  // namespace pave::layeredit
