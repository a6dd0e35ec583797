// Every data error of the reader: the values it cannot take (the data file's
// own limits, the capacities of the tables, codes outside their meaning,
// node and slab numbers outside the problem). Each row is a change to a small
// valid problem and the message, as it must end the listing and, without its
// line-control blank, the console; the run ends with exit status 2.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "reader_stop.hpp"
#include "slab_data.hpp"
#include "torvanix_run.hpp"

namespace pave::slab::reading_test {
namespace {

// One row of the table. ReaderCheck applies change to a default Problem, writes the data file from
// it, and compares the run's end with message and last_echo.
struct Check {
  // Used as the test's name suffix, so it must be unique in the table and hold nothing but
  // letters, digits and underscores, which GoogleTest demands of parameter names.
  const char* name;
  std::function<void(Problem&)> change;
  // One entry per listing line, each starting with the line-control blank. A message that the
  // reader breaks over two lines therefore takes two entries, as for NX or BD.
  std::vector<std::string> message;  // as the listing has it, after the blank line
  // Given where the place of the check matters as well as its text: it ties the message to the
  // echo that must come directly before it. Rows that leave it out hand on nullopt.
  std::optional<std::string> last_echo = std::nullopt;  // the listing line right before the message
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Check.
// A failure then shows the row's name instead of a dump of the object's bytes.
void PrintTo(const Check& c, std::ostream* os) { *os << c.name; }

// Text of the one-line capacity errors. Both numbers are written without padding: value 10 and
// limit 9 give "... IS 10 WHICH IS GREATER THAN THE LIMIT OF 9, SO COMPUTATION STOPS." The rows
// pass limit + 1, the smallest value that must be refused.
std::string too_many(const std::string& what, int value, int limit) {
  return " " + what + " IS " + std::to_string(value) + " WHICH IS GREATER THAN THE LIMIT OF " + std::to_string(limit) +
         ", SO COMPUTATION STOPS.";
}

// The upper limit 9 is fixed in the text, being the 3 x 3 nodes of the default problem. A row that
// uses this must leave the slabs alone, or the expected NNODE no longer fits.
std::string node_outside(int node, int record) {
  return " THE NODAL NUMBER " + std::to_string(node) + " IN RECORD (" + std::to_string(record) +
         ") IS OUTSIDE THE LIMITS 1 TO 9 (NNODE), SO COMPUTATION STOPS.";
}

// Holds for a problem whose joint count is 0. A row that calls two_slabs has one joint and could
// not use this line.
const std::string kJointsEcho = "     TOTAL NUMBER OF JOINTS (NJOINT)         =    0";
const std::string kBoxEnd = "";  // the empty line after the title box

// Two 3 x 3 slabs and one default joint, with the counts and the lists kept in step. Call it
// before touching p.joints[0], because it replaces the whole joint list.
void two_slabs(Problem& p) {
  p.nslab = 2;
  p.njoint = 1;
  p.slabs = {square_grid(3, 3, {0, 1, 0, 0}), square_grid(3, 3, {1, 0, 0, 0})};
  p.joints = {JointData{}};
}

// The table is built once, on the first call, and lives until the program ends, so the returned
// reference stays valid. Rows that expect a stop at a count change just that count and supply no
// matching data; rows that expect a stop later must keep their counts and lists consistent.
const std::vector<Check>& checks() {
  static const std::vector<Check> all = {
      // The data file's own limits.
      // Grid lines 0 and 1.0E-45 increase, but by a step that no element can
      // divide by.
      {"GridStepOfDenormalSize",
       [](Problem& p) { p.replace[9] = {"   0.00000 1.000E-45  20.00000   0.00000  10.00000  20.00000 (9)"}; },
       {" THE X COORDINATE (XCO) OF GRID LINE  2 OF SLAB 1 IS      .00000",
        " WHICH IS TOO CLOSE TO THAT OF THE GRID LINE BEFORE, SO COMPUTATION STOPS."}},
      {"NxAbove15", [](Problem& p) { p.slabs = {square_grid(16, 3)}; },
       {" THE NUMBER OF NODES ON X AXIS (NX) IS 16 FOR SLAB 1",
        " WHICH IS GREATER THAN THE MAXIMUM OF 15, SO COMPUTATION STOPS."},
       kJointsEcho},
      {"NyAbove15OnTheSecondSlab",
       [](Problem& p) {
         p.nslab = 2;
         // The first slab is within the limit and the second is one node over it, so the message
         // has to name slab 2: the check must go on past the first slab.
         p.slabs = {square_grid(3, 3), square_grid(3, 16)};
       },
       {" THE NUMBER OF NODES ON Y AXIS (NY) IS 16 FOR SLAB 2",
        " WHICH IS GREATER THAN THE MAXIMUM OF 15, SO COMPUTATION STOPS."}},
      {"NsxAbove50", [](Problem& p) { p.nsx = 51; },
       {" THE TOTAL NUMBER OF NODES ON THE X AXIS OF SYMMETRY (NSX) IS 51",
        " WHICH IS GREATER THAN THE LIMIT OF 50, SO COMPUTATION STOPS."},
       std::string(5, ' ') + "    1" + std::string(12, ' ') + "    3" + std::string(17, ' ') + "    3" +
           std::string(15, ' ') + "    0" + "      0" + "      0" + "      0"},
      {"NsyAbove50", [](Problem& p) { p.nsy = 51; },
       {" THE TOTAL NUMBER OF NODES ON THE Y AXIS OF SYMMETRY (NSY) IS 51",
        " WHICH IS GREATER THAN THE LIMIT OF 50, SO COMPUTATION STOPS."}},
      {"DamageNeedsThreePrintPoints", [](Problem& p) { p.ndama = 2; },
       {" FOR DAMAGE ANALYSIS, NPRINT MUST BE EQUAL TO 3.  YOUR NPRINT IS  0", " SO THE PROGRAM IS STOPPED."}},
      {"PcaCriteriaOnlyForOneLayer",
       [](Problem& p) {
         p.ndama = 1;
         // Three print points meet the demand tested in the row above, so that message cannot come
         // in place of the one about the layers.
         p.nprint = 3;
         p.nlayer = 2;
         p.layers = {{8, 0.15, 4e6}, {4, 0.2, 1e6}};
       },
       {" PCA CRITERIA CAN ONLY BE APPLIED TO ONE LAYER OF SLABS, SO THE PROGRAM IS STOPPED"}},
      // Codes outside their meaning.
      {"FoundationTypeAbove2", [](Problem& p) { p.nfound = 3; },
       {" THE TYPE OF FOUNDATION (NFOUND) IS 3 WHICH IS NOT 0, 1 OR 2, SO COMPUTATION STOPS."}, kBoxEnd},
      {"FoundationTypeNegative", [](Problem& p) { p.nfound = -1; },
       {" THE TYPE OF FOUNDATION (NFOUND) IS -1 WHICH IS NOT 0, 1 OR 2, SO COMPUTATION STOPS."}},
      {"NoSlab",
       [](Problem& p) {
         p.nslab = 0;
         p.slabs = {};
       },
       {" THE NUMBER OF SLABS (NSLAB) IS 0 WHICH IS LESS THAN 1, SO COMPUTATION STOPS."}},
      {"ThreeSlabLayers", [](Problem& p) { p.nlayer = 3; },
       {" THE NUMBER OF LAYERS (NLAYER) IS 3 WHICH IS NOT 1 OR 2, SO COMPUTATION STOPS."}},
      {"NoSlabLayer", [](Problem& p) { p.nlayer = 0; },
       {" THE NUMBER OF LAYERS (NLAYER) IS 0 WHICH IS NOT 1 OR 2, SO COMPUTATION STOPS."}},
      // Capacities of the tables, at the record that reads the count.
      {"PeriodsAbove12", [](Problem& p) { p.npy = 13; }, {too_many("THE NUMBER OF PERIODS PER YEAR (NPY)", 13, 12)}},
      {"LoadGroupsAbove24", [](Problem& p) { p.nlg = 25; }, {too_many("THE NUMBER OF LOAD GROUPS (NLG)", 25, 24)}},
      {"SlabsAbove9", [](Problem& p) { p.nslab = 10; }, {too_many("THE NUMBER OF SLABS (NSLAB)", 10, 9)}},
      {"JointsAbove12", [](Problem& p) { p.njoint = 13; }, {too_many("THE NUMBER OF JOINTS (NJOINT)", 13, 12)}},
      {"NodesOutOfContactAbove420", [](Problem& p) { p.notcon = 421; },
       {too_many("THE NUMBER OF NODES NOT IN CONTACT (NOTCON)", 421, 420)}},
      {"GapsAbove420", [](Problem& p) { p.ngap = 421; }, {too_many("THE NUMBER OF GAPS (NGAP)", 421, 420)}},
      {"PrintPointsAbove420", [](Problem& p) { p.nprint = 421; },
       {too_many("THE NUMBER OF POINTS FOR PRINTOUT (NPRINT)", 421, 420)}},
      {"ThicknessesOfLayer1Above420", [](Problem& p) { p.nat1 = 421; },
       {too_many("THE NUMBER OF ADDITIONAL THICKNESSES OF LAYER 1 (NAT(1))", 421, 420)}},
      {"ThicknessesOfLayer2Above420",
       [](Problem& p) {
         p.nlayer = 2;
         p.layers = {{8, 0.15, 4e6}, {4, 0.2, 1e6}};
         // The message names layer 2, so the problem is first given a second layer.
         p.nat2 = 421;
       },
       {too_many("THE NUMBER OF ADDITIONAL THICKNESSES OF LAYER 2 (NAT(2))", 421, 420)}},
      {"NodalForcesAbove420",
       [](Problem& p) {
         p.nlg = 2;
         // Group 1 has one loaded area and no nodal forces, group 2 has no area and 421 forces.
         // The fault lies in the second group alone, which shows that the message carries the
         // number of the group at fault.
         p.nudl = {1, 0};
         p.ncnf = {0, 421};
       },
       {too_many("THE NUMBER OF CONCENTRATED NODAL FORCES (NCNF) OF LOAD GROUP 2", 421, 420)}},
      {"SubgradeModuliAbove420", [](Problem& p) { p.nas = 421; },
       {too_many("THE NUMBER OF ADDITIONAL SUBGRADE MODULI (NAS)", 421, 420)}},
      {"FoundationLayersAbove6",
       [](Problem& p) {
         // The foundation layer count belongs to the layered type, so that type is chosen before
         // the count is put one over its limit of 6.
         p.nfound = 2;
         p.nl = 7;
       },
       {too_many("THE NUMBER OF LAYERS IN THE FOUNDATION (NL)", 7, 6)}},
      {"NodesAlongAJointAbove15",
       [](Problem& p) {
         two_slabs(p);
         // One more than the 15 nodes that a slab may have along an axis.
         p.joints[0].nnaj = 16;
       },
       {too_many("THE NUMBER OF NODES ALONG JOINT 1 (NNAJ)", 16, 15)}},
      // A dowel joint without a spring: its equivalent spring divides by the
      // dowel diameter (stopped after the joint records are echoed).
      {"DowelJointWithoutDiameter",
       [](Problem& p) {
         two_slabs(p);
         // Exactly 0 is the edge of the refused range, since the message asks for a diameter
         // greater than 0.
         p.joints[0].bd = 0;
       },
       {" THE DOWEL DIAMETER (BD) OF JOINT  1 IS  .000E+00",
        " WHICH IS NOT GREATER THAN 0, SO THE DOWEL JOINT HAS NO SPRING AND COMPUTATION STOPS."},
       "       1    .000E+00   .000E+00   .150E+07   .00000  12.00000   .25000       .00000              0"},
      // Slab and node numbers outside the problem (3 x 3 nodes).
      {"SlabNumberAboveNslab", [](Problem& p) { p.areas = {{LoadedArea{.ls = 2}}}; },
       {" THE SLAB NUMBER (LS) 2 IN RECORD (15) IS OUTSIDE THE LIMITS 1 TO 1 (NSLAB), SO COMPUTATION STOPS."},
       "     GROUP  1 LOADS ARE APPLIED ON THE SLAB NO.(LS) WITH COORDINATES (XL AND YL) AND INTENSITY(QQ) AS SHOWN:"},
      {"SlabNumberZero", [](Problem& p) { p.areas = {{LoadedArea{.ls = 0}}}; },
       {" THE SLAB NUMBER (LS) 0 IN RECORD (15) IS OUTSIDE THE LIMITS 1 TO 1 (NSLAB), SO COMPUTATION STOPS."}},
      {"ThicknessNode",
       [](Problem& p) {
         p.nat1 = 2;
         // Node 1 is valid and node 10 is one past the last, so the check must reach the second
         // pair.
         p.thick1 = {{1, 9.0}, {10, 9.0}};
       },
       {node_outside(10, 11)}},
      {"ForceNode",
       [](Problem& p) {
         p.ncnf = {1};
         // Node 0 is the nearest number below the lower limit of 1; the other rows with 10 test
         // the nearest one above the upper limit.
         p.forces = {{{0, 100.0}}};
       },
       {node_outside(0, 16)}},
      {"NodeOutOfContact",
       [](Problem& p) {
         p.notcon = 1;
         p.nodnc = {10};
       },
       {node_outside(10, 17)}},
      {"PrintNode",
       [](Problem& p) {
         p.nprint = 2;
         // A negative number, again behind a valid one, must appear in the message with its sign.
         p.np = {1, -3};
       },
       {node_outside(-3, 18)}},
      {"SymmetryNodeOnX",
       [](Problem& p) {
         p.nsx = 1;
         p.nodsx = {10};
       },
       {node_outside(10, 19)}},
      {"SymmetryNodeOnY",
       [](Problem& p) {
         p.nsy = 1;
         // A five-digit number must be printed whole in the message, not cut to the width of the
         // problem's own node numbers.
         p.nodsy = {99999};
       },
       {node_outside(99999, 20)}},
      {"GapNode",
       [](Problem& p) {
         p.ngap = 1;
         p.gaps = {{10, 0.01}};
       },
       {node_outside(10, 21)}},
      {"SubgradeModulusNode",
       [](Problem& p) {
         p.nas = 1;
         // The modulus itself is an acceptable value, so the node number is the sole reason to
         // stop.
         p.moduli = {{10, 200.0}};
       },
       {node_outside(10, 25)}},
  };
  return all;
}

class ReaderCheck : public ::testing::TestWithParam<Check> {};

TEST_P(ReaderCheck, MessageThenStop) {
  const Check& c = GetParam();
  // A fresh Problem for each row, so no change carries over to the next test. The scratch
  // directory object is created before the data file is written and lives until the comparison is
  // done.
  Problem p;
  c.change(p);
  ScratchDir dir;
  expect_reader_stop(run_data(data_file({p})), c.message, c.last_echo);
}

// The lambda puts the row's name in place of GoogleTest's running index, giving for example
// DataErrors/ReaderCheck.MessageThenStop/NoSlab, so a single row can be picked with a filter and
// keeps its name when rows are added.
INSTANTIATE_TEST_SUITE_P(DataErrors, ReaderCheck, ::testing::ValuesIn(checks()),
                         [](const ::testing::TestParamInfo<Check>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::slab::reading_test
