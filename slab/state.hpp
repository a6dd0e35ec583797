#pragma once
// The run state of torvanix: every table of the run, with its fixed capacity,
// alive from the start to the end of the run (a problem overwrites what it
// reads; what it does not read keeps the value the problem before left, and
// everything starts at 0). Subscripts are 1-based and checked.
//
// The per-node and per-element tables that the reader and the mesh generation
// fill before the node and element limits are checked are sized for the
// largest mesh the slab limits allow (9 slabs of 15 x 15 nodes), so that a
// mesh above the limits is stopped by its message, never by a write past a
// table.
#include <string>

#include "platform/io/precision.hpp"
#include "platform/io/table.hpp"

namespace pave::slab {

inline constexpr int kMaxSlabs = 9;
inline constexpr int kMaxJoints = 12;
inline constexpr int kMaxGridLines = 15;     // NX, NY of a slab
inline constexpr int kMaxNodes = 420;        // the node limit of an analysis
inline constexpr int kMaxElements = 360;     // the element limit of an analysis
inline constexpr int kMaxEquations = 3 * kMaxNodes;
inline constexpr int kNodeTable = kMaxSlabs * kMaxGridLines * kMaxGridLines;                  // 2025
inline constexpr int kElementTable = kMaxSlabs * (kMaxGridLines - 1) * (kMaxGridLines - 1);   // 1764
inline constexpr int kMaxLoadGroups = 24;
inline constexpr int kMaxPeriods = 12;       // FSAF
inline constexpr int kMaxTnlrPeriods = 24;   // TNLR rows
inline constexpr int kMaxAreas = 20;         // loaded areas of a load group (NUDL)
inline constexpr int kMaxList = 420;         // node lists NOTCON, NPRINT, NGAP, NAT(L), NAS
inline constexpr int kMaxSymmetryNodes = 50; // NSX, NSY
inline constexpr int kMaxFoundationLayers = 6;
inline constexpr int kMaxJointNodes = 15;    // NNAJ
inline constexpr int kWorkSize = 70000;

// The mesh generation cuts every loaded area into pieces that each lie in at
// most two by two elements: at most 7 pieces along a slab of 15 grid lines,
// so 49 an area, and at most 4 element loads a piece.
inline constexpr int kMaxPiecesPerArea = (kMaxGridLines / 2) * (kMaxGridLines / 2);
inline constexpr int kMaxPieces = kMaxAreas * kMaxPiecesPerArea;  // 980
inline constexpr int kMaxElementLoads = 4 * kMaxPieces;           // 3920

struct SlabRun {
  // Scalars of a problem.
  int NPROB = 0, NFOUND = 0, NDAMA = 0, NPY = 0, NLG = 0, NSLAB = 0, NJOINT = 0;
  int NLAYER = 0, NNCK = 0, NOTCON = 0, NGAP = 0, NPRINT = 0, INPUT = 0, NBOND = 0, NTEMP = 0, NWT = 0;
  int NCYCLE = 0, NSX = 0, NSY = 0, MDPO = 0;
  Real TEMP = 0, CT = 0, DEL = 0, FMAX = 0, DEL0 = 0;
  int NAS = 0;
  Real YMS = 0, PRS = 0;
  int NL = 0, MAXIC = 0;
  Real YMSB = 0, PRSB = 0;
  int NNODE = 0, NEQ = 0;
  int NPACK = 0, IPACK1 = 0, IPACK2 = 0;
  std::string TITLE;

  // Slabs and grid.
  Table1<int, kMaxSlabs> NX, NY;
  Table2<int, 4, kMaxSlabs> JONO;
  Table2<Real, kMaxGridLines, kMaxSlabs> XCO, YCO;
  Table1<int, kMaxSlabs> INITNP, LASTNP, INITEN, LASTEN;

  // Slab layers.
  Table1<int, 2> NAT;
  Table1<Real, 2> GAMA, PMR, F1, F2, TU, PR, YM;
  Table2<Real, 2, kNodeTable> T;

  // Loads.
  Table1<int, kMaxLoadGroups> NUDL, NCNF;
  Table2<int, kMaxAreas, kMaxLoadGroups> LS;
  Table2<Real, kMaxAreas, kMaxLoadGroups> QQ;
  Table3<Real, 2, kMaxAreas, kMaxLoadGroups> XL, YL;
  Table2<Real, kNodeTable, kMaxLoadGroups> FLOAD;
  Table1<Real, kMaxPeriods> FSAF;
  Table2<Real, kMaxTnlrPeriods, kMaxLoadGroups> TNLR;

  // Contact, printout, symmetry, gaps.
  Table1<int, kNodeTable> NC, NP;
  // 1 while a node on a solid or layered foundation is out of contact since
  // a contact update found no pressure on it (cleared at every period).
  Table1<int, kNodeTable> NLIFT;
  Table1<int, kMaxList> NLST;
  Table1<int, kMaxSymmetryNodes> NODSX, NODSY;
  Table1<Real, kNodeTable> CURL, GAP, SUMP, REACT, SUBD, PRECOM, SUBMOD;

