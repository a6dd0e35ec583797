/*
 * Builds tables and layer file text in memory for the tests, and reads example files in binary
 * mode so that their line ends stay as stored.
 */
#include "layer_file_fixture.hpp"

#include <fstream>
#include <sstream>

namespace layeredit_test {

std::unique_ptr<pave::layeredit::LayerDataSets> fresh_sets() {
  auto d = std::make_unique<pave::layeredit::LayerDataSets>();
  pave::layeredit::set_defaults(*d);
  return d;
}

std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

std::string title_line(const std::string& title) {
  std::string t = title;
  // A title over 80 characters is cut here, so the tag keeps its column.
  t.resize(80, ' ');
  return t + " (2)";
}

std::string example(const std::string& name) {
  std::ifstream f(std::string(PAVE_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace layeredit_test
