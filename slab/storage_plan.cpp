#include "slab/storage_plan.hpp"

#include <algorithm>
#include <vector>

#include "slab/end_line.hpp"
#include "slab/joint_pairs.hpp"

namespace pave::slab {

namespace {

constexpr const char* kStorageExceeded = R"(/ " STORAGE IS EXCEEDED, PLEASE REDUCE TOTAL NUMBER OF NODES" /)";

int first_node_of(const SlabRun& s, int slab) { return slab > 1 ? s.LASTNP(slab - 1) : 0; }

// The slab joined to `slab` across its side `side` by a joint along X, or 0.
int stacked_neighbour(const SlabRun& s, int slab, int side) {
  const int j = s.JONO(side, slab);
  if (j <= 0 || j > joints_in_use(s) || s.JSIDE(j) <= 2) return 0;
  const int other = s.JSLAB(1, j) == slab ? s.JSLAB(2, j) : s.JSLAB(1, j);
  return other == slab ? 0 : other;
}

// The slabs of the stack that holds `slab`, from the bottom to the top.
std::vector<int> stack_of(const SlabRun& s, int slab) {
  int bottom = slab;
  for (int guard = 0; guard < s.NSLAB; ++guard) {
    const int below = stacked_neighbour(s, bottom, 3);
    if (below == 0 || below == slab) break;
    bottom = below;
  }
  std::vector<int> stack{bottom};
  for (int guard = 0; guard < s.NSLAB; ++guard) {
    const int above = stacked_neighbour(s, stack.back(), 4);
    if (above == 0 || std::find(stack.begin(), stack.end(), above) != stack.end()) break;
    stack.push_back(above);
  }
  return stack;
}

// Whether a stack can be numbered as a whole: same NX throughout and slab
// numbers rising (or falling) along it, so that each joint's first side
// comes first. Its slabs are returned in rising slab order.
bool interleavable(const SlabRun& s, std::vector<int>& stack) {
  if (stack.size() < 2) return false;
  if (stack.front() > stack.back()) std::reverse(stack.begin(), stack.end());
  for (std::size_t i = 1; i < stack.size(); ++i) {
    if (stack[i] <= stack[i - 1] || s.NX(stack[i]) != s.NX(stack[0])) return false;
  }
  return true;
}

bool joint_sides_in_order(const SlabRun& s) {
  bool ordered = true;
  for_joint_pairs(s, [&](int, int, int n1, int n2) { ordered = ordered && s.NRENUM(n1) < s.NRENUM(n2); });
  return ordered;
}

// The half band width of the column rule: slabs stacked in columns, the
// slab above a slab with a top joint being the next slab.
int column_rule(const SlabRun& s) {
  if (s.NSLAB == 1) return 3 * (s.NY(1) + 2);
  int nb = 0;
  int height = s.NY(1);
  for (int i = 1; i <= s.NSLAB - 1; ++i) {
    if (s.JONO(3, i) == 0) height = s.NY(i);
    if (s.JONO(4, i) == 0) {
      nb = std::max(nb, 3 * (height + 2));
    } else {
      height += s.NY(i + 1);
    }
  }
  return std::max(nb, 3 * (height + 2));
}

}  // namespace

void check_foundation_storage(SlabRun& s, RecordSink& console, RecordSink& io) {
  if (s.IPACK1 <= 0) stop_with_end_line(console, console, io, kStorageExceeded);
}

void band_order(SlabRun& s) {
  for (int n = 1; n <= s.NNODE; ++n) s.NRENUM(n) = n;
  if (joints_in_use(s) == 0) return;
  std::vector<bool> done(static_cast<std::size_t>(s.NSLAB) + 1, false);
  int place = 0;
  for (int slab = 1; slab <= s.NSLAB; ++slab) {
    if (done[static_cast<std::size_t>(slab)]) continue;
    std::vector<int> stack = stack_of(s, slab);
    if (!interleavable(s, stack) || stack.front() != slab) stack = {slab};
    for (int member : stack) done[static_cast<std::size_t>(member)] = true;
    for (int ix = 0; ix < s.NX(stack[0]); ++ix) {
      for (int member : stack) {
        const int base = first_node_of(s, member) + ix * s.NY(member);
        for (int p = 1; p <= s.NY(member); ++p) s.NRENUM(base + p) = ++place;
      }
    }
  }
  if (!joint_sides_in_order(s)) {
    for (int n = 1; n <= s.NNODE; ++n) s.NRENUM(n) = n;
  }
}

int band_span(const SlabRun& s, bool with_joints) {
  int span = 0;
  for (int slab = 1; slab <= s.NSLAB; ++slab) {
    const int ny = s.NY(slab);
    for (int c = 1; c < s.NX(slab); ++c) {
      for (int r = 1; r < ny; ++r) {
        const int lower_left = first_node_of(s, slab) + (c - 1) * ny + r;
        const int nodes[4] = {lower_left, lower_left + 1, lower_left + ny, lower_left + ny + 1};
        int lo = s.NRENUM(nodes[0]), hi = lo;
        for (int n : nodes) {
          lo = std::min(lo, s.NRENUM(n));
          hi = std::max(hi, s.NRENUM(n));
        }
        span = std::max(span, 3 * (hi - lo + 1));
      }
    }
  }
  if (with_joints) {
    for_joint_pairs(s, [&](int, int, int n1, int n2) {
      span = std::max(span, 3 * (std::abs(s.NRENUM(n2) - s.NRENUM(n1)) + 1));
    });
  }
  return span;
}

void storage_plan(SlabRun& s, RecordSink& console, RecordSink& io) {
  for (int n = 1; n <= s.NNODE; ++n) s.NRENUM(n) = n;
  s.MSOL = 1;
  for (int j = 1; j <= joints_in_use(s); ++j) {
    if (s.GDC(j) != 0.0F) {
      s.MSOL = 0;
      break;
    }
  }
  // Several load groups share one reduction of the band.
  if (s.NLG > 1 && s.MSOL != 0) s.MSOL = 2;

  if (s.NFOUND >= 1) {
    s.NB = 3 * s.NNODE;
  } else {
    band_order(s);
    // The column rule, widened where a layout it does not fit needs more.
    s.NB = std::max(column_rule(s), band_span(s, true));
  }
  // Every joint pair must have its first side first, or the stiffness would
  // go into the wrong rows.
  if (!joint_sides_in_order(s)) stop_with_end_line(console, console, io, kStorageExceeded);

  write(io, R"(/ 5X "HALF BAND WIDTH (NB) = " I4)", s.NB);
  for (int l = 1; l <= s.NLAYER; ++l) s.SUMCI(l) = 0.0F;
}

}  // namespace pave::slab
