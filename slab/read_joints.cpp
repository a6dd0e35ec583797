// INJNTS: records (34) to (36), the dowel bars and the joints between slabs.
#include "read.hpp"
#include "read_checks.hpp"

namespace pave::slab {

// Goes over the joints twice, because the data file gives the properties of all joints first and
// the dowel numbers after them. NJOINT comes from read_slab_arrangement, which has already held it
// to kMaxJoints.
void INJNTS(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io) {
  in.read("E10.3,F10.5", {s.YMSB, s.PRSB});
  write(io, R"~(/ / 5X "YOUNG MODULUS OF DOWEL BAR (YMSB)   =" E10.3 / 5X "POISSON RATIO OF DOWEL BAR (PRSB)   =" F10.5)~",
        s.YMSB, s.PRSB);

  write(io,
        R"~(/ / 5X "JOINT" 3X "SPRING  CONSTANT" 3X "MODULUS OF" 3X "DOWEL" 5X "DOWEL" 4X "JOINT" 7X "GAP BETWEEN" 7X "NO. OF NODES" / 6X "NO." 4X "SHEAR" 5X "MOMENT" 3X "DOWEL SUP." 2X "DIAMETER" 2X "SPACING" 3X "WIDTH" 6X "DOWEL AND CONC." 4X "ALONG JOINT" / 12X "(SPCON1)" 2X "(SPCON2)" 4X "(SCKV)" 6X "(BD)" 5X "(BS)" 5X "(WJ)" 10X "(GDC)" 13X "(NNAJ)")~");
  for (int j = 1; j <= s.NJOINT; ++j) {
    in.read("3E10.3,3F10.5,F10.5,I5",
            {s.SPCON(1, j), s.SPCON(2, j), s.SCKV(j), s.BD(j), s.BS(j), s.WJ(j), s.GDC(j), s.NNAJ(j)});
    // A shear spring constant of exactly 0 marks a dowel joint.
    s.IDOWEL(j) = s.SPCON(1, j) == 0.0f ? 1 : 0;
    // The second loop uses NNAJ as the subscript limit of BARNO, so it must be tested before that
    // loop starts.
    check_limit(console, io, "THE NUMBER OF NODES ALONG JOINT " + std::to_string(j) + " (NNAJ)", s.NNAJ(j),
                kMaxJointNodes);
    write(io, R"~(I8 E12.3 2E11.3 F9.5 F10.5 F9.5 F13.5 I15)~", j, s.SPCON(1, j), s.SPCON(2, j), s.SCKV(j), s.BD(j),
          s.BS(j), s.WJ(j), s.GDC(j), s.NNAJ(j));
  }

  // The heading is written once, ahead of the first joint that has nodes, and not at all when
  // every NNAJ is 0.
  bool first = true;
  for (int j = 1; j <= s.NJOINT; ++j) {
    // A joint without nodes has no BARNO record. Reading one for it would take the line of the
    // next joint.
    if (s.NNAJ(j) == 0) continue;
    if (first)
      write(io, R"~(/ / 5X "JOINT NO. AND THE NUMBER OF DOWELS AT EACH NODE ALONG THE JOINT (BARNO) ARE:")~");
    first = false;
    FieldTargets barno;
    // Only the entries of BARNO with first subscript 1 are filled here, one for each node along
    // the joint.
    for (int k = 1; k <= s.NNAJ(j); ++k) barno.emplace_back(s.BARNO(1, k, j));
    in.read("8F10.5", barno);
    write(io, R"~(I6 8(3X,F10.5) / 6X 7(3X,F10.5))~", j, each(1, s.NNAJ(j), [&](int k) { return s.BARNO(1, k, j); }));
  }
}

}  // namespace pave::slab
