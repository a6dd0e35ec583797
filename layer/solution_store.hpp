#pragma once
// What the layered solutions of a run keep for reuse, and the threads they
// run on. Two things recur:
// - the layer coefficients of a value m of the transform variable, which
//   depend only on m and the layer data (moduli, Poisson's ratios,
//   thicknesses, interface conditions): every response point inside a
//   contact radius, and every distance ratio met again, asks for the same m;
// - the whole integral of a (distance ratio, depth) pair, which depends only
//   on the solution (layer data, load, tolerance, what is integrated): the
//   response points of a group and the groups of the same contact radius
//   meet the same distance ratios again and again.
// A value is reused only when it is bit for bit what computing it again
// would give, so the listing is the same with reuse or without.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "layer/integration_core.hpp"
#include "layer/worker_pool.hpp"

namespace pave::layer {

using SolutionKey = std::vector<std::uint32_t>;

// The coefficients of every layer (A, B, C, D of layer 1, then of layer 2,
// ...) by value of m, for one set of layer data; safe to use from several
// threads at once (the values of m are spread over shards, each with its
// own lock, so that threads seldom wait for each other).
class CoefficientTable {
 public:
  CoefficientTable(int values, std::atomic<long>& room) : values_(values), room_(room) {}
  int values() const { return values_; }
  // Copies the coefficients of m into `to` (values() of them); false when not kept.
  bool find(Real m, Dbl* to) const;
  // Keeps the coefficients of m, unless the store is full.
  void keep(Real m, const Dbl* from);
  ~CoefficientTable();

 private:
  struct Shard {
    std::mutex mutex;
    std::unordered_map<std::uint32_t, std::unique_ptr<Dbl[]>> by_m;  // m (its bits) -> values
  };
  static constexpr int kShards = 64;
  Shard& shard_of(std::uint32_t m) const;

  const int values_;
  std::atomic<long>& room_;  // values the store may still keep
  std::atomic<long> kept_{0};
  mutable std::array<Shard, kShards> shards_;
};

// What a pair's integration gave: its components and its cycles.
struct PairValue {
  std::array<Real, kMaxIntegrals> v{};
  std::array<Real, kMaxIntegrals> change{};  // of a pair the cycle limit stopped: its last cycle's change
  int cycles = 0;
  bool unconverged = false;
};

// The integrals of one solution, by (distance ratio, depth).
class PairIntegrals {
 public:
  const PairValue* find(Real rho, Real zc) const;
  void keep(Real rho, Real zc, const PairValue& v) { by_pair_[place(rho, zc)] = v; }
  std::size_t size() const { return by_pair_.size(); }

 private:
  static std::uint64_t place(Real rho, Real zc);
  std::unordered_map<std::uint64_t, PairValue> by_pair_;
};

// The store of one run. Only the thread that runs the analysis asks it for
// tables; the coefficient tables themselves may be shared by worker threads.
class SolutionStore {
 public:
  explicit SolutionStore(const SolutionOptions& options);
  const SolutionOptions& options() const { return options_; }
  // The table of the layer data of `layer_key`, made empty when new; the
  // oldest tables are dropped beyond a few, and while less than half the
  // room is left (so the layer data of the moment, a new period's, find room).
  std::shared_ptr<CoefficientTable> coefficients(const SolutionKey& layer_key, int values);
  // The integrals of the solution of `key`, the same way.
  std::shared_ptr<PairIntegrals> integrals(const SolutionKey& key);

 private:
  template <class T>
  struct Kept {
    std::map<SolutionKey, std::shared_ptr<T>> by_key;
    std::vector<SolutionKey> age;  // oldest first
  };
  // The table of `key`; a new one first drops the oldest while there are
  // `most` or more, or while `short_of_room` says so.
  template <class T, class Make, class Short>
  std::shared_ptr<T> find_or_make(Kept<T>& kept, const SolutionKey& key, std::size_t most, Make make,
                                  Short short_of_room);

  SolutionOptions options_;
  std::atomic<long> room_;
  Kept<CoefficientTable> coefficients_;
  Kept<PairIntegrals> integrals_;
};

// The store of the run, made with the options of the environment when the
// run first needs it.
SolutionStore& store_of(LayerRun& s);

}  // namespace pave::layer
