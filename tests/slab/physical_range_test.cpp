// Values outside their physical range: a slab layer's thickness, Poisson's
// ratio and modulus, the subgrade modulus, the seasonal factors and the
// Poisson's ratio of a solid or layered foundation. Each row is a change to
// a small valid problem (one slab of 3 x 3 nodes on a liquid foundation),
// the message as it must end the listing and, without its line-control
// blank, the console, and the listing line that the value was echoed on
// just before it where the check follows the echo. The run ends as a
// reader's data error does: exit status 2, without the end line. The values at the edges of
// the ranges are analysed.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "listing_match.hpp"
#include "reader_stop.hpp"
#include "slab_data.hpp"
#include "torvanix_run.hpp"

namespace pave::slab::reading_test {
namespace {

struct Refusal {
  const char* name;
  std::function<void(Problem&)> change;
  std::vector<std::string> message;                     // as the listing has it, after the blank line
  std::optional<std::string> last_echo = std::nullopt;  // the listing line right before the message
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

const std::string kAboveHalf = " WHICH IS GREATER THAN 0.5, SO COMPUTATION STOPS.";
const std::string kMinus1OrBelow = " WHICH IS NOT GREATER THAN -1, SO COMPUTATION STOPS.";

// The line of a slab layer in the echo of record (10): 6X I2 5X F10.5 6X
// F10.5 9X E10.3, the three values as the listing writes them.
std::string layer_line(int l, const std::string& t, const std::string& pr, const std::string& ym) {
  return std::string(6, ' ') + " " + std::to_string(l) + std::string(5, ' ') + t + std::string(6, ' ') + pr +
         std::string(9, ' ') + ym;
}

void two_layers(Problem& p) {
  p.nlayer = 2;
  p.layers = {{8, 0.15, 4e6}, {4, 0.2, 1e6}};
}

const std::vector<Refusal>& refusals() {
  static const std::vector<Refusal> all = {
      // Slab layers, record (10), checked once the layers are echoed.
      {"SlabThicknessNegative", [](Problem& p) { p.layers = {{-8, 0.15, 4e6}}; },
       {" THE THICKNESS (T) OF SLAB LAYER 1 IS  -8.00000 WHICH IS NOT ABOVE 0, SO COMPUTATION STOPS."},
       layer_line(1, "  -8.00000", "    .15000", "  .400E+07")},
      {"SecondSlabLayerWithoutThickness",
       [](Problem& p) {
         two_layers(p);
         p.layers[1][0] = 0;
       },
       {" THE THICKNESS (T) OF SLAB LAYER 2 IS    .00000 WHICH IS NOT ABOVE 0, SO COMPUTATION STOPS."},
       layer_line(2, "    .00000", "    .20000", "  .100E+07")},
      {"SlabThicknessOfDenormalSize",
       [](Problem& p) { p.replace[10] = {" 1.000E-45   0.15000 4.000E+06 (10)"}; },
       {" THE THICKNESS (T) OF SLAB LAYER 1 IS    .00000 WHICH IS TOO SMALL TO DIVIDE BY, SO COMPUTATION STOPS."}},
      {"SlabPoissonRatioOf2", [](Problem& p) { p.layers = {{8, 2, 4e6}}; },
       {" THE POISSON'S RATIO (PR) OF SLAB LAYER 1 IS   2.00000" + kAboveHalf},
       layer_line(1, "   8.00000", "   2.00000", "  .400E+07")},
      {"SlabPoissonRatioOf1", [](Problem& p) { p.layers = {{8, 1, 4e6}}; },
       {" THE POISSON'S RATIO (PR) OF SLAB LAYER 1 IS   1.00000" + kAboveHalf}},
      {"SlabPoissonRatioJustAboveOneHalf", [](Problem& p) { p.layers = {{8, 0.50001, 4e6}}; },
       {" THE POISSON'S RATIO (PR) OF SLAB LAYER 1 IS    .50001" + kAboveHalf}},
      {"SecondSlabLayerPoissonRatioOfMinus1",
       [](Problem& p) {
         two_layers(p);
         p.layers[1][1] = -1;
       },
       {" THE POISSON'S RATIO (PR) OF SLAB LAYER 2 IS  -1.00000" + kMinus1OrBelow}},
      {"SlabModulusNegative", [](Problem& p) { p.layers = {{8, 0.15, -4e6}}; },
       {" THE YOUNG'S MODULUS (YM) OF SLAB LAYER 1 IS -.400E+07 WHICH IS NOT ABOVE 0, SO COMPUTATION STOPS."},
       layer_line(1, "   8.00000", "    .15000", " -.400E+07")},
      {"SlabModulusZero", [](Problem& p) { p.layers = {{8, 0.15, 0}}; },
       {" THE YOUNG'S MODULUS (YM) OF SLAB LAYER 1 IS  .000E+00 WHICH IS NOT ABOVE 0, SO COMPUTATION STOPS."}},
      // The thicknesses of record (11), once they are echoed.
      {"SlabThicknessZeroAtANode",
       [](Problem& p) {
         p.nat1 = 2;
         p.thick1 = {{1, 9.0}, {5, 0.0}};
       },
       {" THE THICKNESS (T) OF SLAB LAYER 1 AT NODE   5 IS    .00000 WHICH IS NOT ABOVE 0, SO COMPUTATION STOPS."},
       "         1   9.00000         5    .00000"},
      // The subgrade modulus, records (24) and (25): below 0, or above 0 and
      // of denormal size.
      {"SubgradeModulusNegative", [](Problem& p) { p.submod = -100; },
       {" THE SUBGRADE MODULUS (SUBMOD) IS   -.100E+03 WHICH IS BELOW 0, SO COMPUTATION STOPS."},
       "     SUBGRADE MODULUS (SUBMOD)-------------------------------------=   -.100E+03"},
      {"SubgradeModulusOfDenormalSize", [](Problem& p) { p.replace[24] = {"    0 1.000E-45 (24)"}; },
       {" THE SUBGRADE MODULUS (SUBMOD) IS    .140E-44 WHICH IS TOO SMALL TO COMPUTE WITH (GIVE 0 FOR A VOID), SO"
        " COMPUTATION STOPS."},
       "     SUBGRADE MODULUS (SUBMOD)-------------------------------------=    .140E-44"},
      {"SubgradeModulusNegativeAtANode",
       [](Problem& p) {
         p.nas = 2;
         p.moduli = {{4, 0.0}, {7, -50.0}};
       },
       {" THE SUBGRADE MODULUS (SUBMOD) OF NODE   7 IS   -.500E+02 WHICH IS BELOW 0, SO COMPUTATION STOPS."},
       "       4    .000E+00       7   -.500E+02"},
      // The seasonal factors of record (22).
      {"SeasonalFactorNegative",
       [](Problem& p) {
         p.npy = 2;
         p.fsaf = {1.0, -0.5};
       },
       {" THE FOUNDATION SEASONAL ADJUSTMENT FACTOR (FSAF) OF PERIOD  2 IS   -.50000 WHICH IS BELOW 0, SO COMPUTATION"
        " STOPS."},
       "        1.00000   -.50000"},
      // The Poisson's ratio of a solid or layered foundation, with the
      // foundation's other values before the foundation is built.
      {"SolidFoundationPoissonRatioAboveOneHalf",
       [](Problem& p) {
         p.nfound = 1;
         p.prs = 0.6;
       },
       {" THE POISSON'S RATIO OF THE FOUNDATION (PRS) IS    .60000" + kAboveHalf}},
      {"SolidFoundationPoissonRatioOfMinus1",
       [](Problem& p) {
         p.nfound = 1;
         p.prs = -1;
       },
       {" THE POISSON'S RATIO OF THE FOUNDATION (PRS) IS  -1.00000" + kMinus1OrBelow}},
      {"FoundationLayerPoissonRatioAboveOneHalf",
       [](Problem& p) {
         p.nfound = 2;
         p.prbf = {0.35, 0.6, 0.45};
       },
       {" THE POISSON RATIO OF FOUNDATION LAYER 2 (PRBF) IS    .60000" + kAboveHalf}},
  };
  return all;
}

class PhysicalRange : public ::testing::TestWithParam<Refusal> {};

TEST_P(PhysicalRange, RefusedWithItsMessage) {
  const Refusal& c = GetParam();
  Problem p;
  c.change(p);
  ScratchDir dir;
  expect_reader_stop(run_data(data_file({p})), c.message, c.last_echo);
}

INSTANTIATE_TEST_SUITE_P(DataErrors, PhysicalRange, ::testing::ValuesIn(refusals()),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// What the ranges take is analysed to the end line: Poisson's ratios of 0.5
// (the upper edge) and of -0.9, and a subgrade modulus of 0 at a node (a
// void under it).
TEST(PhysicalRange, ValuesAtTheEdgesOfTheirRangesAreAnalysed) {
  struct Edge {
    const char* what;
    std::function<void(Problem&)> change;
  };
  const Edge edges[] = {
      {"slab ratio 0.5", [](Problem& p) { p.layers = {{8, 0.5, 4e6}}; }},
      {"slab ratio -0.9",
       [](Problem& p) {
         two_layers(p);
         p.layers[1][1] = -0.9;
       }},
      {"a void at a node",
       [](Problem& p) {
         p.nas = 1;
         p.moduli = {{5, 0.0}};
       }},
      {"solid ratio 0.5",
       [](Problem& p) {
         p.nfound = 1;
         p.prs = 0.5;
       }},
      {"layered ratios 0.5",
       [](Problem& p) {
         p.nfound = 2;
         p.prbf = {0.5, 0.5, 0.5};
       }},
  };
  for (const Edge& e : edges) {
    Problem p;
    e.change(p);
    ScratchDir dir;
    RunResult r = run_data(data_file({p}));
    EXPECT_EQ(r.status, 0) << e.what << ": " << r.err;
    EXPECT_TRUE(
        ends_with(r.console, {"YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT", "Stop - Program terminated."}))
        << e.what;
  }
}

}  // namespace
}  // namespace pave::slab::reading_test
