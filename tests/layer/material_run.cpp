/*
 * Reads a data file in process for tests of single steps, and judges finished runs by their
 * output. read_general must come first: it creates the reader and the state that
 * read_materials_and_damage goes on with.
 */
#include "material_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "layer/damage.hpp"
#include "layer/geninp.hpp"
#include "layer/melquath.hpp"
#include "layer/nonlinear_input.hpp"
#include "layer/viscoelastic_input.hpp"
#include "layer/wheels.hpp"

namespace layer_test {

void MaterialRun::read_general(const std::string& file_text) {
  reader = std::make_unique<pave::FieldReader>("test.dat", file_text);
  pave::layer::start_of_run(*s);
  // These three records are read here, ahead of GENINP, which continues from the same reader.
  reader->read("16I5", {s->NPROB});
  reader->read("A80", {s->TITLE});
  reader->read("16I5", {s->MATL, s->NDAMA, s->NPY, s->NLG});
  pave::layer::GENINP(*s, *reader, console, io);
  if (s->NPY != 1) pave::layer::save_wheel_data(*s);
  io.lines.clear();
}

void MaterialRun::read_materials_and_damage() {
  if (s->MATL == 2 || s->MATL == 4) pave::layer::NONINP(*s, *reader, console, io);
  if (s->MATL == 3 || s->MATL == 4) pave::layer::VISINP(*s, *reader, console, io);
  if (s->NDAMA != 0) pave::layer::DAMINP(*s, *reader, console, io);
}

void expect_stop_with(const RunResult& r, const Lines& message) {
  EXPECT_EQ(r.status, 2) << r.err;
  // Keeps the iterator arithmetic below within the listing, with room for the empty line before
  // the message.
  ASSERT_GT(r.listing.size(), message.size() + 1);
  EXPECT_EQ(Lines(r.listing.end() - static_cast<std::ptrdiff_t>(message.size()), r.listing.end()), message)
      << shown(r.listing);
  EXPECT_EQ(r.listing[r.listing.size() - message.size() - 1], "");
  Lines expected;
  // The console shows a line without its first column.
  for (const std::string& m : message) expected.push_back(m.substr(1));
  expected.push_back("Stop - Program terminated.");
  const Lines console = lines_of(r.out);
  ASSERT_GE(console.size(), expected.size());
  EXPECT_EQ(Lines(console.end() - static_cast<std::ptrdiff_t>(expected.size()), console.end()), expected);
  EXPECT_EQ(r.out.find("YOUR COMPLETE OUTPUT"), std::string::npos);
}

bool has_lines(const Lines& all, const Lines& part) {
  // An empty part counts as found, unless `all` is empty as well.
  return std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
}

std::string shown(const Lines& l) {
  std::string s;
  for (const std::string& x : l) s += "|" + x + "\n";
  return s;
}

}  // namespace layer_test
