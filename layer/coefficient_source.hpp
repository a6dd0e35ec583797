#pragma once
// The layer coefficients of one integration, value of m by value of m: from
// the bonded chain where it holds, from the general interface system
// otherwise, and from the run's shared table when it has them.
#include <cfenv>
#include <memory>
#include <string_view>

#include "layer/coefficients.hpp"
#include "layer/integration_core.hpp"
#include "layer/solution_store.hpp"
#include "platform/io/record_sink.hpp"

namespace pave::layer {

// Counts the lines written through it.
struct CountingSink : RecordSink {
  explicit CountingSink(RecordSink& to) : to_(to) {}
  void put(std::string_view line) override {
    ++lines;
    to_.put(line);
  }
  long lines = 0;

 private:
  RecordSink& to_;
};

// The coefficients of a layer for the current transform variable, computed
// once per value of m and per layer, whichever pair asks first; with a
// shared table, those of every layer at once, taken from the table when it
// has them.
//
// With every interface bonded they come from the chain as long as it holds.
// Its magnitude guard takes products of 1E-70 or less as 0, and the
// coefficients of the top layer are carried as exp(-m) times their value, so
// once exp(-m) is within ten decades of the guard the guard starts to drop
// products that matter; above m = 160 the chain gives nothing at all. Beyond
// that point, and wherever the chain has lost a coefficient of the last
// layer, the general system with every interface bonded takes over, so that
// the integral goes on with sound coefficients until it has converged.
inline constexpr Real kChainLimit = 138.0f;  // exp(-138) = 1.0E-60

class CoefficientSource {
 public:
  CoefficientSource(const LayerStack& st, bool bonded, const Table1<int, kMaxInterfaces>& INT, CoefficientTable* shared,
                    RecordSink& IO)
      : st_(st), bonded_(bonded), INT_(INT), shared_(shared), IO_(IO) {
    all_bonded_.fill(1);
  }

  const Coefficients<Dbl>& of(Real m, int L) {
    if (!valid_ || m != m_) {
      m_ = m;
      valid_ = true;
      ready_.fill(0);
      if (shared_) return all_layers(m, L);
      solve_for(m);
    }
    if (!ready_(L)) {
      ready_(L) = 1;
      layer(m, L);
    }
    return abcd_(L);
  }

 private:
  // The chain, or the general system where the chain does not hold.
  void solve_for(Real m) {
    chain_ = false;
    if (bonded_ && m <= kChainLimit) {
      BONDCF(bonded_chain_, st_, m, kLayeredSystemGuards);
      chain_ = bonded_chain_.V(2) != 0 && bonded_chain_.V(4) != 0;
    }
    if (chain_) return;
    if (!sys_) sys_ = std::make_unique<InterfaceSystem>();  // made when first needed: it is large
    INTFCF(st_, m, bonded_ ? all_bonded_ : INT_, *sys_, IO_);
  }

  void layer(Real m, int L) {
    if (chain_) {
      COEFV(bonded_chain_, L, st_, m, abcd_(L), kLayeredSystemGuards);
    } else {
      for (int k = 1; k <= 4; ++k) abcd_(L)(k) = sys_->COEF(4 * (L - 1) + k);
    }
  }

  // Every layer's coefficients of m, from the shared table or computed and
  // kept there (unless the solver wrote its message or a computation failed).
  const Coefficients<Dbl>& all_layers(Real m, int L) {
    const int NL = st_.NL1 + 1;
    Dbl v[4 * kMaxLayers];
    if (shared_->find(m, v)) {
      for (int l = 1; l <= NL; ++l)
        for (int k = 1; k <= 4; ++k) abcd_(l)(k) = v[4 * (l - 1) + k - 1];
    } else {
      const long before = IO_.lines;
      solve_for(m);
      for (int l = 1; l <= NL; ++l) {
        layer(m, l);
        for (int k = 1; k <= 4; ++k) v[4 * (l - 1) + k - 1] = abcd_(l)(k);
      }
      if (IO_.lines == before && !std::fetestexcept(kTrappedFailures)) shared_->keep(m, v);
    }
    ready_.fill(1);
    return abcd_(L);
  }

  const LayerStack& st_;
  bool bonded_;
  const Table1<int, kMaxInterfaces>& INT_;
  CoefficientTable* shared_;
  CountingSink IO_;
  bool valid_ = false, chain_ = false;
  Real m_ = 0;
  BondedChain<Dbl> bonded_chain_;
  std::unique_ptr<InterfaceSystem> sys_;
  Table1<int, kMaxInterfaces> all_bonded_;
  Table1<int, kMaxLayers> ready_;
  Table1<Coefficients<Dbl>, kMaxLayers> abcd_;
};

}  // namespace pave::layer
