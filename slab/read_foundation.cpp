// The foundation records: liquid (24), (25), solid (28), layered (30) to (33).
#include "read.hpp"
#include "read_checks.hpp"

namespace pave::slab {

namespace {

// A subgrade modulus below 0, or one so small that the springs it gives
// are lost to rounding (of denormal size). A modulus of 0 is a void under
// the node, which the foundation takes as such. `node` is 0 for the
// uniform modulus.
void check_subgrade_modulus(int node, Real k, RecordSink& console, RecordSink& io) {
  if (k == 0.0F || usable_divisor(k)) return;
  const char* fault = k < 0.0F ? "BELOW 0" : "TOO SMALL TO COMPUTE WITH (GIVE 0 FOR A VOID)";
  if (node == 0)
    data_error(console, io, R"~(/ " THE SUBGRADE MODULUS (SUBMOD) IS" E12.3 " WHICH IS " A ", SO COMPUTATION STOPS.")~",
               k, fault);
  data_error(console, io,
             R"~(/ " THE SUBGRADE MODULUS (SUBMOD) OF NODE" I4 " IS" E12.3 " WHICH IS " A ", SO COMPUTATION STOPS.")~",
             node, k, fault);
}

}  // namespace

void INLIQD(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io) {
  Real submod = 0.0f;
  in.read("5(I5,F10.5)", {s.NAS, submod});
  check_limit(console, io, "THE NUMBER OF ADDITIONAL SUBGRADE MODULI (NAS)", s.NAS, kMaxList);
  write(io,
        R"~(/ 5X "NUMBER OF ADDITIONAL SUBGRADE MODULI (NAS) TO BE READ IN =" I10 / / 5X "SUBGRADE MODULUS (SUBMOD)-------------------------------------=" E12.3)~",
        s.NAS, submod);
  check_subgrade_modulus(0, submod, console, io);
  for (int n = 1; n <= s.NNODE; ++n) s.SUBMOD(n) = submod;
  if (s.NAS == 0) return;
  std::vector<Real> modulus = read_node_pairs(s, in, console, io, "5(I5,F10.5)", s.NAS, 25);
  write(io, R"~(/ 5X "NODAL NO. AND SUBGRADE MODULUS ARE :" / 6(I8,E12.3))~",
        each(1, s.NAS, [&](int k) { return values_of(s.NLST(k), modulus[static_cast<std::size_t>(k - 1)]); }));
  for (int k = 1; k <= s.NAS; ++k)
    check_subgrade_modulus(s.NLST(k), modulus[static_cast<std::size_t>(k - 1)], console, io);
  for (int k = 1; k <= s.NAS; ++k) s.SUBMOD(s.NLST(k)) = modulus[static_cast<std::size_t>(k - 1)];
}

void INSOLD(SlabRun& s, FieldReader& in, RecordSink& io) {
  in.read("E10.3,F10.5", {s.YMS, s.PRS});
  write(io,
        R"~(/ 5X "YOUNG'S MODULUS OF FOUNDATION (YMS) =" E10.3 / / 5X "POISSON'S RATIO OF FOUNDATION (PRS) =" F10.5)~",
        s.YMS, s.PRS);
}

void INLAYR(SlabRun& s, FieldReader& in, RecordSink& console, RecordSink& io) {
  in.read("2I5", {s.NL, s.MAXIC});
  // A larger MAXIC is lowered to 30 without a message; the listing shows the lowered value.
  if (s.MAXIC > 30) s.MAXIC = 30;
  // This has to come before the lists, since NL is the subscript limit of TH, E and PRBF.
  check_limit(console, io, "THE NUMBER OF LAYERS IN THE FOUNDATION (NL)", s.NL, kMaxFoundationLayers);
  write(io,
        R"~(/ 5X "NUMBER OF LAYERS IN BURMISTER FOUNDATION (NL) IS :" I5 / / 5X "MAXIMUM NO. OF INTEGRATION CYCLES (MAXIC) IS     :" I5)~",
        s.NL, s.MAXIC);

  // Every list is read even when it is empty (NL of 1 or less still takes the
  // line of the thicknesses).
  FieldTargets th, e, prbf;
  // The last layer has no thickness: NL = 3 takes two thicknesses but three moduli and three
  // Poisson's ratios.
  for (int i = 1; i <= s.NL - 1; ++i) th.emplace_back(s.TH(i));
  for (int i = 1; i <= s.NL; ++i) e.emplace_back(s.E(i));
  for (int i = 1; i <= s.NL; ++i) prbf.emplace_back(s.PRBF(i));
  in.read("8F10.5", th);
  write(io, R"~(/ 5X "THICKNESSES OF LAYERS (TH) ARE                   :" 5F10.5)~",
        each(1, s.NL - 1, [&](int i) { return s.TH(i); }));
  in.read("8E10.3", e);
  write(io, R"~(/ 5X "YOUNG MODULUS OF LAYERS ARE (E)     :" 6E10.3)~", each(1, s.NL, [&](int i) { return s.E(i); }));
  in.read("8F10.5", prbf);
  write(io, R"~(/ 5X "POISSON RATIOS OF LAYERS (PRBF) ARE :" 6F10.5)~",
        each(1, s.NL, [&](int i) { return s.PRBF(i); }));
  // The influence curve needs at least one layer of finite thickness.
  if (s.NL < 2)
    reject(console, io,
           "THE NUMBER OF LAYERS IN THE FOUNDATION (NL) IS " + std::to_string(s.NL) +
               " WHICH IS LESS THAN 2, SO COMPUTATION STOPS.");
}

}  // namespace pave::slab
