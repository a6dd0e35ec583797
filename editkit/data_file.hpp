#pragma once
// A data file moved to and from disk whole, at once, failing with the codes
// of the error box.
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace pave::editkit {

// The whole file. RunTimeError "File not found", "Path/File access error"
// (a directory), "Permission denied", "Bad file name", "Path not found" or
// "Device I/O error".
std::string read_data_file(const std::string& name);

// Where the bytes of a data file go on their way to disk: the new files
// that they are written to, the owner those files are given, and the
// writes. The disk's own sink does what the system allows; a test's sink
// can refuse a new file or an owner, or stop part-way with an error code,
// as a folder that takes no new file, a user who may not give a file away
// or a full disk does.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Creates the new file `path` for writing, with permissions `mode` (less
  // the process's mask); never opens a file or link that exists. The open
  // descriptor, or -1 with errno set.
  virtual int create(const std::string& path, mode_t mode);
  // Gives the open file `fd` the owner and group; false, with errno set,
  // where the system does not allow it.
  virtual bool give_owner(int fd, uid_t owner, gid_t group);
  // Writes the `n` bytes to the open file `fd`; false, with errno set, when
  // they could not all be written.
  virtual bool write(int fd, const char* data, std::size_t n);
};
ByteSink& disk_sink();

// Creates or replaces the file with `text`, keeping what makes it the same
// file for its users.
//
// A symbolic link, dangling or not, is followed to the file it names, and
// the link is kept. As a rule the text goes to a new file in the same folder,
// which is given the old file's owner, group and permissions, flushed to
// disk, closed and only then renamed over the old one, so the file holds
// either its old bytes or all the new ones. Where the new file cannot carry
// the owner and group, or the file has other hard links, or its folder takes
// no new file, the old contents are first copied to a backup beside it
// (NAME~), or into the system's temporary folder where the folder takes no
// new file, and flushed; then the file is written in place and flushed, and
// the backup removed. A device such as /dev/null is written in place.
//
// RunTimeError when it cannot be created ("Path not found", "Permission
// denied", "Bad file name", "Path/File access error"), backed up or written
// ("Disk full", "Device I/O error"). The old file is then as it was, except
// after a failure of the write in place, whose error names the backup that
// holds the old contents. A file that may not be written ("Permission
// denied") is not replaced.
void write_data_file(const std::string& name, const std::string& text, ByteSink& sink = disk_sink());

// Writes `text` to a new file named `base`, or where a file of that name
// exists, `base.1`, `base.2` and so on, never over an existing file, and
// flushes it to disk; its name. RunTimeError when it cannot be created or
// written (nothing of it is then left).
std::string write_new_file(const std::string& base, const std::string& text, ByteSink& sink = disk_sink(),
                           mode_t mode = 0666);

// The same at `base` where `beside` is set; else, or where that fails, under
// the file name of `base` in the system's temporary folder.
std::string write_new_file_or_in_temp(const std::string& base, const std::string& text, ByteSink& sink, mode_t mode,
                                      bool beside = true);

}  // namespace pave::editkit
