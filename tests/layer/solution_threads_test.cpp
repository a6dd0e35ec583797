// Whole listings computed on one thread and on several, with the reuse of
// the layered solutions on and off: the listing, the console and the exit
// status are the same byte for byte. The plain way (one thread, no reuse)
// integrates every pair of every call in turn; the others integrate the
// pairs one distance ratio at a time on worker threads, and keep the
// coefficients and integrals that recur, so a key that missed a datum
// (moduli of another period, another contact radius or pressure, another
// interface condition, what is integrated) or a result gathered out of
// order shows as a changed line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "material_file.hpp"
#include "material_run.hpp"

namespace layer_test {
namespace {

// Sets an environment variable for the scope, restoring it afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Five layers on two periods of different moduli; at most 31 cycles, so
// that far pairs end at the cycle limit.
Problem five_layers() {
  Problem p;
  p.NPY = 2;
  p.ICL = 30;
  p.TH = {2, 3, 6, 8};
  p.PR = {.35, .3, .4, .35, .45};
  p.E = {{4e5, 2e5, 5e4, 2e4, 1e4}, {1e6, 5e5, 8e4, 2e4, 1.5e4}};
  return p;
}

LoadGroup tridem(double cr, double cp, double shift) {
  LoadGroup g;
  g.LOAD = 3;
  g.CR = cr;
  g.CP = cp;
  g.XW = 30;
  g.YW = 13.5;
  for (int i = 0; i < 2; ++i) g.points.emplace_back(shift + 4.5 * i, 6.75 * i);
  return g;
}

// Bonded, with damage: tridem groups, two of the same contact radius and
// pressure whose points share distances, one of another radius, and the
// multiple-axle pass of each.
std::string bonded_with_damage() {
  Problem p = five_layers();
  p.NDAMA = 1;
  p.groups = {tridem(4.5, 100, 0), tridem(4.5, 100, 4.5), tridem(6, 80, 0)};
  Damage d;
  d.LNBT = {1, 2};
  d.LNTC = {3, 5};
  d.TNLR = {{1e4, 2e4, 3e4}, {1e4, 2e4, 3e4}};
  d.FTB = {{0.0796, 3.291, 0.854}, {0.0796, 3.291, 0.854}};
  d.FTT = {{1.365e-9, 4.477}, {1.365e-9, 4.477}};
  return one_problem(p, nullptr, nullptr, &d);
}

// Frictionless and bonded interfaces in turn: a group of radial
// coordinates (computing code 9), dual wheels, and the same dual wheels
// under another pressure.
std::string frictionless() {
  Problem p = five_layers();
  p.NBOND = 0;
  p.INT = {0, 1, 0, 1};
  p.ZC = {0, 1, 5, 12, 23};
  LoadGroup radial;
  radial.CR = 4.5;
  radial.CP = 100;
  radial.RC = {0, 4.5, 9, 18};
  LoadGroup duals;
  duals.LOAD = 1;
  duals.CR = 4.5;
  duals.CP = 100;
  duals.YW = 13.5;
  duals.points = {{0, 0}, {0, 6.75}, {4.5, 0}};
  LoadGroup heavier = duals;
  heavier.CP = 120;
  p.groups = {radial, duals, heavier};
  return one_problem(p, nullptr, nullptr, nullptr);
}

// A concrete slab on a soft subgrade, whose first intervals the solution
// cuts at small m (cuts found once, by whichever task first needs them):
// radial coordinates and dual wheels far apart.
std::string slab_on_a_soft_subgrade() {
  Problem p;
  p.TH = {10};
  p.PR = {.15, .45};
  p.E = {{4e6, 2e3}};
  p.ZC = {0, 5, 10, 12};
  LoadGroup radial;
  radial.CR = 6;
  radial.CP = 80;
  radial.RC = {0, 6, 24, 60};
  LoadGroup duals;
  duals.LOAD = 1;
  duals.CR = 6;
  duals.CP = 80;
  duals.YW = 36;
  duals.points = {{0, 0}, {0, 18}, {30, 0}, {60, 0}};
  p.groups = {radial, duals};
  return one_problem(p, nullptr, nullptr, nullptr);
}

struct Setting {
  int threads;
  bool reuse;
};

struct Case {
  const char* name;
  std::string (*file)();
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string damage_example() { return example("damage.dat"); }
std::string nonlinear_example() { return example("nonlin.dat"); }
std::string viscoelastic_example() { return example("visco.dat"); }
std::string both_example() { return example("viscnl.dat"); }

class SolutionThreads : public InTempDir, public ::testing::WithParamInterface<Case> {
 protected:
  static RunResult run_with(const std::string& file, Setting s) {
    ScopedEnv threads("MELQUATH_THREADS", std::to_string(s.threads));
    ScopedEnv reuse("MELQUATH_REUSE", s.reuse ? "1" : "0");
    write_file("heavy.dat", file);
    return run("heavy.dat");
  }
};

TEST_P(SolutionThreads, ListingTheSameWhateverTheThreadsAndTheReuse) {
  const std::string file = GetParam().file();
  const RunResult plain = run_with(file, {1, false});
  ASSERT_EQ(plain.status, 0) << plain.out << plain.err;
  ASSERT_GT(plain.listing.size(), 100u);
  for (const Setting& s : {Setting{1, true}, Setting{4, true}, Setting{4, false}}) {
    SCOPED_TRACE("threads " + std::to_string(s.threads) + (s.reuse ? ", reuse" : ", no reuse"));
    const RunResult r = run_with(file, s);
    EXPECT_EQ(r.status, plain.status);
    EXPECT_EQ(r.out, plain.out);
    EXPECT_EQ(r.err, plain.err);
    EXPECT_EQ(r.listing.size(), plain.listing.size());
    for (std::size_t i = 0; i < std::min(r.listing.size(), plain.listing.size()); ++i)
      if (r.listing[i] != plain.listing[i]) {
        ADD_FAILURE() << "line " << i + 1 << ":\n" << r.listing[i] << "\n" << plain.listing[i];
        break;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Listings, SolutionThreads,
                         ::testing::Values(Case{"BondedTridemAxlesWithDamage", bonded_with_damage},
                                           Case{"FrictionlessRadialAndDualWheels", frictionless},
                                           Case{"SlabOnASoftSubgrade", slab_on_a_soft_subgrade},
                                           Case{"DamageUnderTandemAndTridemAxles", damage_example},
                                           Case{"Nonlinear", nonlinear_example},
                                           Case{"ViscoelasticMovingLoad", viscoelastic_example},
                                           Case{"ViscoelasticOverNonlinearWithDamage", both_example}),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace layer_test
