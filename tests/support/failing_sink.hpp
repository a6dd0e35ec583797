#pragma once
// A byte sink of data files that fails on demand: it lets the first `allowed`
// bytes go to the file, then fails with `error` as a full disk or a broken
// device would, so a test can see what a Save that stops part-way leaves.
// Or, as a hangup in the middle of a Save, it throws InputGone there.
// It can also refuse new files in one folder, as a folder that the user may
// not write or that is marked immutable does, and refuse to give a file
// another owner, as the system does for a user who is not its owner.
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>

#include "editkit/data_file.hpp"
#include "platform/screen/keyboard.hpp"

namespace test_support {

class FailingSink : public pave::editkit::ByteSink {
 public:
  explicit FailingSink(std::size_t allowed = std::numeric_limits<std::size_t>::max(), int error = ENOSPC)
      : allowed_(allowed), error_(error) {}
  int create(const std::string& path, mode_t mode) override {
    namespace fs = std::filesystem;
    if (!refused_folder.empty() &&
        fs::weakly_canonical(fs::absolute(path).parent_path()) == fs::weakly_canonical(refused_folder)) {
      errno = EACCES;
      return -1;
    }
    return ByteSink::create(path, mode);
  }
  bool give_owner(int fd, uid_t owner, gid_t group) override {
    if (owner_refused) {
      errno = EPERM;
      return false;
    }
    return ByteSink::give_owner(fd, owner, group);
  }
  bool write(int fd, const char* data, std::size_t n) override {
    const std::size_t k = std::min(n, allowed_);
    if (k > 0 && !ByteSink::write(fd, data, k)) return false;
    allowed_ -= k;
    written += k;
    if (k == n) return true;
    if (gone_instead) {  // once: the writes after it go to disk
      gone_instead = false;
      allowed_ = std::numeric_limits<std::size_t>::max();
      throw pave::InputGone{"hangup"};
    }
    errno = error_;
    return false;
  }
  std::size_t written = 0;                    // bytes that reached the file
  std::filesystem::path refused_folder;       // no new file is made in it
  bool owner_refused = false;                 // no file is given another owner
  bool gone_instead = false;                  // InputGone, once, in place of the error

 private:
  std::size_t allowed_;
  int error_;
};

}  // namespace test_support
