#pragma once
// The analysis of one pass of a load group, chosen by the type of materials
// MATL, as the period loop hands it over (after the pass headers, with EL set
// to the moduli of the period).
#include "layer/state.hpp"
#include "platform/io/console.hpp"

namespace pave::layer {

void analyse_load_group(LayerRun& s, Console& console, RecordSink& io);

// Linear elastic layers: for a single wheel with radial coordinates one
// solution for all of them; for several wheels one solution per response
// point, the wheels superposed.
void linear_analysis(LayerRun& s, Console& console, RecordSink& io);

}  // namespace pave::layer
