#pragma once
// NONINP: the records of the nonlinear layers, (25) to (33), with their
// echo and checks; the geostatic stress at the stress point of every
// nonlinear layer; and for every load group the horizontal place of the
// stress points, which move outward with depth by the slope SLD (one wheel,
// or the two wheels at (0, 0) and (0, YW) of a dual-wheel group).
// Row I = 1..NOLAY is nonlinear layer LAYNO(I); the constants, bounds and
// geostatic stresses are kept by layer number.
#include "layer/state.hpp"
#include "platform/io/console.hpp"
#include "platform/io/field_reader.hpp"

namespace pave::layer {

void NONINP(LayerRun& s, FieldReader& in, Console& console, RecordSink& io);

// A group whose nonlinear stress points take two wheels (dual wheels).
inline bool dual_stress_points(const LayerRun& s, int lg) { return s.LOAD(lg) > 0 && s.YW(lg) >= 0.0001f; }

}  // namespace pave::layer
