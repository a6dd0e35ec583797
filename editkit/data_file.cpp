#include "data_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "editkit/run_time_error.hpp"

namespace pave::editkit {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(int code, const std::string& name, const char* what) {
  throw RunTimeError(code, name + ": " + what);
}

int open_failure_code(int err, bool reading) {
  switch (err) {
    case ENOENT: return reading ? kFileNotFound : kPathNotFound;
    case ENOTDIR: return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kPermissionDenied;
    case EISDIR: return kPathFileAccess;
    case ENAMETOOLONG:
    case EINVAL: return kBadFileName;
    case ENOSPC:
    case EDQUOT: return kDiskFull;
    default: return kDeviceIoError;
  }
}

int write_failure_code(int err) { return err == ENOSPC || err == EDQUOT ? kDiskFull : kDeviceIoError; }

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

void refuse_directory(const std::string& name) {
  std::error_code ec;
  if (std::filesystem::is_directory(name, ec)) fail(kPathFileAccess, name, "is a directory");
}

}  // namespace

std::string read_data_file(const std::string& name) {
  refuse_directory(name);
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(name.c_str(), "rb"));
  if (!f) fail(open_failure_code(errno, true), name, "cannot be opened");
  std::string text;
  char buf[4096];
  std::size_t got;
  while ((got = std::fread(buf, 1, sizeof buf, f.get())) > 0) text.append(buf, got);
  if (std::ferror(f.get())) fail(kDeviceIoError, name, "cannot be read");
  return text;
}

int ByteSink::create(const std::string& path, mode_t mode) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

bool ByteSink::give_owner(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group) == 0; }

