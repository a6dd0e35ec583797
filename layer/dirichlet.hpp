#pragma once
// Dirichlet series: sums of NTERM decaying exponentials c(m) exp(-t / TDIR(m))
// with the fixed retardation times TDIR. They hold the creep compliances of
// the viscoelastic layers and, under a moving load, the history of every
// response over the creep times; the series of a response gives its value
// under a load of duration DUR. Fitted in double precision; an exponential
// whose argument is 80 or more is taken as 0 and never evaluated.
#include <functional>

#include "layer/state.hpp"
#include "platform/io/console.hpp"

namespace pave::layer {

// Least-squares fit of `count` histories, history(IT, r) being history r
// at the creep time TYME(IT): the normal equations AMAT c = BRHS are solved
// by GELIM (its messages go to `io`) and c(m) of history r is left in
// DWORK(NTERM * (r - 1) + m). A term whose exponentials vanish at every
// creep time has a row and column of zeros: it is left out of the solution
// and its coefficient is 0.
void fit_dirichlet(LayerRun& s, int count, const std::function<Dbl(int IT, int r)>& history, RecordSink& io);

// The series of history r (coefficients in DWORK) at time t.
Dbl dirichlet_value(const LayerRun& s, int r, Dbl t);

// COLLOCATION: the fit of the responses kept in RTIME, N1 radial
// coordinates or points, N2 components, N3 depths (at the nonlinear stress
// points 1, 3 and NOLAY); NCOEF = NTERM * N1 * N2 * N3.
void COLLOCATION(LayerRun& s, int N1, int N2, int N3, Console& console, RecordSink& io);

// MOVLD: RES(J, I, K), J = 1..N1, I = 1..N3, K = 1..N2, from the fitted
// series as the response to a moving load of duration DUR.
void MOVLD(LayerRun& s, int N1, int N2, int N3);

// The position r of response (J, I, K) among the kept responses: r - 1 =
// (K - 1) + N2 (I - 1) + N2 N3 (J - 1); its value at creep time IT is
// RTIME(IT + NTYME (r - 1)).
inline int response_number(int J, int I, int K, int N2, int N3) { return K + N2 * (I - 1) + N2 * N3 * (J - 1); }

}  // namespace pave::layer
