// Whole data files read and written at once, failing with the codes of the
// error box; a Save replaces the whole file and keeps its permissions and
// the links that name it.
#include "editkit/data_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "editkit/run_time_error.hpp"
#include "support/scratch_folder.hpp"

namespace pave::test {
namespace {

namespace fs = std::filesystem;
using editkit::read_data_file;
using editkit::write_data_file;
using test_support::folder_entries;

class DataFiles : public test_support::InScratchFolder {};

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

}  // namespace
}  // namespace pave::test
