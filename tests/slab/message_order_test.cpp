// Which sink a line that goes to both is written to first. Each check writes
// the same message to the console and to the listing in the order its
// routine gives: the reader's checks of NX, NY, NSX, NSY and NUDL the console
// first, its damage checks (NPRINT, the PCA criteria) the listing first, the
// iteration check of mode 0 the listing first; a check must then stop with
// its message last in both. The sums of the pass end and the design life go
// to the console first. Both sinks here write into one log, so the order
// shows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/field_reader.hpp"
#include "platform/io/stops.hpp"
#include "liquid_test_support.hpp"
#include "slab/damage.hpp"
#include "slab/equation_vector.hpp"
#include "slab/pass_end.hpp"
#include "slab/read.hpp"
#include "slab_data.hpp"

namespace pave::slab::reading_test {
namespace {

// One log of the lines of both sinks, each line tagged 'c' (console) or 'l'
// (listing).
struct Log {
  std::string order;
  std::vector<std::string> console, listing;
};

class TaggedSink : public RecordSink {
 public:
  TaggedSink(Log& log, char tag) : log_(log), tag_(tag) {}
  void put(std::string_view line) override {
    log_.order.push_back(tag_);
    (tag_ == 'c' ? log_.console : log_.listing).emplace_back(line);
  }

 private:
  Log& log_;
  char tag_;
};

// The message is all the console got; it must close the log twice over, the
// first sink's copy before the second's.
void expect_message_order(const Log& log, char first, const std::string& what) {
  const std::size_t k = log.console.size();
  ASSERT_GT(k, 0U) << what;
  ASSERT_GE(log.listing.size(), k) << what;
  EXPECT_EQ(std::vector<std::string>(log.listing.end() - static_cast<std::ptrdiff_t>(k), log.listing.end()),
            log.console)
      << what;
  const char second = first == 'c' ? 'l' : 'c';
  EXPECT_EQ(log.order.substr(log.order.size() - 2 * k), std::string(k, first) + std::string(k, second)) << what;
}

struct Case {
  const char* name;
  std::function<void(Problem&)> change;
  char first;  // 'c' console first, 'l' listing first
};

TEST(MessageOrder, ReaderChecksWriteTheirSinksInTheOrderTheyGive) {
  const std::vector<Case> cases = {
      {"NX above 15", [](Problem& p) { p.slabs = {square_grid(16, 3)}; }, 'c'},
      {"NY above 15", [](Problem& p) { p.slabs = {square_grid(3, 16)}; }, 'c'},
      {"NSX above 50", [](Problem& p) { p.nsx = 51; }, 'c'},
      {"NSY above 50", [](Problem& p) { p.nsy = 51; }, 'c'},
      {"damage without three printout nodes", [](Problem& p) { p.ndama = 2; }, 'l'},
      {"PCA criteria with two layers",
       [](Problem& p) {
         p.ndama = 1;
         p.nprint = 3;
         p.nlayer = 2;
         p.layers = {{8, 0.15, 4e6}, {4, 0.2, 1e6}};
       },
       'l'},
      {"NUDL above 20",
       [](Problem& p) {
         p.nudl = {21};
         p.areas = {std::vector<LoadedArea>(21)};
       },
       'c'},
  };
  for (const Case& c : cases) {
    Problem p;
    c.change(p);
    FieldReader in("t.dat", data_file({p}));
    auto s = std::make_unique<SlabRun>();
    in.read("16I5", {s->NPROB});
    in.read("A80", {s->TITLE});
    in.read("16I5", {s->NFOUND, s->NDAMA, s->NPY, s->NLG});
    Log log;
    TaggedSink console(log, 'c'), io(log, 'l');
    EXPECT_THROW(INDATA(*s, in, console, io), DataErrorStop) << c.name;
    expect_message_order(log, c.first, c.name);
  }
}

TEST(MessageOrder, IterationThatDoesNotConvergeWritesTheListingFirst) {
  auto s = std::make_unique<SlabRun>();
  s->NNODE = 1;
  s->NRENUM(1) = 1;
  s->MSOL = 0;
  s->NNCK = 1;
  s->IPY = s->LG = 1;
  s->IC = 11;
  s->DF = 0.05F;     // becomes DFPREV
  s->FNNCK = 0.05F;  // DF = 0.1 - 0.05: |DF| = |DFPREV|
  EquationVector F;
  F(1) = 0.1F;
  Log log;
  TaggedSink console(log, 'c'), io(log, 'l');
  EXPECT_THROW(CONVCK(*s, F, console, io), DataErrorStop);
  expect_message_order(log, 'l', "iteration check");
  EXPECT_EQ(log.console.back(),
            " DF=   .05000000 ITERATION DOES NOT CONVERGE TO THE DESIRED ACCURACY, SO COMPUTATION IS STOPPED.");
}

TEST(MessageOrder, PassEndSumsGoToTheConsoleFirst) {
  auto s = slabliq_test::one_slab(2, 2, 10.0F);
  s->NCYCLE = 1;
  EquationVector F, RLOAD;
  for (int n = 1; n <= 4; ++n) {
    s->AREA(n) = 25.0F;
    s->SUBMOD(n) = 100.0F;
    RLOAD(3 * n - 2) = 250.0F;
    F(3 * n - 2) = 0.1F;  // a reaction of 0.1 x 100 x 25 = 250 at each node
  }
  Log log;
  TaggedSink console(log, 'c'), io(log, 'l');
  CONTCK(*s, F, RLOAD, console, io);
  EXPECT_EQ(log.console, (std::vector<std::string>{"", "     SUM OF APPLIED FORCES=         1000.0",
                                                   "     SUM OF TOTAL REACTION=         1000.0"}));
  EXPECT_EQ(log.order.substr(0, 4), "cccl");
}

TEST(MessageOrder, DesignLifeGoesToTheConsoleFirst) {
  auto s = std::make_unique<SlabRun>();
  s->NLAYER = 1;
  s->SUMCI(1) = 0.5F;
  Log log;
  TaggedSink console(log, 'c'), io(log, 'l');
  design_life(*s, console, io);
  const std::vector<std::string> lines{
      "", "     FOR LAYER 1, SUM OF CRACKING INDEX (SUMCI) OVER ALL PERIODS AND LOAD GROUPS =  .50000E+00",
      "                  DESIGN LIFE (DL) IN YEARS =        2.00"};
  EXPECT_EQ(log.console, lines);
  EXPECT_EQ(log.listing, lines);
  EXPECT_EQ(log.order, "ccclll");
}

}  // namespace
}  // namespace pave::slab::reading_test
