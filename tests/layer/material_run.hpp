#pragma once
// Reading a one-problem data file up to and through its material and damage
// records, in process, for tests of those readers and of the analyses that
// follow them.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "layer/state.hpp"
#include "layer_run.hpp"
#include "platform/io/console.hpp"
#include "platform/io/field_reader.hpp"

namespace layer_test {

using Lines = std::vector<std::string>;

// A console on string streams, a listing of lines and a fresh run state.
struct MaterialRun {
  std::istringstream in;
  std::ostringstream out, err;
  pave::Console console{in, out, err};
  SinkLines io;
  std::unique_ptr<pave::layer::LayerRun> s = std::make_unique<pave::layer::LayerRun>();
  std::unique_ptr<pave::FieldReader> reader;

  // Records (1) to (20) as the problem steps read them (the listing lines
  // of those records cleared afterwards); the reader stays at the next record.
  void read_general(const std::string& file_text);
  // The material records by MATL, then the damage records when NDAMA is not 0.
  void read_materials_and_damage();
  Lines console_lines() const { return lines_of(out.str()); }
};

// A run stopped by a data error: exit status 2, `message` (as the listing
// shows it, after its empty first line) at the end of the listing, and on
// the console without the line-control blanks, followed by the stop line.
void expect_stop_with(const RunResult& r, const Lines& message);

// True when `part` stands in `all` as consecutive lines; `shown` for messages.
bool has_lines(const Lines& all, const Lines& part);
std::string shown(const Lines& l);

}  // namespace layer_test
