#include "slab/meeting_points.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "slab/joint_pairs.hpp"

namespace pave::slab {

namespace {

// The corner of its slab that node n is, in the order of the slabs around
// the point: 0 the upper right corner (the slab lies to the lower left),
// 1 the lower right (upper left), 2 the upper left (lower right), 3 the
// lower left (upper right); -1 when n is no corner. The slab is returned too.
int corner_of(const SlabRun& s, int n, int& slab) {
  slab = 1;
  while (slab < s.NSLAB && n > s.LASTNP(slab)) ++slab;
  const int ny = s.NY(slab);
  const int m = n - (slab > 1 ? s.LASTNP(slab - 1) : 0) - 1;
  const int ix = m / ny + 1, iy = m % ny + 1;
  const bool right = ix == s.NX(slab), left = ix == 1, top = iy == ny, bottom = iy == 1;
  if (right && top) return 0;
  if (right && bottom) return 1;
  if (left && top) return 2;
  if (left && bottom) return 3;
  return -1;
}

// The nodes of a group in the order of the slabs around the point, or empty
// when the group is not the corners of as many different slabs, each from
// its own side.
std::vector<int> point_order(const SlabRun& s, const std::vector<int>& group) {
  std::array<int, 4> at{0, 0, 0, 0};
  std::vector<int> slabs;
  for (int n : group) {
    int slab = 0;
    const int corner = corner_of(s, n, slab);
    if (corner < 0 || at[static_cast<std::size_t>(corner)] != 0) return {};
    if (std::find(slabs.begin(), slabs.end(), slab) != slabs.end()) return {};
    at[static_cast<std::size_t>(corner)] = n;
    slabs.push_back(slab);
  }
  std::vector<int> ordered;
  for (int n : at)
    if (n != 0) ordered.push_back(n);
  return ordered;
}

}  // namespace

void meeting_points(SlabRun& s, RecordSink& console, RecordSink& io) {
  s.NTSM = 0;
  s.NTSM3 = 0;
  if (s.NSLAB == 1 || s.NJOINT < 2) return;
  // The groups of nodes that the joint pairs tie together, and how many
  // joints' pairs each node is in.
  std::vector<int> root(static_cast<std::size_t>(s.NNODE) + 1), pairs(static_cast<std::size_t>(s.NNODE) + 1, 0);
  for (int n = 1; n <= s.NNODE; ++n) root[static_cast<std::size_t>(n)] = n;
  auto find = [&](int n) {
    while (root[static_cast<std::size_t>(n)] != n) n = root[static_cast<std::size_t>(n)];
    return n;
  };
  for_joint_pairs(s, [&](int, int, int n1, int n2) {
    pairs[static_cast<std::size_t>(n1)] += 1;
    pairs[static_cast<std::size_t>(n2)] += 1;
    const int a = find(n1), b = find(n2);
    if (a != b) root[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
  });
  std::map<int, std::vector<int>> groups;
  for (int n = 1; n <= s.NNODE; ++n) groups[find(n)].push_back(n);

  std::vector<std::vector<int>> points;
  for (const auto& [first, group] : groups) {
    int shared = 0;  // the first node of the group in the pairs of two joints
    for (int n : group)
      if (shared == 0 && pairs[static_cast<std::size_t>(n)] >= 2) shared = n;
    if (shared == 0) continue;  // a pair across one joint, or a node of no joint
    std::vector<int> point = group.size() <= 4 ? point_order(s, group) : std::vector<int>{};
    if (point.size() < 3)
      data_error(console, io,
                 R"~(/ " NODE" I5 " IS A NODE OF TWO JOINTS BUT OF NO POINT WHERE THREE OR FOUR SLABS MEET, SO)~"
                 R"~( COMPUTATION STOPS.")~",
                 shared);
    points.push_back(point);
  }
  std::sort(points.begin(), points.end(), [](const std::vector<int>& a, const std::vector<int>& b) { return a[0] < b[0]; });
  for (const std::vector<int>& p : points) {
    if (p.size() == 3) {
      if (s.NTSM3 == 8)
        data_error(console, io,
                   R"~(/ " MORE THAN 8 POINTS WHERE THREE SLABS MEET (NTSM3), SO COMPUTATION STOPS.")~");
      s.NTSM3 += 1;
      for (int k = 1; k <= 3; ++k) s.NPSM3(k, s.NTSM3) = p[static_cast<std::size_t>(k - 1)];
    } else {
      if (s.NTSM == 4)
        data_error(console, io, R"~(/ " MORE THAN 4 POINTS WHERE FOUR SLABS MEET (NTSM), SO COMPUTATION STOPS.")~");
      s.NTSM += 1;
      for (int k = 1; k <= 4; ++k) s.NPSM(k, s.NTSM) = p[static_cast<std::size_t>(k - 1)];
    }
  }

  if (s.MDPO == 0) return;
  write(io, R"~(/ 5X, "NO. OF TIMES FOUR  SLABS MEET (NTSM)", I5)~", s.NTSM);
  for (int p = 1; p <= s.NTSM; ++p)
    write(io, R"~(/ 5X, "THE  NODAL  NUMBERS WHEN  FOUR SLABS MEET (NPSM) ARE:", 5X, 4I5)~",
          each(1, 4, [&](int k) { return s.NPSM(k, p); }));
  write(io, R"~(/ 5X, "NO. OF TIMES THREE SLABS MEET (NTSM3)", I3)~", s.NTSM3);
  for (int p = 1; p <= s.NTSM3; ++p)
    write(io, R"~(/ 5X, "THE  NODAL  NUMBERS WHEN THREE SLABS MEET (NPSM3) ARE:", 5X, 8I5)~",
          each(1, 3, [&](int k) { return s.NPSM3(k, p); }));
}

}  // namespace pave::slab
