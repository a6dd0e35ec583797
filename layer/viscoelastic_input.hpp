#pragma once
// VISINP: the records of the viscoelastic layers, (36) to (44), with their
// echo and checks. The creep compliances DSH(L, IT, IPY) of every layer,
// creep time and period come out of it: under a stationary load those read,
// the same in every period; under a moving load a Dirichlet series is
// fitted to them at the reference temperature and shifted to the
// temperature of every period (10 to the power BETA * (TEMP - TEMREF)
// lengthens the time at which the series is taken).
#include "layer/state.hpp"
#include "platform/io/console.hpp"
#include "platform/io/field_reader.hpp"

namespace pave::layer {

void VISINP(LayerRun& s, FieldReader& in, Console& console, RecordSink& io);

// A load of duration DUR of 0.0001 or more is a moving load; a shorter one
// is stationary, and its responses are those at the creep times.
inline bool moving_load(const LayerRun& s) { return s.DUR >= 0.0001f; }

// The shift of the time scale of layer l at temperature temp.
Real temperature_shift(const LayerRun& s, int l, Real temp);

}  // namespace pave::layer
