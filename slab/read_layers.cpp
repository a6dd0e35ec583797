// Records (10) and (11): thickness, Poisson's ratio and Young's modulus of
// each slab layer, and the thicknesses that differ from node to node.
#include "read_checks.hpp"
#include "read_steps.hpp"

namespace pave::slab {

void read_layer_thicknesses(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io) {
  // A one-layer problem has a second layer of thickness 0 at node 1 and in TU.
  s.T(2, 1) = 0.0f;
  s.TU(2) = 0.0f;

  FieldTargets targets;
  for (int l = 1; l <= s.NLAYER; ++l) {
    targets.emplace_back(s.T(l, 1));
    targets.emplace_back(s.PR(l));
    targets.emplace_back(s.YM(l));
  }
  in.read("2(2F10.5,E10.3)", targets);
  write(io,
        R"~(/ 5X "LAYER" 4X "THICKNESS (T)" 4X "POISSON'S" 10X "YOUNG'S" / 6X "NO." 22X "RATIO (PR)" 6X "MODULUS (YM)")~");
  for (int l = 1; l <= s.NLAYER; ++l) {
    s.TU(l) = s.T(l, 1);
    write(io, R"~(6X I2 5X F10.5 6X F10.5 9X E10.3)~", l, s.T(l, 1), s.PR(l), s.YM(l));
  }

  for (int l = 1; l <= s.NLAYER; ++l) {
    for (int n = 1; n <= s.NNODE; ++n) s.T(l, n) = s.T(l, 1);
    if (s.NAT(l) == 0) continue;
    std::vector<Real> thickness = read_node_pairs(s, in, console, io, "5(I5,F10.5)", s.NAT(l), 11);
    write(io, R"~(/ 5X "FOR LAYER NO." I2 " NODAL NO. AND THICKNESS ARE:" / 6(I10,F10.5))~", l,
          each(1, s.NAT(l), [&](int k) { return values_of(s.NLST(k), thickness[static_cast<std::size_t>(k - 1)]); }));
    // A node given twice keeps the later thickness.
    for (int k = 1; k <= s.NAT(l); ++k) s.T(l, s.NLST(k)) = thickness[static_cast<std::size_t>(k - 1)];
  }
}

}  // namespace pave::slab
