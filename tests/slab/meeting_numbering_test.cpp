// Where three or four slabs meet on a solid or layered foundation, their
// corner nodes share one foundation point whatever the numbering: every
// numbering of the slabs and joints of an L of three slabs or of a 2 x 2
// layout gives the largest deflection of its layout. In double precision the
// numberings agree to every digit; single precision leaves them within
// 4E-5 of each other here, so they must agree within 1E-4.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "foundation_test_support.hpp"
#include "platform/io/stops.hpp"

namespace {

using slabfnd_test::FoundationRun;
using slabfnd_test::lines;

// A place of the 2 x 2 grid of slabs: column c (0 left, 1 right), row r
// (0 bottom, 1 top). Columns and rows differ in size, so the slabs around a
// meeting point differ.
struct Place {
  int c, r;
};
const std::vector<double> kColumn[2] = {lines(40, 2), lines(60, 2)};
const std::vector<double> kRow[2] = {lines(40, 2), lines(30, 2)};

// A joint between two places of a layout: a on the left (below), b on the right (above).
struct Joint {
  int a, b;
  bool along_y;
};

std::vector<Joint> joints_of(const std::vector<Place>& layout) {
  std::vector<Joint> out;
  for (std::size_t i = 0; i < layout.size(); ++i)
    for (std::size_t k = 0; k < layout.size(); ++k) {
      const Place p = layout[i], q = layout[k];
      if (q.r == p.r && q.c == p.c + 1) out.push_back({static_cast<int>(i), static_cast<int>(k), true});
      if (q.c == p.c && q.r == p.r + 1) out.push_back({static_cast<int>(i), static_cast<int>(k), false});
    }
  return out;
}

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The largest deflection of the layout with slab k + 1 at place
// slab_place[k] and joint j + 1 being joint joint_order[j] of the layout,
// under 9000 lb on the corner element of the first place that meets the
// others; the message of a data-error stop in `stop`.
double largest_deflection(const std::vector<Place>& layout, const std::vector<int>& slab_place,
                          const std::vector<int>& joint_order, bool layered, std::string& stop) {
  const std::vector<Joint> joints = joints_of(layout);
  FoundationRun r(8, 4.0e6, 0.15, 1.5e4, 0.4);
  if (layered) r.layers({12, 24}, {3.0e4, 1.5e4, 7.5e3}, {0.35, 0.4, 0.45});
  int loaded_slab = 0;
  for (std::size_t k = 0; k < slab_place.size(); ++k) {
    std::array<int, 4> jono{0, 0, 0, 0};  // left, right, bottom, top
    for (std::size_t j = 0; j < joint_order.size(); ++j) {
      const Joint& joint = joints[at(joint_order[j])];
      if (joint.a == slab_place[k]) jono[joint.along_y ? 1 : 3] = static_cast<int>(j) + 1;
      if (joint.b == slab_place[k]) jono[joint.along_y ? 0 : 2] = static_cast<int>(j) + 1;
    }
    const Place p = layout[at(slab_place[k])];
    r.slab(kColumn[p.c], kRow[p.r], jono);
    if (slab_place[k] == 0) loaded_slab = static_cast<int>(k) + 1;
  }
  for (int j = 1; j <= static_cast<int>(joints.size()); ++j) r.springs(j, 2.0e4, 2.0e5);
  // The element of place 0 at the meeting point.
  const Place p = layout[0];
  const std::vector<double>&xs = kColumn[p.c], &ys = kRow[p.r];
  const double x1 = p.c == 0 ? xs[xs.size() - 2] : xs[0], x2 = p.c == 0 ? xs.back() : xs[1];
  const double y1 = p.r == 0 ? ys[ys.size() - 2] : ys[0], y2 = p.r == 0 ? ys.back() : ys[1];
  r.area(x1, x2, y1, y2, 9000 / ((x2 - x1) * (y2 - y1)), loaded_slab);
  try {
    r.analyse();
  } catch (const pave::DataErrorStop&) {
    stop = r.console.lines.back();
    return 0;
  }
  double largest = 0;
  for (int n = 1; n <= r.s->NNODE; ++n) largest = std::max(largest, std::fabs(r.deflection(n)));
  return largest;
}

struct Layout {
  const char* name;
  std::vector<Place> places;
};

// Every order of the slabs, each with the joints in order and reversed: 12
// numberings of each L, 48 of the 2 x 2 layout, on either foundation.
TEST(MeetingPoints, EveryNumberingGivesTheLargestDeflectionOfItsLayout) {
  const Layout layouts[] = {
      {"L open at the upper right", {{0, 0}, {1, 0}, {0, 1}}},
      {"L open at the upper left", {{1, 0}, {0, 0}, {1, 1}}},
      {"L open at the lower right", {{0, 1}, {0, 0}, {1, 1}}},
      {"L open at the lower left", {{1, 1}, {1, 0}, {0, 1}}},
      {"2 x 2", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
  };
  for (bool layered : {false, true}) {
    for (const Layout& layout : layouts) {
      std::vector<int> places(layout.places.size());
      std::iota(places.begin(), places.end(), 0);
      std::vector<int> joints(joints_of(layout.places).size());
      std::iota(joints.begin(), joints.end(), 0);
      std::string stop;
      const double reference = largest_deflection(layout.places, places, joints, layered, stop);
      ASSERT_EQ(stop, "") << layout.name;
      ASSERT_GT(reference, 0.005) << layout.name;
      do {
        for (bool reversed : {false, true}) {
          std::vector<int> order = joints;
          if (reversed) std::reverse(order.begin(), order.end());
          std::string name = std::string(layered ? "layered, " : "solid, ") + layout.name + ", places of the slabs";
          for (int p : places) name += " " + std::to_string(p);
          if (reversed) name += ", joints reversed";
          const double largest = largest_deflection(layout.places, places, order, layered, stop);
          EXPECT_EQ(stop, "") << name;
          EXPECT_NEAR(largest / reference, 1.0, 1E-4) << name;
        }
      } while (std::next_permutation(places.begin(), places.end()));
    }
  }
}

// Two slabs joined both side by side and one above the other: the lower
// left corner of slab 2 (node 10) is in the pairs of both joints, with the
// lower right (7) and the upper left (3) corner of slab 1, which is no point
// where slabs meet.
TEST(MeetingPoints, ANodeOfTwoJointsOutsideAMeetingPointStops) {
  FoundationRun r;
  r.slab(lines(40, 2), lines(40, 2), {0, 1, 0, 2});
  r.slab(lines(40, 2), lines(40, 2), {1, 0, 2, 0});
  r.springs(1, 2.0e4, 2.0e5);
  r.springs(2, 2.0e4, 2.0e5);
  r.area(20, 40, 20, 40, 9000 / 400.0);
  EXPECT_THROW(r.analyse(), pave::DataErrorStop);
  const std::string message =
      " NODE   10 IS A NODE OF TWO JOINTS BUT OF NO POINT WHERE THREE OR FOUR SLABS MEET, SO COMPUTATION STOPS.";
  ASSERT_FALSE(r.console.lines.empty());
  EXPECT_EQ(r.console.lines.back(), message);
  EXPECT_EQ(r.io.lines.back(), message);
}

}  // namespace
