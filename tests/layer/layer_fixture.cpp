/*
 * Calls LAYERS with local sinks and recovers the cycle count from its console text.
 */
#include "layer_fixture.hpp"

#include <string>

#include "layer/integration.hpp"

namespace layertest {

int run_layers(pave::layer::LayerRun& s, int ncode, Lines* console_out, Lines* listing_out) {
  Lines console, listing;
  pave::layer::LAYERS(s, 1, 1, s.NR(1), ncode, console, listing);
  if (console_out) *console_out = console;
  if (listing_out) *listing_out = listing;
  const std::string& line = console.lines.back();
  // The count fills three characters: "IC= 21" gives 21, as stoi skips blanks.
  return std::stoi(line.substr(line.find("IC=") + 3, 3));
}

}  // namespace layertest
