/*
 * Turns a value the readers cannot take into one message and the data-error stop. The two checks
 * return quietly on a good value; on a bad one they build a sentence and pass it to reject, which
 * does not come back. read_node_pairs reads a whole list first, then puts each node number through
 * check_node before a caller can use it as a subscript.
 */
#include "read_checks.hpp"

namespace pave::slab {

void reject(RecordSink& console, RecordSink& io, const std::string& message) {
  data_error(console, io, R"~(/ " " A)~", message);
}

void check_limit(RecordSink& console, RecordSink& io, std::string_view what, int value, int limit) {
  if (value <= limit) return;
  reject(console, io,
         std::string(what) + " IS " + std::to_string(value) + " WHICH IS GREATER THAN THE LIMIT OF " +
             std::to_string(limit) + ", SO COMPUTATION STOPS.");
}

void check_node(RecordSink& console, RecordSink& io, int record, int node, int nnode) {
  if (node >= 1 && node <= nnode) return;
  reject(console, io,
         "THE NODAL NUMBER " + std::to_string(node) + " IN RECORD (" + std::to_string(record) +
             ") IS OUTSIDE THE LIMITS 1 TO " + std::to_string(nnode) + " (NNODE), SO COMPUTATION STOPS.");
}

std::vector<Real> read_node_pairs(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io,
                                  std::string_view pattern, int count, int record) {
  // A negative count would turn into a huge size, so it becomes an empty list. The vector has its
  // full length from the start because the targets refer to its elements, and growth would move
  // them.
  std::vector<Real> values(static_cast<std::size_t>(count > 0 ? count : 0), Real(0));
  FieldTargets targets;
  for (int k = 1; k <= count; ++k) {
    targets.emplace_back(s.NLST(k));
    targets.emplace_back(values[static_cast<std::size_t>(k - 1)]);
  }
  in.read(pattern, targets);
  for (int k = 1; k <= count; ++k) check_node(console, io, record, s.NLST(k), s.NNODE);
  return values;
}

}  // namespace pave::slab
