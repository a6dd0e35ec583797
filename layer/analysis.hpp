#pragma once
// The analysis of one pass of a load group, chosen by the type of materials
// MATL, as the period loop hands it over (after the pass headers, with EL set
// to the moduli of the period): linear elastic layers (1 or less); the
// modulus iteration of nonlinear layers, then the result points (2); the
// creep-time phase of viscoelastic layers (3); both, the creep times nested
// in the modulus iteration (4).
#include "layer/state.hpp"
#include "platform/io/console.hpp"

namespace pave::layer {

void analyse_load_group(LayerRun& s, Console& console, RecordSink& io);

// Linear elastic layers: for a single wheel with radial coordinates one
// solution for all of them; for several wheels one solution per response
// point, the wheels superposed. After a modulus iteration the console line
// of a radial group is left out (`radial_heading` false).
void linear_analysis(LayerRun& s, Console& console, RecordSink& io, bool radial_heading = true);

}  // namespace pave::layer
