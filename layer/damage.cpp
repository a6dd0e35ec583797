#include "damage.hpp"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "layer/depths.hpp"

namespace pave::layer {

namespace {

constexpr Real kNoDamageRepetitions = 1.0E30f;

// The least computing code whose result tables give the governing strains
// of the rows: a single wheel with radial coordinates has strains only
// under code 9, and so has a bottom-tension row under a moving load (the
// collocation keeps the first NSTD components, the minor horizontal strain
// is the 9th); the superposed wheels of a point group give them from 6 on.
int strain_code_needed(const LayerRun& s) {
  if (s.NLBT + s.NLTC == 0) return 0;
  for (int lg = 1; lg <= s.NLG; ++lg)
    if (s.LOAD(lg) <= 0) return 9;
  const bool moving_load = s.MATL >= 3 && s.DUR >= 0.0001f;
  if (s.NLBT > 0 && moving_load) return 9;
  return 6;
}

void check_row_counts(LayerRun& s, Console& console, RecordSink& io) {
  if (s.NLBT < 0 || s.NLBT > kMaxDepths)
    data_error(console, io,
               R"(/ " THE NUMBER OF LAYERS FOR BOTTOM TENSION (NLBT) IS" I5 /)"
               R"( " WHICH IS OUTSIDE THE LIMITS OF 0 AND 19, SO COMPUTATION STOPS.")",
               s.NLBT);
  if (s.NLTC < 0 || s.NLTC > kMaxDepths)
    data_error(console, io,
               R"(/ " THE NUMBER OF LAYERS FOR TOP COMPRESSION (NLTC) IS" I5 /)"
               R"( " WHICH IS OUTSIDE THE LIMITS OF 0 AND 19, SO COMPUTATION STOPS.")",
               s.NLTC);
  if (s.NLBT + s.NLTC > kMaxDepths)
    data_error(console, io,
               R"(/ " THE NUMBER OF DAMAGE ROWS (NLBT + NLTC) IS" I5 /)"
               R"( " WHICH IS GREATER THAN THE LIMIT OF 19, SO COMPUTATION STOPS.")",
               s.NLBT + s.NLTC);
  const int needed = strain_code_needed(s);
  if (s.NSTD < needed)
    data_error(console, io,
               R"(/ " THE COMPUTING CODE (NSTD) IS" I5 " BUT THE DAMAGE ANALYSIS NEEDS THE STRAINS OF CODE" I2 /)"
               R"( " SO COMPUTATION STOPS.")",
               s.NSTD, needed);
}

// Records (47) and (48): the layers of the rows of one kind, echoed 6 to a
// line, the label on every line; each layer within 1..last.
void read_row_layers(Table1<int, kMaxDepths>& layers, int rows, int last, const char* label, const char* what,
                     FieldReader& in, Console& console, RecordSink& io) {
  FieldTargets t;
  for (int i = 1; i <= rows; ++i) t.emplace_back(layers(i));
  in.read("16I5", t);
  write(io, std::string(R"(/ 10X ")") + label + R"(" 6I5)", each(1, rows, [&](int i) { return layers(i); }));
  for (int i = 1; i <= rows; ++i)
    if (layers(i) < 1 || layers(i) > last)
      data_error(console, io,
                 std::string(R"(/ " THE LAYER NO. FOR )") + what + R"( IS" I5 " IN ROW" I3 /)"
                     R"( " WHICH IS OUTSIDE THE LIMITS OF 1 AND" I3 ", SO COMPUTATION STOPS.")",
                 layers(i), i, last);
}

// Record (49) of period ipy: 3 repetitions on the label line, 8 on the
// next (indented) and 8 on every further line.
void load_repetitions(LayerRun& s, int ipy, FieldReader& in, RecordSink& io) {
  FieldTargets t;
  for (int lg = 1; lg <= s.NLG; ++lg) t.emplace_back(s.TNLR(ipy, lg));
  in.read("8F10.5", t);
  auto repetitions = [&](int from, int to) { return each(from, to, [&](int lg) { return s.TNLR(ipy, lg); }); };
  write(io, R"(/ 10X "LOAD REPETITIONS (TNLR) IN PERIOD" I3 " FOR EACH LOAD GROUP ARE :" 3F15.2)", ipy,
        repetitions(1, std::min(3, s.NLG)));
  if (s.NLG > 3) write(io, "10X 8F15.2", repetitions(4, std::min(11, s.NLG)));
  if (s.NLG > 11) write(io, "8F15.2", repetitions(12, s.NLG));
}

bool viscoelastic_layer(const LayerRun& s, int l) {
  for (int k = 1; k <= s.NVL; ++k)
    if (s.LNV(k) == l) return true;
  return false;
}

// Runs `f` with the floating-point traps held, so that an overflow or an
// invalid operation gives a value that is not finite instead of a stop.
template <class F>
Real without_traps(F f) {
  std::fenv_t env;
  std::feholdexcept(&env);
  const Real r = f();
  std::feclearexcept(FE_ALL_EXCEPT);
  std::fesetenv(&env);
  return r;
}

// FNF of a row from its power law: the fixed 1.0E30 for a zero strain and
// for a value that is not finite.
template <class F>
Real repetitions_of(Real strain, F law) {
  if (strain == 0.0f) return kNoDamageRepetitions;
  const Real r = without_traps(law);
  return std::isfinite(r) ? r : kNoDamageRepetitions;
}

// A damage ratio, or a sum of them, too large for a real: 1.0E30 with its
// sign, the bound that stands for the unlimited repetitions of a zero strain.
Real within_real(Real v) { return std::isfinite(v) ? v : std::copysign(kNoDamageRepetitions, v); }

// The ratio of one row and its sum. Allowable repetitions that underflowed
// to 0 give a ratio too large for a real, unless no load passes at all.
void row_damage(LayerRun& s, int row, Real repetitions) {
  s.FNF(row) = repetitions;
  Real ratio = 0.0f;
  if (s.EPS(row) != 0.0f && s.TNLRV != 0.0f) {
    const bool doubled = s.LOAD(s.LG) == 3 && s.KPASS == 2;
    ratio = within_real(without_traps([&] {
      const Real r = s.TNLRV / repetitions;
      return doubled ? 2.0f * r : r;
    }));
  }
  s.DR(row) = ratio;
  s.SUMDR(row) = within_real(without_traps([&] { return s.SUMDR(row) + ratio; }));
}

}  // namespace

Real bottom_tension_repetitions(Real ft1, Real ft2, Real ft3, Real modulus, Real strain) {
  return repetitions_of(
      strain, [&] { return ft1 * std::pow(modulus, -ft3) * std::pow(std::fabs(strain), -ft2); });
}

Real top_compression_repetitions(Real ft4, Real ft5, Real strain) {
  return repetitions_of(strain, [&] { return ft4 * std::pow(std::fabs(strain), -ft5); });
}

void DAMINP(LayerRun& s, FieldReader& in, Console& console, RecordSink& io) {
  in.read("16I5", {s.NLBT, s.NLTC});
  write(io,
        R"(/ 10X "NUMBER OF LAYERS FOR BOTTOM TENSION (NLBT)---- =" I5 / /)"
        R"( 10X "NUMBER OF LAYERS FOR TOP COMPRESSION (NLTC)--- =" I5)",
        s.NLBT, s.NLTC);
  check_row_counts(s, console, io);
  if (s.NLBT != 0)
    read_row_layers(s.LNBT, s.NLBT, s.NL - 1, "LAYER NO. FOR BOTTOM TENSION (LNBT) ARE        :",
                    "BOTTOM TENSION (LNBT)", in, console, io);
  if (s.NLTC != 0)
    read_row_layers(s.LNTC, s.NLTC, s.NL, "LAYER NO. FOR TOP COMPRESSION (LNTC) ARE       :",
                    "TOP COMPRESSION (LNTC)", in, console, io);
  for (int ipy = 1; ipy <= s.NPY; ++ipy) load_repetitions(s, ipy, in, io);
  for (int i = 1; i <= s.NLBT; ++i) {
    in.read("8F10.5", {s.FT(1, i), s.FT(2, i), s.FT(3, i)});
    write(io, R"(/ 10X "DAMAGE COEFFICIENTS (FT) FOR BOTTOM TENSION OF LAYER  " I2 "  ARE :" 3E15.4)", s.LNBT(i),
          s.FT(1, i), s.FT(2, i), s.FT(3, i));
    if (!usable_divisor(s.FT(1, i)))
      data_error(console, io,
                 R"(/ " THE DAMAGE COEFFICIENT FT1 FOR BOTTOM TENSION OF LAYER" I3 " IS" E12.4 /)"
                 R"( " WHICH IS " A ", SO COMPUTATION STOPS.")",
                 s.LNBT(i), s.FT(1, i), divisor_fault(s.FT(1, i), "NOT GREATER THAN 0"));
  }
  for (int i = 1; i <= s.NLTC; ++i) {
    in.read("8F10.5", {s.FT(4, i), s.FT(5, i)});
    write(io, R"(/ 10X "DAMAGE COEFFICIENTS (FT) FOR TOP COMPRESSION OF LAYER" I3 "  ARE :" 2E15.4)", s.LNTC(i),
          s.FT(4, i), s.FT(5, i));
    if (!usable_divisor(s.FT(4, i)))
      data_error(console, io,
                 R"(/ " THE DAMAGE COEFFICIENT FT4 FOR TOP COMPRESSION OF LAYER" I3 " IS" E12.4 /)"
                 R"( " WHICH IS " A ", SO COMPUTATION STOPS.")",
                 s.LNTC(i), s.FT(4, i), divisor_fault(s.FT(4, i), "NOT GREATER THAN 0"));
  }
  s.NZ = s.NLBT + s.NLTC;
  for (int i = 1; i <= s.NLBT; ++i) s.ZC(i) = bottom_of(s, s.LNBT(i));
  for (int i = 1; i <= s.NLTC; ++i) s.ZC(s.NLBT + i) = just_below_top_of(s, s.LNTC(i));
}

void damage_steps(LayerRun& s, [[maybe_unused]] Console& console, RecordSink& io) {
  const bool second_pass = s.KPASS == 2;
  for (int i = 1; i <= s.NLBT; ++i) {
    const int l = s.LNBT(i);
    // A viscoelastic layer's modulus at the governing point replaces the
    // elastic one here; the next pass sets EL again from E.
    if (s.MATL > 2 && viscoelastic_layer(s, l)) s.EL(l) = s.EMOD(i);
    if (second_pass) s.EPS(i) = s.EPS1(i) - s.EPS(i);
    row_damage(s, i, bottom_tension_repetitions(s.FT(1, i), s.FT(2, i), s.FT(3, i), s.EL(l), s.EPS(i)));
    write(io,
          R"(/ / 10X "AT BOTTOM OF LAYER" I2 4X "TENSILE STRAIN=" E12.4 3X "ALLOWABLE LOAD REPETITIONS=" E12.5)"
          R"( 3X "DAMAGE RATIO=" E12.5)",
          l, s.EPS(i), s.FNF(i), s.DR(i));
  }
  for (int i = 1; i <= s.NLTC; ++i) {
    const int m = s.NLBT + i;
    const int l = s.LNTC(i);
    if (second_pass) s.EPS(m) = s.EPS1(m) - s.EPS(m);
    row_damage(s, m, top_compression_repetitions(s.FT(4, i), s.FT(5, i), s.EPS(m)));
    write(io,
          R"(/ / 10X "AT TOP OF LAYER" I2 3X "COMPRESSIVE STRAIN=" E12.4 3X "ALLOWABLE LOAD REPETITIONS=" E12.5)"
          R"( 3X "DAMAGE RATIO=" E12.5 /)",
          l, s.EPS(m), s.FNF(m), s.DR(m));
  }
}

void damage_summary(LayerRun& s, Console& console, RecordSink& io) {
  write(io,
        R"(/ 10X "******************************" / 10X "* SUMMARY OF DAMAGE ANALYSIS *")"
        R"( / 10X "******************************")");
  for (int i = 1; i <= s.NLBT; ++i) {
    const char* line = R"(10X "AT BOTTOM OF LAYER" I2 5X "SUM OF DAMAGE RATIO=" E12.5)";
    write(console, line, s.LNBT(i), s.SUMDR(i));
    write(io, line, s.LNBT(i), s.SUMDR(i));
  }
  for (int i = 1; i <= s.NLTC; ++i) {
    const char* line = R"(10X "AT TOP OF LAYER" I2 8X "SUM OF DAMAGE RATIO=" E12.5)";
    write(console, line, s.LNTC(i), s.SUMDR(s.NLBT + i));
    write(io, line, s.LNTC(i), s.SUMDR(s.NLBT + i));
  }
  s.DMAX = 0;
  for (int i = 1; i <= s.NZ; ++i)
    if (s.SUMDR(i) > s.DMAX) s.DMAX = s.SUMDR(i);
  // No damage at all: the life has no bound, and counts as 1.0E30 years.
  s.YEARS = s.DMAX > 0.0f ? within_real(without_traps([&] { return 1.0f / s.DMAX; })) : kNoDamageRepetitions;
  // A life beyond the fixed-point field (a billion years or more) is written
  // in exponent form in the same 12 columns.
  const char* line = s.YEARS < 1.0E9f ? R"(/ 10X "MAXIMUM DAMAGE RATO=" E12.5 5X "DESIGN LIFE IN YEARS=" F12.2)"
                                      : R"(/ 10X "MAXIMUM DAMAGE RATO=" E12.5 5X "DESIGN LIFE IN YEARS=" E12.5)";
  write(io, line, s.DMAX, s.YEARS);
  write(console, line, s.DMAX, s.YEARS);
}

}  // namespace pave::layer
