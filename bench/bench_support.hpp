#pragma once
// What the benchmarks of the layered analysis share: a sink that counts the
// lines written to it, the fields and records of a data file built in the
// program, and a whole problem read from such a file and analysed as
// melquath does it (input, loops, damage summary), timed.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "layer/analysis.hpp"
#include "layer/damage.hpp"
#include "layer/melquath.hpp"
#include "layer/state.hpp"
#include "platform/io/console.hpp"
#include "platform/io/field_reader.hpp"

namespace bench {

struct Nowhere : pave::RecordSink {
  long lines = 0;
  void put(std::string_view) override { ++lines; }
};

inline std::string field(const char* format, double v) {
  char b[32];
  std::snprintf(b, sizeof b, format, v);
  return b;
}
inline std::string I5(int v) { return field("%5.0f", v); }
inline std::string F10(double v) { return field("%10.5f", v); }
inline std::string E10(double v) { return field("%10.3E", v); }

// A data file, record by record: `per` values to a line.
struct DataFile {
  std::string text;
  void record(const std::vector<std::string>& values, int per) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      text += values[i];
      if ((i + 1) % static_cast<std::size_t>(per) == 0 && i + 1 != values.size()) text += "\n";
    }
    text += "\n";
  }
};

struct ProblemRun {
  double seconds = 0;
  long listing_lines = 0;
  std::unique_ptr<pave::layer::LayerRun> s;
};

// The one problem of `text` (record (1) included), with the listing and the
// console written to nowhere.
inline ProblemRun run_problem(const std::string& text) {
  std::istringstream in;
  std::ostringstream out, err;
  pave::Console console(in, out, err);
  Nowhere listing;
  ProblemRun r;
  r.s = std::make_unique<pave::layer::LayerRun>();
  pave::layer::start_of_run(*r.s);
  pave::FieldReader data("bench.dat", text);
  const auto t0 = std::chrono::steady_clock::now();
  data.read("16I5", {r.s->NPROB});
  pave::layer::problem_steps(*r.s, data, console, listing,
                             pave::layer::PassSteps{pave::layer::analyse_load_group, pave::layer::damage_steps});
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  r.listing_lines = listing.lines;
  return r;
}

// `name`.dat in directory `dir`, for running melquath on the benchmark's
// problem; false, with a line on the error output, when the file cannot be
// created or written whole.
inline bool write_data_file(const std::string& dir, const std::string& name, const std::string& text) {
  const std::string path = dir + "/" + name + ".dat";
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (out) return true;
  std::fprintf(stderr, "cannot write %s: the folder %s does not exist or cannot be written\n", path.c_str(),
               dir.c_str());
  return false;
}

// `program data DIR`: the data files of `files` (name, problem) in DIR; exit
// status 0 when all are written, 1 without a DIR or at the first file that
// cannot be written.
inline int write_data_files(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& files) {
  if (argc < 3) {
    std::fprintf(stderr, "%s data DIR: the folder to write the data files in is missing\n", argv[0]);
    return 1;
  }
  for (const auto& [name, text] : files)
    if (!write_data_file(argv[2], name, text)) return 1;
  return 0;
}

}  // namespace bench
