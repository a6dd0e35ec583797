/*
 * Reads and writes whole data files through C stdio and turns a failed open, read, write or close
 * into a RunTimeError holding an editor code, the file name and the system's error text. Reading
 * is a single call. Writing goes through a DataFileOut: construct it, write, then call close(),
 * where buffered data is flushed and a late failure is still reported; the destructor also closes,
 * but silently.
 */
#include "data_file.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "run_time_error.hpp"

namespace pave::slabedit {

namespace {

// The code of a failed open: a missing file is "File not found" when its
// directory exists and "Path not found" when it does not.
[[noreturn]] void open_failure(const std::string& name, int error, bool reading) {
  int code = kDeviceIoError;
  switch (error) {
    case ENOENT: {
      std::error_code ec;
      std::filesystem::path dir = std::filesystem::path(name).parent_path();
      // A bare file name has an empty parent path, which means the current directory and counts as
      // existing. The error_code overload keeps is_directory from throwing its own exception here.
      bool dir_exists = dir.empty() || std::filesystem::is_directory(dir, ec);
      code = reading && dir_exists && !name.empty() ? kFileNotFound : (name.empty() ? kBadFileName : kPathNotFound);
      break;
    }
    case ENOTDIR: code = kPathNotFound; break;
    case EACCES:
    case EPERM:
    case EROFS: code = kPermissionDenied; break;
    case EISDIR: code = kPathFileAccess; break;
    case ENAMETOOLONG:
    case EINVAL: code = kBadFileName; break;
    case ENOSPC: code = kDiskFull; break;
    default: break;
  }
  throw RunTimeError(code, name + ": " + std::strerror(error));
}

[[noreturn]] void write_failure(const std::string& name, int error) {
  throw RunTimeError(error == ENOSPC ? kDiskFull : kDeviceIoError, name + ": " + std::strerror(error));
}

}  // namespace

std::string read_data_file(const std::string& name) {
  errno = 0;
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (!f) open_failure(name, errno, true);
  std::string text;
  char buf[4096];
  std::size_t got;
  while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, got);
  int error = std::ferror(f) ? errno : 0;
  std::fclose(f);
  // On some systems a directory opens for reading and fails only at the first fread, so it is sent
  // through the same code table as a failed open.
  if (error == EISDIR) open_failure(name, error, true);
  if (error != 0) throw RunTimeError(kDeviceIoError, name + ": " + std::strerror(error));
  return text;
}

DataFileOut::DataFileOut(const std::string& name) : name_(name) {
  errno = 0;
  file_ = std::fopen(name.c_str(), "wb");
  if (!file_) open_failure(name, errno, false);
}

DataFileOut::~DataFileOut() {
  if (file_) std::fclose(file_);
}

void DataFileOut::write(const std::string& text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) write_failure(name_, errno);
}

void DataFileOut::close() {
  errno = 0;
  bool flushed = std::fflush(file_) == 0;
  // Kept before fclose, which can overwrite errno and hide why the flush failed.
  int error = errno;
  int closed = std::fclose(file_);
  // Cleared before any throw, so that the destructor does not close the same stream twice.
  file_ = nullptr;
  if (!flushed || closed != 0) write_failure(name_, error != 0 ? error : errno);
}

}  // namespace pave::slabedit
