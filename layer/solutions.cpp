#include "layer/solutions.hpp"

#include <bit>
#include <cfenv>
#include <map>
#include <memory>

#include "layer/solution_store.hpp"
#include "platform/io/precision.hpp"

namespace pave::layer {

namespace {

void add(SolutionKey& k, Real v) { k.push_back(std::bit_cast<std::uint32_t>(v)); }
void add(SolutionKey& k, int v) { k.push_back(static_cast<std::uint32_t>(v)); }

// Swallows what the equation solver writes, counting the lines.
struct CountingNowhere : RecordSink {
  long lines = 0;
  void put(std::string_view) override { ++lines; }
};

// The pairs of one distance ratio that one task integrates, each depth once.
struct Task {
  const Solution* sol = nullptr;
  CoefficientTable* coefficients = nullptr;
  PairIntegrals* kept = nullptr;  // where its integrals go
  std::unique_ptr<Pairs> pairs = std::make_unique<Pairs>();
  std::unique_ptr<PairResults> results = std::make_unique<PairResults>();
  int J = 0;             // without reuse: the distance of the pairs it integrates
  bool clean = false;    // integrated without a failure, a message or a trapped failure
};

// Integrates the task with every floating-point trap held, so that a
// failure shows as a flag instead of ending the program on a worker thread.
void run_task(Task& t, int traps) {
  fenv_t held;
  feholdexcept(&held);
  CountingNowhere io;
  try {
    integrate(*t.sol, *t.pairs, t.coefficients, *t.results, io);
    t.clean = io.lines == 0 && !std::fetestexcept(traps);
  } catch (...) {
    t.clean = false;
  }
  fesetenv(&held);
}

// Runs the tasks on the run's threads; true when every one ended clean.
bool run_tasks(LayerRun& s, std::vector<Task>& tasks) {
  const int traps = fegetexcept() | kTrappedFailures;
  run_in_parallel(store_of(s).options().threads, static_cast<int>(tasks.size()),
                  [&](int i) { run_task(tasks[static_cast<std::size_t>(i)], traps); });
  bool clean = true;
  for (const Task& t : tasks) clean = clean && t.clean;
  return clean;
}

PairValue value_of(const PairResults& r, int J, int I) {
  PairValue v;
  for (int k = 1; k <= kMaxIntegrals; ++k) {
    v.v[static_cast<std::size_t>(k - 1)] = r.RES(J, I, k);
    v.change[static_cast<std::size_t>(k - 1)] = r.change(J, I, k);
  }
  v.cycles = r.cycles(J, I);
  v.unconverged = r.unconverged(J, I) != 0;
  return v;
}

void keep_clean(const std::vector<Task>& tasks) {
  for (const Task& t : tasks) {
    if (!t.clean || !t.kept) continue;
    for (int I = 1; I <= t.pairs->NI; ++I) t.kept->keep(t.pairs->rho(1, I), t.pairs->zc(I), value_of(*t.results, 1, I));
  }
}

// The task of (distance ratio, solution) in `tasks`, made when new.
class TaskList {
 public:
  explicit TaskList(std::vector<Task>& tasks) : tasks_(tasks) {}
  void add(const LayerRun& s, const Solution& sol, CoefficientTable* c, PairIntegrals* kept, Real rho, Real zc) {
    auto [it, made] = index_.try_emplace({&sol, std::bit_cast<std::uint32_t>(rho)}, tasks_.size());
    if (made) {
      tasks_.emplace_back();
      Task& t = tasks_.back();
      t.sol = &sol;
      t.coefficients = c;
      t.kept = kept;
      t.pairs->NJ = 1;
    }
    Task& t = tasks_[it->second];
    Pairs& p = *t.pairs;
    for (int I = 1; I <= p.NI; ++I)
      if (std::bit_cast<std::uint32_t>(p.zc(I)) == std::bit_cast<std::uint32_t>(zc)) return;
    p.NI += 1;
    p.rho(1, p.NI) = rho;
    set_depth(s, sol, p.NI, zc, p);
  }

