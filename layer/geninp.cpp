/*
 * Reads the layer data, the period moduli and the load groups of one problem into the shared
 * LayerRun, echoing them on the listing. GENINP runs the general part first, then takes the load
 * groups in turn and sends each by its load type to the single-wheel or the several-wheel reader.
 * The reads must keep this order, as counts read early set how many values the later reads ask
 * for. Counts are therefore checked before they serve as loop bounds. The group readers leave
 * their results in the same arrays, so what NR means depends on LOAD.
 */
#include "geninp.hpp"

#include "layer/echo_list.hpp"
#include "layer/wheels.hpp"

namespace pave::layer {

namespace {

// Records (4) to (11).
void general_data(LayerRun& s, FieldReader& in, Console& console, RecordSink& io) {
  in.read("8F10.5", {s.DEL});
  write(io, R"(/ 10X "TOLERANCE FOR INTEGRATION (DEL) -- =" F10.5)", s.DEL);

  // The echo comes before the checks, so a rejected value still stands on the listing above its
  // message.
  in.read("16I5", {s.NL, s.NZ, s.ICL, s.NSTD});
  write(io,
        R"(/ 10X "NUMBER OF LAYERS (NL)------------- =" I10 / / 10X "NUMBER OF Z COORDINATES (NZ)------ =" I10 / /)"
        R"( 10X "LIMIT OF INTEGRATION CYCLES (ICL)- =" I10 / / 10X "COMPUTING CODE (NSTD)------------- =" I10)",
        s.NL, s.NZ, s.ICL, s.NSTD);
  // NL bounds the per-layer loops below, so it is checked first. Both limits are allowed: 1 leaves
  // no interface, 19 gives 18 of them.
  if (s.NL < 1 || s.NL > kMaxLayers)
    data_error(console, io,
               R"(/ " THE NUMBER OF LAYERS (NL) IS" I5 / " WHICH IS OUTSIDE THE LIMITS OF 1 AND 19, SO COMPUTATION STOPS.")",
               s.NL);
  // With NDAMA = 1 the NZ of this record is echoed but not checked, and no ZC record is read,
  // because DAMINP later sets both from the damage rows.
  const bool depths_read = s.NDAMA != 1;  // with damage analysis the rows give the depths
  if (depths_read && (s.NZ < 0 || s.NZ > kMaxDepths))
    data_error(
        console, io,
        R"(/ " THE NUMBER OF Z COORDINATES (NZ) IS" I5 / " WHICH IS OUTSIDE THE LIMITS OF 0 AND 19, SO COMPUTATION STOPS.")",
        s.NZ);
  if (s.NSTD < 1 || s.NSTD > kMaxComponents)
    data_error(console, io,
               R"(/ " THE COMPUTING CODE (NSTD) IS" I5 / " WHICH IS OUTSIDE THE LIMITS OF 1 AND 9, SO COMPUTATION STOPS.")",
               s.NSTD);

  // The lowest layer has no thickness, so the list is one shorter than NL. With NL = 1 it is empty
  // and the loops over it do nothing.
  const int interfaces = s.NL - 1;
  FieldTargets th;
  for (int i = 1; i <= interfaces; ++i) th.emplace_back(s.TH(i));
  in.read("8F10.5", th);
  // Six values fit on the labelled line: eight thicknesses print as six and then two.
  write_list(io, R"(/ 10X "THICKNESSES OF LAYERS (TH) ARE         :" 6F12.5)", {}, 6, "(14X 9F12.5)",
             each(1, interfaces, [&](int i) { return s.TH(i); }));
  for (int i = 1; i <= interfaces; ++i)
    if (!usable_divisor(s.TH(i)))
      data_error(console, io,
                 R"(/ " THE THICKNESS (TH) OF LAYER" I3 " IS" F12.5 / " WHICH IS " A ", SO COMPUTATION STOPS.")", i,
                 s.TH(i), divisor_fault(s.TH(i), "NOT GREATER THAN 0"));

  // Unlike the thicknesses, the ratios run to NL, since the lowest layer needs one too.
  FieldTargets pr;
  for (int i = 1; i <= s.NL; ++i) pr.emplace_back(s.PR(i));
  in.read("8F10.5", pr);
  write_list(io, R"(/ 10X "POISSON'S RATIOS OF LAYERS (PR) ARE    :" 6F12.5)", {}, 6, "(14X 9F12.5)",
             each(1, s.NL, [&](int i) { return s.PR(i); }));
  // An elastic material has -1 < nu <= 0.5; 0.5 is the incompressible one.
  for (int i = 1; i <= s.NL; ++i)
    if (const char* fault = poisson_ratio_fault(s.PR(i)))
      data_error(console, io,
                 R"(/ " THE POISSON'S RATIO (PR) OF LAYER" I3 " IS" F12.5 / " WHICH IS " A ", SO COMPUTATION STOPS.")",
                 i, s.PR(i), fault);

  if (depths_read) {
    FieldTargets zc;
    for (int i = 1; i <= s.NZ; ++i) zc.emplace_back(s.ZC(i));
    in.read("8F10.5", zc);
    write_list(io, R"(/ 10X "VERTICAL COORDINATES OF POINTS (ZC) ARE:" 6F12.5)", {}, 6, "(14X 9F12.5)",
               each(1, s.NZ, [&](int i) { return s.ZC(i); }));
    // A depth of exactly 0 passes; just values below it are refused.
    for (int i = 1; i <= s.NZ; ++i)
      if (s.ZC(i) < 0.0f)
        data_error(
            console, io,
            R"(/ " THE VERTICAL COORDINATE (ZC) OF POINT" I3 " IS" F12.5 / " WHICH IS LESS THAN 0, SO COMPUTATION STOPS.")",
            i, s.ZC(i));
  }

  in.read("16I5", {s.NBOND});
  // The test here differs from that of the echo. An NBOND of 2 still has its INT record read,
  // which keeps the following reads in step, yet is echoed as fully bonded; 0 reads the record and
  // echoes it.
  if (s.NBOND != 1) {
    FieldTargets bond;
    for (int i = 1; i <= interfaces; ++i) bond.emplace_back(s.INT(i));
    in.read("16I5", bond);
  }
  // The echo says what the solution does: every interface bonded for an
  // NBOND of 1 or more, the conditions INT read from record (10) otherwise
  // (a negative NBOND included).
  if (s.NBOND >= 1) {
    write(io, R"(/ 10X "ALL INTERFACES ARE FULLY BONDED" /)");
  } else {
    // The 18 fields match the most interfaces that the limit on NL lets through.
    write(io, R"(/ 10X "CONDITIONS OF INTERFACES (INT) ARE      :" 18I4 /)",
          each(1, interfaces, [&](int i) { return s.INT(i); }));
  }

  for (int ipy = 1; ipy <= s.NPY; ++ipy) {
    FieldTargets e;
    for (int i = 1; i <= s.NL; ++i) e.emplace_back(s.E(i, ipy));
    in.read("8E10.3", e);
    // The period number leads the first line, leaving room for five moduli: seven layers print as
    // five and then two.
    write_list(io, R"(10X "FOR PERIOD NO." I3 " ELASTIC MODULI OF LAYERS ARE:" 5E15.6)", values_of(ipy), 5,
               "(12X 8E15.6)", each(1, s.NL, [&](int i) { return s.E(i, ipy); }));
  }
}

// The wheel count is passed in rather than taken from NR, which for a single wheel holds the
// number of radial coordinates.
void group_lines(LayerRun& s, int lg, int areas, RecordSink& io) {
  write(io,
        R"(/ 10X "LOAD GROUP NO." I3 " HAS" I2 " CONTACT AREAS" / 10X "CONTACT RADIUS (CR)--------------- =" F10.5)"
        R"( / 10X "CONTACT PRESSURE (CP)------------- =" F10.5)",
        lg, areas, s.CR(lg), s.CP(lg));
}

// Records (16) and (17): a single wheel with radial coordinates.
void radial_group(LayerRun& s, int lg, FieldReader& in, Console& console, RecordSink& io) {
  in.read("16I5", {s.NR(lg)});
  if (s.NR(lg) > kMaxRadial)
    data_error(console, io,
               R"(/ " THE NUMBER OF RADIAL COORDINATE (RC) IS" I3 " FOR LOAD GROUP" I3 /)"
               R"( " WHICH IS GREATER THAN THE LIMIT OF 10, SO COMPUTATION STOPS.")",
               s.NR(lg), lg);
  // Zero passes both checks and gives a group without coordinates.
  if (s.NR(lg) < 0)
    data_error(console, io,
               R"(/ " THE NUMBER OF RADIAL COORDINATE (RC) IS" I5 " FOR LOAD GROUP" I3 /)"
               R"( " WHICH IS LESS THAN 0, SO COMPUTATION STOPS.")",
               s.NR(lg), lg);
  FieldTargets rc;
  // The single wheel is wheel 1, the second index of RPW.
  for (int k = 1; k <= s.NR(lg); ++k) rc.emplace_back(s.RPW(k, 1, lg));
  in.read("8F10.5", rc);
  group_lines(s, lg, 1, io);
  // Six fields and then four hold exactly the ten coordinates allowed.
  write(io, R"(10X "RADIAL COORDINATES OF THE" I2 " POINTS (RC) ARE  :" 6F12.5 / 56X 4F12.5)", s.NR(lg),
        each(1, s.NR(lg), [&](int k) { return s.RPW(k, 1, lg); }));
}

// Records (19) and (20): a group of several wheels with its response points.
void point_group(LayerRun& s, int lg, FieldReader& in, Console& console, RecordSink& io) {
  in.read("16I5", {s.NPT(lg)});
  if (s.NPT(lg) > kMaxPoints)
    data_error(console, io,
               R"(/ " THE NUMBER OF X AND Y COORDINATES (NPT) IS" I3 " FOR LOAD GROUP" I3 /)"
               R"( " WHICH IS GREATER THAN THE LIMIT OF 25, SO COMPUTATION STOPS.")",
               s.NPT(lg), lg);
  if (s.NPT(lg) < 0)
    data_error(console, io,
               R"(/ " THE NUMBER OF X AND Y COORDINATES (NPT) IS" I5 " FOR LOAD GROUP" I3 /)"
               R"( " WHICH IS LESS THAN 0, SO COMPUTATION STOPS.")",
               s.NPT(lg), lg);
  const int npt = s.NPT(lg);
  // The point coordinates are local to this call; what outlasts it is what the geometry step
  // derives from them.
  PointCoordinates XPT, YPT;
  // The two spacings head the same record as the points, which follow as x, y pairs: two points
  // make six values, XW, YW, x1, y1, x2, y2.
  FieldTargets pts{s.XW(lg), s.YW(lg)};
  for (int k = 1; k <= npt; ++k) {
    pts.emplace_back(XPT(k));
    pts.emplace_back(YPT(k));
  }
  in.read("8F10.5", pts);
  const int load = s.LOAD(lg);
  // Which spacing must be given depends on the load type: YW for LOAD = 1, where XW may be 0, and
  // XW for the higher types, where it must exceed 0.0001.
  if (load == 1 && s.YW(lg) == 0.0f)
    data_error(io, console, R"(/ " FOR LOAD GROUP" I3 " WITH LOAD = 1, YW SHOULD SHOULD NOT BE 0")", lg);
  if (load != 1 && s.XW(lg) <= 0.0001f)
    data_error(io, console, R"(/ " FOR LOAD GROUP" I3 " WITH LOAD =" I3 " XW SHOULD NOT BE 0")", lg, load);

  // Extra wheels are asked for just when damage is analysed and the load type is not 1.
  const bool extras = damage_analysis(s) && load != 1;
  const WheelPlaces w = place_wheels(load, s.XW(lg), s.YW(lg), XPT(1), extras);
  // Here NR becomes the number of wheels. The extra wheels are left out of it, so code that loops
  // to NR does not meet them.
  s.NR(lg) = w.NW;
  point_wheel_geometry(s, lg, w, 1, w.NW, npt, XPT, YPT);

  group_lines(s, lg, w.NW, io);
  write(io,
        R"(10X "NO. OF POINTS AT WHICH RESULTS ARE DESIRED (NPT)-- =" I10)"
        R"( / 10X "WHEEL SPACING ALONG X-AXIS (XW)------------------- =" F10.5)"
        R"( / 10X "WHEEL SPACING ALONG Y-AXIS (YW)------------------- =" F10.5)",
        npt, s.XW(lg), s.YW(lg));
  // Four points go on a line, the pattern repeating as needed: six points print as four and then
  // two.
  write(io, R"(10X "POINT NO. AND X AND Y COORDINATES ARE :" / (10X 4(I5 2F12.5)))",
        each(1, npt, [&](int k) { return values_of(k, XPT(k), YPT(k)); }));

  // The extra wheels take the places right after the counted ones: with NW = 4 and two extras,
  // they are wheels 5 and 6.
  if (extras) point_wheel_geometry(s, lg, w, w.NW + 1, w.NW + w.extras, npt, XPT, YPT);
}

}  // namespace

void GENINP(LayerRun& s, FieldReader& in, Console& console, RecordSink& io) {
  general_data(s, in, console, io);
  for (int lg = 1; lg <= s.NLG; ++lg) {
    in.read("16I5", {s.LOAD(lg)});
    // Negative types must be stopped here, since the branch below would treat them as several
    // wheels.
    if (s.LOAD(lg) < 0)
      data_error(console, io,
                 R"(/ " THE LOAD TYPE (LOAD) IS" I5 " FOR LOAD GROUP" I3 / " WHICH IS LESS THAN 0, SO COMPUTATION STOPS.")",
                 s.LOAD(lg), lg);
    in.read("8F10.5", {s.CR(lg), s.CP(lg)});
    if (!usable_divisor(s.CR(lg)))
      data_error(console, io,
                 R"(/ " THE CONTACT RADIUS (CR) IS" F10.5 " FOR LOAD GROUP" I3 / " WHICH IS " A ", SO COMPUTATION STOPS.")",
                 s.CR(lg), lg, divisor_fault(s.CR(lg), "NOT GREATER THAN 0"));
    // LOAD = 0 means one wheel with radial distances; 1 and above mean a wheel group with x, y
    // points.
    if (s.LOAD(lg) == 0) {
      radial_group(s, lg, in, console, io);
    } else {
      point_group(s, lg, in, console, io);
    }
  }
}

}  // namespace pave::layer
