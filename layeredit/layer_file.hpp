#pragma once
// The layer data file of the editor: the text that Save writes from the
// defined slots, and Load's reading of such a text back into slots 1 to
// NPROB. Both follow one description of the records of a data set, so the
// writer and the reader cannot disagree on an order or a condition.
//
// Every condition and every list length is taken from a value as it stands
// in the file: counts and codes rounded to whole numbers as "#####" writes
// them, the load duration rounded to its five decimals. A count above a
// table's capacity, a value too wide for its field and a type of materials
// that selects no record groups are failures of the error box.
#include <string>

#include "layeredit/data_sets.hpp"

namespace pave::layeredit {

// The whole file, lines ended by CR LF, of the slots whose DSDEF is 1, in
// slot order; the title of every such slot is made exactly 80 characters on
// the way. A data set that cannot be written fails (editkit::RunTimeError,
// RangeFailure) before anything is returned, so Save can leave the old file
// on disk as it was.
std::string layer_file_text(LayerDataSets& d);

// Reads a layer data file into slots 1 to NPROB, marking each slot defined
// before its values are read; every value goes straight into its table, so
// a failure (ItemReadFailure, RangeFailure, editkit::RunTimeError) leaves
// what was read so far in place.
void read_layer_file(LayerDataSets& d, const std::string& name, const std::string& contents);

}  // namespace pave::layeredit
