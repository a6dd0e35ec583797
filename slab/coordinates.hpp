#pragma once
// GLCORD: the global coordinates XO, YO of every node of a problem, with all
// slabs placed edge to edge along their joints, and the symmetry code KSYM;
// with axes of symmetry the system is shifted so that they become its axes.
// Only a solid or layered foundation needs them.
#include "platform/io/record_sink.hpp"
#include "slab/state.hpp"

namespace pave::slab {

// A slab that no chain of joints connects to slab 1, or a first node on an
// axis of symmetry that is not a node of the mesh, is a data error (console,
// then listing), like the data errors of the mesh generation.
void GLCORD(SlabRun& s, RecordSink& console, RecordSink& io);

// The farthest distance between a node and a node or a mirror image of one
// (the images of KSYM about the axes XO = 0 and YO = 0): the longest distance
// at which the foundation couples two nodes. Needs the coordinates of GLCORD.
Real farthest_distance(const SlabRun& s);

}  // namespace pave::slab
