#include "data_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "editkit/run_time_error.hpp"

namespace pave::editkit {

namespace {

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

// Writes the text to the open file and closes it; on a failure the code of
// the error box, 0 when all went to disk.
int write_and_close(int fd, const std::string& text, ByteSink& sink, bool sync) {
  constexpr std::size_t kChunk = 4096;
  int code = 0;
  errno = 0;
  for (std::size_t at = 0; at < text.size() && code == 0; at += kChunk)
    if (!sink.write(fd, text.data() + at, std::min(kChunk, text.size() - at))) code = write_failure_code(errno);
  if (code == 0 && sync && ::fsync(fd) != 0) code = write_failure_code(errno);
  if (::close(fd) != 0 && code == 0) code = write_failure_code(errno);
  return code;
}

// A name for the new file beside `target` that no file has yet, opened.
int open_new_beside(const std::string& target, std::string& temp) {
  for (int i = 0;; ++i) {
    temp = target + "." + std::to_string(::getpid()) + "-" + std::to_string(i) + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST || i >= 100) return fd;
  }
}

}  // namespace

void write_data_file(const std::string& name, const std::string& text, ByteSink& sink) {
  namespace fs = std::filesystem;
  refuse_directory(name);
  std::error_code ec;
  // A link is followed, so the file it names is replaced and the link kept.
  std::string target = name;
  if (fs::is_symlink(name, ec)) {
    const fs::path real = fs::weakly_canonical(name, ec);
    if (!ec) target = real.string();
  }
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {  // a device or a pipe: written in place
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) fail(open_failure_code(errno, false), name, "cannot be created");
    if (const int code = write_and_close(fd, text, sink, false)) fail(code, name, "cannot be written");
    return;
  }
  if (exists && ::access(target.c_str(), W_OK) != 0) fail(open_failure_code(errno, false), name, "cannot be replaced");

  std::string temp;
  const int fd = open_new_beside(target, temp);
  if (fd < 0) fail(open_failure_code(errno, false), name, "cannot be created");
  if (exists) ::fchmod(fd, old.st_mode & 07777);  // the new file keeps the old one's permissions
  if (const int code = write_and_close(fd, text, sink, true)) {
    ::unlink(temp.c_str());
    fail(code, name, "cannot be written");
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    fail(open_failure_code(err, false), name, "cannot be replaced");
  }
}

}  // namespace pave::editkit
