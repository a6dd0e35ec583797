#pragma once
// Helpers of the slab data file tests: lines of a written file, titles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pave::slabedit::testing {

// The lines of a file text; every line must end with CR LF.
inline std::vector<std::string> crlf_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a line without CR LF: [" << text.substr(start) << "]";
      break;
    }
    std::string line = text.substr(start, end - start);
    if (line.find('\n') != std::string::npos || line.find('\r') != std::string::npos)
      ADD_FAILURE() << "a bare line end inside [" << line << "]";
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

inline std::string crlf_text(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

// A title line: the text padded to 80 characters, then the tag.
inline std::string title_line(const std::string& title) {
  std::string t = title;
  t.resize(80, ' ');
  return t + " (2)";
}

inline void expect_lines(const std::vector<std::string>& got, const std::vector<std::string>& want,
                         const std::string& what) {
  for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
    std::string g = i < got.size() ? got[i] : "<no line>";
    std::string w = i < want.size() ? want[i] : "<no line>";
    EXPECT_EQ("[" + g + "]", "[" + w + "]") << what << ", line " << i + 1;
  }
}

}  // namespace pave::slabedit::testing

#include <fstream>
#include <sstream>

namespace pave::slabedit::testing {

inline std::string read_whole_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace pave::slabedit::testing
