// INDATA: records (4) to (21) of a problem, in the order of the data file.
#include "read.hpp"
#include "read_steps.hpp"

namespace pave::slab {

void INDATA(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io) {
  read_slab_arrangement(s, in, console, io);
  read_control_codes(s, in, console, io);
  read_slab_materials(s, in, io);
  read_grid_lines(s, in, io);
  read_layer_thicknesses(s, in, console, io);
  read_load_groups(s, in, console, io);
  read_contact_and_printout(s, in, console, io);
  read_initial_gaps(s, in, console, io);
}

}  // namespace pave::slab
