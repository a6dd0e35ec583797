#include "slab/pass_end.hpp"

#include <cmath>

#include "slab/load_vector.hpp"

namespace pave::slab {

namespace {

Real deflection(const SlabRun& s, const EquationVector& F, int n) { return F(3 * (s.NRENUM(n) - 1) + 1); }

// The passes after which an iteration that has not ended counts as not
// converging.
constexpr int kMaxPasses = 1000;

[[noreturn]] void not_converging(const SlabRun& s, RecordSink& console, RecordSink& io) {
  data_error(io, console,
             R"(/ " DF=", F12.8, " ITERATION DOES NOT CONVERGE TO THE DESIRED ACCURACY, SO COMPUTATION IS STOPPED.")",
             s.DF);
}

}  // namespace

void CONVCK(SlabRun& s, const EquationVector& F, RecordSink& console, RecordSink& io) {
  s.IPASS = 0;
  if (s.MSOL != 0) return;
  if (s.IC % 2 == 0) {  // the deflection is checked every second pass
    s.IPASS = 1;
    return;
  }
  s.DFPREV = s.DF;
  const Real wdef = deflection(s, F, s.NNCK);
  s.DF = wdef - s.FNNCK;
  s.FNNCK = wdef;
  if ((s.IPY == 1 && s.LG == 1) || s.NDAMA == 0) {
    write(io, R"(5X, "ITERATION NO. (IC) =", I3, " DIFFERENCE IN DEFLECTION (DF) =", F12.8)", s.IC, s.DF);
  }
  // Converged: a negligible difference, or a small one against the
  // deflection. A check node that does not move while the difference is not
  // negligible has not converged. A converged pass is never judged
  // divergent: passes that the pass end forces after convergence differ at
  // the level of rounding, which may well grow from one check to the next.
  if (std::fabs(s.DF) < 1.0E-5F) return;
  if (wdef != 0.0F && std::fabs(s.DF / wdef) <= s.DEL) return;
  // Every tenth pass the difference must have shrunk since the check before.
  // An iteration can also settle into a cycle that this test does not catch
  // (a dowel gap that closes and opens in turn, ten passes a round): after
  // 1000 passes it is stopped as not converging.
  if ((s.IC - 1) % 10 == 0 && s.IC != 1 && (std::fabs(s.DF) >= std::fabs(s.DFPREV) || s.IC > kMaxPasses)) {
    not_converging(s, console, io);
  }
  s.IPASS = 1;
}

void CONTCK(SlabRun& s, const EquationVector& F, const EquationVector& RLOAD, RecordSink& console,
            RecordSink& io) {
  const int nnode = s.NNODE;
  const Real fsaf = s.FSAF(s.IPY);
  Real fosum = 0.0F, subsum = 0.0F;
  for (int n = 1; n <= nnode; ++n) {
    fosum += RLOAD(3 * (n - 1) + 1);
    if (s.NC(n) == 1) {
      s.REACT(n) = 0.0F;
    } else {
      const Real wdef = deflection(s, F, n);
      s.REACT(n) = curl_loaded(s, n) ? (wdef - s.CURL(n)) * s.SUBMOD(n) * s.AREA(n) * fsaf
                                     : wdef * s.SUBMOD(n) * s.AREA(n) * fsaf;
    }
    subsum += s.REACT(n);
  }
  write(console, R"(/ 5X, "SUM OF APPLIED FORCES=", F15.1 / 5X, "SUM OF TOTAL REACTION=", F15.1)", fosum, subsum);
  write(io, R"(/ / 5X, "SUM OF APPLIED FORCES (FOSUM)=", F10.1, 5X, "SUM OF TOTAL REACTIONS (SUBSUM)=", F10.1 /)",
        fosum, subsum);

  bool forced = false;
  if (s.MSOL == 0 && fosum >= 1.0F) {
    const Real fbrat = std::fabs((fosum - subsum) / fosum);
    if (std::fabs(s.DF) >= 1.0E-5F && (s.NBAL != 0 || fbrat >= s.DEL0)) {
      forced = true;
      s.IPASS = 1;
      s.DEL = 0.01F * s.DEL;
    }
  }

  const bool update_skipped = s.NCYCLE == 1 && s.NWT == 0;
  if (!forced) {
    bool changed = false;
    s.ICHG = 0;
    if (!update_skipped) {
      for (int n = 1; n <= nnode; ++n) {
        const int before = s.NC(n);
        s.GAP(n) = s.CURL(n) - deflection(s, F, n);
        s.NC(n) = s.GAP(n) - 1.0E-5F > 0.0F ? 1 : 0;
        changed = changed || s.NC(n) != before;
      }
      if (changed) s.ICHG = 1;
    }
    if (!changed && s.NBAL != 1 && s.MSOL == 0 && s.DF != 0.0F) {
      s.NBAL += 1;
      s.DEL = 0.01F * s.DEL;
      s.IPASS = 1;
    }
  }

  const bool first_or_all = (s.IPY == 1 && s.LG == 1) || s.NDAMA == 0;
  if (!update_skipped && (s.MDPO == 1 || s.ICHG != 1)) {
    write(io,
          R"~(/ / 5X, "THE GAP (GAP) AT EACH NODE IS: (GAP IS POSITIVE,PRECOMPRESSION IS NEGATIVE)" / 7(I5, E13.5))~",
          each(1, nnode, [&](int n) { return values_of(n, s.GAP(n)); }));
  }
  const bool deflections = update_skipped ? first_or_all
                                          : (s.MDPO != 0 || (s.ICHG != 1 && s.IPASS != 1)) && first_or_all;
  if (deflections) {
    write(io, R"~(/ / 5X, "DEFLECTIONS OF SLABS (F) ARE: (DOWNWARD POSITIVE)" / 8(I4, E12.4))~",
          each(1, nnode, [&](int n) { return values_of(n, deflection(s, F, n)); }));
  }
}

}  // namespace pave::slab
