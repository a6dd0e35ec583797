/*
 * Turns the test structures into the text of a data file, record by record, in the order the
 * program reads them. one_problem writes the general records first, then appends the nonlinear,
 * viscoelastic and damage groups by MATL and NDAMA, all to the same LayerFile. Values go out
 * unchecked, so that tests can write faulty files.
 */
#include "material_file.hpp"

namespace layer_test {

namespace {

// Any value but -999 is written as it stands, so a count may contradict its list: NTYME 0 can
// precede three creep times.
int count_or(int written, std::size_t size) { return written == -999 ? static_cast<int>(size) : written; }

template <class F>
std::vector<std::string> fields(const std::vector<double>& v, F form) {
  std::vector<std::string> out;
  for (double x : v) out.push_back(form(x));
  return out;
}

}  // namespace

void nonlinear_records(LayerFile& f, const Nonlinear& n, int npy) {
  f.list(25, {I5(count_or(n.NOLAY, n.layers.size())), I5(n.ITENOL)}, 16);
  std::vector<std::string> pairs;
  std::vector<double> zc;
  for (const NonlinearLayer& l : n.layers) {
    pairs.push_back(I5(l.LAYNO));
    pairs.push_back(I5(l.NCLAY));
    zc.push_back(l.ZCNOL);
  }
  f.list(26, pairs, 16);
  f.list(27, fields(zc, F10), 8);
  f.list(28, {F10(n.RCNOL), F10(n.XPTNOL), F10(n.YPTNOL), F10(n.SLD), F10(n.DELNOL)}, 8);
  f.list(29, fields(n.RELAX, F10), 8);
  f.list(30, fields(n.GAM, F10), 8);
  for (const NonlinearLayer& l : n.layers) {
    if (l.NCLAY == 0) f.list(31, {E10(l.K2), E10(l.K0)}, 8);
    else f.list(31, {E10(l.K2), E10(l.K3), E10(l.K4), E10(l.K0)}, 8);
  }
  // All layers of one period come before the next period. EMIN and K1 need npy entries each, and
  // EMAX too for a clay layer, as the indexing is unchecked.
  for (int p = 0; p < npy; ++p) {
    for (const NonlinearLayer& l : n.layers) {
      const auto at = static_cast<std::size_t>(p);
      if (l.NCLAY == 0) f.list(33, {E10(l.EMIN[at]), E10(l.K1[at])}, 8);
      else f.list(33, {E10(l.EMIN[at]), E10(l.EMAX[at]), E10(l.K1[at])}, 8);
    }
  }
}

void viscoelastic_records(LayerFile& f, const Viscoelastic& v) {
  f.list(36, {F10(v.DUR)}, 8);
  std::vector<std::string> lnv;
  for (const ViscoelasticLayer& l : v.layers) lnv.push_back(I5(l.LNV));
  f.list(37, lnv, 16, {I5(count_or(v.NVL, v.layers.size()))});
  f.list(38, {I5(count_or(v.NTYME, v.TYME.size()))}, 16);
  f.list(39, fields(v.TYME, F10), 8);
  for (const ViscoelasticLayer& l : v.layers) {
    f.list(41, {F10(l.BETA), F10(l.TEMREF)}, 8);
    f.list(42, fields(l.CREEP, E10), 8);
  }
  // A stationary load has no temperature records, even when TEMP is filled.
  if (v.DUR >= 0.0001)
    for (const std::vector<double>& t : v.TEMP) f.list(44, fields(t, F10), 8);
}

void damage_records(LayerFile& f, const Damage& d) {
  const int nlbt = count_or(d.NLBT, d.LNBT.size());
  const int nltc = count_or(d.NLTC, d.LNTC.size());
  f.list(46, {I5(nlbt), I5(nltc)}, 16);
  auto ints = [](const std::vector<int>& v) {
    std::vector<std::string> out;
    for (int x : v) out.push_back(I5(x));
    return out;
  };
  // A count of 0 or less drops the record of layer numbers, so NLTC -1 leaves out LNTC although it
  // has an entry.
  if (nlbt >= 1) f.list(47, ints(d.LNBT), 16);
  if (nltc >= 1) f.list(48, ints(d.LNTC), 16);
  for (const std::vector<double>& t : d.TNLR) f.list(49, fields(t, E10), 8);
  for (const auto& ft : d.FTB) f.list(50, {F10(ft[0]), F10(ft[1]), F10(ft[2])}, 8);
  for (const auto& ft : d.FTT) f.list(51, {E10(ft[0]), F10(ft[1])}, 8);
}

std::string one_problem(const Problem& p, const Nonlinear* n, const Viscoelastic* v, const Damage* d) {
  LayerFile f;
  f.nprob(1).problem(p);
  // The same conditions on MATL and NDAMA steer read_materials_and_damage; the two must change
  // together.
  if (n && (p.MATL == 2 || p.MATL == 4)) nonlinear_records(f, *n, p.NPY);
  if (v && (p.MATL == 3 || p.MATL == 4)) viscoelastic_records(f, *v);
  if (d && p.NDAMA != 0) damage_records(f, *d);
  return f.text();
}

}  // namespace layer_test
