// The normal end of a torvanix run: the listing is closed before the end
// line, so lines that the disk does not take end the run as an input/output
// failure instead of a report that the output is stored. Slabs that the
// foundation cannot hold are refused with the cause, without their numbers,
// as a data error.
#include <gtest/gtest.h>

#include <algorithm>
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

// One slab under 3240 lb that the foundation cannot hold: the seasonal
// factor FSAF of 0, or nodes out of contact (NOTCON), on a liquid and on a
// solid foundation; a curled slab that touches at its centre node only, or
// at two nodes, or along one line of nodes. Each stops with the cause on
// the console and in the listing, the end line and exit status 2, and lists
// no deflection.
TEST(RunEnd, SlabsTheFoundationCannotHoldAreRefused) {
  const std::string too_few =
      "THE SLABS ARE NOT HELD BY THE FOUNDATION: TOO FEW NODES IN CONTACT, SO COMPUTATION STOPS.";
  const std::string one_line =
      "THE SLABS ARE NOT HELD BY THE FOUNDATION: THE NODES IN CONTACT LIE ON ONE LINE, SO COMPUTATION STOPS.";
  struct Case {
    const char* what;
    int nfound, nodes;
    double fsaf;
    std::vector<int> touching;  // the nodes in contact; all when empty
    std::string message;
  };
  const Case cases[] = {
      {"liquid, FSAF 0", 0, 3, 0.0, {}, too_few},
      {"liquid, all nodes out of contact", 0, 3, 1.0, {0}, too_few},
      {"solid, FSAF 0", 1, 3, 0.0, {}, too_few},
      {"solid, all nodes out of contact", 1, 3, 1.0, {0}, too_few},
      {"liquid 15 x 15, FSAF 0", 0, 15, 0.0, {}, too_few},
      {"solid 11 x 11, all nodes out of contact", 1, 11, 1.0, {0}, too_few},
      {"liquid, the centre node only", 0, 5, 1.0, {13}, too_few},
      {"solid, the centre node only", 1, 5, 1.0, {13}, too_few},
      {"layered, the centre node only", 2, 5, 1.0, {13}, too_few},
      {"liquid, two nodes", 0, 5, 1.0, {13, 19}, too_few},
      {"solid, two nodes", 1, 5, 1.0, {7, 13}, too_few},
      {"liquid, the middle column", 0, 5, 1.0, {11, 12, 13, 14, 15}, one_line},
      {"solid, a diagonal", 1, 5, 1.0, {1, 7, 13, 19, 25}, one_line},
  };
  for (const Case& c : cases) {
    Problem p;
    p.nfound = c.nfound;
    p.slabs = {square_grid(c.nodes, c.nodes)};
    p.fsaf = {c.fsaf};
    if (!c.touching.empty()) {
      for (int n = 1; n <= c.nodes * c.nodes; ++n) {
        if (std::find(c.touching.begin(), c.touching.end(), n) == c.touching.end()) p.nodnc.push_back(n);
      }
      p.notcon = static_cast<int>(p.nodnc.size());
    }
    ScratchDir dir;
    const RunResult r = run_data(data_file({p}));
    EXPECT_EQ(r.status, 2) << c.what << "\n" << r.out << r.err;
    EXPECT_TRUE(ends_with(r.listing, {"", " " + c.message})) << c.what;
    EXPECT_TRUE(ends_with(r.console, {"", c.message, "", "", "", "YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT",
                                      "Stop - Program terminated."}))
        << c.what;
    EXPECT_FALSE(holds_line(r.listing, "     DEFLECTIONS OF SLABS (F) ARE: (DOWNWARD POSITIVE)")) << c.what;
  }
}

}  // namespace
}  // namespace pave::slab::reading_test
