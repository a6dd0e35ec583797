// The checks of the nonlinear, viscoelastic and damage records: each at the
// record that reads it, its message on the console and at the end of the
// listing, then the stop with exit status 2; values just inside the limits
// pass.
#include <gtest/gtest.h>

#include <functional>

#include "material_file.hpp"
#include "material_run.hpp"

namespace layer_test {
namespace {

// A two-layer problem (TH 5) of one radial group, with every record group
// it may need: one granular nonlinear layer 2, viscoelastic layer 1 with
// three creep times, damage rows at the bottom of layer 1 and the top of 2.
struct Data {
  Problem p;
  Nonlinear n;
  Viscoelastic v;
  Damage d;
  // The base data agree with each other: TH has one thickness for two layers, since the last has
  // no bottom, while PR, E and GAM have a value for both. CREEP has one value per entry of TYME,
  // and FTB and FTT have one row per entry of LNBT and LNTC. A case that resizes one list and is
  // meant to pass must resize its partner too.
  Data() {
    p.TH = {5};
    p.PR = {.35, .45};
    p.E = {{1e5, 1e4}};
    p.groups[0].RC = {0};
    NonlinearLayer nl;
    // ZCNOL 8 lies 3 below the interface at depth 5, so inside layer 2. NCLAY stays 0, which makes
    // the row granular, with only K2 and K0 on its coefficient record.
    nl.LAYNO = 2, nl.ZCNOL = 8;
    n.layers = {nl};
    n.GAM = {0.08, 0.07};
    v.TYME = {0.01, 0.1, 1};
    v.layers = {ViscoelasticLayer{1, 0.1, 20, {1e-5, 2e-5, 4e-5}}};
    d.LNBT = {1};
    d.LNTC = {2};
    d.FTB = {{0.0796, 3.291, 0.854}};
    d.FTT = {{1.365e-9, 4.477}};
  }
  // All three groups are handed over, but one_problem writes only those that MATL and NDAMA ask
  // for. So each case sets MATL or NDAMA itself; without that its change would never reach the
  // file.
  std::string file() const { return one_problem(p, &n, &v, &d); }
};

using Change = std::function<void(Data&)>;

// One fault and the listing lines it must give. The change works on a fresh Data, so cases do not
// build on each other and their order is free.
struct StopCase {
  const char* name;
  Change change;
  Lines message;  // as the listing shows it, after its empty first line
};

// The leading blank is the line-control column, which expect_stop_with strips before it compares
// the console. Cases append the range, its upper limit right-aligned in two columns, as in "1 AND
// 2".
const std::string kOutside = " WHICH IS OUTSIDE THE LIMITS OF ";

// With two layers, LNBT may only be 1, as the last layer has no bottom, while LNTC may be 1 or 2.
// A count goes out of range in one of two ways: a longer list, as 20 entries of LNBT give NLBT 20,
// or a count written outright, as NLTC -1 beside a list of one.
std::vector<StopCase> stop_cases() {
  auto damage = [](Data& x) { x.p.NDAMA = 1; };
  return {
      {"LNBT of the last layer",
       [&](Data& x) { damage(x), x.d.LNBT = {2}; },
       {" THE LAYER NO. FOR BOTTOM TENSION (LNBT) IS    2 IN ROW  1", kOutside + "1 AND  1, SO COMPUTATION STOPS."}},
      {"LNBT 0",
       [&](Data& x) { damage(x), x.d.LNBT = {1, 0}, x.d.FTB.resize(2); },
       {" THE LAYER NO. FOR BOTTOM TENSION (LNBT) IS    0 IN ROW  2", kOutside + "1 AND  1, SO COMPUTATION STOPS."}},
      {"LNTC beyond the last layer",
       [&](Data& x) { damage(x), x.d.LNTC = {3}; },
       {" THE LAYER NO. FOR TOP COMPRESSION (LNTC) IS    3 IN ROW  1", kOutside + "1 AND  2, SO COMPUTATION STOPS."}},
      {"NLBT 20",
       [&](Data& x) { damage(x), x.d.LNBT.assign(20, 1), x.d.LNTC = {}; },
       {" THE NUMBER OF LAYERS FOR BOTTOM TENSION (NLBT) IS   20", kOutside + "0 AND 19, SO COMPUTATION STOPS."}},
      {"NLTC -1",
       [&](Data& x) { damage(x), x.d.NLTC = -1; },
       {" THE NUMBER OF LAYERS FOR TOP COMPRESSION (NLTC) IS   -1", kOutside + "0 AND 19, SO COMPUTATION STOPS."}},
      {"NLBT + NLTC 20",
       [&](Data& x) { damage(x), x.d.LNBT.assign(10, 1), x.d.LNTC.assign(10, 2); },
       {" THE NUMBER OF DAMAGE ROWS (NLBT + NLTC) IS   20",
        " WHICH IS GREATER THAN THE LIMIT OF 19, SO COMPUTATION STOPS."}},
      {"FT1 0",
       [&](Data& x) { damage(x), x.d.FTB = {{0, 3.291, 0.854}}; },
       {" THE DAMAGE COEFFICIENT FT1 FOR BOTTOM TENSION OF LAYER  1 IS   .0000E+00",
        " WHICH IS NOT GREATER THAN 0, SO COMPUTATION STOPS."}},
      {"FT4 negative",
       [&](Data& x) { damage(x), x.d.FTT = {{-1e-9, 4.477}}; },
       {" THE DAMAGE COEFFICIENT FT4 FOR TOP COMPRESSION OF LAYER  2 IS  -.1000E-08",
        " WHICH IS NOT GREATER THAN 0, SO COMPUTATION STOPS."}},
      // A single wheel with radial coordinates has strains only under code 9.
      {"NSTD 8 with radial coordinates",
       [&](Data& x) { damage(x), x.p.NSTD = 8; },
       {" THE COMPUTING CODE (NSTD) IS    8 BUT THE DAMAGE ANALYSIS NEEDS THE STRAINS OF CODE 9",
        " SO COMPUTATION STOPS."}},
      {"NSTD 5 with wheels",
       [&](Data& x) {
         damage(x), x.p.NSTD = 5;
         // The wheel group takes the place of the radial one, which lowers the code asked for from
         // 9 to 6. It is still one group, so the single value in TNLR fits.
         x.p.groups = {LoadGroup{2, 6, 80, {}, 20, 0, {{10, 0}}}};
       },
       {" THE COMPUTING CODE (NSTD) IS    5 BUT THE DAMAGE ANALYSIS NEEDS THE STRAINS OF CODE 6",
        " SO COMPUTATION STOPS."}},
      // The series of a moving load keeps the first NSTD components; the
      // minor horizontal strain of a bottom row is the 9th.
      {"NSTD 6 under a moving load",
       [&](Data& x) {
         // The same wheels and code pass in ValuesAtTheLimitsPass under a stationary load; here it
         // is the moving load that raises the code needed to 9.
         damage(x), x.p.NSTD = 6, x.p.MATL = 3;
         x.p.groups = {LoadGroup{2, 6, 80, {}, 20, 0, {{10, 0}}}};
         // DUR .1 makes the load a moving one, and seven creep times meet the minimum of the
         // Dirichlet series, so that the run gets past that check to the one on NSTD.
         x.v.DUR = 0.1, x.v.TYME = {.001, .003, .01, .03, .1, .3, 1};
         // Seven compliances go with the seven times, and TEMP has one period with one layer, so
         // that record (44) is in its place ahead of the damage records.
         x.v.layers[0].CREEP.assign(7, 1e-5), x.v.TEMP = {{20}};
       },
       {" THE COMPUTING CODE (NSTD) IS    6 BUT THE DAMAGE ANALYSIS NEEDS THE STRAINS OF CODE 9",
        " SO COMPUTATION STOPS."}},
      {"NOLAY 20",
       [](Data& x) { x.p.MATL = 2, x.n.NOLAY = 20; },
       {" THE NUMBER OF NONLINEAR LAYERS (NOLAY) IS   20", kOutside + "0 AND 19, SO COMPUTATION STOPS."}},
      {"NOLAY -1",
       [](Data& x) { x.p.MATL = 4, x.n.NOLAY = -1, x.n.layers.clear(); },
       {" THE NUMBER OF NONLINEAR LAYERS (NOLAY) IS   -1", kOutside + "0 AND 19, SO COMPUTATION STOPS."}},
      {"LAYNO 3",
       [](Data& x) { x.p.MATL = 2, x.n.layers[0].LAYNO = 3; },
       {" THE LAYER NUMBER (LAYNO) OF NONLINEAR LAYER  1 IS    3", kOutside + "1 AND  2, SO COMPUTATION STOPS."}},
      {"LAYNO 0",
       [](Data& x) { x.p.MATL = 2, x.n.layers[0].LAYNO = 0; },
       {" THE LAYER NUMBER (LAYNO) OF NONLINEAR LAYER  1 IS    0", kOutside + "1 AND  2, SO COMPUTATION STOPS."}},
      {"ZCNOL below 0",
       [](Data& x) { x.p.MATL = 2, x.n.layers[0].ZCNOL = -1; },
       {" THE Z COORDINATE (ZCNOL) OF NONLINEAR LAYER  1 IS    -1.00000", " WHICH IS LESS THAN 0, SO COMPUTATION STOPS."}},
      {"NVL 20",
       [](Data& x) { x.p.MATL = 3, x.v.layers.assign(20, x.v.layers[0]); },
       {" THE NUMBER OF VISCOELASTIC LAYERS (NVL) IS   20", kOutside + "0 AND 19, SO COMPUTATION STOPS."}},
      {"LNV 3",
       [](Data& x) { x.p.MATL = 3, x.v.layers[0].LNV = 3; },
       {" THE LAYER NUMBER (LNV) OF VISCOELASTIC LAYER  1 IS    3", kOutside + "1 AND  2, SO COMPUTATION STOPS."}},
      // Under MATL 4 a layer takes its modulus from the update or from its compliance, not both.
      {"LNV of a nonlinear layer",
       [](Data& x) { x.p.MATL = 4, x.v.layers[0].LNV = 2; },
       {" THE LAYER NUMBER (LNV) OF VISCOELASTIC LAYER  1 IS    2",
        " WHICH IS ALSO A NONLINEAR LAYER (LAYNO), SO COMPUTATION STOPS."}},
      {"NTYME 16",
       [](Data& x) { x.p.MATL = 3, x.v.NTYME = 16; },
       {" THE NUMBER OF CREEP TIMES (NTYME) IS   16", kOutside + "1 AND 15, SO COMPUTATION STOPS."}},
      {"NTYME 0",
       [](Data& x) { x.p.MATL = 4, x.v.NTYME = 0; },
       {" THE NUMBER OF CREEP TIMES (NTYME) IS    0", kOutside + "1 AND 15, SO COMPUTATION STOPS."}},
      {"6 creep times under a moving load",
       [](Data& x) { x.p.MATL = 3, x.v.DUR = 0.0001, x.v.TYME.assign(6, 1); },
       {" THE NUMBER OF CREEP TIMES (NTYME) IS    6 FOR A MOVING LOAD",
        " WHICH IS LESS THAN THE 7 TERMS OF THE DIRICHLET SERIES, SO COMPUTATION STOPS."}},
  };
}

class MaterialChecks : public InTempDir {
 protected:
  // Takes the whole path of a user's run: fresh data, the change, the data file, then the program
  // on it.
  static RunResult run_changed(const Change& change) {
    Data x;
    change(x);
    write_file("data.dat", x.file());
    return run("data.dat");
  }
};

TEST_F(MaterialChecks, EachLimitStopsWithItsMessage) {
  for (const StopCase& c : stop_cases()) {
    SCOPED_TRACE(c.name);
    // A failed ASSERT in expect_stop_with returns from that function only, so the remaining cases
    // still run; the trace above tells which one failed.
    expect_stop_with(run_changed(c.change), c.message);
  }
}

// The counterpart of the stops: a check that is one too strict would pass the test above but fail
// here.
TEST_F(MaterialChecks, ValuesAtTheLimitsPass) {
  struct PassCase {
    const char* name;
    Change change;
  } cases[] = {
      {"19 damage rows on the layers 1 and 2",
       [](Data& x) {
         x.p.NDAMA = 1;
         // 10 + 9 = 19 rows, the limit of the sum; the stop case has 10 + 10 = 20.
         x.d.LNBT.assign(10, 1), x.d.LNTC.assign(9, 2);
         // Each row brings its own coefficient record, so the lists grow to the same 10 and 9.
         x.d.FTB.assign(10, {0.0796, 3.291, 0.854}), x.d.FTT.assign(9, {1.365e-9, 4.477});
       }},
      {"NSTD 6 with wheels and no radial group",
       [](Data& x) {
         x.p.NDAMA = 1, x.p.NSTD = 6;
         x.p.groups = {LoadGroup{2, 6, 80, {}, 20, 0, {{10, 0}}}};
       }},
      {"15 creep times", [](Data& x) {
         // DUR stays 0, so no TEMP is written and no series is fitted; fifteen equal times of 1
         // are therefore enough to try the count alone.
         x.p.MATL = 3, x.v.TYME.assign(15, 1), x.v.layers[0].CREEP.assign(15, 1e-5);
       }},
      {"7 creep times under a moving load", [](Data& x) {
         // DUR is the same .0001 as in the stop case with 6 times, the value from which
         // viscoelastic_records writes TEMP. Only the seventh time turns the stop into a pass.
         x.p.MATL = 3, x.v.DUR = 0.0001, x.v.TYME = {.001, .003, .01, .03, .1, .3, 1};
         x.v.layers[0].CREEP.assign(7, 1e-5), x.v.TEMP = {{20}};
       }},
      // no right-hand side for the fit; record (44) still takes its line
      {"no viscoelastic layer under a moving load", [](Data& x) {
         x.p.MATL = 3, x.v.DUR = 0.1, x.v.TYME = {.001, .003, .01, .03, .1, .3, 1};
         // One period without layers is one empty row, not an empty TEMP: the writer makes one
         // record (44) per row.
         x.v.layers.clear(), x.v.TEMP = {{}};
       }},
      {"no nonlinear layer", [](Data& x) { x.p.MATL = 4, x.n.layers.clear(); }},
      {"stress point at the surface, layer 1 nonlinear", [](Data& x) {
         // Both values stand on their lower limits, LAYNO 1 and ZCNOL 0. MATL 2 leaves out the
         // viscoelastic records, whose layer 1 would clash with this one under MATL 4.
         x.p.MATL = 2, x.n.layers[0].LAYNO = 1, x.n.layers[0].ZCNOL = 0;
       }},
      {"no damage rows with NSTD 1", [](Data& x) {
         x.p.NDAMA = 1, x.p.NSTD = 1;
         // Empty lists make NLBT and NLTC 0, so no row needs strains and NSTD 1 is accepted,
         // though the damage analysis is switched on.
         x.d.LNBT.clear(), x.d.LNTC.clear(), x.d.FTB.clear(), x.d.FTT.clear();
       }},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.name);
    RunResult r = run_changed(c.change);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    // This console line marks a run that reached its end; expect_stop_with checks that it is
    // absent after a stop.
    EXPECT_NE(r.out.find("YOUR COMPLETE OUTPUT IS STORED IN FILE MELQA.TXT"), std::string::npos);
  }
}

}  // namespace
}  // namespace layer_test
