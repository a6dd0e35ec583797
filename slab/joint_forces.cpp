/*
 * Turns the solution F into joint results, joint by joint. Differences of the unknowns across each
 * pair, times the springs, give FAJ1 and FAJ2; dowel joints go on from FAJ1 to force per bar and
 * stresses. EQSPRG must have run first, since it prepares BARNO, SPCON and DOWFAC.
 */
#include "slab/joint_forces.hpp"

#include <cmath>

#include "slab/joint_pairs.hpp"

namespace pave::slab {

void JNTOUT(SlabRun& s, const EquationVector& F, RecordSink& io) {
  auto value = [&](int n, int k) { return F(3 * (s.NRENUM(n) - 1) + k); };
  for (int J = 1; J <= joints_in_use(s); ++J) {
    const JointLine line = joint_line(s, J);
    const int c = line.rotation;
    for (int I = 1; I <= line.count; ++I) {
      const int p = line.node(1, I), q = line.node(2, I);
      const Real dw = value(p, 1) - value(q, 1);
      // With a gap of 0.01, a dw of -0.03 leaves -0.02 to load the spring, so FAJ1 is +0.02 times
      // the spring; at |dw| = 0.01 it is still 0.
      s.FAJ1(I, J) = std::fabs(dw) - s.GDC(J) > 0.0F
                         ? -(dw - sign_of(dw) * s.GDC(J)) * s.BARNO(1, I, J) * s.SPCON(1, J)
                         : 0.0F;
      const Real dtheta = value(p, c) - value(q, c);
      s.FAJ2(I, J) = -dtheta * s.BARNO(c, I, J) * s.SPCON(c, J);
    }
    write(io,
          R"~(/ 5X "FOR JOINT NO." I2 " SHEAR (FAJ1) AND MOMENT (FAJ2) AT THE NODES ARE:" / 4(I8,2F12.3))~", J,
          each(1, line.count, [&](int I) { return values_of(line.node(1, I), s.FAJ1(I, J), s.FAJ2(I, J)); }));
    if (s.IDOWEL(J) == 0) continue;

    Table1<Real, kMaxJointNodes> FAJPD, BEARS, SHEARS;
    for (int I = 1; I <= line.count; ++I) {
      // A pair with BARNO 0 has no spring, and the test avoids dividing 0 by 0.
      FAJPD(I) = s.BARNO(1, I, J) == 0.0F ? 0.0F : s.FAJ1(I, J) / s.BARNO(1, I, J) * s.BS(J);
      // 1.273237 is 4 / pi, so this is the bar force over its round cross-section.
      SHEARS(I) = FAJPD(I) * 1.273237F / (s.BD(J) * s.BD(J));
      BEARS(I) = s.SCKV(J) * s.DOWFAC(J) * FAJPD(I);
    }
    write(io, R"~(/ 5X "FOR JOINT NO." I2 " SHEAR IN ONE DOWEL BAR (FAJPD) AT THE NODES IS:" / 6(I8,F12.3))~", J,
          each(1, line.count, [&](int I) { return values_of(line.node(1, I), FAJPD(I)); }));
    write(io,
          R"~(/ 5X "FOR JOINT NO." I2 " BEARING STRESS (BEARS) OF CONCRETE AND SHEAR STRESS (SHEARS) OF DOWELS AT)~"
          R"~( THE NODES ARE:" / 4(I8,2F12.3))~",
          J, each(1, line.count, [&](int I) { return values_of(line.node(1, I), BEARS(I), SHEARS(I)); }));
  }
}

}  // namespace pave::slab
