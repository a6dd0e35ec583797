#pragma once
// MESHGN: the finite-element mesh of a problem, built from the grid lines of
// its slabs once the data are read: node and element numbers slab by slab, the
// nodes and elements on both sides of every joint, the coordinates of every
// node in its slab, the initial curling, the element loads and nodal forces of
// the loaded areas, and the flexural rigidity of every element.
#include "platform/io/record_sink.hpp"
#include "slab/state.hpp"

namespace pave::slab {

// The slab of element NE and its corner nodes: lower left, upper left, lower
// right, upper right (the nodes of a slab run column by column, Y fastest).
struct ElementCorners {
  int slab, ll, ul, lr, ur;
};
ElementCorners element_corners(const SlabRun& s, int NE);

// Generates the mesh. With MDPO not 0 the numbering, the joint
// correspondence and the element loads go to the listing io (MDPO = 1 also
// the nodal coordinates); with NTEMP not 0 the curling table does.
//
// Data that no mesh can be made of (fewer than 2 grid lines, grid lines that
// do not increase, a joint number outside 0 to NJOINT, a joint that does not
// join two opposite sides of two slabs with as many nodes, NBOND other than 0
// or 1 with two layers, a loaded area outside its slab's grid) are data
// errors: the message goes to the console first, then to the listing, and the
// run stops before anything of the mesh is written. That is why the console
// is passed in as well as the listing.
void MESHGN(SlabRun& s, RecordSink& console, RecordSink& io);

}  // namespace pave::slab
