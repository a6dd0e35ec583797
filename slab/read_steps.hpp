/*
 * Splits the reading of records (4) to (21) into steps that fill one SlabRun from one FieldReader.
 * The reader moves forward through the data file as records are taken, so a step left out or
 * called out of turn would leave the next one reading the wrong record. The driver reads the
 * records before these and after them.
 */
#pragma once
// The record groups that INDATA reads, in their order in the data file.
#include "platform/io/field_reader.hpp"
#include "platform/io/record_sink.hpp"
#include "slab/state.hpp"

namespace pave::slab {

void read_slab_arrangement(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io);  // (4), (5)
void read_control_codes(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io);     // (6)
void read_slab_materials(SlabRun& s, FieldReader& in, RecordSink& io);                          // (7), (8)
void read_grid_lines(SlabRun& s, FieldReader& in, RecordSink& io);                              // (9)
void read_layer_thicknesses(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io);  // (10), (11)
void read_load_groups(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io);        // (12) to (16)
void read_contact_and_printout(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io);  // (17) to (20)
void read_initial_gaps(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io);       // gaps, (21)

}  // namespace pave::slab
