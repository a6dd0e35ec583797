#include "tables.hpp"

namespace pave::slabedit {

void set_defaults(SlabDataSet& d) {
  d = SlabDataSet{};
  d.NPY() = 1;
  d.NLG() = 1;
  d.NLAYER() = 1;
  d.NSLAB() = 1;
  d.GENTAB(9) = 1;      // NNCK
  d.CURLTAB(6) = 1;     // NCYCLE
  d.CURLTAB(10) = 1;    // FMAX
  d.CURLTAB(8) = 5E-6f; // CT
  d.CURLTAB(9) = 0.001f;  // DEL
  d.FATTAB(1, 1) = 0.0868f;  // GAMA
  d.FATTAB(1, 2) = 500;      // PMR
  d.FATTAB(1, 3) = 17.61f;   // F1
  d.FATTAB(1, 4) = 17.61f;   // F2
  d.THICKTAB(1, 2) = 0.15f;  // PR
  d.THICKTAB(1, 3) = 4000000;  // YM
  d.DOWTAB(1) = 2.9E7f;      // YMSB
  d.DOWTAB(2) = 0.3f;        // PRSB
  d.FSAFTAB.fill(1);
  d.BARNOTAB.fill(1);
}

SlabDataSets::SlabDataSets() {
  for (int s = 1; s <= MAXSETS; ++s) set_defaults(slot(s));
}


}  // namespace pave::slabedit
