// The checks of the layer data: every limit at the record that reads it,
// with its message on the console and at the end of the listing (after the
// echo of what was read before), then the stop with exit status 2; the
// values just inside each limit pass.
#include <gtest/gtest.h>

#include <functional>

#include "problem_records.hpp"
#include "material_file.hpp"
#include "material_run.hpp"
#include "layer_run.hpp"

namespace layer_test {
namespace {

using Change = std::function<void(Problem&)>;

// Builds a group of n radial coordinates spaced 3 apart from 0, so radial(3) holds 0, 3 and 6.
// Only RC is filled; the rest of the group keeps its defaults. The count that the run reads
// follows the length of RC, as "NR 11" shows, unless a case sets NR itself, as "NR -1" does.
LoadGroup radial(int n) {
  LoadGroup g;
  for (int k = 0; k < n; ++k) g.RC.push_back(3.0 * k);
  return g;
}

// Builds a group of n points at x = 0, 1, 2 and so on, all at y = 0.5; with n = 26 the last x is
// 25. The load type and the two spacings are passed in because some limits apply to XW or YW only
// under a certain LOAD.
LoadGroup points(int load, int n, double xw, double yw) {
  LoadGroup g;
  g.LOAD = load;
  g.XW = xw;
  g.YW = yw;
  for (int k = 0; k < n; ++k) g.points.push_back({1.0 * k, 0.5});
  return g;
}

// One input that must stop the run, with what the listing should hold at that moment. An empty
// last_echo means that the case doesn't check the line before the message.
struct StopCase {
  const char* name;
  Change change;
  std::string last_echo;  // the listing line just before the message
  Lines message;          // as the listing shows it, after its empty first line
};

// Shared by the messages for limits with two ends. It ends in a blank because each case appends
// its two bounds directly to it.
const std::string kWhich = " WHICH IS OUTSIDE THE LIMITS OF ";

// Each case is a change to the base problem of run_changed. Where a change has two parts joined by
// a comma, the left one runs first, so a group is replaced before its count or radius is spoiled.
// The given echoes fix when a check happens: "CR 0 in group 2" stops only after the coordinates of
// group 1 are listed, while "NR 11" stops right after the moduli. The denormal modulus 1.0e-45
// becomes .1401E-44 in single precision, and its reciprocal, about 7E44, would overflow.
std::vector<StopCase> stop_cases() {
  return {
      {"NR 11", [](Problem& p) { p.groups = {radial(11)}; }, blanks(10) + "FOR PERIOD NO.  1 ELASTIC MODULI OF LAYERS ARE:    .100000E+05",
       {" THE NUMBER OF RADIAL COORDINATE (RC) IS 11 FOR LOAD GROUP  1",
        " WHICH IS GREATER THAN THE LIMIT OF 10, SO COMPUTATION STOPS."}},
      {"NR -1", [](Problem& p) { p.groups = {radial(0)}, p.groups[0].NR = -1; }, "",
       {" THE NUMBER OF RADIAL COORDINATE (RC) IS   -1 FOR LOAD GROUP  1", " WHICH IS LESS THAN 0, SO COMPUTATION STOPS."}},
      {"NPT 26", [](Problem& p) { p.groups = {points(2, 26, 48, 0)}; }, "",
       {" THE NUMBER OF X AND Y COORDINATES (NPT) IS 26 FOR LOAD GROUP  1",
        " WHICH IS GREATER THAN THE LIMIT OF 25, SO COMPUTATION STOPS."}},
      {"NPT -1", [](Problem& p) { p.groups = {points(2, 0, 48, 0)}, p.groups[0].NPT = -1; }, "",
       {" THE NUMBER OF X AND Y COORDINATES (NPT) IS   -1 FOR LOAD GROUP  1",
        " WHICH IS LESS THAN 0, SO COMPUTATION STOPS."}},
      {"LOAD 1 with YW 0", [](Problem& p) { p.groups = {points(1, 2, 0, 0)}; }, "",
       {" FOR LOAD GROUP  1 WITH LOAD = 1, YW SHOULD SHOULD NOT BE 0"}},
      {"XW 0.0001", [](Problem& p) { p.groups = {points(3, 2, 0.0001, 12)}; }, "",
       {" FOR LOAD GROUP  1 WITH LOAD =  3 XW SHOULD NOT BE 0"}},
      {"LOAD -1", [](Problem& p) { p.groups = {points(-1, 1, 48, 0)}; }, "",
       {" THE LOAD TYPE (LOAD) IS   -1 FOR LOAD GROUP  1", " WHICH IS LESS THAN 0, SO COMPUTATION STOPS."}},
      {"CR 0 in group 2", [](Problem& p) { p.groups = {radial(1), radial(1)}, p.groups[1].CR = 0; },
       blanks(10) + "RADIAL COORDINATES OF THE 1 POINTS (RC) ARE  :      .00000",
       {" THE CONTACT RADIUS (CR) IS    .00000 FOR LOAD GROUP  2", " WHICH IS NOT GREATER THAN 0, SO COMPUTATION STOPS."}},
      {"NL 0", [](Problem& p) { p.PR = {}; }, blanks(10) + "COMPUTING CODE (NSTD)------------- =         9",
       {" THE NUMBER OF LAYERS (NL) IS    0", kWhich + "1 AND 19, SO COMPUTATION STOPS."}},
      {"NL 20", [](Problem& p) { p.NL = 20; }, "",
       {" THE NUMBER OF LAYERS (NL) IS   20", kWhich + "1 AND 19, SO COMPUTATION STOPS."}},
      {"NZ 20", [](Problem& p) { p.NZ = 20; }, "",
       {" THE NUMBER OF Z COORDINATES (NZ) IS   20", kWhich + "0 AND 19, SO COMPUTATION STOPS."}},
      {"NZ -1", [](Problem& p) { p.NZ = -1; }, "",
       {" THE NUMBER OF Z COORDINATES (NZ) IS   -1", kWhich + "0 AND 19, SO COMPUTATION STOPS."}},
      {"NSTD 0", [](Problem& p) { p.NSTD = 0; }, "",
       {" THE COMPUTING CODE (NSTD) IS    0", kWhich + "1 AND 9, SO COMPUTATION STOPS."}},
      {"NSTD 10", [](Problem& p) { p.NSTD = 10; }, "",
       {" THE COMPUTING CODE (NSTD) IS   10", kWhich + "1 AND 9, SO COMPUTATION STOPS."}},
      {"NPY 25", [](Problem& p) { p.NPY = 25; }, blanks(5) + "NUMBER OF LOAD GROUPS (NLG) =    1",
       {" THE NUMBER OF PERIODS PER YEAR (NPY) IS   25", kWhich + "0 AND 24, SO COMPUTATION STOPS."}},
      {"NPY -1", [](Problem& p) { p.NPY = -1; }, "",
       {" THE NUMBER OF PERIODS PER YEAR (NPY) IS   -1", kWhich + "0 AND 24, SO COMPUTATION STOPS."}},
      {"NLG 25", [](Problem& p) { p.NLG = 25; }, blanks(5) + "NUMBER OF LOAD GROUPS (NLG) =   25",
       {" THE NUMBER OF LOAD GROUPS (NLG) IS   25", kWhich + "0 AND 24, SO COMPUTATION STOPS."}},
      {"TH 0 of layer 2", [](Problem& p) { p.TH = {4, 0}, p.PR = {.35, .4, .45}; },
       blanks(10) + "THICKNESSES OF LAYERS (TH) ARE         :     4.00000      .00000",
       {" THE THICKNESS (TH) OF LAYER  2 IS      .00000", " WHICH IS NOT GREATER THAN 0, SO COMPUTATION STOPS."}},
      {"E of denormal size", [](Problem& p) { p.E = {{1.0e-45}}; }, "",
       {" THE ELASTIC MODULUS OF LAYER  1 IS   .1401E-44 IN PERIOD NO.  1",
        " WHICH IS TOO SMALL TO DIVIDE BY, SO COMPUTATION STOPS."}},
      {"PR 1 of layer 2", [](Problem& p) { p.TH = {4}, p.PR = {.35, 1.0}; }, "",
       {" THE POISSON'S RATIO (PR) OF LAYER  2 IS     1.00000", " WHICH IS GREATER THAN 0.5, SO COMPUTATION STOPS."}},
      {"PR 0.99999 of layer 2", [](Problem& p) { p.TH = {4}, p.PR = {.35, 0.99999}; },
       blanks(10) + "POISSON'S RATIOS OF LAYERS (PR) ARE    :      .35000      .99999",
       {" THE POISSON'S RATIO (PR) OF LAYER  2 IS      .99999", " WHICH IS GREATER THAN 0.5, SO COMPUTATION STOPS."}},
      {"PR 0.50001 of layer 3", [](Problem& p) { p.TH = {4, 6}, p.PR = {.35, .5, 0.50001}; }, "",
       {" THE POISSON'S RATIO (PR) OF LAYER  3 IS      .50001", " WHICH IS GREATER THAN 0.5, SO COMPUTATION STOPS."}},
      {"PR -1 of layer 1", [](Problem& p) { p.PR = {-1.0}; }, "",
       {" THE POISSON'S RATIO (PR) OF LAYER  1 IS    -1.00000", " WHICH IS NOT GREATER THAN -1, SO COMPUTATION STOPS."}},
      {"PR -1.5 of layer 2", [](Problem& p) { p.TH = {4}, p.PR = {.35, -1.5}; }, "",
       {" THE POISSON'S RATIO (PR) OF LAYER  2 IS    -1.50000", " WHICH IS NOT GREATER THAN -1, SO COMPUTATION STOPS."}},
      {"ZC below 0 at point 2", [](Problem& p) { p.ZC = {0, -1, 5}; },
       blanks(10) + "VERTICAL COORDINATES OF POINTS (ZC) ARE:      .00000    -1.00000     5.00000",
       {" THE VERTICAL COORDINATE (ZC) OF POINT  2 IS    -1.00000", " WHICH IS LESS THAN 0, SO COMPUTATION STOPS."}},
      {"MATL 5", [](Problem& p) { p.MATL = 5; }, "",
       {" THE TYPE OF MATERIALS (MATL) IS    5", " WHICH IS GREATER THAN THE LIMIT OF 4, SO COMPUTATION STOPS."}},
  };
}

// Both tests build their input through run_changed, so a stopping case and a passing case differ
// from the same base problem only by their change.
class Checks : public InTempDir {
 protected:
  // Runs a problem of one radial group with a change made to it.
  static RunResult run_changed(const Change& change) {
    Problem p;
    // The base group is set before the change runs, so a change may replace it, add to it or leave
    // it alone. Changes to other fields thus run with one radial coordinate at 0.
    p.groups = {radial(1)};
    change(p);
    // These records are handed over for every case, whatever MATL the change sets, so no change
    // has to supply them.
    Nonlinear n;
    Viscoelastic v;
    v.TYME = {1};
    Damage d;
    // The cases of a test share one directory, so each case writes data.dat anew.
    write_file("data.dat", one_problem(p, &n, &v, &d));
    return run("data.dat");
  }
};

TEST_F(Checks, EachLimitStopsWithItsMessage) {
  for (const StopCase& c : stop_cases()) {
    // The assertions in the loop are the same for all cases, so the trace is what tells which one
    // failed.
    SCOPED_TRACE(c.name);
    RunResult r = run_changed(c.change);
    expect_stop_with(r, c.message);
    // The listing ends with an empty line and then the message, so the last echo stands
    // message.size() + 2 from the end. With 10 lines and a message of 2, the message is at indices
    // 8 and 9, the empty line at 7 and the echo at 6. The size test keeps the unsigned subtraction
    // from wrapping round on a listing too short to hold an echo.
    if (!c.last_echo.empty() && r.listing.size() > c.message.size() + 1) {
      EXPECT_EQ(r.listing[r.listing.size() - c.message.size() - 2], c.last_echo);
    }
  }
}

TEST_F(Checks, ValuesAtTheLimitsPass) {
  // No expected text is needed here, since all passing cases are judged alike by exit status and
  // closing line.
  struct PassCase {
    const char* name;
    Change change;
  } cases[] = {
      {"NR 10", [](Problem& p) { p.groups = {radial(10)}; }},
      {"NPT 25", [](Problem& p) { p.groups = {points(2, 25, 48, 0)}; }},
      {"XW 0.00011", [](Problem& p) { p.groups = {points(2, 1, 0.00011, 0)}; }},
      {"LOAD 1 with YW -10", [](Problem& p) { p.groups = {points(1, 1, 0, -10)}; }},
      {"LOAD 1 with XW 0", [](Problem& p) { p.groups = {points(1, 1, 0, 12)}; }},
      {"NL 19, NZ 19, NSTD 1", [](Problem& p) {
         // The last layer has no thickness, so 19 layers take 18 values of TH but 19 of PR and 19
         // moduli in the single period.
         p.TH.assign(18, 1.0), p.PR.assign(19, 0.3), p.ZC.assign(19, 1.0), p.E = {std::vector<double>(19, 1e4)};
         // This is the lower end of the range; the unchanged problem already runs with 9, the
         // upper end.
         p.NSTD = 1;
       }},
      {"NPY 24, NLG 24", [](Problem& p) {
         // E holds one row of moduli per period, so it has to grow to 24 rows along with NPY.
         p.NPY = 24, p.E.assign(24, {1e4});
         p.groups.assign(24, radial(1));
       }},
      {"NPY 0, NLG 0", [](Problem& p) { p.NPY = 0, p.E.clear(), p.groups.clear(); }},
      {"PR 0.5 and -0.99999", [](Problem& p) { p.TH = {1}, p.PR = {0.5, -0.99999}, p.E = {{1e4, 1e4}}; }},
      {"PR -0.99999 and 0.5", [](Problem& p) { p.TH = {1}, p.PR = {-0.99999, 0.5}, p.E = {{1e4, 1e4}}; }},
      {"MATL 0", [](Problem& p) { p.MATL = 0; }},
      {"MATL -3", [](Problem& p) { p.MATL = -3; }},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.name);
    RunResult r = run_changed(c.change);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    // The closing console line shows that the run got to its end, beyond the exit status alone.
    EXPECT_NE(r.out.find("YOUR COMPLETE OUTPUT IS STORED IN FILE MELQA.TXT"), std::string::npos);
  }
}

}  // namespace
}  // namespace layer_test
