#pragma once
// The checks that the readers add to the data file's own: counts above the
// capacity of their tables, codes outside their meaning, and node or slab
// numbers outside the problem. Each writes one message in the style of the
// reader's messages, to the console and then to the listing, and stops.
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/field_reader.hpp"
#include "platform/io/precision.hpp"
#include "platform/io/record_sink.hpp"
#include "slab/state.hpp"

namespace pave::slab {

// A blank line and the message, console first; then the data-error stop.
[[noreturn]] void reject(RecordSink& console, RecordSink& io, const std::string& message);

// "<what> IS <value> WHICH IS GREATER THAN THE LIMIT OF <limit>, SO COMPUTATION STOPS."
void check_limit(RecordSink& console, RecordSink& io, std::string_view what, int value, int limit);

// A node number of record (n) outside 1..NNODE.
void check_node(RecordSink& console, RecordSink& io, int record, int node, int nnode);

// Reads `count` pairs of a node number and a real (pattern 5(I5,F10.5) or
// 5(I5,F10.1)): the node numbers into NLST(1..count), the reals returned in
// the same order. A count of 0 or below still takes one line and reads nothing.
// Every node number is then checked against 1..NNODE (record n).
std::vector<Real> read_node_pairs(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io,
                                  std::string_view pattern, int count, int record);

// Reads `count` node numbers (16I5) into list(1..count) and checks each
// against 1..NNODE (record n); a count of 0 or below still takes one line.
template <class List>
void read_node_list(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io, List& list, int count,
                    int record) {
  FieldTargets targets;
  for (int k = 1; k <= count; ++k) targets.emplace_back(list(k));
  in.read("16I5", targets);
  for (int k = 1; k <= count; ++k) check_node(console, io, record, list(k), s.NNODE);
}

}  // namespace pave::slab
