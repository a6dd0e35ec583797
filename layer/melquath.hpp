#pragma once
// The main program of melquath: the data-file dialogue, the listing
// MELQA.TXT, and for every problem of the data file its input, the saved
// wheel data and the analysis loops.
#include <string>
#include <vector>

#include "layer/loops.hpp"
#include "layer/state.hpp"
#include "platform/io/console.hpp"
#include "platform/io/field_reader.hpp"

namespace pave::layer {

void MELQUATH(Console& console, const std::vector<std::string>& args, const std::string& listing_path);

// The steps of one problem, from its title record to the end of its loops.
void problem_steps(LayerRun& s, FieldReader& in, Console& console, RecordSink& io, const PassSteps& steps);

// The constants of the run: NTERM, NMOVE and the retardation times TDIR.
void start_of_run(LayerRun& s);

}  // namespace pave::layer
