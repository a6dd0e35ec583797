/*
 * Writes the editor's defaults into all slots by plain assignment. Elements without a default are
 * not touched, so tables that already hold data would keep their old values there.
 */
#include "data_sets.hpp"

namespace pave::layeredit {

void set_defaults(LayerDataSets& d) {
  const Real creep_times[11] = {0.001f, 0.003f, 0.01f, 0.03f, 0.1f, 0.3f, 1.0f, 3.0f, 10.0f, 30.0f, 100.0f};
  for (int s = 1; s <= MAXSETS; ++s) {
    d.GENTAB(s, MATL) = 1;
    d.GENTAB(s, NPY) = 1;
    d.GENTAB(s, NLG) = 1;
    d.GENTAB(s, DEL) = 0.001f;
    d.GENTAB(s, ICL) = 80;
    d.GENTAB(s, NSTD) = 9;
    d.GENTAB(s, NBOND) = 1;
    d.GENTAB(s, NLBT) = 1;
    d.GENTAB(s, NLTC) = 1;
    d.LPROPTAB(s, 1, 3) = 0.084f;  // GAM of layer 1

    d.NLGENTAB(s, NOLAY) = 1;
    d.NLGENTAB(s, ITENOL) = 10;
    d.NLGENTAB(s, DELNOL) = 0.01f;

    d.VISGENTAB(s, DUR) = 0.1f;
    d.VISGENTAB(s, NVL) = 1;
    d.VISGENTAB(s, NTYME) = 11;
    // The array counts from 0 and the table from 1, so it = 11 takes creep_times[10], 100. NTYME
    // above must equal the number of times stored here.
    for (int it = 1; it <= 11; ++it) d.TYMETAB(s, it) = creep_times[it - 1];
    for (int p = 1; p <= 24; ++p) d.RELAXTAB(s, p) = 0.5f;

    for (int r = 1; r <= 19; ++r) {
      d.BOTTAB(s, r, 2) = 0.0796f;   // FT1
      d.BOTTAB(s, r, 3) = 3.291f;    // FT2
      d.BOTTAB(s, r, 4) = 0.854f;    // FT3
      d.TOPTAB(s, r, 2) = 1.365E-9f; // FT4
      d.TOPTAB(s, r, 3) = 4.477f;    // FT5
      d.KCLAYTAB(s, r, 1) = 6.2f;    // K2
      d.KCLAYTAB(s, r, 2) = 1110;    // K3
      d.KCLAYTAB(s, r, 3) = 178;     // K4
      d.KCLAYTAB(s, r, 4) = 0.8f;    // K0
      d.KGRANTAB(s, r, 1) = 0.5f;    // K2
      d.KGRANTAB(s, r, 2) = 0.6f;    // K0
      d.VISLAYTAB(s, r, 2) = 0.113f; // BETA
      d.VISLAYTAB(s, r, 3) = 70;     // TEMREF
      // Here the period comes before the row, so the 24 periods run inside the row loop.
      for (int p = 1; p <= 24; ++p) d.TEMPTAB(s, p, r) = 70;
    }
  }
}

}  // namespace pave::layeredit
