/*
 * Cuts a list at its first line's capacity; the first line is written even for an empty list, so
 * the label stays.
 */
#include "echo_list.hpp"

#include <algorithm>

namespace pave::layer {

void write_list(RecordSink& sink, std::string_view first_line, const std::vector<FieldValue>& lead, int first,
                std::string_view further_lines, const std::vector<FieldValue>& list) {
  // Clamped, so a short list splits at its end.
  const auto split = list.begin() + std::min<std::ptrdiff_t>(first, static_cast<std::ptrdiff_t>(list.size()));
  std::vector<FieldValue> head = lead;
  head.insert(head.end(), list.begin(), split);
  write(sink, first_line, head);
  if (split != list.end()) write(sink, further_lines, std::vector<FieldValue>(split, list.end()));
}

}  // namespace pave::layer
