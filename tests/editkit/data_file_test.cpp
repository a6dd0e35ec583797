// Whole data files read and written at once, failing with the codes of the
// error box; a Save replaces the whole file and keeps what makes it the same
// file: its permissions, owner and group, its other names and the links
// that name it; where it must be written in place, a backup holds the old
// contents until all the new ones are on disk.
#include "editkit/data_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "editkit/run_time_error.hpp"
#include "support/failing_sink.hpp"
#include "support/scratch_folder.hpp"

namespace pave::test {
namespace {

namespace fs = std::filesystem;
using editkit::read_data_file;
using editkit::write_data_file;
using test_support::FailingSink;
using test_support::folder_entries;

class DataFiles : public test_support::InScratchFolder {};

// A scratch folder whose subfolder tmp is the system's temporary folder
// meanwhile.
class SavedFileIdentity : public test_support::InScratchFolder {
 protected:
  void SetUp() override {
    InScratchFolder::SetUp();
    fs::create_directory("tmp");
    tmpdir_ = std::make_unique<test_support::TemporaryFolderAt>(dir_ / "tmp");
  }
  void TearDown() override {
    tmpdir_.reset();
    InScratchFolder::TearDown();
  }
  std::string tmp(const std::string& name) const { return (dir_ / "tmp" / name).string(); }

 private:
  std::unique_ptr<test_support::TemporaryFolderAt> tmpdir_;
};

// The folder marked immutable (no entry made, removed or renamed in it)
// while it lives, where the system lets the tests do so.
class ImmutableFolder {
 public:
  explicit ImmutableFolder(const std::string& path) : path_(path) { marked_ = mark(true); }
  ImmutableFolder(const ImmutableFolder&) = delete;
  ImmutableFolder& operator=(const ImmutableFolder&) = delete;
  ~ImmutableFolder() {
    if (marked_) mark(false);
  }
  bool marked() const { return marked_; }

