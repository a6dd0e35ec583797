#pragma once
// The run state of melquath: every datum of the run, with its fixed capacity,
// alive from the start to the end of the run. A problem overwrites what it
// reads; what it does not read keeps the value the problem before left, and
// everything starts at 0. Subscripts are 1-based and checked.
//
// The large tables that the routines share instead of passing them through
// their argument lists live here too: the point-to-wheel distances and
// directions of every load group (RPW, CPW, SPW and their saved copies), the
// stress points of the nonlinear layers (RNL, CNL, SNL), the creep
// compliances of every period (DSH) and the responses kept at the creep
// times (RTIME). The struct is large: allocate it once, on the heap.
#include <memory>
#include <string>

#include "platform/io/precision.hpp"
#include "platform/io/table.hpp"

namespace pave::layer {

inline constexpr int kMaxLayers = 19;         // NL
inline constexpr int kMaxInterfaces = kMaxLayers - 1;
inline constexpr int kMaxDepths = 19;         // NZ, and the damage rows NLBT + NLTC
inline constexpr int kMaxComponents = 9;      // NSTD, the components of RES
inline constexpr int kMaxPeriods = 24;        // NPY
inline constexpr int kMaxLoadGroups = 24;     // NLG
inline constexpr int kMaxRadial = 10;         // radial coordinates NR of a LOAD 0 group
inline constexpr int kMaxWheelPlaces = 10;    // wheels of a group with the multiple-axle extras
inline constexpr int kMaxPoints = 25;         // response points NPT of a group
inline constexpr int kMaxStressWheels = 6;    // first subscript of RNL, CNL, SNL
inline constexpr int kMaxCreepTimes = 15;     // NTYME
inline constexpr int kDirichletTerms = 7;     // NTERM
inline constexpr int kRtimeSize = kMaxCreepTimes * kMaxDepths * kMaxComponents * kMaxRadial;  // 25,650
inline constexpr int kDworkSize = kDirichletTerms * kMaxRadial * kMaxDepths * kMaxComponents;  // largest NCOEF
inline constexpr int kListingUnit = 4;        // IO
inline constexpr int kDataUnit = 3;           // IN

class SolutionStore;

struct LayerRun {
  // Files and control.
  int NPROB = 0, IPROB = 0;
  std::string TITLE;                 // 80 characters, record (2)
  int MATL = 0, NDAMA = 0, NPY = 0, NLG = 0;
  int IPY = 0, LG = 0, KPASS = 0;
  int NTERM = 0, NMOVE = 0;          // 7 and 1, set at the start of the run
  Table1<Real, kDirichletTerms> TDIR;  // retardation times, set at the start of the run

  // Layers and general data, records (4) to (11).
  Real DEL = 0;
  int NL = 0, NZ = 0, ICL = 0, NSTD = 0;
  Table1<Real, kMaxInterfaces> TH;   // thicknesses of layers 1..NL-1
  Table1<Real, kMaxLayers> PR;       // Poisson's ratios
  Table1<Real, kMaxDepths> ZC;       // depths of the responses
  int NBOND = 0;
  Table1<int, kMaxInterfaces> INT;   // 1 bonded, 0 frictionless
  Table2<Real, kMaxLayers, kMaxPeriods> E;  // E(I, IPY)
  Table1<Real, kMaxLayers> EL;       // moduli of the current elastic solution

  // Load groups, records (13) to (20).
  Table1<int, kMaxLoadGroups> LOAD;
  Table1<Real, kMaxLoadGroups> CR, CP;
  Table1<int, kMaxLoadGroups> NR;    // NR for LOAD 0, the number of wheels NW otherwise
  Table1<int, kMaxLoadGroups> NPT;
  Table1<Real, kMaxLoadGroups> XW, YW;
  // RPW(J, I, LG): distance from response point I to wheel J (for LOAD 0,
  // RPW(K, 1, LG) is the radial coordinate RC(K)); CPW, SPW: cosine and sine
  // of the direction from the wheel to the point.
  Table3<Real, kMaxWheelPlaces, kMaxPoints, kMaxLoadGroups> RPW, CPW, SPW;
  // The wheel data of every group as read, kept when NPY is not 1.
  Table1<int, kMaxLoadGroups> NRSAV;
  Table3<Real, kMaxWheelPlaces, kMaxPoints, kMaxLoadGroups> RPWSAV, CPWSAV, SPWSAV;

  // Responses.
  Table3<Real, kMaxRadial, kMaxDepths, kMaxComponents> RES;  // RES(J, I, K)
  Table1<int, kMaxDepths> LZ;        // layer of each depth
  // The (distance, depth) pairs of LAYERS whose integration reached the cycle
  // limit unconverged since the last result table: UNCONV(J, I) = 1.
  Table2<int, kMaxRadial, kMaxDepths> UNCONV;

  // Nonlinear layers, records (25) to (33): by row I, or by layer L = LAYNO(I).
  int NOLAY = 0, ITENOL = 0;
  Table1<int, kMaxLayers> LAYNO;     // by row
  Table1<int, kMaxLayers> NCLAY;     // by layer
  Table1<Real, kMaxLayers> ZCNOL;    // by row
  Real DELNOL = 0;
  Table1<Real, kMaxPeriods> RELAX;
  Table1<Real, kMaxLayers> K0, K2, K3, K4;                 // by layer
  Table2<Real, kMaxLayers, kMaxPeriods> K1, EMIN, EMAX;   // by layer and period
  Table1<Real, kMaxLayers> GEOS, ZTOP;                     // by layer
  Table3<Real, kMaxStressWheels, kMaxLayers, kMaxLoadGroups> RNL, CNL, SNL;  // (wheel, row, group)
  int ITER = 0, NOCONV = 0;

  // Viscoelastic layers, records (36) to (44), by layer number L.
  Real DUR = 0;
  int NVL = 0;
  Table1<int, kMaxLayers> LNV;
  int NTYME = 0;
  Table1<Real, kMaxCreepTimes> TYME;
  Table1<Real, kMaxLayers> BETA, TEMREF;
  Table3<Real, kMaxLayers, kMaxCreepTimes, kMaxPeriods> DSH;  // DSH(L, IT, IPY)
  Table1<Real, kRtimeSize> RTIME;
  Table1<Dbl, kDworkSize> DWORK;
  Table2<Dbl, kDirichletTerms, kDirichletTerms> AMAT;  // the matrix of a collocation
  int NRC = 0, NCOEF = 0;

  // Damage analysis, records (46) to (51); a row is one of the NZ = NLBT + NLTC depths.
  int NLBT = 0, NLTC = 0;
  Table1<int, kMaxDepths> LNBT, LNTC;
  Table2<Real, kMaxPeriods, kMaxLoadGroups> TNLR;  // TNLR(IPY, LG)
  Table2<Real, 5, kMaxDepths> FT;
  Real TNLRV = 0;
  Table1<Real, kMaxDepths> EPS, EMOD, EPS1;
  Table1<int, kMaxDepths> IPEPS;
  Table1<Real, kMaxDepths> FNF, DR, SUMDR;
  Real DMAX = 0, YEARS = 0;

  // What the layered solutions keep for reuse, and their threads (made
  // when a solution first needs it).
  std::shared_ptr<SolutionStore> solutions;
};

// Any NDAMA other than 0 runs the damage analysis, headers and listing lines included.
inline bool damage_analysis(const LayerRun& s) { return s.NDAMA != 0; }

}  // namespace pave::layer
