#include "wheels.hpp"

#include <cmath>

namespace pave::layer {

WheelPlaces place_wheels(int load, Real xw, Real yw, Real xpt1, bool extras) {
  WheelPlaces w;
  int n = 0;
  auto axle = [&](Real x) {  // one wheel, or a pair of duals, at x
    ++n;
    w.XWH(n) = x;
    w.YWH(n) = 0.0f;
    if (yw > 0.0f) {
      ++n;
      w.XWH(n) = x;
      w.YWH(n) = yw;
    }
  };
  if (yw > 0.0f && load == 1) {
    axle(0.0f);  // dual wheels
  } else {
    axle(0.0f);
    axle(xw);
    if (load == 3) axle(2.0f * xw);
  }
  w.NW = n;
  if (extras && load != 1) {
    axle(xpt1 - xw / 2.0f);
    axle(xpt1 + xw / 2.0f);
  }
  w.extras = n - w.NW;
  return w;
}

void point_wheel_geometry(LayerRun& s, int lg, const WheelPlaces& w, int from, int to, int npt,
                          const PointCoordinates& XPT, const PointCoordinates& YPT) {
  for (int j = from; j <= to; ++j) {
    for (int i = 1; i <= npt; ++i) {
      const Real dx = XPT(i) - w.XWH(j);
      const Real dy = YPT(i) - w.YWH(j);
      const Real r = std::sqrt(dx * dx + dy * dy);
      s.RPW(j, i, lg) = r;
      if (r >= 0.0001f) {
        s.CPW(j, i, lg) = dx / r;
        s.SPW(j, i, lg) = dy / r;
      }
    }
  }
}

namespace {

using WheelTable = Table3<Real, kMaxWheelPlaces, kMaxPoints, kMaxLoadGroups>;

// The points whose wheel data a group keeps: its response points, or the
// one row of radial coordinates of a group with LOAD 0.
int points_of(const LayerRun& s, int lg) { return s.LOAD(lg) > 0 ? s.NPT(lg) : 1; }

// Copies the distances, cosines and sines of group lg, wheels 1..NR(lg).
void copy_group(const LayerRun& s, int lg, const WheelTable& r, const WheelTable& c, const WheelTable& sn,
                WheelTable& r_to, WheelTable& c_to, WheelTable& sn_to) {
  for (int i = 1; i <= points_of(s, lg); ++i) {
    for (int j = 1; j <= s.NR(lg); ++j) {
      r_to(j, i, lg) = r(j, i, lg);
      c_to(j, i, lg) = c(j, i, lg);
      sn_to(j, i, lg) = sn(j, i, lg);
    }
  }
}

}  // namespace

void save_wheel_data(LayerRun& s) {
  for (int lg = 1; lg <= s.NLG; ++lg) {
    s.NRSAV(lg) = s.NR(lg);
    copy_group(s, lg, s.RPW, s.CPW, s.SPW, s.RPWSAV, s.CPWSAV, s.SPWSAV);
  }
}

void restore_wheel_data(LayerRun& s) {
  for (int lg = 1; lg <= s.NLG; ++lg) {
    s.NR(lg) = s.NRSAV(lg);
    copy_group(s, lg, s.RPWSAV, s.CPWSAV, s.SPWSAV, s.RPW, s.CPW, s.SPW);
  }
}

MultipleAxlePass multiple_axle_pass(int nw) {
  MultipleAxlePass p{2, 2, nw};  // two single axles, and NW of 1 or less
  if (nw == 3) {
    p = {3, 2, 2};  // tridem of single wheels
  } else if (nw == 4) {
    p = {4, 4, 4};  // tandem of duals
  } else if (nw >= 5) {
    p = {6, 4, 4};  // tridem of duals
  }
  return p;
}

void prepare_multiple_axle_pass(LayerRun& s) {
  for (int i = 1; i <= s.NLBT + s.NLTC; ++i) s.EPS1(i) = s.EPS(i);
  const int lg = s.LG;
  const MultipleAxlePass pass = multiple_axle_pass(s.NR(lg));
  s.NR(lg) = pass.NR;
  for (int i = 1; i <= s.NPT(lg); ++i) {
    for (int j = 1; j <= pass.moved; ++j) {
      s.RPW(j, i, lg) = s.RPW(pass.from + j, i, lg);
      s.CPW(j, i, lg) = s.CPW(pass.from + j, i, lg);
      s.SPW(j, i, lg) = s.SPW(pass.from + j, i, lg);
    }
  }
}

}  // namespace pave::layer
