// The normal end of a torvanix run: the listing is closed before the end
// line, so lines that the disk does not take end the run as an input/output
// failure instead of a report that the output is stored.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/io/console.hpp"
#include "platform/io/program.hpp"
#include "slab/slbdrv.hpp"
#include "torvanix_run.hpp"

namespace pave::slab::reading_test {
namespace {

const std::string kSource = PAVE_SOURCE_DIR;

TEST(RunEnd, ListingOnAFullDiskIsAFailureNotTheEndLine) {
  ScratchDir dir;
  write_file("liquid1.dat", read_file(kSource + "/examples/liquid1.dat"));
  std::istringstream in("liquid1.dat\n");
  std::ostringstream out, err;
  Console console(in, out, err);
  // /dev/full takes the file open and refuses every write.
  const int status = run_program(console, "torvanix", [&] { SLBDRV(console, {}, "/dev/full"); });
  EXPECT_EQ(status, kExitFailure);
  EXPECT_NE(err.str().find("cannot write the listing file /dev/full"), std::string::npos) << err.str();
  EXPECT_EQ(out.str().find("YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("SUM OF TOTAL REACTION="), std::string::npos) << "the analysis ran to the end";
}

}  // namespace
}  // namespace pave::slab::reading_test