 private:
  bool mark(bool on) const {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
  }
  std::string path_;
  bool marked_ = false;
};

struct stat stat_of(const std::string& name) {
  struct stat st {};
  EXPECT_EQ(::stat(name.c_str(), &st), 0) << name;
  return st;
}

// The code under which the error box shows the failure that `body` ends
// with; 0 when it ends normally.
int error_code_of(const std::function<void()>& body) {
  try {
    body();
  } catch (...) {
    return editkit::error_code(std::current_exception());
  }
  return 0;
}

// A file of 658 bytes, as a user's old data file might be, and the 5000
// bytes that a Save writes in its place.
const std::string kOld = std::string(600, 'o') + std::string(56, '.') + "\r\n";
const std::string kNew = std::string(4998, 'n') + "\r\n";

TEST_F(DataFiles, WrittenAndReadBackOrRefusedWithTheirCodes) {
  const std::string dir = dir_.string();
  const std::string name = dir + "/a.dat";
  write_data_file(name, "    0 (1)\r\n");
  write_data_file(name, "    1 (1)\r\n");  // replaced
  EXPECT_EQ(read_data_file(name), "    1 (1)\r\n");

  EXPECT_EQ(error_code_of([&] { read_data_file(dir + "/no-such-file.dat"); }), 53);
  EXPECT_EQ(error_code_of([&] { read_data_file(dir); }), 75);
  EXPECT_EQ(error_code_of([&] { write_data_file(dir, "x"); }), 75);
  EXPECT_EQ(error_code_of([&] { write_data_file(dir + "/no-such-dir/x.dat", "x"); }), 76);
  EXPECT_EQ(error_code_of([&] { write_data_file(dir + "/" + std::string(300, 'x'), "x"); }), 64);
  if (std::ofstream("/dev/full")) {
    EXPECT_EQ(error_code_of([] { write_data_file("/dev/full", std::string(100000, 'x')); }), 61);
  }
}

TEST_F(DataFiles, ASaveReplacesTheWholeFileKeepingItsPermissionsAndLinks) {
  write("old.dat", kOld);
  fs::permissions("old.dat", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  write_data_file("old.dat", kNew);
  EXPECT_EQ(read("old.dat"), kNew);
  EXPECT_EQ(fs::status("old.dat").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(folder_entries("."), std::vector<std::string>{"old.dat"});

  fs::create_directory("data");
  write("data/road.dat", kOld);
  fs::create_symlink("data/road.dat", "link.dat");
  write_data_file("link.dat", kNew);
  EXPECT_TRUE(fs::is_symlink("link.dat")) << "the link is kept";
  EXPECT_EQ(read("data/road.dat"), kNew) << "the file it names is replaced";
  EXPECT_EQ(folder_entries("data"), std::vector<std::string>{"road.dat"});
}

// A Save of road.dat (or of a link to it) with the old contents kOld, owned
// by `owner`, mode 0640, as the case arranges it.
struct IdentityCase {
  const char* why;
  std::function<void(FailingSink&)> arrange;
  const char* saved = "road.dat";     // the name given to Save
  const char* file = "road.dat";      // where the text must land
  bool in_place = false;              // the same file afterwards, not a new one
  bool foreign = false;               // the file belongs to another user (needs root to arrange)
  bool immutable = false;             // the folder marked immutable (where the system allows it)
  std::size_t allowed = SIZE_MAX;     // bytes the sink takes, a backup's first
  int code = 0;                       // the failure's code, 0: the Save succeeds
  std::string backup = "";            // where the failure says the old contents are
  std::vector<std::string> left = {"road.dat", "tmp"};  // the scratch folder afterwards
};

constexpr uid_t kOtherUser = 4321;
constexpr gid_t kOtherGroup = 4322;

TEST_F(SavedFileIdentity, ASaveKeepsTheFilesIdentityOrWritesItInPlaceAfterABackup) {
  const auto hard_link = [](FailingSink&) { fs::create_hard_link("road.dat", "other.dat"); };
  const auto closed_folder = [](FailingSink& sink) { sink.refused_folder = "."; };
  const std::size_t half_way = kOld.size() + 1000;  // the whole backup, then part of the new text
  const IdentityCase cases[] = {
      {.why = "another user's file, which the new file is given", .arrange = {}, .foreign = true},
      {.why = "another user's file, where the system allows no new owner",
       .arrange = [](FailingSink& sink) { sink.owner_refused = true; },
       .in_place = true, .foreign = true},
      {.why = "a file with a second hard link", .arrange = hard_link, .in_place = true,
       .left = {"other.dat", "road.dat", "tmp"}},
      {.why = "a dangling link: the file is made where it points",
       .arrange =
           [](FailingSink&) {
             fs::remove("road.dat");
             fs::create_directory("data");
             fs::create_symlink("data/new.dat", "road.dat");
           },
       .file = "data/new.dat", .left = {"data", "road.dat", "tmp"}},
      {.why = "a link to a relative link in another folder",
       .arrange = [](FailingSink&) {
         fs::create_directory("data");
         fs::create_directory("sub");
         fs::rename("road.dat", "data/road.dat");
         fs::create_symlink("../data/road.dat", "sub/link.dat");
         fs::create_symlink("sub/link.dat", "road.dat");
       },
       .file = "data/road.dat", .left = {"data", "road.dat", "sub", "tmp"}},
      {.why = "a folder that takes no new file: the backup goes to the temporary folder", .arrange = closed_folder,
       .in_place = true},
      {.why = "a folder marked immutable: the backup goes to the temporary folder", .arrange = {},
       .in_place = true, .immutable = true},
      {.why = "the write in place fails half-way", .arrange = hard_link, .in_place = true, .allowed = half_way,
       .code = 61, .backup = "road.dat~", .left = {"other.dat", "road.dat", "road.dat~", "tmp"}},
      {.why = "the write in place fails half-way in a folder that takes no new file", .arrange = closed_folder,
       .in_place = true, .allowed = half_way, .code = 61, .backup = "tmp/road.dat~"},
      {.why = "the write in place fails half-way beside an older backup",
       .arrange = [](FailingSink&) {
         fs::create_hard_link("road.dat", "other.dat");
         std::ofstream("road.dat~") << "an older backup";
       },
       .in_place = true, .allowed = half_way, .code = 61, .backup = "road.dat~.1",
       .left = {"other.dat", "road.dat", "road.dat~", "road.dat~.1", "tmp"}},
      {.why = "no backup can be made: the file is not touched", .arrange = hard_link, .in_place = true,
       .allowed = 100, .code = 61,
       .left = {"other.dat", "road.dat", "tmp"}},
  };
  const bool root = ::geteuid() == 0;
  for (const IdentityCase& c : cases) {
    if (c.foreign && !root) {
      std::cout << "skipped without root: " << c.why << '\n';
      continue;
    }
    for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
    fs::create_directory("tmp");
    write("road.dat", kOld);
    ::chmod("road.dat", 0640);
    if (c.foreign) {
      ASSERT_EQ(::chown("road.dat", kOtherUser, kOtherGroup), 0);
    }
    FailingSink sink(c.allowed);
    if (c.arrange) c.arrange(sink);
    const bool existed = fs::exists(c.file);
    const struct stat before = existed ? stat_of(c.file) : stat_of("tmp");

    std::string backup;
    int code = 0;
    {
      const ImmutableFolder locked(c.immutable ? "." : "");
      if (c.immutable && !locked.marked()) {
        std::cout << "skipped, no folder can be marked immutable here: " << c.why << '\n';
        continue;
      }
      try {
        write_data_file(c.saved, kNew, sink);
      } catch (const editkit::RunTimeError& e) {
        code = e.code();
        backup = e.backup();
      }
    }
    EXPECT_EQ(code, c.code) << c.why;
    const bool backup_in_tmp = c.backup.rfind("tmp/", 0) == 0;
    EXPECT_EQ(backup, backup_in_tmp ? tmp(c.backup.substr(4)) : c.backup) << c.why;
    EXPECT_EQ(folder_entries("."), c.left) << c.why;
    EXPECT_EQ(folder_entries("tmp"), backup_in_tmp ? std::vector<std::string>{"road.dat~"} : std::vector<std::string>{})
        << c.why << ": nothing else left in the temporary folder";
    if (!c.backup.empty()) {
      EXPECT_EQ(read(c.backup), kOld) << c.why << ": the backup whole";
    }
    if (c.code == 0) {
      EXPECT_EQ(read(c.file), kNew) << c.why;
      EXPECT_EQ(fs::is_symlink(c.saved), std::string(c.saved) != c.file) << c.why << ": a link stays a link";
    } else if (c.backup.empty()) {
      EXPECT_EQ(read(c.file), kOld) << c.why;
    }
    if (!existed) continue;
    const struct stat after = stat_of(c.file);
    EXPECT_EQ(after.st_ino == before.st_ino, c.in_place) << c.why << ": in place or a new file";
    EXPECT_EQ(after.st_uid, before.st_uid) << c.why;
    EXPECT_EQ(after.st_gid, before.st_gid) << c.why;
    EXPECT_EQ(after.st_mode & 07777, 0640u) << c.why;
    if (fs::exists("other.dat")) {
      EXPECT_EQ(read("other.dat"), read(c.file)) << c.why << ": one file, two names";
    }
  }
}

}  // namespace
}  // namespace pave::test
