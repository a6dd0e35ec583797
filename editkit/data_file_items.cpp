#include "data_file_items.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "editkit/run_time_error.hpp"

namespace pave::editkit {

int whole(Real count) {
  const double r = std::round(static_cast<double>(count));
  if (!(r > -1e9)) return -1000000000;
  if (r > 1e9) return 1000000000;
  return static_cast<int>(r);
}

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

void write_data_file(const std::string& name, const std::string& text) {
  refuse_directory(name);
  std::FILE* f = std::fopen(name.c_str(), "wb");
  if (!f) fail(open_failure_code(errno, false), name, "cannot be created");
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0;
  const int err = errno;
  const bool closed = std::fclose(f) == 0;
  if (!written) fail(write_failure_code(err), name, "cannot be written");
  if (!closed) fail(write_failure_code(errno), name, "cannot be written");
}

}  // namespace pave::editkit
