/*
 * Reads, echoes and checks the data of the viscoelastic layers and leaves in DSH a compliance for
 * each layer, creep time and period. The compliances read go to period 1 first. For a stationary
 * load they are copied to the other periods; for a moving load they are fitted by a series, which
 * is then evaluated at shifted times for each period. The steps must keep this order, because the
 * last one overwrites period 1 too.
 */
#include "viscoelastic_input.hpp"

#include <algorithm>
#include <cmath>

#include "layer/dirichlet.hpp"

namespace pave::layer {

namespace {

void compliance_lines(RecordSink& io, const std::string& label, const std::vector<FieldValue>& lead,
                      const LayerRun& s, int l, int ipy) {
  // The lead values come first because they fill the fields inside the label; the compliances
  // follow, 11 to a line, so 15 creep times take two lines.
  std::vector<FieldValue> values = lead;
  for (int it = 1; it <= s.NTYME; ++it) values.emplace_back(static_cast<double>(s.DSH(l, it, ipy)));
  write(io, "/ 10X " + label + " / (10X 11E11.3)", values);
}

// Records (36) to (39): the duration, the viscoelastic layers and the creep times.
void read_layers_and_times(LayerRun& s, FieldReader& in, Console& console, RecordSink& io) {
  in.read("8F10.5", {s.DUR});
  write(io, R"(/ 10X "DURATION OF MOVING LOAD (DUR) =" F9.5)", s.DUR);

  // The count comes from the data and is not yet checked, so it is clamped before it sizes the
  // list of targets; otherwise a count above 19 would run past the subscripts of LNV.
  in.read_counted("16I5", s.NVL, [&](int nvl) {
    FieldTargets t;
    for (int k = 1; k <= std::clamp(nvl, 0, kMaxLayers); ++k) t.emplace_back(s.LNV(k));
    return t;
  });
  const int held = std::clamp(s.NVL, 0, kMaxLayers);
  write(io,
        R"(/ 10X "NUMBER OF VISCOELASTIC LAYER (NVL)         =" I5 / / 10X "LAYER NUMBERS WHICH ARE VISCOELASTIC (LNV) =" 19I4)",
        s.NVL, each(1, held, [&](int k) { return s.LNV(k); }));
  // Tested after the echo, so the listing shows the count that was refused. A count of 0 passes,
  // and the loops over the viscoelastic layers then do nothing.
  if (s.NVL != held)
    data_error(console, io,
               R"(/ " THE NUMBER OF VISCOELASTIC LAYERS (NVL) IS" I5 /)"
               R"( " WHICH IS OUTSIDE THE LIMITS OF 0 AND 19, SO COMPUTATION STOPS.")",
               s.NVL);
  // These numbers later serve as subscripts of DSH, BETA, TEMREF and EL, so they are checked
  // against the NL layers of the problem before any such use.
  for (int k = 1; k <= s.NVL; ++k)
    if (s.LNV(k) < 1 || s.LNV(k) > s.NL)
      data_error(console, io,
                 R"(/ " THE LAYER NUMBER (LNV) OF VISCOELASTIC LAYER" I3 " IS" I5 /)"
                 R"( " WHICH IS OUTSIDE THE LIMITS OF 1 AND" I3 ", SO COMPUTATION STOPS.")",
                 k, s.LNV(k), s.NL);
  // A layer cannot take its modulus both from the modulus update and from its
  // compliance: the creep times would overwrite every updated modulus the
  // listing shows, and the iteration could not converge.
  if (s.MATL >= 4)
    for (int k = 1; k <= s.NVL; ++k)
      for (int i = 1; i <= s.NOLAY; ++i)
        if (s.LNV(k) == s.LAYNO(i))
          data_error(console, io,
                     R"(/ " THE LAYER NUMBER (LNV) OF VISCOELASTIC LAYER" I3 " IS" I5 /)"
                     R"( " WHICH IS ALSO A NONLINEAR LAYER (LAYNO), SO COMPUTATION STOPS.")",
                     k, s.LNV(k));

  in.read("16I5", {s.NTYME});
  if (s.NTYME < 1 || s.NTYME > kMaxCreepTimes)
    data_error(console, io,
               R"(/ " THE NUMBER OF CREEP TIMES (NTYME) IS" I5 /)"
               R"( " WHICH IS OUTSIDE THE LIMITS OF 1 AND 15, SO COMPUTATION STOPS.")",
               s.NTYME);
  // The series of a moving load has 7 coefficients to fit.
  if (moving_load(s) && s.NTYME < s.NTERM)
    data_error(console, io,
               R"(/ " THE NUMBER OF CREEP TIMES (NTYME) IS" I5 " FOR A MOVING LOAD" /)"
               R"( " WHICH IS LESS THAN THE" I2 " TERMS OF THE DIRICHLET SERIES, SO COMPUTATION STOPS.")",
               s.NTYME, s.NTERM);
  // Built only once NTYME is known to lie within 1 to 15, since each target is a checked subscript
  // of TYME.
  FieldTargets t;
  for (int it = 1; it <= s.NTYME; ++it) t.emplace_back(s.TYME(it));
  in.read("8F10.5", t);
  write(io, R"(/ 10X "CREEP TIMES (TYME) ARE:" / (10X 11E11.3))", each(1, s.NTYME, [&](int it) { return s.TYME(it); }));
}

// Records (41) and (42) of every viscoelastic layer.
void read_compliances(LayerRun& s, FieldReader& in, RecordSink& io) {
  for (int k = 1; k <= s.NVL; ++k) {
    const int l = s.LNV(k);
    in.read("8F10.5", {s.BETA(l), s.TEMREF(l)});
    write(io,
          R"(/ 10X "FOR LAYER" I3 "  TIME TEMPERATURE SHIFT FACTOR (BETA) =" F10.5 5X)"
          R"( "REFERENCE TEMPERATURE (TEMREF) =" F10.5)",
          l, s.BETA(l), s.TEMREF(l));
    FieldTargets t;
    // Period 1 serves as the place for the values at the reference temperature, whatever the
    // number of periods.
    for (int it = 1; it <= s.NTYME; ++it) t.emplace_back(s.DSH(l, it, 1));
    in.read("8E10.3", t);
    compliance_lines(io, R"("CREEP COMPLIANCES (CREEP) AT REFERENCE TEMPERATURE (TEMREF) OF" F10.5 " ARE:")",
                     values_of(s.TEMREF(l)), s, l, 1);
  }
}

// The series of every layer at the reference temperature, the compliances
// it gives at the creep times in place of those read.
void fit_compliances(LayerRun& s, RecordSink& io) {
  // Series are numbered by the position k in LNV, not by layer number: with 7 terms, the
  // coefficients of the second viscoelastic layer are DWORK(8) to DWORK(14).
  fit_dirichlet(s, s.NVL, [&](int it, int k) { return static_cast<Dbl>(s.DSH(s.LNV(k), it, 1)); }, io);
  for (int k = 1; k <= s.NVL; ++k) {
    const int l = s.LNV(k);
    // Overwrites the values the fit was made from, which is possible only because the fit of all
    // the layers is already done.
    for (int it = 1; it <= s.NTYME; ++it) s.DSH(l, it, 1) = static_cast<Real>(dirichlet_value(s, k, s.TYME(it)));
    write(io,
          R"(/ 10X "LAYER NO." I3 5X "DIRICHLET SERIES FOR CREEP (GG) AT REFERENCE TEMPERATURE (TEMREF) OF" F10.5)"
          R"( " ARE:" / 10X 7E15.4)",
          l, s.TEMREF(l), each(1, s.NTERM, [&](int m) { return s.DWORK(s.NTERM * (k - 1) + m); }));
    compliance_lines(io, R"("COMPUTED COMPLIANCES (CREEP) AT REFERENCE TEMPERATURE (TEMREF) OF" F10.5 " ARE:")",
                     values_of(s.TEMREF(l)), s, l, 1);
  }
}

// Record (44) of every period and the compliances shifted to its temperatures.
void shift_compliances(LayerRun& s, FieldReader& in, RecordSink& io) {
  // Subscripted by layer number; each period reads new temperatures for the viscoelastic layers,
  // and only those entries are used.
  Table1<Real, kMaxLayers> TEMP;
  for (int ipy = 1; ipy <= s.NPY; ++ipy) {
    FieldTargets t;
    for (int k = 1; k <= s.NVL; ++k) t.emplace_back(TEMP(s.LNV(k)));
    in.read("8E10.3", t);
    write(io, R"(/ 10X "FOR PERIOD NO." I3 " LAYER NO. AND TEMPERATURE ARE:" / (10X 8(I3 E12.4)))", ipy,
          each(1, s.NVL, [&](int k) { return values_of(s.LNV(k), TEMP(s.LNV(k))); }));
    for (int k = 1; k <= s.NVL; ++k) {
      const int l = s.LNV(k);
      // One factor serves all creep times of the layer in this period. Period 1 loses its
      // reference values here, but the later periods take theirs from the series and not from DSH.
      const Dbl at = temperature_shift(s, l, TEMP(l));
      for (int it = 1; it <= s.NTYME; ++it)
        s.DSH(l, it, ipy) = static_cast<Real>(dirichlet_value(s, k, static_cast<Dbl>(s.TYME(it)) * at));
      compliance_lines(io, R"("CREEP COMPLIANCES (CREEP) OF LAYER" I2 " AT TEMPERATURE (TEMP) OF" F10.5 " ARE:")",
                       values_of(l, TEMP(l)), s, l, ipy);
    }
  }
}

}  // namespace

Real temperature_shift(const LayerRun& s, int l, Real temp) {
  // 2.30258 is close to the natural logarithm of 10, so this is a power of ten. With BETA = 0.1
  // and a temperature 10 above TEMREF the factor is about 10, and creep time 0.1 takes the series
  // at about 1; at TEMREF itself the factor is 1.
  return std::exp(2.30258f * s.BETA(l) * (temp - s.TEMREF(l)));
}

void VISINP(LayerRun& s, FieldReader& in, Console& console, RecordSink& io) {
  read_layers_and_times(s, in, console, io);
  read_compliances(s, in, io);
  if (!moving_load(s)) {
    // No temperatures are read for a stationary load: every period takes
    // the compliances as read.
    for (int k = 1; k <= s.NVL; ++k)
      for (int ipy = 2; ipy <= s.NPY; ++ipy)
        for (int it = 1; it <= s.NTYME; ++it) s.DSH(s.LNV(k), it, ipy) = s.DSH(s.LNV(k), it, 1);
    return;
  }
  // The fit must come first, as the shift evaluates the series it leaves in the run state.
  fit_compliances(s, io);
  shift_compliances(s, in, io);
}

}  // namespace pave::layer
