#include "slab/foundation_pass_end.hpp"

#include <cmath>

#include "slab/load_vector.hpp"

namespace pave::slab {

namespace {

Real deflection(const EquationVector& F, int n) { return F(3 * (n - 1) + 1); }

// The foundation point of node n: the second node of a pair (or any further
// node of a meeting point) bears on its first node's point.
int point_of(const SlabRun& s, int n) { return s.NDTY(n) == 0 ? s.NPOP(n) : n; }

// Whether the force balance asks for another pass of mode 0.
bool forced_pass(const SlabRun& s, Real fosum, Real subsum) {
  // A load sum below 1 is not tested, which also keeps the division below away from zero.
  if (s.MSOL != 0 || std::fabs(s.DF) < 1.0E-5F || fosum < 1.0F) return false;
  // Applied 1000 against reactions 980 gives 0.02; with DEL0 = 0.05 that is accepted at NBAL 0 but
  // forces a pass at NBAL 1, where the limit is 0.005.
  const Real fbrat = std::fabs((fosum - subsum) / fosum);
  if (s.NBAL == 0) return fbrat >= s.DEL0;
  if (s.NBAL == 1) return fbrat >= 0.1F * s.DEL0;
  return true;
}

// The contact update; true when some node went into or out of contact.
// A node in contact stays only while the foundation presses on it (SUMP
// above 0.1): one in tension, or carrying next to nothing, lifts, as a
// node in tension does on a liquid foundation. Its gap cannot tell: the
// subgrade deflection under a node in contact is the one that the slab's
// deflection there imposes, so the gap comes out about 0 whether the node is
// pressed or pulled. The gap is
// kept as computed; the next cycles find how far the slab lifts there.
// A node out of contact comes back when its gap is not above 1.0E-5, except
// one that lifted so: it comes back only where the slab presses more than
// 1.0E-5 into the ground. The gap that its own pull opened is often below
// 1.0E-5 on a stiff foundation (a pull of 10 lb for 1.0E-5 in), and a node
// that carried next to nothing touches the ground within rounding once it
// is out; taking either as contact put the node back as it was, so the
// contact went to and fro at every other cycle and the last cycle could
// list the ground pulling.
bool update_contact(SlabRun& s, const EquationVector& F) {
  bool changed = false;
  for (int n = 1; n <= s.NNODE; ++n) {
    const int before = s.NC(n);
    if (s.NC(n) == 0) {
      if (s.SUMP(n) - 0.1F > 0.0F) {
        s.GAP(n) = 0.0F;
      } else {
        s.GAP(n) = s.CURL(n) - deflection(F, n) + s.SUBD(n);
        s.NC(n) = 1;
        s.NLIFT(n) = 1;
      }
    } else {
      s.GAP(n) = s.CURL(n) - deflection(F, n) + s.SUBD(n);
      const bool clear = s.NLIFT(n) != 0 ? s.GAP(n) + 1.0E-5F > 0.0F : s.GAP(n) - 1.0E-5F > 0.0F;
      if (clear) {
        s.NC(n) = 1;
      } else {
        s.NC(n) = 0;
        s.GAP(n) = 0.0F;
        s.NLIFT(n) = 0;
      }
    }
    changed = changed || s.NC(n) != before;
  }
  return changed;
}

void listing(const SlabRun& s, const EquationVector& F, RecordSink& io) {
  const bool update_skipped = s.NCYCLE == 1 && s.NWT == 0;
  if (!update_skipped && (s.MDPO == 1 || s.ICHG != 1)) {
    write(io, R"~(/ / 5X, "THE GAP (GAP) AT EACH NODE IS: (GAP IS POSITIVE,PRECOMPRESSION IS ZERO)" / 7(I5, E13.5))~",
          each(1, s.NNODE, [&](int n) { return values_of(n, s.GAP(n)); }));
  }
  const bool one_group = (s.NPY == 1 && s.NLG == 1) || s.NDAMA == 0;
  if ((s.MDPO != 0 || (s.ICHG != 1 && s.IPASS != 1)) && one_group) {
    write(io, R"~(/ / 5X, "DEFLECTIONS OF SLABS (F) ARE: (DOWNWARD POSITIVE)" / 8(I4, E12.4))~",
          each(1, s.NNODE, [&](int n) { return values_of(n, deflection(F, n)); }));
  }
  if (s.MDPO != 0) {
    write(io, R"~(/ / 5X, "DEFLECTIONS OF SUBGRADE (SUBD) ARE:(DOWNWARD POSITIVE)" / 8(I4, E12.4))~",
          each(1, s.NNODE, [&](int n) { return values_of(n, s.SUBD(n)); }));
  }
  if (s.MDPO != 0 && (s.INPUT != 0 || s.MDPO == 1)) {
    write(io,
          R"~(/ / 5X, "SUM OF REACTION FORCE AND PRECOMPRESSION (SUMP) IS : (TENSION IS NEGATIVE)" / 8(I5, F10.1))~",
          each(1, s.NNODE, [&](int n) { return values_of(n, s.SUMP(n)); }));
  }
}

}  // namespace

void CONTSL(SlabRun& s, const EquationVector& F, const EquationVector& RLOAD, const PackedMatrix& Kf,
            const PackedMatrix& FLEX, RecordSink& console, RecordSink& io) {
  const int nnode = s.NNODE;
  Real fosum = 0.0F, subsum = 0.0F;
  for (int n = 1; n <= nnode; ++n) {
    fosum += RLOAD(3 * (n - 1) + 1);
    s.REACT(n) = 0.0F;
    if (s.NC(n) == 0) {
      for (int j = 1; j <= nnode; ++j) {
        if (s.NC(j) != 0) continue;
        const Real wj = deflection(F, j);
        s.REACT(n) += Kf(n, j) * (curl_loaded(s, j) ? wj - s.CURL(j) : wj);
      }
    }
    subsum += s.REACT(n);
  }
  write(console, R"(/ 5X, "SUM OF APPLIED FORCES=", F15.1 / 5X, "SUM OF TOTAL REACTION=", F15.1)", fosum, subsum);
  write(io, R"(/ 5X, "SUM OF APPLIED FORCES (FOSUM)=", F10.1, 5X, "SUM OF TOTAL REACTIONS (SUBSUM)=", F10.1 /)", fosum,
        subsum);

  if (forced_pass(s, fosum, subsum)) {
    s.IPASS = 1;
    s.DEL = 0.01F * s.DEL;
    return;
  }

  // The subgrade under each node, from the reactions of the nodes in contact
  // acting on their foundation points. The seasonal factor scales the
  // foundation's stiffness, so its flexibility is FLEX / FSAF: under a node
  // in contact the ground then settles with the slab, and the gap of a node
  // out of contact is its height above the ground for any factor. (A factor
  // of 0 leaves no node held, which the solution has refused already.)
  const Real fsaf = s.FSAF(s.IPY);
  for (int i = 1; i <= nnode; ++i) {
    Real subd = 0.0F;
    for (int j = 1; j <= nnode; ++j)
      if (s.NC(j) == 0) subd += FLEX(point_of(s, i), point_of(s, j)) * s.REACT(j);
    s.SUBD(i) = fsaf > 0.0F ? subd / fsaf : subd;
    s.SUMP(i) = s.NC(i) == 0 ? s.REACT(i) + s.PRECOM(i) : 0.0F;
  }

  s.ICHG = 0;
  bool changed = false;
  if (s.NCYCLE != 1) {
    changed = update_contact(s, F);
    if (changed) s.ICHG = 1;
  }
  if (!changed && s.NBAL != 1 && s.MSOL == 0 && s.DF != 0.0F) {
    s.NBAL += 1;
    s.DEL = 0.01F * s.DEL;
    s.IPASS = 1;
  }
  listing(s, F, io);
}

}  // namespace pave::slab
