// Whole data files read and written at once, failing with the codes of the
// error box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editkit/data_file_items.hpp"
#include "layer_file_fixture.hpp"

namespace layeredit_test {
namespace {

using pave::editkit::read_data_file;
using pave::editkit::write_data_file;

TEST(DataFiles, WrittenAndReadBackOrRefusedWithTheirCodes) {
  const std::string dir = std::string(PAVE_BINARY_DIR) + "/layeredit-data-files";
  // A directory left by an earlier run is no error here, and the first write replaces any old
  // a.dat.
  std::filesystem::create_directories(dir);
  const std::string name = dir + "/a.dat";
  write_data_file(name, "    0 (1)\r\n");
  write_data_file(name, "    1 (1)\r\n");  // replaced
  EXPECT_EQ(read_data_file(name), "    1 (1)\r\n");

  EXPECT_EQ(error_code_of([&] { read_data_file(dir + "/no-such-file.dat"); }), 53);
  // A directory given as the file is 75 for reading and writing alike, while a missing parent
  // directory is 76.
  EXPECT_EQ(error_code_of([&] { read_data_file(dir); }), 75);
  EXPECT_EQ(error_code_of([&] { write_data_file(dir, "x"); }), 75);
  EXPECT_EQ(error_code_of([&] { write_data_file(dir + "/no-such-dir/x.dat", "x"); }), 76);
  // 300 characters exceed the usual limit of 255 for one name.
  EXPECT_EQ(error_code_of([&] { write_data_file(dir + "/" + std::string(300, 'x'), "x"); }), 64);
  // Linux's /dev/full opens normally but fails writes as a full disk would; systems without it
  // skip this check.
  if (std::ofstream("/dev/full")) {
    EXPECT_EQ(error_code_of([] { write_data_file("/dev/full", std::string(100000, 'x')); }), 61);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace layeredit_test
