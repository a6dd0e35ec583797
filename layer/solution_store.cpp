/*
 * Holds layer coefficients and finished integrals under the exact bits of their inputs, so that
 * solutions can reuse them. Coefficient tables draw on one shared count of free values, which
 * threads adjust atomically, and each table gives its share back when it is destroyed.
 * SolutionStore hands out shared pointers, so a table dropped from the store lives on, and keeps
 * its room, until its last user lets go.
 */
#include "layer/solution_store.hpp"

#include <algorithm>
#include <bit>

namespace pave::layer {

namespace {

// The coefficient values the store keeps at most (64 MB), and the tables of
// layer data and of solutions it keeps: enough for the creep times of a
// viscoelastic group, each with the solutions of its computing code.
constexpr long kMostCoefficientValues = 8L << 20;
constexpr std::size_t kMostCoefficientTables = 16;
constexpr std::size_t kMostSolutions = 64;

}  // namespace

// The multiplication wraps at 32 bits and the shift leaves the top 6, a number from 0 to 63. For m
// = 1.0 (bits 0x3F800000) it is shard 25.
CoefficientTable::Shard& CoefficientTable::shard_of(std::uint32_t m) const {
  return shards_[static_cast<std::size_t>((m * 2654435761u) >> 26) % kShards];
}

// The values are copied out under the lock, so the caller holds no pointer into the table.
bool CoefficientTable::find(Real m, Dbl* to) const {
  const auto bits = std::bit_cast<std::uint32_t>(m);
  Shard& shard = shard_of(bits);
  std::lock_guard<std::mutex> lock(shard.mutex);
  const auto it = shard.by_m.find(bits);
  if (it == shard.by_m.end()) return false;
  std::copy_n(it->second.get(), values_, to);
  return true;
}

// Room is reserved before anything is allocated, so threads keeping values together cannot exceed
// the limit; a reservation that does not fit is handed back and the values are simply not kept.
void CoefficientTable::keep(Real m, const Dbl* from) {
  if (room_.fetch_sub(values_) < values_) {
    room_.fetch_add(values_);
    return;
  }
  auto values = std::make_unique<Dbl[]>(static_cast<std::size_t>(values_));
  std::copy_n(from, values_, values.get());
  const auto bits = std::bit_cast<std::uint32_t>(m);
  Shard& shard = shard_of(bits);
  std::lock_guard<std::mutex> lock(shard.mutex);
  if (!shard.by_m.emplace(bits, std::move(values)).second) {
    room_.fetch_add(values_);  // another thread kept the same values first
    return;
  }
  kept_.fetch_add(values_);
}

CoefficientTable::~CoefficientTable() { room_.fetch_add(kept_.load()); }

// The bits of rho fill the upper half and those of zc the lower, so different pairs cannot share a
// key; 0.0 and -0.0 count as different.
std::uint64_t PairIntegrals::place(Real rho, Real zc) {
  return (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(rho)) << 32) | std::bit_cast<std::uint32_t>(zc);
}

const PairValue* PairIntegrals::find(Real rho, Real zc) const {
  const auto it = by_pair_.find(place(rho, zc));
  return it == by_pair_.end() ? nullptr : &it->second;
}

SolutionStore::SolutionStore(const SolutionOptions& options) : options_(options), room_(kMostCoefficientValues) {}

// Age is the order of making: a hit does not renew it. Both members of `kept` must hold the same
// keys, so they are changed together. The loop also ends when no table is left, even if room is
// still short because dropped tables are in use elsewhere.
template <class T, class Make, class Short>
std::shared_ptr<T> SolutionStore::find_or_make(Kept<T>& kept, const SolutionKey& key, std::size_t most, Make make,
                                               Short short_of_room) {
  if (const auto it = kept.by_key.find(key); it != kept.by_key.end()) return it->second;
  while (!kept.age.empty() && (kept.age.size() >= most || short_of_room())) {
    kept.by_key.erase(kept.age.front());
    kept.age.erase(kept.age.begin());
  }
  auto made = make();
  kept.by_key.emplace(key, made);
  kept.age.push_back(key);
  return made;
}

std::shared_ptr<CoefficientTable> SolutionStore::coefficients(const SolutionKey& layer_key, int values) {
  return find_or_make(
      coefficients_, layer_key, kMostCoefficientTables, [&] { return std::make_shared<CoefficientTable>(values, room_); },
      [&] { return room_.load() < kMostCoefficientValues / 2; });
}

std::shared_ptr<PairIntegrals> SolutionStore::integrals(const SolutionKey& key) {
  return find_or_make(
      integrals_, key, kMostSolutions, [] { return std::make_shared<PairIntegrals>(); }, [] { return false; });
}

SolutionStore& store_of(LayerRun& s) {
  if (!s.solutions) s.solutions = std::make_shared<SolutionStore>(solution_options_from_environment());
  return *s.solutions;
}

}  // namespace pave::layer
