#include "layer/result_tables.hpp"

#include <algorithm>
#include <string>

namespace pave::layer {

namespace {

// With damage analysis the widest table is listed for the first load group
// of the first period only.
bool wide_table_listed(const LayerRun& s, int IPY, int LG) { return (IPY == 1 && LG == 1) || s.NDAMA == 0; }

// The components a wide line prints: NSTD of the nine there are.
int printed_components(const LayerRun& s) { return std::min(s.NSTD, kMaxComponents); }

// The modulus implied by a stress combination and its strain; a strain of 0
// (taken by the tie rule) implies the modulus of the layer.
Real implied_modulus(const LayerRun& s, int I, Real stress, Real strain) {
  // Hooke's law solved for the modulus: the stress in the strain's direction, less Poisson's ratio
  // times the sum of the other two, over the strain. A combination of -110.5 with a strain of
  // -0.0002 gives 552500.
  return strain == 0 ? s.EL(s.LZ(I)) : stress / strain;
}

// After a table, a line for every (distance, depth) pair whose integration
// the cycle limit stopped before it converged, since the last table; then
// the marks are cleared.
template <class Line>
void unconverged_lines(LayerRun& s, int NRJ, Line line) {
  for (int J = 1; J <= NRJ; ++J)
    for (int I = 1; I <= s.NZ; ++I)
      if (s.UNCONV(J, I)) line(J, I);
  s.UNCONV.fill(0);
}

constexpr const char* kUnconverged = R"(5X "INTEGRATION DID NOT CONVERGE WITHIN ICL =" I4 " CYCLES AT )";

}  // namespace

void OUTRAD(LayerRun& s, int IPY, int LG, int NRJ, RecordSink& IO) {
  const bool wide = s.NSTD > 5, listed = !wide || wide_table_listed(s, IPY, LG);
  if (s.NSTD < 5) {
    write(IO, R"(/ 26X "RADIAL" 10X "VERTICAL" 9X "VERTICAL" / 24X "COORDINATE" 7X "COORDINATE" 6X "DISPLACEMENT")");
  } else if (s.NSTD == 5) {
    write(IO,
          R"(/ 21X "RADIAL" 7X "VERTICAL" 6X "VERTICAL" 6X "VERTICAL" 7X "RADIAL" 6X "TANGENTIAL" 6X "SHEAR")"
          R"( / 19X "COORDINATE" 4X "COORDINATE" 3X "DISPLACEMENT" 5X "STRESS" 8X "STRESS" 8X "STRESS" 8X "STRESS")");
  } else if (listed) {
    write(IO,
          R"(/ 3X "RADIAL" 5X "VERTICAL" 4X "VERTICAL" 4X "VERTICAL" 5X "RADIAL" 4X "TANGENTIAL" 4X "SHEAR")"
          R"( 6X "VERTICAL" 5X "RADIAL" 4X "TANGENTIAL" 4X "SHEAR")"
          R"( / 1X "COORDINATE" 2X "COORDINATE" 5X "DISP." 6X "STRESS" 6X "STRESS" 6X "STRESS" 6X "STRESS")"
          R"( 6X "STRAIN" 6X "STRAIN" 6X "STRAIN" 6X "STRAIN")");
  }
  for (int I = 1; I <= s.NZ; ++I) s.EPS(I) = 0;
  const bool damage = wide && s.NDAMA != 0;
  for (int J = 1; J <= NRJ; ++J) {
    const Real RC = s.RPW(J, 1, LG);
    for (int I = 1; I <= s.NZ; ++I) {
      if (s.NSTD < 5) {
        write(IO, "16X 3F17.5", RC, s.ZC(I), s.RES(J, I, 1));
      } else if (s.NSTD == 5) {
        write(IO, "14X 7F14.5", RC, s.ZC(I), each(1, 5, [&](int K) { return s.RES(J, I, K); }));
      } else if (listed) {
        write(IO, "F10.5 F12.5 9E12.4", RC, s.ZC(I),
              each(1, printed_components(s), [&](int K) { return s.RES(J, I, K); }));
      }
      if (!damage) continue;
      if (I > s.NLBT) {  // top compression: the most compressive vertical strain
        if (s.EPS(I) < s.RES(J, I, 6)) s.EPS(I) = s.RES(J, I, 6);
        continue;
      }
      // Bottom tension: the most tensile of the radial and tangential strains.
      const Real nu = s.PR(s.LZ(I));
      const Real R2 = s.RES(J, I, 2), R3 = s.RES(J, I, 3), R4 = s.RES(J, I, 4);
      if (s.EPS(I) >= s.RES(J, I, 7)) {
        s.EPS(I) = s.RES(J, I, 7);
        s.EMOD(I) = implied_modulus(s, I, R3 - nu * (R2 + R4), s.RES(J, I, 7));
      }
      if (s.EPS(I) >= s.RES(J, I, 8)) {
        s.EPS(I) = s.RES(J, I, 8);
        s.EMOD(I) = implied_modulus(s, I, R4 - nu * (R2 + R3), s.RES(J, I, 8));
      }
    }
  }
  unconverged_lines(s, NRJ, [&](int J, int I) {
    write(IO, std::string(kUnconverged) + R"(RADIAL COORDINATE" F11.5 ", DEPTH" F11.5)", s.ICL, s.RPW(J, 1, LG),
          s.ZC(I));
  });
}

