#pragma once
// The analysis loops of one problem: periods of the year, load groups and
// the passes of a load group (a second, multiple-axle pass for the damage
// analysis of tandem and tridem axles), with their console and listing
// headers. What a pass analyses is handed in, so the loops stay the same
// for every kind of material.
#include <functional>

#include "layer/state.hpp"
#include "platform/io/console.hpp"

namespace pave::layer {

using PassStep = std::function<void(LayerRun&, Console&, RecordSink&)>;

struct PassSteps {
  PassStep analyse;  // the analysis of the pass, after its headers and moduli EL
  PassStep damage;   // with damage analysis: the damage steps of the pass
};

// For IPY = 1..NPY and LG = 1..NLG: the passes of the group. Period 2 and
// later start from the wheel data saved after the input.
void period_loop(LayerRun& s, Console& console, RecordSink& io, const PassSteps& steps);

}  // namespace pave::layer
