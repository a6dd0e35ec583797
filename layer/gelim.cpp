#include "layer/gelim.hpp"

#include <cmath>

#include "platform/io/table.hpp"

namespace pave::layer {

namespace {

// Storage positions counted from 1, as the elimination counts them, checked.
class Positions {
 public:
  explicit Positions(std::span<Dbl> v) : v_(v) {}
  Dbl& operator()(long l) const {
    if (l < 1 || l > static_cast<long>(v_.size())) table_range_failure("position", l, static_cast<long>(v_.size()));
    return v_[static_cast<std::size_t>(l - 1)];
  }

 private:
  std::span<Dbl> v_;
};

void error_exit(int& IER, RecordSink& IO) {
  IER = -1;
  write(IO, R"(/ / 5X "ERROR IN EQUATION SOLVING, IER=" I3 / /)", IER);
}

}  // namespace

void GELIM(std::span<Dbl> RS, std::span<Dbl> AM, int ME, int NRHS, Real RTOL, int& IER, RecordSink& IO) {
  if (ME <= 0) return error_exit(IER, IO);
  const long MM = static_cast<long>(ME) * ME;
  const long NM = static_cast<long>(NRHS > 0 ? NRHS : 0) * ME;
  if (MM > static_cast<long>(AM.size())) table_range_failure("matrix size", MM, static_cast<long>(AM.size()));
  if (NM > static_cast<long>(RS.size())) table_range_failure("right-hand side size", NM, static_cast<long>(RS.size()));
  Positions A(AM), R(RS);

  // The largest magnitude of the given matrix: the first pivot and the scale of the tolerance.
  IER = 0;
  Real PIV = 0;
  long I = 0;
  for (long L = 1; L <= MM; ++L) {
    if (std::fabs(A(L)) - PIV > 0) {
      PIV = static_cast<Real>(std::fabs(A(L)));
      I = L;
    }
  }
  const Real TOL = RTOL * PIV;
  long LST = 1;

  for (int K = 1; K <= ME; ++K) {
    if (PIV <= 0) return error_exit(IER, IO);
    if (IER == 0 && PIV - TOL <= 0) IER = K - 1;
    Real PIVI = static_cast<Real>(1.0 / A(I));
    long J = (I - 1) / ME;
    I = I - J * ME - K;  // the pivot stands in row I + K ...
    J = J + 1 - K;       // ... and column J + K of the remaining matrix

    // Row interchange and pivot-row scaling of every right-hand side.
    for (long L = K; L <= NM; L += ME) {
      Dbl TB = PIVI * R(L + I);
      R(L + I) = R(L);
      R(L) = TB;
    }
    if (K == ME) break;

    // Column interchange, then row interchange and pivot-row scaling of AM.
    const long LEND = LST + ME - K;
    if (J > 0) {
      for (long L = LST; L <= LEND; ++L) {
        Dbl T = A(L);
        A(L) = A(L + J * ME);
        A(L + J * ME) = T;
      }
    }
    for (long L = LST; L <= MM; L += ME) {
      Dbl TB = PIVI * A(L + I);
      A(L + I) = A(L);
      A(L) = TB;
    }
    A(LST) = static_cast<Dbl>(J);  // the column interchange of this step, for the back substitution
    PIV = 0;
    LST = LST + 1;
    J = 0;

    // Reduction of the rows below, searching the next pivot on the way.
    // The hot loop reads and writes the storage directly: its positions,
    // II + ME .. MM and J before them, lie inside the matrix, whose size was
    // checked at the start.
    Dbl* const a = AM.data();  // a[L - 1] is position L
    for (long II = LST; II <= LEND; ++II) {
      PIVI = static_cast<Real>(-A(II));
      J = J + 1;
      for (long L = II + ME; L <= MM; L += ME) {
        Dbl& v = a[L - 1];
        v = v + PIVI * a[L - J - 1];
        if (std::fabs(v) - PIV > 0) {
          PIV = static_cast<Real>(std::fabs(v));
          I = L;
        }
      }
      for (long L = K; L <= NM; L += ME) R(L + J) = R(L + J) + PIVI * R(L);
    }
    LST = LST + ME;
  }

  // Back substitution and back interchange.
  if (ME > 1) {
    long IST = MM + ME;
    const long LSTB = ME + 1;
    for (int IB = 2; IB <= ME; ++IB) {
      const long II = LSTB - IB;
      IST = IST - LSTB;
      const long L = static_cast<long>(A(IST - ME) + 0.5);
      for (long JJ = II; JJ <= NM; JJ += ME) {
        Dbl TB = R(JJ);
        long LL = JJ;
        for (long KK = IST; KK <= MM; KK += ME) {
          LL = LL + 1;
          TB = TB - A(KK) * R(LL);
        }
        R(JJ) = R(JJ + L);
        R(JJ + L) = TB;
      }
    }
  }
}

}  // namespace pave::layer
