/*
 * Drives melquath inside the test process and returns its text as lines for comparison. A test
 * writes its data file by relative name, then run answers the prompt and collects status, console
 * output and listing. The read_input pair stops after GENINP instead, leaving a filled run state
 * to inspect.
 */
#include "layer_run.hpp"


#include <filesystem>
#include <fstream>
#include <sstream>

#include "layer/geninp.hpp"
#include "layer/melquath.hpp"
#include "layer/wheels.hpp"
#include "platform/io/program.hpp"

namespace layer_test {

void InTempDir::SetUp() { folder_ = std::make_unique<test_support::ScratchFolder>("melquath"); }

void InTempDir::TearDown() { folder_.reset(); }

void InTempDir::write_file(const std::string& name, const std::string& contents) {
  std::ofstream f(name, std::ios::binary);
  f << contents;
}

bool InTempDir::file_exists(const std::string& name) { return std::filesystem::exists(name); }

RunResult InTempDir::run(const std::string& answer, const std::vector<std::string>& args) {
  // The newline ends the typed answer, so an empty answer still supplies one blank line.
  std::istringstream in(answer + "\n");
  std::ostringstream out, err;
  pave::Console console(in, out, err);
  RunResult r;
  r.status = pave::run_program(console, "melquath", [&] { pave::layer::MELQUATH(console, args, "MELQA.TXT"); });
  r.out = out.str();
  r.err = err.str();
  std::ifstream listing("MELQA.TXT");
  // False with an empty vector means the listing could not be opened; true with an empty vector
  // means it holds no lines.
  r.listing_written = static_cast<bool>(listing);
  std::string line;
  while (std::getline(listing, line)) r.listing.push_back(line);
  return r;
}

std::unique_ptr<pave::layer::LayerRun> read_input(const std::string& file_text, pave::Console& console,
                                                  pave::RecordSink& io) {
  auto s = std::make_unique<pave::layer::LayerRun>();
  read_input_into(*s, file_text, console, io);
  return s;
}

void read_input_into(pave::layer::LayerRun& s, const std::string& file_text, pave::Console& console,
                     pave::RecordSink& io) {
  pave::FieldReader in("test.dat", file_text);
  // One reader serves every record, so these reads must keep the file's order before GENINP
  // continues from there.
  in.read("16I5", {s.NPROB});
  in.read("A80", {s.TITLE});
  in.read("16I5", {s.MATL, s.NDAMA, s.NPY, s.NLG});
  pave::layer::GENINP(s, in, console, io);
  if (s.NPY != 1) pave::layer::save_wheel_data(s);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream s(text);
  std::string line;
  while (std::getline(s, line)) lines.push_back(line);
  return lines;
}

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

std::string example(const std::string& name) {
  // A file that cannot be opened yields an empty string, with no failure raised here.
  std::ifstream f(std::string(PAVE_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace layer_test
