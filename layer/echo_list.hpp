#pragma once
// Listing lines of a list whose first line has a label and room for a few
// values, and whose further values go on lines of their own pattern, as the
// echo of thicknesses, Poisson's ratios, depths and moduli is written:
//   "/" 10X "THICKNESSES OF LAYERS (TH) ARE         :" 6F12.5, further lines 14X 9F12.5
// A list that ends on the first line gets no further line.
#include <string_view>
#include <vector>

#include "platform/io/record_sink.hpp"

namespace pave::layer {

// `lead`: the values of the first line before the list (none, or a period
// number); `first`: how many list values the first line takes.
void write_list(RecordSink& sink, std::string_view first_line, const std::vector<FieldValue>& lead, int first,
                std::string_view further_lines, const std::vector<FieldValue>& list);

}  // namespace pave::layer
