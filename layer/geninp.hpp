#pragma once
// GENINP: reads records (4) to (20) of one problem (general layer data, the
// moduli of every period and the load groups), echoes them on the listing,
// checks the limits, places the wheels of every group with more than one
// wheel and computes the distance and direction from every wheel to every
// response point. MATL, NDAMA, NPY and NLG of record (3) are read before.
#include "layer/state.hpp"
#include "platform/io/console.hpp"
#include "platform/io/field_reader.hpp"

namespace pave::layer {

void GENINP(LayerRun& s, FieldReader& in, Console& console, RecordSink& io);

}  // namespace pave::layer
