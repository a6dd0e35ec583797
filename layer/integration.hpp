#pragma once
// The layered elastic solution for one uniform circular load on the surface,
// by numerical Hankel-transform integration: interval by interval between
// zeros of J0 and J1, four Gauss points an interval, each (distance, depth)
// pair integrated until the contribution of an interval is small against
// its running total (DEL). The layer coefficients at each value of the
// transform variable come from the coefficient chain; the coefficients and
// the bracket factors of the integrands are double precision, the
// integration, its sums and the stored responses single precision. In the
// top layer the responses are a half-space's closed form plus the integral
// of what the layers below change; at the surface (a depth below 0.0001) the
// vertical and shear stresses come from the load. Where the kernel changes
// faster at small m than the first intervals allow, they are cut finer; the
// tail of a pair's integral is extrapolated over successive zeros of J0. A
// pair that the cycle limit stops unconverged is marked for the listing.
#include "layer/state.hpp"
#include "platform/io/record_sink.hpp"

namespace pave::layer {

// LAYERS: the responses of load group LG at the depths ZC(1..NZ) and the
// NRJ horizontal distances RPW(1..NRJ, IPT, LG), into RES(J, I, K):
// 1 vertical displacement, 2 vertical, 3 radial, 4 tangential, 5 shear
// stress, 6 to 9 the vertical, radial, tangential and shear strains.
// NCODE (at most 9 is used) decides what is produced: components
// 1..min(NCODE, 5) are integrated, the strains added for NCODE 9;
// RES(., ., 1..NCODE) are cleared first. LZ(I) receives the layer of ZC(I).
// The moduli EL are those of the current solution; one of 0 or less is a
// data error naming the layer and the period IPY.
// Writes its console line with the number of integration cycles.
void LAYERS(LayerRun& s, int IPT, int LG, int NRJ, int NCODE, RecordSink& console, RecordSink& IO);

// NONLAY: the vertical, radial and tangential stress of each of NW wheels
// (1 or 2) of group LG at the NOLAY stress points of the nonlinear layers,
// at depths ZCNOL(I) and distances RNL(J, I, LG), into RES(J, I, 1..3);
// LZ(1..NOLAY) receives their layers.
void NONLAY(LayerRun& s, int LG, int NW, RecordSink& console, RecordSink& IO);

// The upper end of integration cycle IC: the program's table for cycles 1
// to 45, the asymptotic zeros of J0 (IC odd) and J1 (IC even) beyond.
Real interval_end(int IC);

}  // namespace pave::layer
