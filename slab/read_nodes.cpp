// Records (17) to (21): nodes out of contact, nodes for the stress printout,
// nodes on the axes of symmetry, and the initial gaps (those the problem
// before left behind, and those of record (21)).
#include "read_checks.hpp"
#include "read_steps.hpp"

namespace pave::slab {

void read_contact_and_printout(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io) {
  if (s.NOTCON == 0) {
    for (int n = 1; n <= s.NNODE; ++n) s.NC(n) = 0;
  } else {
    read_node_list(s, in, console, io, s.NLST, s.NOTCON, 17);
    write(io, R"~(/ 5X "NODAL NUMBER NOT IN CONTACT ARE         :" / (10X,15I8))~",
          each(1, s.NOTCON, [&](int k) { return s.NLST(k); }));
    for (int n = 1; n <= s.NNODE; ++n) s.NC(n) = 0;
    for (int k = 1; k <= s.NOTCON; ++k) s.NC(s.NLST(k)) = 1;
  }

  if (s.NPRINT == 0) {
    // Every node is printed; the echo of record (6) still shows 0.
    s.NPRINT = s.NNODE;
    for (int i = 1; i <= s.NNODE; ++i) s.NP(i) = i;
  } else {
    read_node_list(s, in, console, io, s.NP, s.NPRINT, 18);
    write(io, R"~(/ 5X "NODAL NUMBERS FOR STRESS PRINTOUT (NP) ARE:" / (2X,15I8))~",
          each(1, s.NPRINT, [&](int k) { return s.NP(k); }));
  }

  if (s.NSX != 0) {
    read_node_list(s, in, console, io, s.NODSX, s.NSX, 19);
    write(io, R"~(/ 5X "NODAL NUMBER ON X AXIS OF SYMMETRY (NODSX) ARE :" / (10X,15I8))~",
          each(1, s.NSX, [&](int k) { return s.NODSX(k); }));
  }
  if (s.NSY != 0) {
    read_node_list(s, in, console, io, s.NODSY, s.NSY, 20);
    write(io, R"~(/ 5X "NODAL NUMBER ON Y AXIS OF SYMMETRY (NODSY) ARE :" / (10X,15I8))~",
          each(1, s.NSY, [&](int k) { return s.NODSY(k); }));
  }
}

void read_initial_gaps(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io) {
  if (s.INPUT >= 1) {
    // The gaps that the problem before left become the initial gaps; a node
    // with an open gap starts out of contact.
    s.NOTCON = 0;
    for (int n = 1; n <= s.NNODE; ++n) {
      if (s.GAP(n) > 1.0e-5f) {
        s.NC(n) = 1;
        s.NOTCON += 1;
        s.NLST(s.NOTCON) = n;
      }
      s.CURL(n) = s.GAP(n);
    }
    write(io, R"~(/ 5X "AMOUNT OF INITIAL CURLING AND GAP (CURL) AT THE NODES IS:" / 8(I5,F10.5))~",
          each(1, s.NNODE, [&](int n) { return values_of(n, s.CURL(n)); }));
    if (s.NOTCON != 0)
      write(io, R"~(/ 5X "NODAL NUMBER NOT IN CONTACT ARE         :" / (10X,15I8))~",
            each(1, s.NOTCON, [&](int k) { return s.NLST(k); }));
  } else {
    for (int n = 1; n <= s.NNODE; ++n) s.CURL(n) = 0.0f;
  }

  if (s.NGAP != 0) {
    std::vector<Real> gap = read_node_pairs(s, in, console, io, "5(I5,F10.5)", s.NGAP, 21);
    write(io,
          R"~(/ 5X "NODAL NUMBERS AND INITIAL GAPS (GAP) ARE TABULATED AS FOLLOWS:" / 3X 8(I5,F10.5) / 3X 8(I5,F10.5))~",
          each(1, s.NGAP, [&](int k) { return values_of(s.NLST(k), gap[static_cast<std::size_t>(k - 1)]); }));
    for (int k = 1; k <= s.NGAP; ++k) s.CURL(s.NLST(k)) = gap[static_cast<std::size_t>(k - 1)];
    // Every gap node starts out of contact, whatever its gap.
    for (int k = 1; k <= s.NGAP; ++k) s.NC(s.NLST(k)) = 1;
  }
}

}  // namespace pave::slab
