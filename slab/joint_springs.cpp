#include "slab/joint_springs.hpp"

#include <cmath>

#include "slab/joint_pairs.hpp"

namespace pave::slab {

namespace {

// Half the distance between the neighbours of each node along the joint,
// from the grid of the slab on side 2.
void tributary_lengths(SlabRun& s, int J, int count) {
  const int slab = s.JSLAB(2, J);
  const bool along_y = s.JSIDE(J) <= 2;
  auto c = [&](int i) { return along_y ? s.YCO(i, slab) : s.XCO(i, slab); };
  s.BARNO(1, 1, J) = 0.5F * c(2);
  for (int i = 2; i < count; ++i) s.BARNO(1, i, J) = 0.5F * (c(i + 1) - c(i - 1));
  s.BARNO(1, count, J) = 0.5F * (c(count) - c(count - 1));
}

// The dowel data that the equivalent spring divides by or takes roots of.
void check_dowel_data(const SlabRun& s, int J, RecordSink& console, RecordSink& io) {
  struct Datum {
    const char* pattern;
    Real value;
  };
  const Datum data[] = {
      {R"~(/ " THE DOWEL DIAMETER (BD) OF JOINT" I3 " IS" E10.3)~", s.BD(J)},
      {R"~(/ " THE MODULUS OF DOWEL SUPPORT (SCKV) OF JOINT" I3 " IS" E10.3)~", s.SCKV(J)},
      {R"~(/ " THE YOUNG MODULUS OF DOWEL BAR (YMSB) FOR JOINT" I3 " IS" E10.3)~", s.YMSB},
      // Only a spring per unit length of joint is divided by the spacing.
      {R"~(/ " THE DOWEL SPACING (BS) OF JOINT" I3 " IS" E10.3)~", s.NNAJ(J) == 0 ? s.BS(J) : 1.0F},
  };
  for (const Datum& d : data) {
    if (!usable_divisor(d.value)) {
      data_error(console, io,
                 std::string(d.pattern) +
                     R"~( / " WHICH IS " A ", SO THE DOWEL JOINT HAS NO SPRING AND COMPUTATION STOPS.")~",
                 J, d.value, divisor_fault(d.value, "NOT GREATER THAN 0"));
    }
  }
}

// The equivalent shear spring of the dowels of joint J: the dowel as a beam
// on an elastic support at each joint face, and its shear deformation across
// the joint width.
void dowel_spring(SlabRun& s, int J) {
  const Real ei = 0.049F * s.YMSB * std::pow(s.BD(J), 4.0F);
  const Real beta = std::pow(s.SCKV(J) * s.BD(J) / (4.0F * ei), 0.25F);
  s.DOWFAC(J) = (2.0F + beta * s.WJ(J)) / (4.0F * std::pow(beta, 3.0F) * ei);
  const Real shear = 2.0F * s.WJ(J) * (1.0F + s.PRSB) / (s.BD(J) * s.BD(J) * s.YMSB * 0.7854F);
  if (s.NNAJ(J) != 0) s.BS(J) = 1.0F;
  s.SPCON(1, J) = 1.0F / ((2.0F * s.DOWFAC(J) + shear) * s.BS(J));
}

}  // namespace

void EQSPRG(SlabRun& s, RecordSink& console, RecordSink& io) {
  for (int J = 1; J <= s.NJOINT; ++J) {
    const int count = joint_line(s, J).count;
    if (s.NNAJ(J) == 0) tributary_lengths(s, J, count);
    for (int i = 1; i <= count; ++i) s.BARNO(2, i, J) = s.BARNO(1, i, J);
    if (s.SPCON(1, J) == 0.0F) {
      check_dowel_data(s, J, console, io);
      dowel_spring(s, J);
    }
    for (int i = 1; i <= count; ++i) s.BARNO(3, i, J) = s.BARNO(2, i, J);
    s.SPCON(3, J) = s.SPCON(2, J);
  }
  bool dowels = false;
  for (int J = 1; J <= s.NJOINT; ++J) dowels = dowels || s.IDOWEL(J) != 0;
  if (!dowels) return;
  write(io, R"~(/ / 5X "JOINT NO." 5X "EQUIVALENT SPRING CONSTANT (SPCON)")~");
  for (int J = 1; J <= s.NJOINT; ++J) {
    if (s.IDOWEL(J) != 0) write(io, "I10,20X,E12.3", J, s.SPCON(1, J));
  }
}

void JNTSTF(const SlabRun& s, BandEngine& band) {
  for (int J = 1; J <= joints_in_use(s); ++J) {
    const JointLine line = joint_line(s, J);
    for (int I = 1; I <= line.count; ++I) {
      const int n1 = line.node(1, I), n2 = line.node(2, I);
      for (int k : {1, line.rotation}) {
        const int e1 = 3 * (s.NRENUM(n1) - 1) + k, e2 = 3 * (s.NRENUM(n2) - 1) + k;
        const Real spring = s.BARNO(k, I, J) * s.SPCON(k, J);
        band.diagonal(e1) += spring;
        band.diagonal(e2) += spring;
        band.entry(e1, e2 - e1 + 1) -= spring;
      }
    }
  }
}

}  // namespace pave::slab
