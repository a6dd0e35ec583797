/*
 * Collects listing lines in memory and writes them out with system calls. The quiet worker,
 * flush_raw, keeps in the buffer what it could not write; flush and close take a buffer left
 * non-empty as a failure and throw. Open files are linked in one list, so flush_all_listings can
 * reach them.
 */
#include "listing_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "stops.hpp"

namespace pave {

namespace {
ListingFile* open_listings = nullptr;
}

ListingFile::ListingFile(const std::string& path) : path_(path) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd_ < 0) throw IoFailure("cannot create the listing file " + path + ": " + std::strerror(errno));
  next_ = open_listings;
  open_listings = this;
}

ListingFile::~ListingFile() {
  try {
    close();
  } catch (const IoFailure&) {
    // A destructor cannot report; a program that must know calls close() itself.
  }
}

void ListingFile::put(std::string_view line) {
  buffer_.append(line);
  buffer_ += '\n';
  if (buffer_.size() >= 1 << 16) flush();
}

void ListingFile::flush_raw() noexcept {
  std::size_t done = 0;
  while (fd_ >= 0 && done < buffer_.size()) {
    ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    // A signal may interrupt the call before it writes anything, so it is tried again; a short
    // write continues from done.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  buffer_.erase(0, done);
}

void ListingFile::flush() {
  flush_raw();
  if (!buffer_.empty()) {
    // Dropping the lines keeps a later close from failing over them again.
    buffer_.clear();
    throw IoFailure("cannot write the listing file " + path_);
  }
}

void ListingFile::close() {
  if (fd_ < 0) return;
  flush_raw();
  bool lost = !buffer_.empty();
  buffer_.clear();
  ::close(fd_);
  // Makes a second close, such as the destructor's, return at once.
  fd_ = -1;
  for (ListingFile** p = &open_listings; *p; p = &(*p)->next_) {
    if (*p == this) {
      *p = next_;
      break;
    }
  }
  if (lost) throw IoFailure("cannot write the listing file " + path_);
}

void flush_all_listings() noexcept {
  for (ListingFile* p = open_listings; p; p = p->next_) p->flush_raw();
}

}  // namespace pave
