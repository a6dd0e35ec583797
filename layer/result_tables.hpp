#pragma once
// The result tables of the listing after one load position, in the layout
// that the computing code NSTD chooses (displacements only below 5, with
// stresses at 5, with strains above 5), and the governing strain of every
// damage row that the damage analysis reads: EPS, with the modulus EMOD
// implied at a bottom-tension row and, for response points, the point IPEPS
// where the governing strain of the first pass occurred. After each table, a
// line "INTEGRATION DID NOT CONVERGE WITHIN ICL = ..." for every (distance,
// depth) pair whose integration the cycle limit stopped since the last table.
#include "layer/state.hpp"
#include "platform/io/record_sink.hpp"

namespace pave::layer {

// OUTRAD: a single wheel with radial coordinates (RC(J) = RPW(J, 1, LG),
// J = 1..NRJ), one line per coordinate and depth, RES as LAYERS left it.
void OUTRAD(LayerRun& s, int IPY, int LG, int NRJ, RecordSink& IO);

// OUTPNT: response point IPT of a group of several wheels, one line per
// depth, row 1 of RES as SUPPNT left it; KPASS 2 is the multiple-axle pass.
void OUTPNT(LayerRun& s, int IPT, int LG, int IPY, int KPASS, RecordSink& IO);

}  // namespace pave::layer
