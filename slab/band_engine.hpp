#pragma once
// The band engine of the analysis loops on the run's band storage: the plate
// stiffness and the band solvers working on the band and the vectors of the
// current load group.
#include "slab/analysis_loops.hpp"
#include "slab/band_storage.hpp"

namespace pave::slab {

class StorageBandEngine : public BandEngine {
 public:
  explicit StorageBandEngine(BandStorage& w) : w_(w) {}
  EquationVector& F() override { return w_.F; }
  EquationVector& RLOAD() override { return w_.RLOAD; }
  EquationVector& FPREV() override { return w_.FPREV; }
  Dbl& diagonal(int equation) override { return w_.BAND(equation, 1); }
  Dbl& entry(int equation, int column) override { return w_.BAND(equation, column); }
  void SLBSTF(SlabRun& s) override;
  void TRIANG(const SlabRun& s) override;
  void BAKSUB(const SlabRun& s) override;
  void BANSOL(const SlabRun& s) override;
  BandStorage* storage() override { return &w_; }

 private:
  BandStorage& w_;
};

}  // namespace pave::slab
