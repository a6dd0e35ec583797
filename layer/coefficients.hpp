#pragma once
// The four coefficients A, B, C, D of every layer of a layered elastic system
// for one value m of the transform variable, fixed by the surface, interface
// and bottom conditions. Inside layer i, with ea = exp(-m(lam(i) - lam)) and
// eb = exp(-m(lam - lam(i-1))) (lam: depth over the depth H of the top of the
// last layer, lam(i) that of interface i, ml = m lam), the quantities the
// conditions involve are
//   vertical stress      [A - C(1 - 2nu - ml)] ea + [B + D(1 - 2nu + ml)] eb
//   shear stress         [A + C(2nu + ml)] ea - [B - D(2nu - ml)] eb
//   vertical displ.      [A - C(2 - 4nu - ml)] ea - [B + D(2 - 4nu + ml)] eb   (times (1 + nu)/E)
//   radial displ.        [A + C(1 + ml)] ea + [B - D(1 - ml)] eb               (times (1 + nu)/E)
// The last layer is unbounded: A = C = 0 there. At the surface the vertical
// stress factor is 1 and the shear factor 0.
//
// Two ways: with every interface bonded, BONDCF carries the coefficients of
// the last layer up through a chain of 4 x 4 interface matrices and COEFV
// gives any one layer on demand; otherwise INTFCF solves the whole system of
// surface and interface conditions (bonded or frictionless at each
// interface). The bonded chain is a template on the precision of its
// matrices, and its cut-offs and magnitude guards are parameters, so that
// every layered solution of the package uses this one chain.
#include <array>

#include "layer/state.hpp"
#include "platform/io/precision.hpp"
#include "platform/io/record_sink.hpp"
#include "platform/io/table.hpp"

namespace pave::layer {

// How a product too small (or too large) to keep is recognised; a product
// with a factor of 0 is always negligible.
enum class NegligibleTest {
  log10_sum_at_most,        // log10|a| + log10|b| <= limit
  ln_sum_magnitude_at_least // |ln|a| + ln|b|| >= limit
};

struct CoefficientGuards {
  Real cutoff;                // exp(-x) is 0 for x >= cutoff; m above it gives zero coefficients
  NegligibleTest negligible;  // the test of a product ...
  Real limit;                 // ... and its limit
  bool guard_chain;           // the products of the chain and of the surface conditions are tested too
  bool bottom_by_determinant; // bottom 2 x 2 system by its determinant (otherwise by reciprocals,
                              // the determinant only where a reciprocal would divide by 0)
  bool bottom_all_or_nothing; // a negligible bottom coefficient makes both 0
  bool guard_layer_scale;     // a layer coefficient that its scaling makes negligible zeroes the layer
};

// The layered-system analysis: double-precision matrices, exponents cut at
// 160, products of magnitude 1E-70 or less taken as 0.
inline constexpr CoefficientGuards kLayeredSystemGuards{
    160.0f, NegligibleTest::log10_sum_at_most, -70.0f, true, false, false, false};

// The layered foundation of the slab analysis: single-precision matrices,
// exponents cut at 80, products whose natural logarithm is 80 or more in
// magnitude taken as 0, plain chain products, the bottom system by its
// determinant.
inline constexpr CoefficientGuards kSlabFoundationGuards{
    80.0f, NegligibleTest::ln_sum_magnitude_at_least, 80.0f, false, true, true, true};

// The layers as the conditions see them. Fill NL1, EL, PR, HH and HD, then
// call set_ratios() once (R and FV do not depend on m), or fill R and FV in
// the caller's own way.
struct LayerStack {
  int NL1 = 0;                          // interfaces, NL - 1; 0: one unbounded layer
  Table1<Real, kMaxLayers> EL, PR;      // modulus and Poisson's ratio of each layer
  Table1<Real, kMaxInterfaces> HH, HD;  // thickness ratio t(i), interface ratio lam(i)
  Table1<Real, kMaxInterfaces> R, FV;   // modular ratio R(i); FV(i) = 1 / (4 (1 - PR(i)))
  void set_ratios();
};

template <class T>
using Coefficients = Table1<T, 4>;  // A, B, C, D of one layer

// The bonded way: PMAT(., ., I) carries the coefficients V of the last layer
// to exp(-m(1 - lam(I-1))) times those of layer I.
template <class T>
struct BondedChain {
  Table3<T, 4, 4, kMaxInterfaces> PMAT;
  Coefficients<T> V;
};

// Fills the chain for transform variable M. One unbounded layer (NL1 = 0)
// gets the half-space coefficients (0, 2 nu, 0, 1) exactly, at every m.
template <class T>
void BONDCF(BondedChain<T>& chain, const LayerStack& stack, Real M, const CoefficientGuards& guards);

// B and D of the last layer from SU(., 2) B + SU(., 4) D = (1, 0), the
// surface conditions carried down the chain. Where the reciprocal form would
// divide by 0 the determinant form is used; a determinant of 0 gives 0, 0.
template <class T>
void bottom_coefficients(T su12, T su14, T su22, T su24, const CoefficientGuards& guards, T& B, T& D);

// The coefficients of layer L from a chain that BONDCF filled for the same M.
template <class T>
void COEFV(const BondedChain<T>& chain, int L, const LayerStack& stack, Real M, Coefficients<T>& ABCD,
           const CoefficientGuards& guards);

// The general way, in double precision: unknowns A, B, C, D of layers
// 1..NL1, then B and D of the last layer; the system is solved with GELIM
// (tolerance 0.001, its status not examined, its message on IO). INT(i) of
// 1 or more: interface i bonded, otherwise frictionless. COEF(4(L-1) + k) is
// coefficient k of layer L, for L = 1..NL1 + 1.
inline constexpr int kMaxUnknowns = 4 * kMaxInterfaces + 2;
struct InterfaceSystem {
  Table1<Dbl, kMaxUnknowns * kMaxUnknowns> AM;
  Table1<Dbl, 4 * kMaxLayers> COEF;
};
void INTFCF(const LayerStack& stack, Real M, const Table1<int, kMaxInterfaces>& INT, InterfaceSystem& sys,
            RecordSink& IO);

}  // namespace pave::layer