 private:
  std::vector<Task>& tasks_;
  std::map<std::pair<const Solution*, std::uint32_t>, std::size_t> index_;
};

}  // namespace

SolutionKey Solution::layer_key() const {
  SolutionKey k;
  const LayerStack& st = g.stack;
  add(k, st.NL1);
  add(k, bonded ? 1 : 0);
  for (int L = 1; L <= st.NL1 + 1; ++L) {
    add(k, st.EL(L));
    add(k, st.PR(L));
  }
  for (int i = 1; i <= st.NL1; ++i) {
    add(k, st.HH(i));
    add(k, st.HD(i));
    add(k, bonded ? 0 : INT(i));
  }
  return k;
}

SolutionKey Solution::key() const {
  SolutionKey k = layer_key();
  for (Real v : {g.S, CP, CR, DEL}) add(k, v);
  for (int v : {ICL, plan.first, plan.last, int(plan.displacement_first), int(plan.need_j1r)})
    add(k, v);
  return k;
}

void solve_pairs(LayerRun& s, const Solution& sol, const Pairs& p, PairResults& out, RecordSink& IO) {
  SolutionStore& store = store_of(s);
  const SolutionOptions& o = store.options();
  if (!o.reuse && o.threads <= 1) return integrate(sol, p, nullptr, out, IO);
  std::vector<Task> tasks;
  std::shared_ptr<PairIntegrals> kept;
  std::shared_ptr<CoefficientTable> coefficients;
  if (o.reuse) {
    kept = store.integrals(sol.key());
    coefficients = store.coefficients(sol.layer_key(), 4 * sol.g.NL);
    TaskList list(tasks);
    for (int J = 1; J <= p.NJ; ++J)
      for (int I = 1; I <= p.NI; ++I)
        if (!kept->find(p.rho(J, I), p.zc(I))) list.add(s, sol, coefficients.get(), kept.get(), p.rho(J, I), p.zc(I));
  } else {
    // Every distance a task of its own, with every depth.
    for (int J = 1; J <= p.NJ; ++J) {
      Task& t = tasks.emplace_back();
      t.sol = &sol;
      t.J = J;
      t.pairs->NJ = 1;
      t.pairs->NI = p.NI;
      for (int I = 1; I <= p.NI; ++I) {
        t.pairs->rho(1, I) = p.rho(J, I);
        t.pairs->zc(I) = p.zc(I);
        t.pairs->z(I) = p.z(I);
        t.pairs->layer(I) = p.layer(I);
      }
    }
  }
  if (!run_tasks(s, tasks)) {
    keep_clean(tasks);
    return integrate(sol, p, nullptr, out, IO);
  }
  keep_clean(tasks);
  for (int J = 1; J <= p.NJ; ++J)
    for (int I = 1; I <= p.NI; ++I) {
      PairValue v;
      if (kept) v = *kept->find(p.rho(J, I), p.zc(I));
      else v = value_of(*tasks[static_cast<std::size_t>(J - 1)].results, 1, I);
      for (int k = 1; k <= kMaxIntegrals; ++k) {
        out.RES(J, I, k) = v.v[static_cast<std::size_t>(k - 1)];
        out.change(J, I, k) = v.change[static_cast<std::size_t>(k - 1)];
      }
      out.cycles(J, I) = v.cycles;
      out.unconverged(J, I) = v.unconverged ? 1 : 0;
    }
}

namespace {

// Pairs asked for ahead, gathered by solution into tasks, then integrated
// together; only the pairs the store does not keep yet.
class Ahead {
 public:
  explicit Ahead(LayerRun& s) : s_(s), store_(store_of(s)), list_(tasks_) {}

  // The solution of group LG under moduli EL and plan; nullptr when a
  // modulus is one the solution itself would refuse.
  const Solution* solution(int LG, const Table1<Real, kMaxLayers>& EL, const Plan& plan) {
    for (int L = 1; L <= s_.NL; ++L)
      if (!usable_divisor(EL(L))) return nullptr;
    auto sol = std::make_unique<Solution>(solution_of(s_, LG, EL, plan));
    const SolutionKey key = sol->key();
    auto found = solutions_.find(key);
    if (found == solutions_.end()) {
      Kept k;
      k.integrals = store_.integrals(key);
      k.coefficients = store_.coefficients(sol->layer_key(), 4 * sol->g.NL);
      k.sol = std::move(sol);
      found = solutions_.emplace(key, std::move(k)).first;
      by_solution_[found->second.sol.get()] = &found->second;
    }
    return found->second.sol.get();
  }

  void pair(const Solution& sol, Real rho, Real zc) {
    const Kept& k = *by_solution_.at(&sol);
    if (!k.integrals->find(rho, zc)) list_.add(s_, sol, k.coefficients.get(), k.integrals.get(), rho, zc);
  }

  void run() {
    run_tasks(s_, tasks_);
    keep_clean(tasks_);
  }

 private:
  struct Kept {
    std::unique_ptr<Solution> sol;
    std::shared_ptr<PairIntegrals> integrals;
    std::shared_ptr<CoefficientTable> coefficients;
  };
  LayerRun& s_;
  SolutionStore& store_;
  std::map<SolutionKey, Kept> solutions_;
  std::map<const Solution*, const Kept*> by_solution_;
  std::vector<Task> tasks_;
  TaskList list_;
};

}  // namespace

void solve_ahead(LayerRun& s, const std::vector<LayersCall>& calls) {
  if (!store_of(s).options().reuse) return;
  Ahead ahead(s);
  for (const LayersCall& c : calls) {
    const Solution* sol = ahead.solution(c.LG, c.EL, layers_plan(std::min(c.NCODE, kMaxComponents)));
    if (!sol) continue;
    for (Real d : c.distances)
      for (int I = 1; I <= s.NZ; ++I) ahead.pair(*sol, d / s.CR(c.LG), s.ZC(I));
  }
  ahead.run();
}

void solve_ahead(LayerRun& s, const std::vector<StressPointCall>& calls) {
  if (!store_of(s).options().reuse) return;
  Ahead ahead(s);
  for (const StressPointCall& c : calls) {
    const Solution* sol = ahead.solution(c.LG, c.EL, nonlay_plan());
    if (!sol) continue;
    for (int I = 1; I <= s.NOLAY; ++I)
      for (int J = 1; J <= c.NW; ++J) ahead.pair(*sol, s.RNL(J, I, c.LG) / s.CR(c.LG), s.ZCNOL(I));
  }
  ahead.run();
}

}  // namespace pave::layer
