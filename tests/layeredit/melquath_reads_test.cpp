// A file saved by the editor, read by melquath itself: the values come back
// in its echo as they were typed into the tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "layer/layer_run.hpp"
#include "layer_file_fixture.hpp"
#include "layeredit/layer_file.hpp"

namespace layeredit_test {
namespace {

using namespace pave::layeredit;
using layer_test::blanks;

// Every expected line, in this order, somewhere in the listing.
void expect_in_order(const std::vector<std::string>& listing, const std::vector<std::string>& expected) {
  // Position just after the last match. It only moves forward, so text that both data sets echo,
  // such as the number of layers, has to be found again further down for the second set.
  auto at = listing.begin();
  for (const std::string& line : expected) {
    auto found = std::find(at, listing.end(), line);
    // A fatal check leaves this function at once, so the step past the match below is never taken
    // from the end of the listing.
    ASSERT_NE(found, listing.end()) << "missing, or out of order: [" << line << "]";
    at = found + 1;
  }
}

class SavedFileRun : public layer_test::InTempDir {};

TEST_F(SavedFileRun, MelquathEchoesTheValuesOfTwoSavedDataSets) {
  auto d = fresh_sets();
  // Slot 3: two bonded layers under a single wheel, two radial points.
  d->DSDEF(3) = 1;
  d->DSTITLE(3) = "EDITOR DATA SET ONE";
  d->GENTAB(3, NL) = 2;
  d->GENTAB(3, NZ) = 2;
  // The third index picks the property: 1 is the thickness and 2 the Poisson's ratio. The bottom
  // layer gets no thickness, so two layers echo one thickness but two ratios.
  d->LPROPTAB(3, 1, 1) = 6;
  d->LPROPTAB(3, 1, 2) = 0.35f;
  d->LPROPTAB(3, 2, 2) = 0.45f;
  // Only the second depth is set. The first keeps its start-up 0 and must still come back, as
  // .00000.
  d->ZCTAB(3, 2) = 6;
  d->ETAB(3, 1, 1) = 2E5f;
  d->ETAB(3, 1, 2) = 1E4f;
  d->LOADTAB(3, 1, CR) = 6;
  d->LOADTAB(3, 1, CP) = 80;
  d->LOADTAB(3, 1, NRNPT) = 2;
  d->RCTAB(3, 1, 2) = 12;
  // Slot 7: three layers, the second interface unbonded, dual wheels.
  d->DSDEF(7) = 1;
  d->DSTITLE(7) = "EDITOR DATA SET TWO";
  d->GENTAB(7, NL) = 3;
  d->GENTAB(7, NZ) = 1;
  // Without full bonding the file carries one condition per interface. INTTAB(7, 2) stays at its
  // start-up 0, so the two interfaces of three layers echo as 1 and 0.
  d->GENTAB(7, NBOND) = 0;
  d->INTTAB(7, 1) = 1;
  d->LPROPTAB(7, 1, 1) = 4;
  d->LPROPTAB(7, 2, 1) = 8;
  d->LPROPTAB(7, 1, 2) = 0.35f;
  d->LPROPTAB(7, 2, 2) = 0.4f;
  d->LPROPTAB(7, 3, 2) = 0.45f;
  d->ZCTAB(7, 1) = 3.99f;
  d->ETAB(7, 1, 1) = 5E5f;
  d->ETAB(7, 1, 2) = 2E4f;
  d->ETAB(7, 1, 3) = 7.5E3f;
  // A nonzero LOAD switches the results from radial distances to x, y points. NRNPT is the count
  // in both cases, so here it counts the points of PTTAB.
  d->LOADTAB(7, 1, LOAD) = 1;
  d->LOADTAB(7, 1, CR) = 4.5f;
  d->LOADTAB(7, 1, CP) = 100;
  d->LOADTAB(7, 1, YW) = 13.5f;
  d->LOADTAB(7, 1, NRNPT) = 2;
  // Load group 1, point 2, y coordinate: half of the 13.5 wheel spacing. Point 1 and the x values
  // stay 0.
  d->PTTAB(7, 1, 2, 2) = 6.75f;
  write_file("saved.dat", layer_file_text(*d));

  const layer_test::RunResult r = run("saved.dat");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  const std::string box = blanks(5) + "*" + blanks(5);
  // The echo pads a title to 80 characters inside its box. The subtraction is unsigned, so a title
  // passed here must not be longer than 80.
  auto title = [&](const std::string& t) { return box + t + std::string(80 - t.size(), ' ') + blanks(5) + "*"; };
  const std::string ten = blanks(10);
  // Slots 3 and 7 come back as the first and second of 2 problems, because only defined slots are
  // written, in slot order. The listing may hold other lines between these.
  expect_in_order(
      r.listing,
      {blanks(5) + "NUMBER OF PROBLEMS TO BE SOLVED =    2",
       title("EDITOR DATA SET ONE"),
       blanks(5) + "MATL = 1 FOR LINEAR ELASTIC LAYERED SYSTEM ",
       ten + "TOLERANCE FOR INTEGRATION (DEL) -- =    .00100",
       ten + "NUMBER OF LAYERS (NL)------------- =         2",
       ten + "NUMBER OF Z COORDINATES (NZ)------ =         2",
       ten + "THICKNESSES OF LAYERS (TH) ARE         :     6.00000",
       ten + "POISSON'S RATIOS OF LAYERS (PR) ARE    :      .35000      .45000",
       ten + "VERTICAL COORDINATES OF POINTS (ZC) ARE:      .00000     6.00000",
       ten + "ALL INTERFACES ARE FULLY BONDED",
       ten + "FOR PERIOD NO.  1 ELASTIC MODULI OF LAYERS ARE:    .200000E+06    .100000E+05",
       ten + "CONTACT RADIUS (CR)--------------- =   6.00000",
       ten + "CONTACT PRESSURE (CP)------------- =  80.00000",
       ten + "RADIAL COORDINATES OF THE 2 POINTS (RC) ARE  :      .00000    12.00000",
       title("EDITOR DATA SET TWO"),
       ten + "NUMBER OF LAYERS (NL)------------- =         3",
       ten + "THICKNESSES OF LAYERS (TH) ARE         :     4.00000     8.00000",
       ten + "POISSON'S RATIOS OF LAYERS (PR) ARE    :      .35000      .40000      .45000",
       ten + "VERTICAL COORDINATES OF POINTS (ZC) ARE:     3.99000",
       ten + "CONDITIONS OF INTERFACES (INT) ARE      :   1   0",
       ten + "FOR PERIOD NO.  1 ELASTIC MODULI OF LAYERS ARE:    .500000E+06    .200000E+05    .750000E+04",
       ten + "CONTACT RADIUS (CR)--------------- =   4.50000",
       ten + "CONTACT PRESSURE (CP)------------- = 100.00000",
       ten + "NO. OF POINTS AT WHICH RESULTS ARE DESIRED (NPT)-- =         2",
       ten + "WHEEL SPACING ALONG Y-AXIS (YW)------------------- =  13.50000",
       ten + "    1      .00000      .00000    2      .00000     6.75000"});
}

}  // namespace
}  // namespace layeredit_test
