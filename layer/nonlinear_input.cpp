/*
 * Reads the nonlinear-layer records in their fixed order, echoes them, and derives from them the
 * overburden stress and horizontal position of every stress point. Results go into the shared
 * LayerRun; only the unit weights and the offsets and slope of the stress points travel between
 * the steps as locals of NONINP. The first step checks the layer numbers, and the later ones use
 * them as table indices without checking again. Soil types must also be known before the constants
 * and bounds are read, because they decide how many fields each of those records has.
 */
#include "nonlinear_input.hpp"

#include <cmath>
#include <vector>

#include "layer/echo_list.hpp"

namespace pave::layer {

namespace {

// Record (28): where the stress points lie, and the tolerance.
struct StressPointPlace {
  // RCNOL is the radial offset at zero depth for a single wheel, XPTNOL and YPTNOL the offsets for
  // dual wheels; SLD is the horizontal shift per unit of depth added to each.
  Real RCNOL = 0, XPTNOL = 0, YPTNOL = 0, SLD = 0;
};

using LayerValues = Table1<Real, kMaxLayers>;

// Kept apart because the counts are printed at two places: alone before the error message for a
// bad NOLAY, otherwise at the head of the full echo.
void echo_counts(const LayerRun& s, RecordSink& io) {
  write(io,
        R"(/ 10X "NUMBER OF NONLINEAR LAYERS (NOLAY)-------------------------- =" I10 / /)"
        R"( 10X "MAXIMUM NUMBER OF ITERATIONS FOR NONLINEAR ANALYSIS (ITENOL) =" I10)",
        s.NOLAY, s.ITENOL);
}

// Records (25) to (30): all read first, then echoed.
void read_layers_and_place(LayerRun& s, FieldReader& in, Console& console, RecordSink& io, StressPointPlace& p,
                           LayerValues& GAM) {
  in.read("16I5", {s.NOLAY, s.ITENOL});
  // This check has to come before NOLAY is used: a negative count would convert to a huge vector
  // size, and one above kMaxLayers would run past the row tables. Zero is accepted and makes the
  // row loops below do nothing.
  if (s.NOLAY < 0 || s.NOLAY > kMaxLayers) {
    echo_counts(s, io);
    data_error(console, io,
               R"(/ " THE NUMBER OF NONLINEAR LAYERS (NOLAY) IS" I5 /)"
               R"( " WHICH IS OUTSIDE THE LIMITS OF 0 AND 19, SO COMPUTATION STOPS.")",
               s.NOLAY);
  }
  const int n = s.NOLAY;
  // The soil type of each pair goes to its layer, once the layer number is checked.
  std::vector<int> soil(static_cast<std::size_t>(n));
  // The targets refer to the elements of `soil` itself, so the vector must keep its size until the
  // read is done.
  FieldTargets pairs;
  for (int i = 1; i <= n; ++i) {
    pairs.emplace_back(s.LAYNO(i));
    pairs.emplace_back(soil[static_cast<std::size_t>(i - 1)]);
  }
  in.read("16I5", pairs);
  FieldTargets zc;
  for (int i = 1; i <= n; ++i) zc.emplace_back(s.ZCNOL(i));
  in.read("8F10.5", zc);
  in.read("8F10.5", {p.RCNOL, p.XPTNOL, p.YPTNOL, p.SLD, s.DELNOL});
  FieldTargets relax;
  for (int ipy = 1; ipy <= s.NPY; ++ipy) relax.emplace_back(s.RELAX(ipy));
  in.read("8F10.5", relax);
  FieldTargets gam;
  for (int l = 1; l <= s.NL; ++l) gam.emplace_back(GAM(l));
  in.read("8F10.5", gam);

  // Layer numbers outside 1..NL are skipped here, as the check that reports them comes only after
  // the echo. When two rows name one layer the later type wins: pairs (3, 0) and (3, 1) leave
  // NCLAY(3) = 1, and both rows are echoed with 1.
  for (int i = 1; i <= n; ++i)
    if (s.LAYNO(i) >= 1 && s.LAYNO(i) <= s.NL) s.NCLAY(s.LAYNO(i)) = soil[static_cast<std::size_t>(i - 1)];
  auto soil_shown = [&](int i) {  // a later row of the same layer stands, as the layer keeps one type
    const int l = s.LAYNO(i);
    return l >= 1 && l <= s.NL ? s.NCLAY(l) : soil[static_cast<std::size_t>(i - 1)];
  };

  echo_counts(s, io);
  write_list(io, R"(/ 10X "LAYER NUMBER (LAYNO) AND SOIL TYPE (NCLAY) OF NONLINEAR LAYERS ARE:" 3(2I5 5X))", {}, 6,
             "(17X 7(2I5 5X))", each(1, n, [&](int i) { return values_of(s.LAYNO(i), soil_shown(i)); }));
  write_list(io, R"(/ 10X "Z COORDINATES (ZCNOL) FOR COMPUTING ELASTIC MODULUS ----------- =" 5F10.5)", {}, 5,
             "(15X 11F10.5)", each(1, n, [&](int i) { return s.ZCNOL(i); }));
  write(io,
        R"(/ 10X "R COORDINATE (RCNOL) FOR COMPUTING ELASTIC MODULUS ------------ =" F10.5 / /)"
        R"( 10X "X COORDINATE (XPTNOL) FOR COMPUTING ELASTIC MODULUS ----------- =" F10.5 / /)"
        R"( 10X "Y COORDINATE (YPTNOL) FOR COMPUTING ELASTIC MODULUS ----------- =" F10.5 / /)"
        R"( 10X "SLOPE OF LOAD DISTRIBUTION (SLD) ------------------------------ =" F10.5 / /)"
        R"( 10X "TOLERANCE (DELNOL) FOR NONLINEAR ANALYSIS --------------------- =" F10.5)",
        p.RCNOL, p.XPTNOL, p.YPTNOL, p.SLD, s.DELNOL);
  write_list(io, R"(/ 10X "RELAXATION FACTORS (RELAX) FOR NONLINEAR ANALYSIS OF EACH PERIOD ARE:" 4F10.5)", {}, 4,
             "(10X 12F10.5)", each(1, s.NPY, [&](int ipy) { return s.RELAX(ipy); }));
  write_list(io, R"(/ 10X "UNIT WEIGHT OF LAYERS (GAM) ARE :" 7F12.5)", {}, 7, "(19X 9F12.5)",
             each(1, s.NL, [&](int l) { return GAM(l); }));

  // Checking after the echo leaves the values as read in the listing ahead of the error message. A
  // depth of exactly 0 passes.
  for (int i = 1; i <= n; ++i) {
    if (s.LAYNO(i) < 1 || s.LAYNO(i) > s.NL)
      data_error(console, io,
                 R"(/ " THE LAYER NUMBER (LAYNO) OF NONLINEAR LAYER" I3 " IS" I5 /)"
                 R"( " WHICH IS OUTSIDE THE LIMITS OF 1 AND" I3 ", SO COMPUTATION STOPS.")",
                 i, s.LAYNO(i), s.NL);
    if (s.ZCNOL(i) < 0.0f)
      data_error(console, io,
                 R"(/ " THE Z COORDINATE (ZCNOL) OF NONLINEAR LAYER" I3 " IS" F12.5 /)"
                 R"( " WHICH IS LESS THAN 0, SO COMPUTATION STOPS.")",
                 i, s.ZCNOL(i));
  }
}

// Record (31) of every row: the constants of its modulus law.
void read_constants(LayerRun& s, FieldReader& in, RecordSink& io) {
  // Records follow the row order, not the layer order. NCLAY of 0 or less takes two fields and
  // leaves K3 and K4 untouched; a positive NCLAY takes four. K1 is missing here because it varies
  // by period and comes with the bounds.
  for (int i = 1; i <= s.NOLAY; ++i) {
    const int l = s.LAYNO(i);
    if (s.NCLAY(l) <= 0) {
      in.read("8F10.5", {s.K2(l), s.K0(l)});
      write(io, R"(/ 10X "LAYER NO.=" I3 3X "NCLAY=" I3 3X "K2=" F12.5 3X "K0=" F12.5)", l, s.NCLAY(l), s.K2(l),
            s.K0(l));
    } else {
      in.read("8F10.5", {s.K2(l), s.K3(l), s.K4(l), s.K0(l)});
      write(io,
            R"(/ 10X "LAYER NO.=" I3 3X "NCLAY=" I3 3X "K2=" F12.5 3X "K3=" F12.5 3X "K4=" F12.5 3X "K0=" F12.5)", l,
            s.NCLAY(l), s.K2(l), s.K3(l), s.K4(l), s.K0(l));
    }
  }
}

// Depths of the layer tops, the overburden above them and the geostatic
// stress at every stress point.
void geostatic_stresses(LayerRun& s, const LayerValues& GAM, RecordSink& io) {
  // WSUM is the weight per unit area above each layer top. Both running sums use only the layers
  // above, so the thickness of layer NL plays no part.
  LayerValues WSUM;
  s.ZTOP(1) = 0;
  WSUM(1) = 0;
  for (int l = 2; l <= s.NL; ++l) {
    s.ZTOP(l) = s.ZTOP(l - 1) + s.TH(l - 1);
    WSUM(l) = WSUM(l - 1) + s.TH(l - 1) * GAM(l - 1);
  }
  for (int i = 1; i <= s.NOLAY; ++i) {
    const int l = s.LAYNO(i);
    // The overburden at the layer top plus the part of the layer above the point. With TH(1) = 10,
    // GAM(1) = 0.1, GAM(2) = 0.05 and a point of layer 2 at depth 14, this is 1 + (14 - 10) * 0.05
    // = 1.2.
    s.GEOS(l) = WSUM(l) + (s.ZCNOL(i) - s.ZTOP(l)) * GAM(l);
  }
  write_list(io, R"(/ 10X "LAYER NUMBER AND GEOSTATIC STRESS (GEOS) ARE:" 5(I5 F10.5))", {}, 10, "(10X 6(I5 F10.5))",
             each(1, s.NOLAY, [&](int i) { return values_of(s.LAYNO(i), s.GEOS(s.LAYNO(i))); }));
}

// Record (33) of every period and row: the bounds and K1.
void read_bounds(LayerRun& s, FieldReader& in, RecordSink& io) {
  // All rows of one period come before the next period. EMAX is read and set only for layers with
  // a positive NCLAY.
  for (int ipy = 1; ipy <= s.NPY; ++ipy) {
    for (int i = 1; i <= s.NOLAY; ++i) {
      const int l = s.LAYNO(i);
      if (s.NCLAY(l) <= 0) {
        in.read("8E10.3", {s.EMIN(l, ipy), s.K1(l, ipy)});
        write(io, R"(/ 10X "FOR PERIOD" I3 " LAYER NO.=" I3 3X "NCLAY=" I3 3X "EMIN=" E12.4 5X "K1=" E12.4)", ipy, l,
              s.NCLAY(l), s.EMIN(l, ipy), s.K1(l, ipy));
      } else {
        in.read("8E10.3", {s.EMIN(l, ipy), s.EMAX(l, ipy), s.K1(l, ipy)});
        write(io,
              R"(/ 10X "FOR PERIOD" I3 " LAYER NO.=" I3 3X "NCLAY=" I3 3X "EMIN=" E12.4 3X "EMAX=" E12.4)"
              R"( 3X "K1=" E12.4)",
              ipy, l, s.NCLAY(l), s.EMIN(l, ipy), s.EMAX(l, ipy), s.K1(l, ipy));
      }
    }
  }
}

// `what` is spliced into a quoted text of the format, so it must not contain a double quote.
void coordinate_lines(const LayerRun& s, RecordSink& io, const char* what, const LayerValues& c) {
  write(io,
        std::string(R"(/ 10X "FOR LOAD GROUP" I3 " LAYER NUMBER AND )") + what +
            R"( COORDINATE FOR COMPUTING ELASTIC MODULUS ARE:" / (10X 8(I3 F12.5)))",
        s.LG, each(1, s.NOLAY, [&](int i) { return values_of(s.LAYNO(i), c(i)); }));
}

// The stress points of load group s.LG.
void place_stress_points(LayerRun& s, const StressPointPlace& p, RecordSink& io) {
  const int lg = s.LG;
  // A single wheel needs only the distance, so just RNL(1, ...) is set and the direction tables
  // stay as they are. With SLD = 0.5, RCNOL = 0 and a depth of 10, the distance is 5.
  if (!dual_stress_points(s, lg)) {
    LayerValues r;
    for (int i = 1; i <= s.NOLAY; ++i) r(i) = s.RNL(1, i, lg) = p.SLD * s.ZCNOL(i) + p.RCNOL;
    coordinate_lines(s, io, "R", r);
    return;
  }
  LayerValues XNL, YNL;
  for (int i = 1; i <= s.NOLAY; ++i) {
    XNL(i) = p.SLD * s.ZCNOL(i) + p.XPTNOL;
    YNL(i) = p.SLD * s.ZCNOL(i) + p.YPTNOL;
  }
  coordinate_lines(s, io, "X", XNL);
  coordinate_lines(s, io, "Y", YNL);
  // Both wheel centres lie on x = 0, so dx is the same for the two and only dy differs.
  const Real wheel_y[2] = {0.0f, s.YW(lg)};
  for (int j = 1; j <= 2; ++j) {
    for (int i = 1; i <= s.NOLAY; ++i) {
      const Real dx = XNL(i);
      const Real dy = YNL(i) - wheel_y[j - 1];
      // CNL and SNL are the cosine and sine of the direction from the wheel to the point. For a
      // point at (3, 4) and YW = 8, both distances are 5 and both cosines 0.6, while the sines are
      // 0.8 and -0.8.
      const Real r = std::sqrt(dx * dx + dy * dy);
      s.RNL(j, i, lg) = r;
      if (r >= 0.0001f) {  // on a wheel centre the direction keeps its earlier value
        s.CNL(j, i, lg) = dx / r;
        s.SNL(j, i, lg) = dy / r;
      }
    }
  }
}

}  // namespace

void NONINP(LayerRun& s, FieldReader& in, Console& console, RecordSink& io) {
  StressPointPlace place;
  LayerValues GAM;
  read_layers_and_place(s, in, console, io, place, GAM);
  read_constants(s, in, io);
  geostatic_stresses(s, GAM, io);
  read_bounds(s, in, io);
  // The run's own LG is the loop counter because the placing and its echo read the group from
  // there. It ends at NLG + 1, so later code must set it before using it as an index.
  for (s.LG = 1; s.LG <= s.NLG; ++s.LG) place_stress_points(s, place, io);
}

}  // namespace pave::layer
