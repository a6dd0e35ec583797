#pragma once
// The node pairs of a joint: a joint ties the nodes of one slab side to the
// nodes of the facing side of the other slab, node by node. Side 1 is the
// slab met first in slab order, side 2 the slab met second; JSIDE is the side
// of the second slab (1 or 2: the joint runs along Y; 3 or 4: along X).
#include "platform/io/precision.hpp"
#include "slab/state.hpp"

namespace pave::slab {

struct JointLine {
  int count = 0;          // node pairs along the joint
  int first[2] = {0, 0};  // first node on side 1 and on side 2
  int step[2] = {1, 1};   // node step along the joint on each side
  int rotation = 3;       // unknown of the rotation across the joint: 3 (dw/dx) along Y, 2 (-dw/dy) along X
  // Node I (1 to count) of side m (1 or 2).
  int node(int m, int I) const { return first[m - 1] + (I - 1) * step[m - 1]; }
};

inline JointLine joint_line(const SlabRun& s, int J) {
  JointLine line;
  const int s1 = s.JSLAB(1, J), s2 = s.JSLAB(2, J);
  const bool along_y = s.JSIDE(J) <= 2;
  line.count = along_y ? s.NY(s2) : s.NX(s2);
  line.first[0] = s.ISNN(1, J);
  line.first[1] = s.ISNN(2, J);
  if (!along_y) {
    line.step[0] = s.NY(s1);
    line.step[1] = s.NY(s2);
  }
  line.rotation = along_y ? 3 : 2;
  return line;
}

// The joints that the analysis ties: a problem with a single slab reads no
// joint records, so whatever NJOINT says, it has none.
inline int joints_in_use(const SlabRun& s) { return s.NSLAB != 1 ? s.NJOINT : 0; }

// Calls visit(J, I, n1, n2) for every node pair of every joint in use.
template <class Visit>
void for_joint_pairs(const SlabRun& s, Visit visit) {
  for (int J = 1; J <= joints_in_use(s); ++J) {
    const JointLine line = joint_line(s, J);
    for (int I = 1; I <= line.count; ++I) visit(J, I, line.node(1, I), line.node(2, I));
  }
}

// -1, 0 or +1: the sign of a relative deflection across a dowel joint, which
// the gap between dowel and concrete is taken off.
inline Real sign_of(Real v) { return v > 0.0F ? 1.0F : v < 0.0F ? -1.0F : 0.0F; }

}  // namespace pave::slab
