/*
 * Supplies the shared save and load routines with the slab part of the work: one callback that
 * writes the data sets, one that reads them from text.
 */
#include "save_load.hpp"

#include "editkit/save_load.hpp"
#include "slab_file.hpp"

namespace pave::slabedit {

bool SAVESLAB(Torvedit& t) {
  return save_data_file(t, [&t] { return write_slab_file(*t.data); });
}

bool LOADSLAB(Torvedit& t) {
  return load_data_file(t, [&t](const std::string& text) {
    read_into_copy(t.data, [&](SlabDataSets& sets) { read_slab_file(t.kit.CURFILE, text, sets); });
  });
}

}  // namespace pave::slabedit
