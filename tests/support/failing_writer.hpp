#pragma once
// A writer of data files that fails on demand: it lets the first `allowed`
// bytes go to the file, then fails with `error` as a full disk or a broken
// device would, so a test can see what a Save that stops part-way leaves.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "editkit/data_file_items.hpp"

namespace test_support {

class FailingWriter : public pave::editkit::FileWriter {
 public:
  FailingWriter(std::size_t allowed, int error) : allowed_(allowed), error_(error) {}
  bool write(int fd, const char* data, std::size_t n) override {
    const std::size_t k = std::min(n, allowed_);
    if (k > 0 && !FileWriter::write(fd, data, k)) return false;
    allowed_ -= k;
    written += k;
    if (k == n) return true;
    errno = error_;
    return false;
  }
  std::size_t written = 0;  // bytes that reached the file

 private:
  std::size_t allowed_;
  int error_;
};

// The names of the entries of a folder, sorted.
inline std::vector<std::string> folder_entries(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace test_support
