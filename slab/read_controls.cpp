// Records (6) to (8): the control codes of a problem, the temperature and
// iteration data and the fatigue coefficients of the slab layers.
#include "read_checks.hpp"
#include "read_steps.hpp"

namespace pave::slab {

// NDAMA is tested here but not read, so it must be set before the call. The tests come ahead of
// the listing, so a refused record stops the run without its echo.
void read_control_codes(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io) {
  in.read("16I5", {s.NLAYER, s.NNCK, s.NOTCON, s.NGAP, s.NPRINT, s.INPUT, s.NBOND, s.NTEMP, s.NWT, s.NCYCLE,
                   s.NAT(1), s.NAT(2), s.NSX, s.NSY, s.MDPO});
  // NSX and NSY later become the lengths of the lists read into NODSX and NODSY, so they must fit
  // those tables. The message holds the limit as plain text and has to change together with
  // kMaxSymmetryNodes.
  if (s.NSX > kMaxSymmetryNodes)
    data_error(console, io,
               R"~(/ " THE TOTAL NUMBER OF NODES ON THE X AXIS OF SYMMETRY (NSX) IS" I3 / " WHICH IS GREATER THAN THE LIMIT OF 50, SO COMPUTATION STOPS.")~",
               s.NSX);
  if (s.NSY > kMaxSymmetryNodes)
    data_error(console, io,
               R"~(/ " THE TOTAL NUMBER OF NODES ON THE Y AXIS OF SYMMETRY (NSY) IS" I3 / " WHICH IS GREATER THAN THE LIMIT OF 50, SO COMPUTATION STOPS.")~",
               s.NSY);
  // With NDAMA on, exactly 3 printout nodes are required. An NPRINT of 0, which otherwise selects
  // every node, is refused as well.
  if (s.NDAMA != 0 && s.NPRINT != 3)
    data_error(io, console,
               R"~(/ " FOR DAMAGE ANALYSIS, NPRINT MUST BE EQUAL TO 3.  YOUR NPRINT IS" I3 / " SO THE PROGRAM IS STOPPED.")~",
               s.NPRINT);
  // A single layer has nothing to be bonded to, so the code is forced to 0. This happens before
  // the echo, and the listing therefore shows 0 whatever the record held.
  if (s.NLAYER == 1) s.NBOND = 0;
  // Only the value 1 of NDAMA is barred from two layers; another nonzero code goes on.
  if (s.NDAMA == 1 && s.NLAYER == 2)
    data_error(io, console,
               R"~(/ " PCA CRITERIA CAN ONLY BE APPLIED TO ONE LAYER OF SLABS, SO THE PROGRAM IS STOPPED")~");
  // The slab has one or two layers, and every node list fits its table.
  if (s.NLAYER < 1 || s.NLAYER > 2)
    reject(console, io,
           "THE NUMBER OF LAYERS (NLAYER) IS " + std::to_string(s.NLAYER) +
               " WHICH IS NOT 1 OR 2, SO COMPUTATION STOPS.");
  // NOTCON and NGAP are later the number of entries read into NLST, and NPRINT the number read
  // into NP. Only the upper limit is tested here, so 0 passes and keeps its meaning of no list, or
  // of every node for NPRINT.
  check_limit(console, io, "THE NUMBER OF NODES NOT IN CONTACT (NOTCON)", s.NOTCON, kMaxList);
  check_limit(console, io, "THE NUMBER OF GAPS (NGAP)", s.NGAP, kMaxList);
  check_limit(console, io, "THE NUMBER OF POINTS FOR PRINTOUT (NPRINT)", s.NPRINT, kMaxList);
  // The test of NLAYER above keeps l at 1 or 2. With one layer NAT(2) is not tested, and
  // read_layer_thicknesses does not use it either.
  for (int l = 1; l <= s.NLAYER; ++l)
    check_limit(console, io,
                "THE NUMBER OF ADDITIONAL THICKNESSES OF LAYER " + std::to_string(l) + " (NAT(" +
                    std::to_string(l) + "))",
                s.NAT(l), kMaxList);

  // The values fill the I5 fields strictly in order, so a new label needs its value at the same
  // place in the list. NOTCON is shown as read; with INPUT of 1 or more, read_initial_gaps counts
  // it anew.
  write(io,
        R"~(/ / 5X "NUMBER OF LAYERS (NLAYER)-------------------------------------=" I5 / / 5X "NODAL NUMBER USED TO CHECK CONVERGENCE (NNCK)-----------------=" I5 / / 5X "NUMBER OF NODES NOT IN CONTACT (NOTCON)-----------------------=" I5 / / 5X "NUMBER OF GAPS (NGAP)-----------------------------------------=" I5 / / 5X "NUMBER OF POINTS FOR PRINTOUT (NPRINT)------------------------=" I5 / / 5X "CODE FOR INPUT OF GAPS OR PRECOMPRESSIONS (INPUT)-------------=" I5 / / 5X "BOND BETWEEN TWO LAYERS (NBOND)-------------------------------=" I5 / / 5X "CONDITION OF WARPING (NTEMP)----------------------------------=" I5 / / 5X "CODE INDICATING WHETHER SLAB WEIGHT IS CONSIDERED (NWT)-------=" I5)~",
        s.NLAYER, s.NNCK, s.NOTCON, s.NGAP, s.NPRINT, s.INPUT, s.NBOND, s.NTEMP, s.NWT);
  write(io,
        R"~(/ 5X "MAX NO. OF CYCLES FOR CHECKING CONTACT (NCYCLE)---------------=" I5 / / 5X "NUMBER OF ADDITIONAL THICKNESSES TO BE READ IN (NAT)" / 15X "FOR LAYER 1 ----------------------------------------=" I5 / 15X "FOR LAYER 2 ----------------------------------------=" I5 / / 5X "NUMBER OF POINTS ON X AXIS OF SYMMETRY (NSX)------------------=" I5 / / 5X "NUMBER OF POINTS ON Y AXIS OF SYMMETRY (NSY)------------------=" I5 / / 5X "MORE DETAILED PRINTOUT FOR EACH CONTACT CYCLE (MDPO)----------=" I5)~",
        s.NCYCLE, s.NAT(1), s.NAT(2), s.NSX, s.NSY, s.MDPO);
}

// Reads two records, both with fields for two layers. A one-layer problem still has the columns of
// layer 2, and leaving them out would shift the values after them.
void read_slab_materials(SlabRun& s, FieldReader& in, RecordSink& io) {
  in.read("8F10.5", {s.TEMP, s.GAMA(1), s.GAMA(2), s.PMR(1), s.PMR(2), s.CT, s.DEL, s.FMAX});
  // DEL0 keeps the tolerance as read, so the input value stays at hand if DEL is changed later.
  s.DEL0 = s.DEL;
  write(io,
        R"~(/ 5X "DIFFERENCE IN TEMP. BETWEEN TOP AND BOTTOM OF SLAB (TEMP)-----=" F10.5 / / 5X "UNIT WEIGHT OF LAYER 1 (GAMA(1))------------------------------=" F10.5 / / 5X "UNIT WEIGHT OF LAYER 2 (GAMA(2))------------------------------=" F10.5 / / 5X "MODULUS OF RUPTURE OF LAYER 1 (PMR(1))------------------------=" F10.5 / / 5X "MODULUS OF RUPTURE OF LAYER 2 (PMR(2))------------------------=" F10.5 / / 5X "COEFFICIENT OF THERMAL EXPANSION (CT)-------------------------=" E10.3 / / 5X "TOLERANCE FOR ITERATIONS (DEL)--------------------------------=" E10.3 / / 5X "MAXIMUM ALLOWABLE VERTICAL DISPLACEMENT (FMAX)----------------=" F10.5)~",
        s.TEMP, s.GAMA(1), s.GAMA(2), s.PMR(1), s.PMR(2), s.CT, s.DEL, s.FMAX);

  // The record gives F1 of both layers and then F2 of both, while the listing below pairs F1 and
  // F2 layer by layer.
  in.read("8F10.5", {s.F1(1), s.F1(2), s.F2(1), s.F2(2)});
  for (int l = 1; l <= 2; ++l)
    write(io, R"~(/ 5X "FOR LAYER" I2 " FATIGUE COEFFICIENTS:   F1 =" F12.5 5X "F2 =" F12.5)~", l, s.F1(l), s.F2(l));
}

}  // namespace pave::slab
