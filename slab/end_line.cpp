/*
 * Writes the closing message to the one sink it is given.
 */
#include "slab/end_line.hpp"

namespace pave::slab {

void write_end_line(RecordSink& console) {
  write(console, R"(/ / / " YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT")");
}

}  // namespace pave::slab
