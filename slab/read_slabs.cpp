// Records (4), (5) and (9): the slabs, their joints and their grid lines.
#include "read_checks.hpp"
#include "read_steps.hpp"

namespace pave::slab {

// Must run first in INDATA: NSLAB, NX, NY and NNODE set here are the loop limits and node range of
// the readers after it.
void read_slab_arrangement(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io) {
  in.read("16I5", {s.NSLAB, s.NJOINT});
  if (s.NSLAB < 1)
    reject(console, io,
           "THE NUMBER OF SLABS (NSLAB) IS " + std::to_string(s.NSLAB) +
               " WHICH IS LESS THAN 1, SO COMPUTATION STOPS.");
  // Both counts must be tested before the loops use them as subscripts. A problem without joints
  // (NJOINT = 0) passes.
  check_limit(console, io, "THE NUMBER OF SLABS (NSLAB)", s.NSLAB, kMaxSlabs);
  check_limit(console, io, "THE NUMBER OF JOINTS (NJOINT)", s.NJOINT, kMaxJoints);
  write(io, R"~(5X "TOTAL NUMBER OF SLABS (NSLAB)           =" I5 / 5X "TOTAL NUMBER OF JOINTS (NJOINT)         =" I5)~",
        s.NSLAB, s.NJOINT);

  // The records of all slabs are read before any size is tested, so a bad NX of slab 1 is reported
  // only after the last slab's record has been taken.
  for (int i = 1; i <= s.NSLAB; ++i)
    in.read("16I5", {s.NX(i), s.NY(i), s.JONO(1, i), s.JONO(2, i), s.JONO(3, i), s.JONO(4, i)});
  for (int i = 1; i <= s.NSLAB; ++i) {
    // NX and NY are the subscript limits of XCO and YCO in read_grid_lines, which relies on these
    // two tests and makes none itself.
    if (s.NX(i) > kMaxGridLines)
      data_error(console, io,
                 R"~(/ " THE NUMBER OF NODES ON X AXIS (NX) IS" I3 " FOR SLAB" I2 / " WHICH IS GREATER THAN THE MAXIMUM OF 15, SO COMPUTATION STOPS.")~",
                 s.NX(i), i);
    if (s.NY(i) > kMaxGridLines)
      data_error(console, io,
                 R"~(/ " THE NUMBER OF NODES ON Y AXIS (NY) IS" I3 " FOR SLAB" I2 / " WHICH IS GREATER THAN THE MAXIMUM OF 15, SO COMPUTATION STOPS.")~",
                 s.NY(i), i);
  }
  write(io,
        R"~(/ / 5X "ARRANGEMENT OF SLABS" / / 5X "SLAB NO." 4X "NO. OF NODES (NX)" 5X "NO. OF NODES (NY)" 7X "JOINT NO. AT FOUR SIDES (JONO)" / 17X "IN X DIRECTION" 8X "IN Y DIRECTION" 13X "LEFT  RIGHT  BOTTOM   TOP")~");
  for (int i = 1; i <= s.NSLAB; ++i)
    write(io, R"~(5X I5 12X I5 17X I5 15X I5 3(2X I5))~", i, s.NX(i), s.NY(i), s.JONO(1, i), s.JONO(2, i),
          s.JONO(3, i), s.JONO(4, i));

  // Each slab counts its whole grid, so nodes along a joint count once for each slab they belong
  // to. Slabs of 5 x 4 and 3 x 4 nodes give 20 + 12 = 32.
  s.NNODE = 0;
  for (int i = 1; i <= s.NSLAB; ++i) s.NNODE += s.NX(i) * s.NY(i);
}

// Needs NX and NY from read_slab_arrangement, and follows read_slab_materials because record (9)
// comes after record (8).
void read_grid_lines(SlabRun& s, FieldReader& in, RecordSink& io) {
  for (int i = 1; i <= s.NSLAB; ++i) {
    // One list: the X grid lines, then the Y grid lines on the line where the X ones end.
    FieldTargets targets;
    // With NX = 3 and NY = 4 all seven values stand on one line of eight fields. Reading X and Y
    // separately would start Y on a new line and lose its place.
    for (int k = 1; k <= s.NX(i); ++k) targets.emplace_back(s.XCO(k, i));
    for (int k = 1; k <= s.NY(i); ++k) targets.emplace_back(s.YCO(k, i));
    in.read("8F10.5", targets);
    write(io, R"~(/ 5X "FOR SLAB NO." I2 " :  X=" 10F10.5 / 25X 5F10.5)~", i,
          each(1, s.NX(i), [&](int k) { return s.XCO(k, i); }));
    write(io, R"~(23X "Y=" 10F10.5 / 25X 5F10.5)~", each(1, s.NY(i), [&](int k) { return s.YCO(k, i); }));
  }
}

}  // namespace pave::slab
