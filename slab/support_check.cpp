#include "slab/support_check.hpp"

#include <cmath>

#include "slab/end_line.hpp"

namespace pave::slab {

namespace {

struct Point {
  Dbl x, y;
};

// Where node n lies in one frame for all the nodes `held`: the global system
// on a solid or layered foundation, else the slab's own when every node held
// is in one slab. False when there is no common frame.
bool common_frame(const SlabRun& s, const std::vector<int>& held, std::vector<Point>& at) {
  const bool global = s.NFOUND != 0;
  auto slab_of = [&](int n) {
    int slab = 1;
    while (slab < s.NSLAB && n > s.LASTNP(slab)) ++slab;
    return slab;
  };
  for (int n : held) {
    if (!global && slab_of(n) != slab_of(held.front())) return false;
    at.push_back(global ? Point{s.XO(n), s.YO(n)} : Point{s.XN(n), s.YN(n)});
  }
  return true;
}

// Whether every point lies on one line (within a millionth of their spread).
bool on_one_line(const std::vector<Point>& at) {
  const Point p0 = at.front();
  Point p1 = p0;
  Dbl far = 0.0;
  for (const Point& p : at) {
    const Dbl d = std::hypot(p.x - p0.x, p.y - p0.y);
    if (d > far) {
      far = d;
      p1 = p;
    }
  }
  if (far == 0.0) return true;
  for (const Point& p : at) {
    const Dbl off = std::fabs((p1.x - p0.x) * (p.y - p0.y) - (p1.y - p0.y) * (p.x - p0.x)) / far;
    if (off > 1.0e-6 * far) return false;
  }
  return true;
}

// The node whose unknowns are equation e of the band.
int node_of_equation(const SlabRun& s, int e) {
  const int place = (e - 1) / 3 + 1;
  for (int n = 1; n <= s.NNODE; ++n)
    if (s.NRENUM(n) == place) return n;
  return place;
}

}  // namespace

void check_support(const SlabRun& s, const std::vector<int>& held, RecordSink& console, RecordSink& io) {
  if (held.size() < 3) {
    stop_with_end_line(
        console, console, io,
        R"(/ " THE SLABS ARE NOT HELD BY THE FOUNDATION: TOO FEW NODES IN CONTACT, SO COMPUTATION STOPS.")");
  }
  std::vector<Point> at;
  if (common_frame(s, held, at) && on_one_line(at)) {
    stop_with_end_line(console, console, io,
                       R"(/ " THE SLABS ARE NOT HELD BY THE FOUNDATION: THE NODES IN CONTACT LIE ON ONE LINE,)"
                       R"( SO COMPUTATION STOPS.")");
  }
}

void refuse_unsolvable(const SlabRun& s, const UnsolvableEquations& why, RecordSink& console, RecordSink& io) {
  const int node = node_of_equation(s, why.equation);
  if (why.cause == UnsolvableEquations::kSingular) {
    stop_with_end_line(console, console, io,
                       R"(/ " THE SLABS ARE NOT HELD BY THE FOUNDATION: THE EQUATIONS ARE SINGULAR AT NODE" I4)"
                       R"( ", SO COMPUTATION STOPS.")",
                       node);
  }
  stop_with_end_line(console, console, io,
                     R"(/ " THE SOLUTION DOES NOT SATISFY ITS EQUATIONS AT NODE" I4 ", SO COMPUTATION STOPS.")", node);
}

}  // namespace pave::slab
