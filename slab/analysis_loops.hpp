#pragma once
// The analysis of one slab problem once its data are read and its mesh is
// generated: the storage plan, then the four nested loops of periods,
// contact cycles, load groups and solution passes. Each pass builds the load
// vector, solves the band and ends with the pass end; after the last pass of
// a load group the joint forces, the nodal stresses and, with a damage
// analysis, the cracking indices are listed. After the loops, the design life.
#include "platform/io/record_sink.hpp"
#include "slab/equation_vector.hpp"
#include "slab/state.hpp"

namespace pave::slab {

struct BandStorage;

// The band of the stiffness equations and the routines that build and solve
// it, as the loops drive them: SLBSTF clears and rebuilds the slab stiffness
// (and AREA, and adds the slab weight to FLOAD once per problem); TRIANG
// reduces the band once for BAKSUB, which solves F in place; BANSOL reduces
// and solves in one sweep. F, RLOAD and FPREV are the vectors of the current
// load group.
class BandEngine {
 public:
  virtual ~BandEngine() = default;
  virtual EquationVector& F() = 0;
  virtual EquationVector& RLOAD() = 0;
  virtual EquationVector& FPREV() = 0;
  // The diagonal coefficient of an equation (1 to NEQ) in the band.
  virtual Dbl& diagonal(int equation) = 0;
  // The coefficient of an equation and the unknown column - 1 places after
  // it (column 1 is the diagonal, at most NB).
  virtual Dbl& entry(int equation, int column) = 0;
  virtual void SLBSTF(SlabRun& s) = 0;
  virtual void TRIANG(const SlabRun& s) = 0;
  virtual void BAKSUB(const SlabRun& s) = 0;
  virtual void BANSOL(const SlabRun& s) = 0;
  // The run's band storage with the packed foundation matrices, which a
  // solid or layered foundation needs; an engine without it has none.
  virtual BandStorage* storage() { return nullptr; }
};

// Step 16 of the problem sequence: the checks the loops need, the storage
// plan and the loops. A data error found here ends the run with the end line.
void analysis_loops(SlabRun& s, BandEngine& band, RecordSink& console, RecordSink& io);

// Step 17: the design life of each slab layer when NDAMA is not 0.
void design_life_step(SlabRun& s, RecordSink& console, RecordSink& io);

}  // namespace pave::slab
