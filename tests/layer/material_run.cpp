#include "material_run.hpp"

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

bool has_lines(const Lines& all, const Lines& part) {
  return std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
}

std::string shown(const Lines& l) {
  std::string s;
  for (const std::string& x : l) s += "|" + x + "\n";
  return s;
}

}  // namespace layer_test