void OUTPNT(LayerRun& s, int IPT, int LG, int IPY, int KPASS, RecordSink& IO) {
  const bool wide = s.NSTD > 5, listed = !wide || wide_table_listed(s, IPY, LG);
  if (s.NSTD < 5) {
    write(IO, R"(/ 26X "POINT" 11X "VERTICAL" 9X "VERTICAL" / 27X "NO." 11X "COORDINATE" 6X "DISPLACEMENT")");
  } else if (s.NSTD == 5) {
    write(IO,
          R"(/ 21X "POINT" 8X "VERTICAL" 6X "VERTICAL" 6X "VERTICAL" 7X "MAJOR" 7X "INTERMEDIATE" 4X "MINOR")"
          R"( / 76X "PRINCIPAL" 5X "PRINCIPAL" 4X "PRINCIPAL")"
          R"( / 22X "NO." 8X "COORDINATE" 3X "DISPLACEMENT" 5X "STRESS" 8X "STRESS" 8X "STRESS" 8X "STRESS")");
  } else if (listed) {
    write(IO,
          R"(/ 3X "POINT" 6X "VERTICAL" 4X "VERTICAL" 4X "VERTICAL" 5X "MAJOR" 4X "INTERMEDIATE" 3X "MINOR")"
          R"( 6X "VERTICAL" 5X "MAJOR" 7X "MINOR" 5X "HORIZONTAL")"
          R"( / 49X "PRINCIPAL" 4X "PRINCIPAL" 3X "PRINCIPAL" 14X "PRINCIPAL" 3X "PRINCIPAL" 3X "PRINCIPAL")"
          R"( / 4X "NO." 6X "COORDINATE" 5X "DISP." 6X "STRESS" 6X "STRESS" 6X "STRESS" 6X "STRESS")"
          R"( 6X "STRAIN" 6X "STRAIN" 6X "STRAIN" 6X "STRAIN")");
  }
  if (IPT == 1)
    for (int I = 1; I <= s.NZ; ++I) s.EPS(I) = 0;
  const bool damage = wide && s.NDAMA != 0;
  for (int I = 1; I <= s.NZ; ++I) {
    if (s.NSTD < 5) {
      write(IO, "24X I5 4X 2F17.5", IPT, s.ZC(I), s.RES(1, I, 1));
    } else if (s.NSTD == 5) {
      write(IO, "19X I5 4X 6F14.5", IPT, s.ZC(I), each(1, 5, [&](int K) { return s.RES(1, I, K); }));
    } else if (listed) {
      write(IO, "I6 F16.5 9E12.4", IPT, s.ZC(I), each(1, printed_components(s), [&](int K) { return s.RES(1, I, K); }));
    }
    if (!damage) continue;
    if (I > s.NLBT) {  // top compression: the vertical strain
      if (KPASS == 2) {
        if (s.IPEPS(I) == IPT) s.EPS(I) = s.RES(1, I, 6) <= 0 ? Real(0) : s.RES(1, I, 6);
      } else if (s.EPS(I) < s.RES(1, I, 6)) {
        s.EPS(I) = s.RES(1, I, 6);
        s.IPEPS(I) = IPT;
      }
      continue;
    }
    // Bottom tension: the minor horizontal principal strain.
    if (KPASS == 2) {
      if (s.IPEPS(I) == IPT) s.EPS(I) = s.RES(1, I, 9) >= 0 ? Real(0) : s.RES(1, I, 9);
    } else if (s.EPS(I) >= s.RES(1, I, 9)) {
      const Real nu = s.PR(s.LZ(I));
      s.EPS(I) = s.RES(1, I, 9);
      s.IPEPS(I) = IPT;
      s.EMOD(I) = implied_modulus(s, I, s.RES(1, I, 5) - nu * (s.RES(1, I, 3) + s.RES(1, I, 4)), s.RES(1, I, 8));
    }
  }
  unconverged_lines(s, s.NR(LG), [&](int J, int I) {
    write(IO, std::string(kUnconverged) + R"(POINT NO." I3 ", WHEEL" I3 " (DISTANCE" F11.5 "), DEPTH" F11.5)", s.ICL,
          IPT, J, s.RPW(J, IPT, LG), s.ZC(I));
  });
}

}  // namespace pave::layer