bool ByteSink::write(int fd, const char* data, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, data, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

ByteSink& disk_sink() {
  static ByteSink sink;
  return sink;
}

namespace {

// An open file, closed when it goes out of scope.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }
  bool is_open() const { return fd_ >= 0; }
  // Closes it now; the errno of a failed close, 0 otherwise.
  int close() {
    const int r = ::close(fd_);
    fd_ = -1;
    return r == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// A new file that is removed when it goes out of scope, unless kept: so
// that no part-written file is left behind, whatever ends the writing.
class NewFile {
 public:
  explicit NewFile(std::string path) : path_(std::move(path)) {}
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;
  ~NewFile() { remove(); }
  void remove() {
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
  }
  void keep() { path_.clear(); }

 private:
  std::string path_;
};

// The text written to the open file from its start, cut to its length when
// `cut` is set, flushed to disk when `sync` is set, and the file closed; on
// a failure the code of the error box, 0 when all went to disk.
int write_out(ByteSink& sink, OpenFile& file, const std::string& text, bool cut, bool sync) {
  constexpr std::size_t kChunk = 4096;
  int code = 0;
  errno = 0;
  for (std::size_t at = 0; at < text.size() && code == 0; at += kChunk)
    if (!sink.write(file.fd(), text.data() + at, std::min(kChunk, text.size() - at))) code = write_failure_code(errno);
  if (code == 0 && cut && ::ftruncate(file.fd(), static_cast<off_t>(text.size())) != 0)
    code = write_failure_code(errno);
  if (code == 0 && sync && ::fsync(file.fd()) != 0) code = write_failure_code(errno);
  if (const int err = file.close(); err != 0 && code == 0) code = write_failure_code(err);
  return code;
}

// The file that `name` stands for: symbolic links followed one by one, a
// relative link from the folder it lies in, up to the first name that is no
// link (a dangling link gives the name it points to).
std::string link_target(const std::string& name) {
  std::string path = name;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::vector<char> to(PATH_MAX);
    const ssize_t n = ::readlink(path.c_str(), to.data(), to.size());
    if (n < 0 || static_cast<std::size_t>(n) >= to.size()) fail(kBadFileName, name, "cannot be followed");
    const fs::path link(std::string(to.data(), static_cast<std::size_t>(n)));
    path = link.is_absolute() ? link.string() : (fs::path(path).parent_path() / link).string();
  }
  fail(kPathNotFound, name, "links in a loop");
}

// Errors with which a folder refuses a new file while a file in it may be
// written: no write permission on the folder, or the folder immutable.
bool refuses_new_file(int err) { return err == EACCES || err == EPERM; }

// The new file beside `target` for an atomic replacement, under a name no
// file has yet, opened; -1 with errno set when the folder refuses it.
int create_beside(ByteSink& sink, const std::string& target, mode_t mode, std::string& temp) {
  for (int i = 0;; ++i) {
    temp = target + "." + std::to_string(::getpid()) + "-" + std::to_string(i) + ".tmp";
    const int fd = sink.create(temp, mode);
    if (fd >= 0 || errno != EEXIST || i >= 100) return fd;
  }
}

// Gives the new file the owner, group and permissions of the old one (the
// permissions after the owner, as a change of owner clears set-id bits);
// false when the owner or group cannot be given.
bool carries_identity(ByteSink& sink, int fd, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && !sink.give_owner(fd, old.st_uid, old.st_gid))
    return false;
  ::fchmod(fd, old.st_mode & 07777);
  return true;
}

// A copy of the old contents of `target`, flushed to disk and readable by
// the owner alone: NAME~ beside it where `beside` is set, else in the
// system's temporary folder. Its name. When no copy can be made the Save
// fails with the file untouched.
std::string back_up(ByteSink& sink, const std::string& name, const std::string& target, bool beside) {
  const std::string old_text = read_data_file(target);
  try {
    return write_new_file_or_in_temp(target + "~", old_text, sink, 0600, beside);
  } catch (const RunTimeError& e) {
    fail(e.code(), name, "cannot be backed up");
  }
}

// The file written over in place, after a backup of its old contents, which
// is removed once all the new text is on disk; `beside` as for back_up.
void write_in_place(ByteSink& sink, const std::string& name, const std::string& target, const std::string& text,
                    bool beside) {
  const std::string backup = back_up(sink, name, target, beside);
  OpenFile file(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
  if (!file.is_open()) {
    const int err = errno;
    ::unlink(backup.c_str());  // the file is as it was
    fail(open_failure_code(err, false), name, "cannot be written");
  }
  if (const int code = write_out(sink, file, text, true, true))
    throw RunTimeError(code, name + ": cannot be written", backup);
  ::unlink(backup.c_str());
}

}  // namespace

std::string write_new_file(const std::string& base, const std::string& text, ByteSink& sink, mode_t mode) {
  for (int i = 0;; ++i) {
    const std::string path = i == 0 ? base : base + "." + std::to_string(i);
    OpenFile file(sink.create(path, mode));
    if (!file.is_open()) {
      if (errno == EEXIST && i < 1000) continue;
      fail(open_failure_code(errno, false), path, "cannot be created");
    }
    NewFile written(path);
    if (const int code = write_out(sink, file, text, false, true)) fail(code, path, "cannot be written");
    written.keep();
    return path;
  }
}

std::string write_new_file_or_in_temp(const std::string& base, const std::string& text, ByteSink& sink, mode_t mode,
                                      bool beside) {
  std::error_code ec;
  const fs::path temp_folder = fs::temp_directory_path(ec);
  const std::string in_temp = ec ? "" : (temp_folder / fs::path(base).filename()).string();
  if (beside || in_temp.empty()) {
    try {
      return write_new_file(base, text, sink, mode);
    } catch (const RunTimeError&) {
      if (in_temp.empty()) throw;
    }
  }
  return write_new_file(in_temp, text, sink, mode);
}

void write_data_file(const std::string& name, const std::string& text, ByteSink& sink) {
  refuse_directory(name);
  const std::string target = link_target(name);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {  // a device or a pipe: written in place
    OpenFile file(::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (!file.is_open()) fail(open_failure_code(errno, false), name, "cannot be created");
    if (const int code = write_out(sink, file, text, false, false)) fail(code, name, "cannot be written");
    return;
  }
  if (exists && ::access(target.c_str(), W_OK) != 0) fail(open_failure_code(errno, false), name, "cannot be replaced");
  // Other names of the file would keep the old contents of a new file.
  if (exists && old.st_nlink > 1) return write_in_place(sink, name, target, text, true);

  std::string temp;
  OpenFile file(create_beside(sink, target, exists ? 0600 : 0666, temp));
  if (!file.is_open()) {
    const int err = errno;
    if (exists && refuses_new_file(err)) return write_in_place(sink, name, target, text, false);
    fail(open_failure_code(err, false), name, "cannot be created");
  }
  NewFile replacement(temp);
  if (exists && !carries_identity(sink, file.fd(), old)) {
    file.close();
    replacement.remove();
    return write_in_place(sink, name, target, text, true);
  }
  if (const int code = write_out(sink, file, text, false, true)) fail(code, name, "cannot be written");
  if (::rename(temp.c_str(), target.c_str()) != 0) fail(open_failure_code(errno, false), name, "cannot be replaced");
  replacement.keep();
}

}  // namespace pave::editkit
