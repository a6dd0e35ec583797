#include "layer/superposition.hpp"

#include <cmath>

#include "platform/io/precision.hpp"

namespace pave::layer {

namespace {

constexpr Real kOnAxis = 0.0001f;   // a wheel closer than this is centred on the point
constexpr Real kStep1 = 2.0943954f;  // the angle steps of the trigonometric roots
constexpr Real kStep2 = 4.188791f;

// sqrt(-a^3 / 27) for the trigonometric solution (a < 0). a is a square of
// stresses, so a^3 leaves single precision for stresses of about 1E6 and
// more; there the cube is formed in double precision and only its root,
// a stress cubed, returns to single.
Real cubic_scale(Real a) {
  if (std::fabs(a) < 1.0e12f) return std::sqrt(-a * a * a / 27);
  return static_cast<Real>(std::sqrt(-static_cast<Dbl>(a) * a * a / 27));
}

// One wheel's vertical, radial and tangential stresses added as the
// vertical and the x and y stresses; a wheel centred on the point adds its
// radial and tangential stresses unchanged, whatever direction was kept.
void add_normal_stresses(Real& sz, Real& sx, Real& sy, Real vertical, Real sr, Real st, bool on_axis, Real c, Real sn) {
  sz += vertical;
  if (on_axis) {
    sx += sr;
    sy += st;
    return;
  }
  sx += sr * c * c + st * sn * sn;
  sy += sr * sn * sn + st * c * c;
}

struct Principal {
  Real largest, intermediate, smallest;
};

// The roots of the characteristic cubic by the trigonometric solution, with
// a < 0 and den = sqrt(-a^3/27) > 0. A q beyond 1 in magnitude (rounding)
// is taken as 1 or -1 without forming the quotient that could overflow.
Principal trigonometric_roots(Real I1, Real I2, Real I3, Real a, Real den) {
  const Real b = (9 * I1 * I2 - 2 * I1 * I1 * I1 - 27 * I3) / 27;
  Real q = 0;
  if (std::fabs(b / 2) >= den) q = b > 0 ? -1.0f : 1.0f;
  else q = -(b / 2) / den;
  const Real phi = std::acos(q);
  const Real g = 2 * std::sqrt(-a / 3);
  const Real p[3] = {g * std::cos(phi / 3) + I1 / 3, g * std::cos(phi / 3 + kStep1) + I1 / 3,
                     g * std::cos(phi / 3 + kStep2) + I1 / 3};
  Real big = -1.0E9f, small = 1.0E9f;
  int ibig = 0, ismall = 0;
  for (int k = 0; k < 3; ++k) {
    if (p[k] > big) {
      big = p[k];
      ibig = k;
    }
    if (p[k] < small) {
      small = p[k];
      ismall = k;
    }
  }
  const int imid = ibig == ismall ? 2 : 3 - ibig - ismall;
  return {big, p[imid], small};
}

}  // namespace

void SUPPNT(LayerRun& s, int IPT, int LG, int NW, int NSTD) {
  for (int I = 1; I <= s.NZ; ++I) {
    Real S1 = 0, S2 = 0, S3 = 0, S4 = 0, S5 = 0, S6 = 0, S7 = 0;
    for (int J = 1; J <= NW; ++J) {
      S1 += s.RES(J, I, 1);
      if (NSTD == 1) continue;
      const bool on_axis = s.RPW(J, IPT, LG) < kOnAxis;
      const Real c = s.CPW(J, IPT, LG), sn = s.SPW(J, IPT, LG);
      add_normal_stresses(S2, S3, S4, s.RES(J, I, 2), s.RES(J, I, 3), s.RES(J, I, 4), on_axis, c, sn);
      if (on_axis) continue;
      const Real sr = s.RES(J, I, 3), st = s.RES(J, I, 4), tz = s.RES(J, I, 5);
      S5 += (sr - st) * c * sn;
      S6 += tz * sn;
      S7 += tz * c;
    }
    if (NSTD == 1) {
      s.RES(1, I, 1) = S1;
      continue;
    }
    const Real I1 = S2 + S3 + S4;
    const Real I2 = S2 * S3 + (S3 + S2) * S4 - S5 * S5 - S6 * S6 - S7 * S7;
    const Real I3 = 2 * S5 * S6 * S7 + S2 * S3 * S4 - S5 * S5 * S2 - S6 * S6 * S3 - S7 * S7 * S4;
    const Real a = (3 * I2 - I1 * I1) / 3;
    const Real den = a < 0 ? cubic_scale(a) : Real(0);
    s.RES(1, I, 1) = S1;
    if (den > 0) {
      const Principal p = trigonometric_roots(I1, I2, I3, a, den);
      s.RES(1, I, 2) = S2;
      s.RES(1, I, 3) = p.largest;
      s.RES(1, I, 4) = p.intermediate;
      s.RES(1, I, 5) = p.smallest;
    } else {  // three equal principal stresses, exactly or by rounding
      s.RES(1, I, 2) = S2;
      s.RES(1, I, 3) = S3;
      s.RES(1, I, 4) = S4;
      s.RES(1, I, 5) = I1 / 3;
    }
    if (NSTD == 5) continue;
    const Real nu = s.PR(s.LZ(I)), E = s.EL(s.LZ(I));
    s.RES(1, I, 6) = (S2 - nu * (S3 + S4)) / E;
    s.RES(1, I, 7) = (s.RES(1, I, 3) - nu * (s.RES(1, I, 4) + s.RES(1, I, 5))) / E;
    s.RES(1, I, 8) = (s.RES(1, I, 5) - nu * (s.RES(1, I, 3) + s.RES(1, I, 4))) / E;
    const Real ex = (S3 - nu * (S2 + S4)) / E, ey = (S4 - nu * (S2 + S3)) / E;
    const Real gxy = 2 * (1 + nu) * S5 / E;
    s.RES(1, I, 9) = (ex + ey) / 2 - std::sqrt(((ex - ey) / 2) * ((ex - ey) / 2) + (gxy / 2) * (gxy / 2));
  }
}

void NLSTRS(LayerRun& s, int LG, int NW) {
  for (int I = 1; I <= s.NOLAY; ++I) {
    Real SN1 = 0, SN2 = 0, SN3 = 0;
    for (int J = 1; J <= NW; ++J) {
      add_normal_stresses(SN1, SN2, SN3, s.RES(J, I, 1), s.RES(J, I, 2), s.RES(J, I, 3), s.RNL(J, I, LG) < kOnAxis,
                          s.CNL(J, I, LG), s.SNL(J, I, LG));
    }
    s.RES(1, I, 1) = SN1;
    s.RES(1, I, 2) = SN2;
    s.RES(1, I, 3) = SN3;
  }
}

}  // namespace pave::layer
