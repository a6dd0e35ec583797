// The period, load-group and pass loops: headers, moduli of the period, the
// multiple-axle pass of tandem and tridem groups under damage analysis, and
// the wheel data of period 1 restored for period 2.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "layer/loops.hpp"
#include "problem_records.hpp"
#include "layer_run.hpp"

namespace layer_test {
namespace {

using pave::layer::LayerRun;

// What a pass saw when its analysis was called.
struct Seen {
  int ipy, lg, kpass, nr;
  std::vector<float> rpw, cpw;  // wheels 1..NR of point 1
  float el1, tnlrv;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Seen& s) {
  o << "period " << s.ipy << " group " << s.lg << " pass " << s.kpass << " NR " << s.nr << " RPW";
  for (float r : s.rpw) o << ' ' << r;
  return o << " EL(1) " << s.el1 << " TNLRV " << s.tnlrv;
}

// NPY 2; group 1 a tridem of singles (XW 50, point (50,0)), group 2 dual
// wheels (YW 12, point (0,6)), group 3 a tandem of duals (XW 8, YW 6, point
// (12,3)); moduli 1000 and 2000 in layer 1 of the two periods.
Problem three_groups(int ndama) {
  Problem p;
  p.NDAMA = ndama;
  p.NPY = 2;
  p.E = {{1000}, {2000}};
  LoadGroup tridem, dual, tandem;
  tridem.LOAD = 3, tridem.XW = 50, tridem.points = {{50, 0}};
  dual.LOAD = 1, dual.YW = 12, dual.points = {{0, 6}};
  tandem.LOAD = 2, tandem.XW = 8, tandem.YW = 6, tandem.points = {{12, 3}};
  p.groups = {tridem, dual, tandem};
  return p;
}

class Loops : public ::testing::Test {
 protected:
  std::vector<Seen> run_loops(LayerRun& s) {
    pave::layer::PassSteps steps;
    steps.analyse = [this](LayerRun& r, pave::Console&, pave::RecordSink&) {
      Seen seen{r.IPY, r.LG, r.KPASS, r.NR(r.LG), {}, {}, r.EL(1), r.TNLRV};
      for (int j = 1; j <= r.NR(r.LG); ++j) {
        seen.rpw.push_back(r.RPW(j, 1, r.LG));
        seen.cpw.push_back(r.CPW(j, 1, r.LG));
      }
      seen_.push_back(seen);
    };
    steps.damage = [this](LayerRun& r, pave::Console&, pave::RecordSink&) { damage_passes_.push_back(r.KPASS); };
    pave::layer::period_loop(s, *console_, loop_io_, steps);
    return seen_;
  }
  // A fresh console, listing and record of the passes.
  void reset() {
    out_.str("");
    console_ = std::make_unique<pave::Console>(in_, out_, err_);
    seen_.clear(), damage_passes_.clear(), loop_io_.lines.clear();
  }
  std::istringstream in_;
  std::ostringstream out_, err_;
  std::unique_ptr<pave::Console> console_ = std::make_unique<pave::Console>(in_, out_, err_);
  SinkLines io_, loop_io_;
  std::vector<Seen> seen_;
  std::vector<int> damage_passes_;
};

TEST_F(Loops, DamagePassesAndPeriodTwoStartingFromTheWheelsAsRead) {
  // Any NDAMA other than 0 runs the damage analysis; record (8) is read unless NDAMA is 1.
  for (int ndama : {1, 2, -1}) {
    SCOPED_TRACE("NDAMA " + std::to_string(ndama));
    reset();
    auto s = read_input(one_problem(three_groups(ndama)), *console_, io_);
    for (int ipy = 1; ipy <= 2; ++ipy)
      for (int lg = 1; lg <= 3; ++lg) s->TNLR(ipy, lg) = static_cast<float>(100 * ipy + lg);
    const float r153 = std::sqrt(153.0f);
    const float c153 = 12 / r153;
    std::vector<Seen> expected;
    for (int ipy = 1; ipy <= 2; ++ipy) {
      const float el = 1000.0f * static_cast<float>(ipy);
      const float tn = static_cast<float>(100 * ipy);
      // tridem: wheels at x 0, 50, 100; pass 2 axles at 25 and 75
      expected.push_back({ipy, 1, 1, 3, {50, 0, 50}, {1, 0, -1}, el, tn + 1});
      expected.push_back({ipy, 1, 2, 2, {25, 25}, {1, -1}, el, tn + 1});
      // duals at y 0 and 12: one pass
      expected.push_back({ipy, 2, 1, 2, {6, 6}, {0, 0}, el, tn + 2});
      // tandem of duals: axles at x 0 and 8; pass 2 axles at 8 and 16
      expected.push_back({ipy, 3, 1, 4, {r153, r153, 5, 5}, {c153, c153, .8f, .8f}, el, tn + 3});
      expected.push_back({ipy, 3, 2, 4, {5, 5, 5, 5}, {.8f, .8f, -.8f, -.8f}, el, tn + 3});
    }
    std::vector<Seen> seen = run_loops(*s);
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t k = 0; k < seen.size(); ++k) {
      EXPECT_EQ(seen[k].ipy, expected[k].ipy);
      EXPECT_EQ(seen[k].kpass, expected[k].kpass) << expected[k];
      EXPECT_EQ(seen[k].nr, expected[k].nr) << expected[k];
      ASSERT_EQ(seen[k].rpw.size(), expected[k].rpw.size()) << expected[k];
      for (std::size_t j = 0; j < seen[k].rpw.size(); ++j) {
        EXPECT_NEAR(seen[k].rpw[j], expected[k].rpw[j], 1e-4) << expected[k];
        EXPECT_NEAR(seen[k].cpw[j], expected[k].cpw[j], 1e-6) << expected[k];
      }
      EXPECT_EQ(seen[k].el1, expected[k].el1);
      EXPECT_EQ(seen[k].tnlrv, expected[k].tnlrv);
    }
    EXPECT_EQ(damage_passes_, (std::vector<int>{1, 2, 1, 1, 2, 1, 2, 1, 1, 2}));

    // Listing and console headers of the first period.
    const std::string d = blanks(10) + "DAMAGE ANALYSIS OF PERIOD NO.  1   LOAD GROUP NO.  ";
    const std::string multiple = blanks(10) + "MULTIPLE AXLES WITH RESPONSE POINT HALFWAY BETWEEN TWO AXLES";
    std::vector<std::string> first_period = {"", "", "", d + "1", "", "", "", d + "1", multiple, "", "", "",
                                             d + "2", "", "", "", d + "3", "", "", "", d + "3", multiple};
    ASSERT_EQ(loop_io_.lines.size(), 2 * first_period.size());
    EXPECT_EQ(std::vector<std::string>(loop_io_.lines.begin(), loop_io_.lines.begin() + 22), first_period);
    std::vector<std::string> console = lines_of(out_.str());
    ASSERT_GE(console.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(console.begin(), console.begin() + 6),
              (std::vector<std::string>{"", "PERIOD  1  LOAD GROUP  1", "", "PERIOD  1  LOAD GROUP  1  (MULTIPLE AXLES)",
                                        "", "PERIOD  1  LOAD GROUP  2"}));
  }
}

TEST_F(Loops, WithoutDamageEveryGroupHasOnePassAndThePlainHeader) {
  auto s = read_input(one_problem(three_groups(0)), *console_, io_);
  std::vector<Seen> seen = run_loops(*s);
  ASSERT_EQ(seen.size(), 6u);
  for (const Seen& k : seen) EXPECT_EQ(k.kpass, 1) << k;
  EXPECT_EQ(seen[0].nr, 3);
  EXPECT_EQ(seen[3].nr, 3);
  EXPECT_TRUE(damage_passes_.empty());
  std::vector<std::string> expected;
  for (int ipy = 1; ipy <= 2; ++ipy)
    for (int lg = 1; lg <= 3; ++lg)
      expected.insert(expected.end(), {"", blanks(10) + "PERIOD NO.  " + std::to_string(ipy) + "  LOAD GROUP NO.  " +
                                               std::to_string(lg)});
  EXPECT_EQ(loop_io_.lines, expected);
  EXPECT_EQ(out_.str(), "");  // the plain header has no console line
}

TEST_F(Loops, OnePeriodKeepsTheWheelsOfTheMultipleAxlePass) {
  Problem p = three_groups(1);
  p.NPY = 1;
  p.E = {{1000}};
  auto s = read_input(one_problem(p), *console_, io_);
  run_loops(*s);
  EXPECT_EQ(s->NR(1), 2);  // nothing restores a later period
  EXPECT_NEAR(s->RPW(1, 1, 1), 25, 1e-5);
}

}  // namespace
}  // namespace layer_test
