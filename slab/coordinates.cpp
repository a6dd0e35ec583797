#include "coordinates.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pave::slab {

namespace {

int mesh_nodes(const SlabRun& s) { return s.NSLAB >= 1 ? s.LASTNP(s.NSLAB) : 0; }

void check_symmetry_nodes(const SlabRun& s, RecordSink& console, RecordSink& io) {
  int nnode = mesh_nodes(s);
  if (s.NSX != 0 && (s.NODSX(1) < 1 || s.NODSX(1) > nnode))
    data_error(console, io,
               R"~(/ " THE FIRST NODE ON THE X AXIS OF SYMMETRY (NODSX) IS" I5)~"
               R"~(/ " WHICH IS NOT A NODE OF THE MESH (1 TO" I4 "), SO COMPUTATION STOPS.")~",
               s.NODSX(1), nnode);
  if (s.NSY != 0 && (s.NODSY(1) < 1 || s.NODSY(1) > nnode))
    data_error(console, io,
               R"~(/ " THE FIRST NODE ON THE Y AXIS OF SYMMETRY (NODSY) IS" I5)~"
               R"~(/ " WHICH IS NOT A NODE OF THE MESH (1 TO" I4 "), SO COMPUTATION STOPS.")~",
               s.NODSY(1), nnode);
}

// Places slab I against the placed slab across its side K, P being the first
// node of the joint on the placed slab's side. Each slab's local origin is its
// lower left corner, and a joint has no width.
void place_slab(SlabRun& s, int I, int K, int P) {
  for (int N = s.INITNP(I); N <= s.LASTNP(I); ++N) {
    s.XO(N) = s.XO(P) + s.XN(N);
    s.YO(N) = s.YO(P) + s.YN(N);
    if (K == 2) s.XO(N) = s.XO(P) + s.XN(N) - s.XCO(s.NX(I), I);  // the placed slab lies to the right
    if (K == 4) s.YO(N) = s.YO(P) + s.YN(N) - s.YCO(s.NY(I), I);  // the placed slab lies above
  }
}

// Passes over slabs 2 to NSLAB, each placing the slabs that are joined to a
// placed slab, the slab in hand being on the second side of the joint in the
// first pass, on the first side in the next, and so on by turns.
void place_slabs(SlabRun& s, RecordSink& console, RecordSink& io) {
  Table1<int, kMaxSlabs> placed;
  placed(1) = 1;
  int left = s.NSLAB - 1;
  int own = 2, other = 1, idle_passes = 0;
  while (left > 0) {
    bool any = false;
    for (int I = 2; I <= s.NSLAB; ++I) {
      if (placed(I)) continue;
      for (int K = 1; K <= 4; ++K) {
        int J = s.JONO(K, I);
        if (J == 0 || s.JSLAB(own, J) != I) continue;
        int partner = s.JSLAB(other, J);
        if (partner < 1 || !placed(partner)) continue;
        place_slab(s, I, K, s.ISNN(other, J));
        placed(I) = 1;
        --left;
        any = true;
        break;
      }
    }
    // A pass of each kind without a slab placed: nothing more can be placed.
    idle_passes = any ? 0 : idle_passes + 1;
    if (idle_passes == 2) {
      int I = 2;
      while (placed(I)) ++I;
      data_error(console, io,
                 R"~(/ " SLAB" I2 " IS NOT JOINED TO SLAB 1 BY ANY CHAIN OF JOINTS (JONO)")~"
                 R"~(/ " SO IT HAS NO PLACE IN THE GLOBAL SYSTEM, AND COMPUTATION STOPS.")~",
                 I);
    }
    std::swap(own, other);
  }
}

}  // namespace

void GLCORD(SlabRun& s, RecordSink& console, RecordSink& io) {
  check_symmetry_nodes(s, console, io);
  int nnode = mesh_nodes(s);
  for (int N = 1; N <= (s.NSLAB >= 1 ? s.LASTNP(1) : 0); ++N) {
    s.XO(N) = s.XN(N);
    s.YO(N) = s.YN(N);
  }
  if (s.NSLAB > 1) place_slabs(s, console, io);
  auto coordinates = [&](int N) { return values_of(N, s.XO(N), s.YO(N)); };
  if (s.MDPO == 1)
    write(io, R"~(/ 5X "THE GLOBAL COORDINATES (XO AND YO) OF EACH NODE ARE: " / 4(5X,I5,2F10.5))~",
          each(1, nnode, coordinates));

  // The axis of symmetry along Y becomes the line XO = 0, the one along X the line YO = 0.
  Real xs = 0, ys = 0;
  if (s.NSX == 0 && s.NSY == 0) {
    s.KSYM = 1;
  } else if (s.NSX != 0 && s.NSY != 0) {
    s.KSYM = 4;
    xs = s.XO(s.NODSY(1));
    ys = s.YO(s.NODSX(1));
  } else if (s.NSY != 0) {
    s.KSYM = 2;
    xs = s.XO(s.NODSY(1));
  } else {
    s.KSYM = 3;
    ys = s.YO(s.NODSX(1));
  }
  if (s.KSYM != 1)
    for (int N = 1; N <= nnode; ++N) {
      if (s.NSY != 0) s.XO(N) = s.XO(N) - xs;
      if (s.NSX != 0) s.YO(N) = s.YO(N) - ys;
    }
  if ((s.NSX > 1 || s.NSY > 1) && s.MDPO == 1)
    write(io,
          R"~(/ 5X "IF SYMMETRY EXISTS, THE NODAL NUMBER AND ITS REVISED X AND Y COORDINATES (XO AND YO) ARE:")~"
          R"~(/ 4(5X,I5,2F10.3))~",
          each(1, nnode, coordinates));
}

Real farthest_distance(const SlabRun& s) {
  // The image signs of KSYM: (1, 1), (-1, 1) (not with an X axis alone), (1, -1), (-1, -1).
  constexpr Real kSx[4] = {1.0F, -1.0F, 1.0F, -1.0F}, kSy[4] = {1.0F, 1.0F, -1.0F, -1.0F};
  Real farthest = 0.0F;  // squared
  for (int k = 0; k < s.KSYM; ++k) {
    if (k == 1 && s.KSYM == 3) continue;
    for (int N = 1; N <= mesh_nodes(s); ++N)
      for (int J = N; J <= mesh_nodes(s); ++J) {
        const Real dx = s.XO(N) - kSx[k] * s.XO(J), dy = s.YO(N) - kSy[k] * s.YO(J);
        farthest = std::max(farthest, dx * dx + dy * dy);
      }
  }
  return std::sqrt(farthest);
}

}  // namespace pave::slab
