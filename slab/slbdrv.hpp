#pragma once
// SLBDRV, the main program of torvanix: the data-file dialogue, the listing
// TORVA.TXT and the sequence of problems.
#include <string>
#include <vector>

#include "platform/io/console.hpp"

namespace pave::slab {

void SLBDRV(Console& console, const std::vector<std::string>& args, const std::string& listing_path);

}  // namespace pave::slab
