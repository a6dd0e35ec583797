// Wheel placement of every load type and the distance and direction from
// each wheel to each response point, against coordinates worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "layer/wheels.hpp"
#include "problem_records.hpp"
#include "layer_run.hpp"

namespace layer_test {
namespace {

using pave::layer::LayerRun;
using pave::layer::place_wheels;
using XY = std::vector<std::pair<double, double>>;

// Extra axles stand half of XW before and behind the first response point: in the first tandem, 10
// - 24 = -14 and 10 + 24 = 34. The tridem at 50 with XW 50 gets 25 and 75. Each extra axle repeats
// the YW offsets of the main ones.
TEST(WheelPlacement, EveryLoadTypeWithAndWithoutTheMultipleAxleWheels) {
  struct Case {
    const char* name;
    int load;
    // xpt1 is the x of the first response point; it moves the extra wheels alone.
    float xw, yw, xpt1;
    // A request, not a promise: LOAD 1 with extras set still gets none.
    bool extras;
    XY wheels;     // J = 1..NW
    XY extra;      // J = NW + 1 ..
  } cases[] = {
      {"dual wheels", 1, 0, 12, 5, true, {{0, 0}, {0, 12}}, {}},
      {"LOAD 1 with negative YW: an axle of two singles", 1, 30, -10, 5, true, {{0, 0}, {30, 0}}, {}},
      {"tandem of singles", 2, 48, 0, 10, true, {{0, 0}, {48, 0}}, {{-14, 0}, {34, 0}}},
      {"tandem of duals", 2, 48, 12, 10, true, {{0, 0}, {0, 12}, {48, 0}, {48, 12}},
       {{-14, 0}, {-14, 12}, {34, 0}, {34, 12}}},
      {"tridem of singles", 3, 50, 0, 50, true, {{0, 0}, {50, 0}, {100, 0}}, {{25, 0}, {75, 0}}},
      {"tridem of duals", 3, 50, 13, 50, true, {{0, 0}, {0, 13}, {50, 0}, {50, 13}, {100, 0}, {100, 13}},
       {{25, 0}, {25, 13}, {75, 0}, {75, 13}}},
      {"another LOAD is placed as a tandem", 4, 40, 10, 0, true, {{0, 0}, {0, 10}, {40, 0}, {40, 10}},
       {{-20, 0}, {-20, 10}, {20, 0}, {20, 10}}},
      {"tandem of duals without damage analysis", 2, 48, 12, 10, false, {{0, 0}, {0, 12}, {48, 0}, {48, 12}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto w = place_wheels(c.load, c.xw, c.yw, c.xpt1, c.extras);
    // Both counts must hold before the loop, which reads one place for each expected wheel.
    ASSERT_EQ(w.NW, static_cast<int>(c.wheels.size()));
    ASSERT_EQ(w.extras, static_cast<int>(c.extra.size()));
    XY all = c.wheels;
    // Extra wheels are numbered straight on from NW, so one list in J order covers both kinds.
    all.insert(all.end(), c.extra.begin(), c.extra.end());
    for (std::size_t j = 0; j < all.size(); ++j) {
      EXPECT_FLOAT_EQ(w.XWH(static_cast<int>(j) + 1), static_cast<float>(all[j].first)) << "wheel " << j + 1;
      EXPECT_FLOAT_EQ(w.YWH(static_cast<int>(j) + 1), static_cast<float>(all[j].second)) << "wheel " << j + 1;
    }
  }
}

class WheelGeometry : public ::testing::Test {
 protected:
  // The streams stand before console_ because members are built in declaration order and console_
  // is built from them.
  std::istringstream in_;
  std::ostringstream out_, err_;
  pave::Console console_{in_, out_, err_};
  SinkLines io_;
};

// Distance from wheel to point, then the cosine and sine of that direction, so a point at smaller
// x than its wheel has a negative c.
struct Pair {
  int wheel, point;
  double r, c, s;
};

void expect_pairs(const LayerRun& s, int lg, const std::vector<Pair>& pairs) {
  for (const Pair& p : pairs) {
    SCOPED_TRACE("wheel " + std::to_string(p.wheel) + ", point " + std::to_string(p.point));
    // The allowance grows with the distance but stays at 1e-5 when the distance is 0.
    EXPECT_NEAR(s.RPW(p.wheel, p.point, lg), p.r, 1e-5 * (1 + p.r));
    EXPECT_NEAR(s.CPW(p.wheel, p.point, lg), p.c, 1e-6);
    EXPECT_NEAR(s.SPW(p.wheel, p.point, lg), p.s, 1e-6);
  }
}

// Tandem of duals, XW 8, YW 6, with damage analysis: wheels (0,0), (0,6),
// (8,0), (8,6); the first point (12,3) puts the extra axles at 12 -+ 4.
TEST_F(WheelGeometry, TandemOfDualsWithTheExtraWheelsOfTheDamagePass) {
  Problem p;
  p.NDAMA = 1;
  LoadGroup g;
  g.LOAD = 2, g.XW = 8, g.YW = 6, g.points = {{12, 3}, {0, 0}};
  p.groups = {g};
  auto s = read_input(one_problem(p), console_, io_);
  // NR counts the four loaded wheels; the extra ones in places 5 to 8 are not in it.
  EXPECT_EQ(s->NR(1), 4);
  const double r153 = std::sqrt(153.0);
  // Wheel 1 with point 2 is left out, since both are at (0,0) and no direction follows from the
  // coordinates.
  expect_pairs(*s, 1,
               {
                   {1, 1, r153, 12 / r153, 3 / r153},
                   {2, 1, r153, 12 / r153, -3 / r153},
                   {3, 1, 5, .8, .6},
                   {4, 1, 5, .8, -.6},
                   {5, 1, 5, .8, .6},  // extra axle at x = 8
                   {6, 1, 5, .8, -.6},
                   {7, 1, 5, -.8, .6},  // extra axle at x = 16
                   {8, 1, 5, -.8, -.6},
                   {2, 2, 6, 0, -1},
                   {3, 2, 8, -1, 0},
                   {4, 2, 10, -.8, -.6},
                   {5, 2, 8, -1, 0},
                   {6, 2, 10, -.8, -.6},
                   {7, 2, 16, -1, 0},
                   {8, 2, std::sqrt(292.0), -16 / std::sqrt(292.0), -6 / std::sqrt(292.0)},
               });
}

// At distance 0 the cosine and sine are left unwritten, so a run state used again still holds what
// was there.
TEST_F(WheelGeometry, APointOnAWheelCentreKeepsItsEarlierDirection) {
  Problem p;
  LoadGroup g;
  g.LOAD = 1, g.YW = 12, g.points = {{0, 0}, {0, 6}, {0, 12}};
  p.groups = {g};
  // The run state of an earlier problem left directions behind.
  auto first = read_input(one_problem(p), console_, io_);
  expect_pairs(*first, 1,
               {{1, 1, 0, 0, 0}, {2, 1, 12, 0, -1}, {1, 2, 6, 0, 1}, {2, 2, 6, 0, -1}, {1, 3, 12, 0, 1},
                {2, 3, 0, 0, 0}});
  LayerRun& s = *first;
  // .25 and .5 are not the cosine and sine of one angle, so finding them again shows they were
  // kept, not computed.
  s.CPW(1, 1, 1) = .25f, s.SPW(1, 1, 1) = .5f;
  read_input_into(s, one_problem(p), console_, io_);
  EXPECT_EQ(s.RPW(1, 1, 1), 0.0f);
  EXPECT_EQ(s.CPW(1, 1, 1), .25f);
  EXPECT_EQ(s.SPW(1, 1, 1), .5f);
}

// The pass moves the entries of the extra wheels down to places 1 onward. With NW 6, place 1 takes
// the entry of wheel 7, so at point 2 the distance becomes 200 + 7 = 207.
TEST(MultipleAxlePass, TheExtraWheelsTakeTheFirstPlaces) {
  struct Case {
    // iwoff is the last place before the extra wheels, nwpass the number of places compared. A
    // single wheel reads from place 3, not 2, and keeps NR 1.
    int nw, iwoff, nwpass, nr_after;
  } cases[] = {{2, 2, 2, 2}, {3, 3, 2, 2}, {4, 4, 4, 4}, {6, 6, 4, 4}, {1, 2, 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("NW " + std::to_string(c.nw));
    auto s = std::make_unique<LayerRun>();
    s->LG = 2, s->NR(2) = c.nw, s->NPT(2) = 3;
    s->NLBT = 1, s->NLTC = 2;
    for (int i = 1; i <= 3; ++i) s->EPS(i) = -1.5f * static_cast<float>(i);
    // Ten places are filled because NW 6 reads up to place 6 + 4 = 10.
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 10; ++j) {
        // The value names its point and place, so a wrong source shows in the failure; the
        // sixteenths below are exact in a float and can be compared for equality.
        s->RPW(j, i, 2) = static_cast<float>(100 * i + j);
        s->CPW(j, i, 2) = static_cast<float>(j) / 16;
        s->SPW(j, i, 2) = -static_cast<float>(j) / 16;
      }
    pave::layer::prepare_multiple_axle_pass(*s);
    EXPECT_EQ(s->NR(2), c.nr_after);
    for (int i = 1; i <= 3; ++i) {
      // EPS must arrive in EPS1 unchanged, sign included.
      EXPECT_EQ(s->EPS1(i), -1.5f * static_cast<float>(i));
      for (int j = 1; j <= c.nwpass; ++j) {
        EXPECT_EQ(s->RPW(j, i, 2), static_cast<float>(100 * i + c.iwoff + j));
        EXPECT_EQ(s->CPW(j, i, 2), static_cast<float>(c.iwoff + j) / 16);
        EXPECT_EQ(s->SPW(j, i, 2), -static_cast<float>(c.iwoff + j) / 16);
      }
    }
  }
}

}  // namespace
}  // namespace layer_test
