#pragma once
// The slab data file: record (1), the count of data sets, then records (2)
// to (37) of every data set in turn. The writer lays out the defined slots;
// the reader puts the file's data sets into slots 1 to NPROB. Both walk one
// description of the records, so they agree on every presence condition.
#include <string>

#include "tables.hpp"

namespace pave::slabedit {

// The whole file for the slots marked defined, lines ended by CR LF. Every
// written slot's title becomes exactly 80 characters (cut or padded) and
// stays so. A value that does not fit its field fails with Overflow before
// anything is returned; a count beyond its table's capacity with Subscript
// out of range.
std::string write_slab_file(SlabDataSets& sets);

// Reads a file's data sets into slots 1 to NPROB and marks them defined.
// Every value is stored as it is read, so a failure (the end of the file, an
// item that is not a number, a count beyond a table's capacity, more data
// sets than slots) leaves what was read so far in the tables.
void read_slab_file(const std::string& name, const std::string& contents, SlabDataSets& sets);

}  // namespace pave::slabedit
