// Step 15 of the problem sequence through the program: the storage stop of
// a solid or layered foundation before anything of it is built, and the
// console line once the flexibility matrix stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listing_match.hpp"
#include "slab_data.hpp"
#include "torvanix_run.hpp"

namespace pave::slab::reading_test {
namespace {

const std::string kFlexibility = "COMPLETE FLEXIBILITY MATRIX OF FOUNDATION";
const std::string kStorage = "STORAGE IS EXCEEDED, PLEASE REDUCE TOTAL NUMBER OF NODES";

Problem solid(std::vector<SlabGrid> grids) {
  Problem p;
  p.nfound = 1;
  p.mdpo = 1;
  p.nslab = static_cast<int>(grids.size());
  p.slabs = std::move(grids);
  if (p.nslab > 1) {
    p.njoint = 1;
    p.joints = {JointData{}};
  }
  return p;
}

struct Case {
  const char* what;
  Problem problem;
  bool stops;
};

// The band has storage of its own, so only the two packed matrices bound a
// solid or layered problem: 15 x 15 nodes (NPACK 25425, IPACK1 19150) are
// solved with the whole band, on a solid and on a layered foundation. Two
// slabs of 15 x 9: 270 nodes, NPACK 36585 twice is beyond the work area
// (IPACK1 = -3170).
TEST(FoundationStep, StorageStopsBeforeTheFoundationIsBuilt) {
  Problem layered = solid({square_grid(15, 15)});
  layered.nfound = 2;
  const Case cases[] = {
      {"15 x 11 fits", solid({square_grid(15, 11)}), false},
      {"15 x 15 fits", solid({square_grid(15, 15)}), false},
      {"layered 15 x 15 fits", layered, false},
      {"270 nodes", solid({square_grid(15, 9, {0, 1, 0, 0}), square_grid(15, 9, {1, 0, 0, 0})}), true},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    RunResult r = run_data(data_file({c.problem}));
    if (!c.stops) {
      EXPECT_EQ(r.status, 0) << c.what << r.err;
      EXPECT_TRUE(holds_line(r.console, kFlexibility)) << c.what;
      EXPECT_TRUE(holds_line(r.listing, "     THE GLOBAL COORDINATES (XO AND YO) OF EACH NODE ARE: ")) << c.what;
      continue;
    }
    EXPECT_EQ(r.status, 2) << c.what << r.err;
    EXPECT_TRUE(ends_with(r.listing, {"", " " + kStorage, ""})) << c.what;
    EXPECT_TRUE(ends_with(r.console, {"COMPLETE ALL THE DATA INPUT", "", kStorage, "", "", "", "",
                                      "YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT", "Stop - Program terminated."}))
        << c.what;
    EXPECT_FALSE(holds_line(r.listing, "     THE GLOBAL COORDINATES (XO AND YO) OF EACH NODE ARE: ")) << c.what;
  }
}

// Ordinary layered foundations under one slab of 15 x 11 nodes: a granular
// base, a stabilised base, an asphalt layer over a base, 12 in + 12 in over
// a soft subgrade. The whole band holds every coupling of the foundation, so
// each is solved directly (no iteration) and its reactions balance the load
// of 3240 lb to the listed digit; a band cut to fit the work area left these
// couplings to an iteration that did not converge.
TEST(FoundationStep, OrdinaryLayeredFoundationsAreSolvedAndBalance) {
  struct Layers {
    const char* what;
    std::vector<double> th, e, prbf;
  };
  const Layers cases[] = {
      {"granular base", {8}, {3.0e4, 5.0e3}, {0.35, 0.45}},
      {"stabilised base", {6}, {5.0e5, 8.0e3}, {0.2, 0.45}},
      {"asphalt over a base", {4, 10}, {4.0e5, 3.0e4, 7.5e3}, {0.35, 0.4, 0.45}},
      {"12 + 12 over a soft subgrade", {12, 12}, {5.0e4, 2.0e4, 3.0e3}, {0.35, 0.4, 0.45}},
  };
  for (const Layers& c : cases) {
    Problem p = solid({square_grid(15, 11)});
    p.nfound = 2;
    p.mdpo = 0;
    p.nl = static_cast<int>(c.e.size());
    p.th = c.th;
    p.e = c.e;
    p.prbf = c.prbf;
    ScratchDir dir;
    const RunResult r = run_data(data_file({p}));
    EXPECT_EQ(r.status, 0) << c.what << "\n" << r.out;
    EXPECT_TRUE(holds_line(r.listing, "     HALF BAND WIDTH (NB) =  495")) << c.what;
    EXPECT_TRUE(holds_line(r.listing, "     SUM OF APPLIED FORCES (FOSUM)=    3240.0     SUM OF TOTAL REACTIONS"
                                      " (SUBSUM)=    3240.0"))
        << c.what;
    for (const std::string& l : r.console) EXPECT_EQ(l.find("ITERATION"), std::string::npos) << c.what;
  }
}

// The sums of reaction and precompression of the k-th table of the listing.
std::vector<double> sump_table(const std::vector<std::string>& listing, int k, int nnode) {
  const std::string head = "     SUM OF REACTION FORCE AND PRECOMPRESSION (SUMP) IS : (TENSION IS NEGATIVE)";
  std::vector<double> values;
  for (std::size_t i = 0; i < listing.size(); ++i) {
    if (listing[i] != head || --k > 0) continue;
    for (std::size_t l = i + 1; static_cast<int>(values.size()) < nnode && l < listing.size(); ++l)
      for (std::size_t at = 0; at + 15 <= listing[l].size(); at += 15) values.push_back(std::stod(listing[l].substr(at + 5, 10)));
    break;
  }
  return values;
}

// INPUT = 1 takes the sums of reaction and precompression of the problem
// before as precompressions; a liquid problem leaves them alone. Problems
// A (listing its sums, MDPO = 1), B (INPUT = 1), C (liquid), D (INPUT = 1)
// on one slab under one load: the reactions are the same in each solid
// problem, so the sums of B are twice those of A, and those of D three
// times.
TEST(FoundationStep, PrecompressionsCarriedToTheNextProblem) {
  Problem a = solid({square_grid(3, 3)});
  a.mdpo = 1;
  Problem b = a;
  b.input = 1;
  b.mdpo = 2;
  Problem c;
  c.nfound = 0;
  Problem d = b;
  ScratchDir dir;
  RunResult r = run_data(data_file({a, b, c, d}));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<double> sa = sump_table(r.listing, 1, 9), sb = sump_table(r.listing, 2, 9),
                            sd = sump_table(r.listing, 3, 9);
  ASSERT_EQ(sa.size(), 9U);
  ASSERT_EQ(sb.size(), 9U);
  ASSERT_EQ(sd.size(), 9U);
  double total = 0;
  for (std::size_t n = 0; n < 9; ++n) {
    EXPECT_NEAR(sb[n], 2 * sa[n], 0.15) << n + 1;
    EXPECT_NEAR(sd[n], 3 * sa[n], 0.2) << n + 1;
    total += sa[n];
  }
  EXPECT_NEAR(total, 90 * 6 * 6, 1.0);  // the reactions carry the load
}

// Foundation values that the terms would divide by stop the run with a
// message, console first, before the foundation is built.
TEST(FoundationStep, FoundationValuesThatCannotBeUsedStop) {
  struct Bad {
    const char* what;
    void (*change)(Problem&);
    std::string message;
  };
  const Bad cases[] = {
      {"YMS 0", [](Problem& p) { p.yms = 0; },
       "THE YOUNG'S MODULUS OF THE FOUNDATION (YMS) IS  .000E+00 WHICH IS NOT ABOVE 0, SO COMPUTATION STOPS."},
      {"E(2) negative", [](Problem& p) { p.nfound = 2, p.e[1] = -1.5e4; },
       "THE YOUNG MODULUS OF FOUNDATION LAYER 2 (E) IS -.150E+05 WHICH IS NOT ABOVE 0, SO COMPUTATION STOPS."},
      {"E(2) of denormal size", [](Problem& p) { p.nfound = 2, p.e[1] = 1.0e-45; },
       "THE YOUNG MODULUS OF FOUNDATION LAYER 2 (E) IS  .140E-44 WHICH IS TOO SMALL TO DIVIDE BY, SO COMPUTATION"
       " STOPS."},
      {"PRBF(3) 1", [](Problem& p) { p.nfound = 2, p.prbf[2] = 1; },
       "THE POISSON RATIO OF FOUNDATION LAYER 3 (PRBF) IS   1.00000 WHICH IS GREATER THAN 0.5, SO COMPUTATION STOPS."},
      {"TH(1) 0", [](Problem& p) { p.nfound = 2, p.th[0] = 0; },
       "THE THICKNESS OF FOUNDATION LAYER 1 (TH) IS    .00000 WHICH IS NOT ABOVE 0, SO COMPUTATION STOPS."},
  };
  for (const Bad& c : cases) {
    Problem p = solid({square_grid(3, 3)});
    p.mdpo = 1;
    c.change(p);
    ScratchDir dir;
    RunResult r = run_data(data_file({p}));
    EXPECT_EQ(r.status, 2) << c.what << r.err;
    EXPECT_TRUE(ends_with(r.listing, {"", " " + c.message})) << c.what;
    EXPECT_TRUE(ends_with(r.console, {"COMPLETE ALL THE DATA INPUT", "", c.message, "Stop - Program terminated."}))
        << c.what;
  }
}

// The console of examples/solid1.dat: the flexibility matrix once per
// problem after the input, the stiffness of the nodes in contact once per
// contact cycle, then the load group and its applied forces (the corner load
// and the slab weight, 9000 + .0868 x 10 x 120 x 120).
TEST(FoundationStep, ConsoleOfTheSolidExample) {
  ScratchDir dir;
  write_file("solid1.dat", read_file(std::string(PAVE_SOURCE_DIR) + "/examples/solid1.dat"));
  RunResult r = run_torvanix("solid1.dat\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(holds_block(r.console, {"COMPLETE ALL THE DATA INPUT", kFlexibility, "",
                                      "COMPLETE STIFFNESS MATRIX OF FOUNDATION", "",
                                      "    PERIOD  1  LOAD GROUP  1  AND CYCLE NO. 1", "",
                                      "    SUM OF APPLIED FORCES=        21499.2"}));
}

}  // namespace
}  // namespace pave::slab::reading_test
