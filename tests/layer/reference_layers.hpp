#pragma once
// An independent layered elastic solution for the tests: the Navier
// equations of each layer solved in the Hankel domain from scratch, the
// surface and interface conditions as one dense system per value of the
// transform variable k (4 n - 2 unknowns for n layers, Gauss elimination
// with partial pivoting), and the Hankel integrals summed panel by panel
// with a 24-point Gauss-Legendre rule, the first panel cut geometrically
// towards k = 0, until the kernels have decayed below 1E-13 of their start.
// Slow, simple and accurate to about 1E-8; it shares nothing with the
// program's coefficient chain or its integration. In the top layer the
// kernels of the top layer's own half-space are taken off, and its response
// added from the Lipschitz-Hankel integrals of the numerics library (tested
// on their own against the Hankel integrals), so that near the surface the
// integrals that remain decay like exp(-k (2 h1 - z)).
//
// In each layer (Lame constants lambda, mu; kappa = 3 - 4 nu) the transforms
// U (of u_r, with J1) and W (of u_z, with J0, z downward) are
//   U = (-s c - kappa d - s k t d) exp(s k t),  W = (c + k t d) exp(s k t)
// for s = -1 (t from the layer's top) and s = +1 (t from its bottom), four
// constants a layer, two in the last; S = lambda (k U + W') + 2 mu W' and
// T = mu (U' - k W) are the transforms of the vertical and shear stress.
#include <vector>

namespace layertest {

struct RefLayer {
  double E, nu, h;  // h: thickness (unused for the last layer)
};

struct RefResponse {
  double w, sz, sr, st, trz;  // compression positive, w downward
};

// Pressure q over a circle of radius a on the surface of `layers`; every
// interface bonded unless `frictionless` (then every interface frictionless).
// At the surface the stresses are the half-space's (those of the load).
// The point (r, z) at an interface lies in the layer above.
RefResponse reference_response(const std::vector<RefLayer>& layers, double a, double q, double r, double z,
                               bool frictionless = false);

}  // namespace layertest
