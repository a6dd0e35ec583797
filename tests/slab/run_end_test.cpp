// The normal end of a torvanix run: the listing is closed before the end
// line, so lines that the disk does not take end the run as an input/output
// failure instead of a report that the output is stored. A slab that nothing
// supports ends the run as a floating-point failure, without its numbers.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/io/console.hpp"
#include "platform/io/program.hpp"
#include "slab/slbdrv.hpp"
#include "slab_data.hpp"
#include "listing_match.hpp"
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

// One slab under 3240 lb that nothing supports: the seasonal factor FSAF of
// 0, or every node out of contact (NOTCON), on a liquid and on a solid
// foundation. The slab of 15 x 15 nodes leaves pivots of 5E-5 of their
// diagonals to rounding, the one of 3 x 3 of 2E-12.
TEST(RunEnd, SlabThatNothingSupportsIsAFloatingPointFailure) {
  struct Case {
    const char* what;
    int nfound, nodes;
    bool by_notcon;
  };
  const Case cases[] = {
      {"liquid, FSAF 0", 0, 3, false},        {"liquid, all nodes out of contact", 0, 3, true},
      {"solid, FSAF 0", 1, 3, false},         {"solid, all nodes out of contact", 1, 3, true},
      {"liquid 15 x 15, FSAF 0", 0, 15, false}, {"solid 11 x 11, all nodes out of contact", 1, 11, true},
  };
  for (const Case& c : cases) {
    Problem p;
    p.nfound = c.nfound;
    p.slabs = {square_grid(c.nodes, c.nodes)};
    if (c.by_notcon) {
      p.notcon = c.nodes * c.nodes;
      for (int n = 1; n <= p.notcon; ++n) p.nodnc.push_back(n);
    } else {
      p.fsaf = {0.0};
    }
    ScratchDir dir;
    const RunResult r = run_data(data_file({p}));
    EXPECT_EQ(r.status, kExitMath) << c.what << "\n" << r.out;
    EXPECT_NE(r.err.find("torvanix: math error: "), std::string::npos) << c.what << r.err;
    EXPECT_FALSE(holds_line(r.listing, "     DEFLECTIONS OF SLABS (F) ARE: (DOWNWARD POSITIVE)")) << c.what;
    EXPECT_FALSE(holds_line(r.console, "YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT")) << c.what;
  }
}

}  // namespace
}  // namespace pave::slab::reading_test