  // Layered foundation.
  Table1<Real, kMaxFoundationLayers - 1> TH;
  Table1<Real, kMaxFoundationLayers> E, PRBF;

  // Joints.
  Table2<Real, 3, kMaxJoints> SPCON;
  Table1<Real, kMaxJoints> SCKV, BD, BS, WJ, GDC;
  Table1<int, kMaxJoints> NNAJ, IDOWEL, JSIDE;
  Table3<Real, 3, kMaxJointNodes, kMaxJoints> BARNO;
  Table2<int, 2, kMaxJoints> JSLAB, ISNN, LFNN, ISEN, LFEN;

  // Nodes.
  Table1<Real, kNodeTable> AREA, XN, YN, XO, YO;
  Table1<int, kNodeTable> NRENUM;

  // Elements: flexural rigidity of each layer.
  Table2<Real, 2, kElementTable> DRIG;

  // Damage.
  Table1<Real, 2> SUMCI, DL;

  // ---- Mesh generation (MESHGN): scratch of the load group in hand ----
  // The pieces of its loaded areas (the areas as read stay in LS, XL, YL, QQ)
  // and the element loads they give: element NE, the loaded part's sides
  // XDA, YDA in the element's natural coordinates (-1 to +1), intensity Q.
  int NPIECE = 0;
  Table1<int, kMaxPieces> PLS;
  Table2<Real, 2, kMaxPieces> PXL, PYL;
  Table1<Real, kMaxPieces> PQQ;
  int NELOAD = 0;
  Table1<int, kMaxElementLoads> NE;
  Table2<Real, 2, kMaxElementLoads> XDA, YDA;
  Table1<Real, kMaxElementLoads> Q;
  // ---- end of the mesh generation block ----

  // ---- Storage plan, analysis loops, pass end, nodal stresses, damage ----
  // Storage plan and solution mode: half band width and the mode (1
  // one-pass band solution, 2 reduce once per contact cycle, 0 as 2 with the
  // joint-gap iteration).
  int MSOL = 0, NB = 0;
  // Loop state: period, contact cycle, load group, iteration; the indicators
  // of the pass end (another pass, contact changed, force-balance counter).
  int IPY = 0, ICYC = 0, LG = 0, IC = 0;
  int IPASS = 0, ICHG = 0, NBAL = 0;
  // Difference in deflection at NNCK, its value at the last check, and the
  // deflection of NNCK at the last check.
  Real DF = 0, DFPREV = 0, FNNCK = 0;
  // Nodal stresses for the damage analysis: the largest stress of each layer
  // and the stress differential (SMAX), the node of the largest stress, the
  // stress in X at the bottom of each layer at the three printout nodes, and
  // the number of stress points of each layer.
  Table2<Real, 2, 3> SMAX, STRPT;
  Table1<int, 2> NODMAX, NSPT;
  // Moment carried across each joint at each of its node pairs (written by
  // the joint forces; the nodal stresses read the first pair of a joint).
  Table2<Real, kMaxJointNodes, kMaxJoints> FAJ2;
  // ---- end of the storage plan and analysis block ----

  // ---- Joints between slabs: equivalent springs and joint forces ----
  // Deflection of a dowel at the joint face per unit shear force, for each
  // dowel joint (set with the equivalent spring, read for the bearing
  // stress).
  Table1<Real, kMaxJoints> DOWFAC;
  // Shear carried across each joint at each of its node pairs (the moment is
  // FAJ2 above), kept until the joint forces of the next load group.
  Table2<Real, kMaxJointNodes, kMaxJoints> FAJ1;
  // ---- end of the joint block ----

  // Global coordinates (GLCORD): the symmetry code of the foundation terms,
  // 1 no axis of symmetry, 2 a Y axis only, 3 an X axis only, 4 both.
  int KSYM = 0;

  // ---- Solid and layered foundation ----
  // Points where four or three slabs meet, each with its nodes (the first
  // node carries the point's foundation), and the type of every node: 1
  // ordinary; 2 the first node of a pair across a joint; 3 or 4 the first
  // node of a three- or four-slab point; 0 any other node of a pair or point.
  // NPOP: the other node of a pair, the first node of a point, else 0.
  int NTSM = 0, NTSM3 = 0;
  Table2<int, 4, 4> NPSM;
  Table2<int, 3, 8> NPSM3;
  Table1<int, kMaxNodes> NDTY, NPOP;
  // The influence curve of a layered foundation: WINF(i) / E(1) is the
  // surface deflection at distance RADII(i) from a unit point load.
  Table1<Real, 21> RADII, WINF;
  // ---- end of the solid and layered foundation block ----
};

}  // namespace pave::slab
