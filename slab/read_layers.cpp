// Records (10) and (11): thickness, Poisson's ratio and Young's modulus of
// each slab layer, and the thicknesses that differ from node to node.
#include "read_checks.hpp"
#include "read_steps.hpp"

namespace pave::slab {

namespace {

// The values of a slab layer that the plate stiffness and the stresses
// divide by: a thickness and a modulus above 0 and of normal size, and a
// Poisson's ratio of an elastic material (record (10)).
void check_layer(const SlabRun& s, int l, RecordSink& console, RecordSink& io) {
  if (!usable_divisor(s.T(l, 1)))
    data_error(console, io,
               R"~(/ " THE THICKNESS (T) OF SLAB LAYER" I2 " IS" F10.5 " WHICH IS " A ", SO COMPUTATION STOPS.")~", l,
               s.T(l, 1), divisor_fault(s.T(l, 1), "NOT ABOVE 0"));
  if (const char* fault = poisson_ratio_fault(s.PR(l)))
    data_error(console, io,
               R"~(/ " THE POISSON'S RATIO (PR) OF SLAB LAYER" I2 " IS" F10.5 " WHICH IS " A ", SO)~"
               R"~( COMPUTATION STOPS.")~",
               l, s.PR(l), fault);
  if (!usable_divisor(s.YM(l)))
    data_error(console, io,
               R"~(/ " THE YOUNG'S MODULUS (YM) OF SLAB LAYER" I2 " IS" E10.3 " WHICH IS " A ", SO)~"
               R"~( COMPUTATION STOPS.")~",
               l, s.YM(l), divisor_fault(s.YM(l), "NOT ABOVE 0"));
}

// A thickness of a slab layer at a node (record (11)).
void check_node_thickness(int l, int node, Real t, RecordSink& console, RecordSink& io) {
  if (!usable_divisor(t))
    data_error(console, io,
               R"~(/ " THE THICKNESS (T) OF SLAB LAYER" I2 " AT NODE" I4 " IS" F10.5 " WHICH IS " A ", SO)~"
               R"~( COMPUTATION STOPS.")~",
               l, node, t, divisor_fault(t, "NOT ABOVE 0"));
}

}  // namespace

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
  for (int l = 1; l <= s.NLAYER; ++l) check_layer(s, l, console, io);

  for (int l = 1; l <= s.NLAYER; ++l) {
    for (int n = 1; n <= s.NNODE; ++n) s.T(l, n) = s.T(l, 1);
    if (s.NAT(l) == 0) continue;
    std::vector<Real> thickness = read_node_pairs(s, in, console, io, "5(I5,F10.5)", s.NAT(l), 11);
    write(io, R"~(/ 5X "FOR LAYER NO." I2 " NODAL NO. AND THICKNESS ARE:" / 6(I10,F10.5))~", l,
          each(1, s.NAT(l), [&](int k) { return values_of(s.NLST(k), thickness[static_cast<std::size_t>(k - 1)]); }));
    for (int k = 1; k <= s.NAT(l); ++k)
      check_node_thickness(l, s.NLST(k), thickness[static_cast<std::size_t>(k - 1)], console, io);
    // A node given twice keeps the later thickness.
    for (int k = 1; k <= s.NAT(l); ++k) s.T(l, s.NLST(k)) = thickness[static_cast<std::size_t>(k - 1)];
  }
}

}  // namespace pave::slab
