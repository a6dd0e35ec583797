#pragma once
// The readers of a slab data file: each reads its records of one problem,
// echoes every value into the listing as soon as its record is read, and
// stops the run with a data-error message (console and listing) on a value it
// cannot take.
//   INDATA  records (4) to (21): slabs, control codes, materials, grid,
//           layers and thicknesses, loads, contact, printout, symmetry, gaps
//   INLIQD  records (24), (25): liquid foundation
//   INSOLD  record (28): solid foundation
//   INLAYR  records (30) to (33): layered foundation
//   INJNTS  records (34) to (36): dowel bars and joints
#include "platform/io/field_reader.hpp"
#include "platform/io/record_sink.hpp"
#include "slab/state.hpp"

namespace pave::slab {

void INDATA(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io);
void INLIQD(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io);
void INSOLD(SlabRun& s, FieldReader& in, RecordSink& io);
void INLAYR(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io);
void INJNTS(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io);

}  // namespace pave::slab
