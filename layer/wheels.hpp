#pragma once
// The wheels of a load group with more than one wheel, and the distance and
// direction from every wheel to every response point (x along the axles,
// y across them, the first wheel at the origin).
#include "layer/state.hpp"

namespace pave::layer {

using PointCoordinates = Table1<Real, kMaxPoints>;  // XPT or YPT of the current group

struct WheelPlaces {
  int NW = 0;      // wheels of the group
  int extras = 0;  // extra wheels of the multiple-axle pass, at NW + 1 .. NW + extras
  Table1<Real, kMaxWheelPlaces> XWH, YWH;
};

// Places the NW wheels of a group with load type `load` and spacings xw
// (between axles) and yw (between duals; dual wheels when yw > 0). With
// `extras` (damage analysis of a group whose LOAD is not 1) it also places
// the wheels of the multiple-axle pass, two axles at xpt1 - xw/2 and
// xpt1 + xw/2, so that a response point at xpt1 lies halfway between them.
WheelPlaces place_wheels(int load, Real xw, Real yw, Real xpt1, bool extras);

// RPW(J, I, lg) = distance from point I to wheel J, for J = from..to and
// I = 1..npt; CPW, SPW the cosine and sine of the direction from the wheel to
// the point. A point on a wheel centre (distance below 0.0001) keeps the
// cosine and sine that pair had before.
void point_wheel_geometry(LayerRun& s, int lg, const WheelPlaces& w, int from, int to, int npt,
                          const PointCoordinates& XPT, const PointCoordinates& YPT);

// The wheel data of every group as read (NR and RPW, CPW, SPW of its points
// and wheels), kept when a problem has several periods: the multiple-axle
// pass overwrites them and every later period starts from the saved copies.
void save_wheel_data(LayerRun& s);
void restore_wheel_data(LayerRun& s);

// The wheels of the multiple-axle pass of a group of `nw` wheels: the
// places `from` + 1 .. `from` + `moved` move into the first places, and the
// pass has NR of them.
struct MultipleAxlePass {
  int from = 2, moved = 2, NR = 0;
};
MultipleAxlePass multiple_axle_pass(int nw);

// Before the multiple-axle pass of group s.LG: keeps the pass-1 strains in
// EPS1 and moves the extra wheels into the first places, NR(LG) becoming
// the number of wheels of the pass.
void prepare_multiple_axle_pass(LayerRun& s);

}  // namespace pave::layer
