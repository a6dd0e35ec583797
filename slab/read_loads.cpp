// Records (12) to (16): the loaded areas and concentrated nodal forces of
// every load group.
#include "read_checks.hpp"
#include "read_steps.hpp"

namespace pave::slab {

namespace {

// Reads one record for each loaded area of group lg. The caller has already held NUDL(lg) to
// kMaxAreas, which bounds k in the tables.
void read_loaded_areas(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io, int lg) {
  write(io,
        R"~(/ 5X "GROUP" I3 " LOADS ARE APPLIED ON THE SLAB NO.(LS) WITH COORDINATES (XL AND YL) AND INTENSITY(QQ) AS SHOWN:")~",
        lg);
  for (int k = 1; k <= s.NUDL(lg); ++k) {
    in.read("I5,5F10.5", {s.LS(k, lg), s.XL(1, k, lg), s.XL(2, k, lg), s.YL(1, k, lg), s.YL(2, k, lg), s.QQ(k, lg)});
    // Tested before the echo, so the listing ends with the last good area, followed by the
    // message.
    if (s.LS(k, lg) < 1 || s.LS(k, lg) > s.NSLAB)
      reject(console, io,
             "THE SLAB NUMBER (LS) " + std::to_string(s.LS(k, lg)) + " IN RECORD (15) IS OUTSIDE THE LIMITS 1 TO " +
                 std::to_string(s.NSLAB) + " (NSLAB), SO COMPUTATION STOPS.");
    write(io, R"~(10X I5 5F15.5)~", s.LS(k, lg), s.XL(1, k, lg), s.XL(2, k, lg), s.YL(1, k, lg), s.YL(2, k, lg),
          s.QQ(k, lg));
  }
}

// The caller makes sure that NCNF(lg) is not 0 and fits NLST. NLST is a work list that the next
// group overwrites, so the forces must be moved into FLOAD before returning.
void read_nodal_forces(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io, int lg) {
  std::vector<Real> force = read_node_pairs(s, in, console, io, "5(I5,F10.1)", s.NCNF(lg), 16);
  // The pairs are listed as read: a node given twice appears with both forces, although FLOAD
  // keeps one.
  write(io, R"~(/ 5X "FOR LOAD GROUP" I3 " NODAL NUMBER AND ASSIGNED FORCES ARE:" / 7(I5,F13.2))~", lg,
        each(1, s.NCNF(lg), [&](int k) { return values_of(s.NLST(k), force[static_cast<std::size_t>(k - 1)]); }));
  // A node given twice keeps the later force.
  for (int k = 1; k <= s.NCNF(lg); ++k) s.FLOAD(s.NLST(k), lg) = force[static_cast<std::size_t>(k - 1)];
}

}  // namespace

// Takes the area counts of all groups, then the force counts of all groups, and only then the
// loads group by group. NLG is not read here and must be set before the call.
void read_load_groups(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io) {
  FieldTargets nudl;
  for (int lg = 1; lg <= s.NLG; ++lg) nudl.emplace_back(s.NUDL(lg));
  in.read("16I5", nudl);
  for (int lg = 1; lg <= s.NLG; ++lg)
    if (s.NUDL(lg) > kMaxAreas)
      data_error(console, io,
                 R"~(/ " THE NUMBER OF LOADED AREAS (NUDL) IS" I3 " FOR LOAD GROUP" I2 / " WHICH IS GREATER THAN THE MAXIMUM OF 20, SO COMPUTATION STOPS.")~",
                 s.NUDL(lg), lg);
  write(io, R"~(/ 5X "NUMBER OF LOADED AREAS (NUDL) FOR EACH LOAD GROUP ARE:" / 5X 24I5)~",
        each(1, s.NLG, [&](int lg) { return s.NUDL(lg); }));

  FieldTargets ncnf;
  for (int lg = 1; lg <= s.NLG; ++lg) ncnf.emplace_back(s.NCNF(lg));
  in.read("16I5", ncnf);
  // All force counts are tested before the first load is read, so a bad count in the last group
  // stops the run before any group is filled.
  for (int lg = 1; lg <= s.NLG; ++lg)
    check_limit(console, io,
                "THE NUMBER OF CONCENTRATED NODAL FORCES (NCNF) OF LOAD GROUP " + std::to_string(lg), s.NCNF(lg),
                kMaxList);
  write(io, R"~(/ 5X "NUMBER OF CONCENTRATED NODAL FORCES (NCNF) FOR EACH LOAD GROUP ARE:" / 5X 24I5)~",
        each(1, s.NLG, [&](int lg) { return s.NCNF(lg); }));

  // Within a group the areas come before the forces. With NUDL = 2, 0 and NCNF = 0, 3, two area
  // records of group 1 are followed directly by the force record of group 2.
  for (int lg = 1; lg <= s.NLG; ++lg) {
    // Nodes without a listed force must hold 0, not the load of an earlier problem, also because
    // SLBSTF adds the slab weight to what FLOAD holds.
    for (int n = 1; n <= s.NNODE; ++n) s.FLOAD(n, lg) = 0.0f;
    if (s.NUDL(lg) != 0) read_loaded_areas(s, in, console, io, lg);
    // The test for 0 matters: read_node_pairs takes a line even for an empty list and would
    // swallow the next record.
    if (s.NCNF(lg) != 0) read_nodal_forces(s, in, console, io, lg);
  }
}

}  // namespace pave::slab
