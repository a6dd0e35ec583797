#pragma once
// A byte sink of data files that fails on demand: it lets the first `allowed`
// bytes go to the file, then fails with `error` as a full disk or a broken
// device would, so a test can see what a Save that stops part-way leaves.
#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "editkit/data_file.hpp"

namespace test_support {

class FailingSink : public pave::editkit::ByteSink {
 public:
  FailingSink(std::size_t allowed, int error) : allowed_(allowed), error_(error) {}
  bool write(int fd, const char* data, std::size_t n) override {
    const std::size_t k = std::min(n, allowed_);
    if (k > 0 && !ByteSink::write(fd, data, k)) return false;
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

}  // namespace test_support
