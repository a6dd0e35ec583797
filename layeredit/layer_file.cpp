#include "layer_file.hpp"

#include <charconv>
#include <cmath>
#include <optional>

#include "editkit/record_walker.hpp"
#include "editkit/run_time_error.hpp"
#include "platform/io/edit_format.hpp"

namespace pave::layeredit {

using editkit::FMTEXP;
using editkit::FMTFIX;
using editkit::FMTINT;
using editkit::RecordWalker;
using editkit::RunTimeError;
using editkit::whole;
using editkit::fields::E;
using editkit::fields::F;
using editkit::fields::I;

namespace {

// Where the slab data file and this one differ: a list of no value ends its
// line without a tag here, and Load takes a title from the next line that is
// not empty.
constexpr editkit::FileLayout kLayerLayout{editkit::FileLayout::EmptyList::EndsLine,
                                           editkit::FileLayout::TitleLine::NextNotEmpty};

// The value as the "####.#####" field shows it.
Real as_fixed_field(Real v) {
  const auto text = render_picture(FMTFIX, v);
  if (!text) return v;
  const std::size_t b = text->find_first_not_of(' ');
  Real r = v;
  std::from_chars(text->data() + b, text->data() + text->size(), r);
  return r;
}

// MATL as the record groups see it: the whole number nearest to it, 0 to 255.
int material_type(Real matl) {
  const double r = std::round(static_cast<double>(matl));
  if (!(r >= -32768.0 && r <= 32767.0))
    throw RunTimeError(editkit::kOverflow, "MATL beyond the range of a 16-bit integer");
  if (r < 0.0 || r > 255.0) throw RunTimeError(editkit::kIllegalFunctionCall, "MATL outside 0 to 255");
  return static_cast<int>(r);
}

// The records (2) to (51) of slot s, in order, under their conditions.
class DataSetRecords {
 public:
  DataSetRecords(LayerDataSets& d, int s, RecordWalker& io) : d_(d), s_(s), io_(io) {}

  void run() {
    io_.title(d_.DSTITLE(s_));
    io_.record(3, {I(G(MATL)), I(G(NDAMA)), I(G(NPY)), I(G(NLG))});
    io_.record(4, {F(G(DEL))});
    io_.record(5, {I(G(NL)), I(G(NZ)), I(G(ICL)), I(G(NSTD))});
    const int nl = whole(G(NL)), npy = whole(G(NPY)), nlg = whole(G(NLG));
    io_.values(6, nl - 1, 8, FMTFIX, [&](int i) -> Real& { return d_.LPROPTAB(s_, i, 1); });
    io_.values(7, nl, 8, FMTFIX, [&](int i) -> Real& { return d_.LPROPTAB(s_, i, 2); });
    if (whole(G(NDAMA)) != 1)
      io_.values(8, whole(G(NZ)), 8, FMTFIX, [&](int i) -> Real& { return d_.ZCTAB(s_, i); });
    io_.record(9, {I(G(NBOND))});
    if (whole(G(NBOND)) != 1)
      io_.values(10, nl - 1, 16, FMTINT, [&](int i) -> Real& { return d_.INTTAB(s_, i); });
    for (int p = 1; p <= npy; ++p)
      io_.values(11, nl, 8, FMTEXP, [&](int i) -> Real& { return d_.ETAB(s_, p, i); });
    for (int g = 1; g <= nlg; ++g) load_group(g);

    const int matl = material_type(G(MATL));
    const bool nonlinear = matl != 1 && matl != 3;
    const bool viscoelastic = matl != 1 && matl != 2;
    if (nonlinear) nonlinear_group(nl, npy);
    if (viscoelastic) viscoelastic_group(npy);
    if (whole(G(NDAMA)) != 0) damage_group(npy, nlg);
  }

 private:
  Real& G(int c) { return d_.GENTAB(s_, c); }

  // Records (13) to (20).
  void load_group(int g) {
    auto L = [&](int c) -> Real& { return d_.LOADTAB(s_, g, c); };
    io_.record(13, {I(L(LOAD))});
    io_.record(14, {F(L(CR)), F(L(CP))});
    if (whole(L(LOAD)) == 0) {
      io_.record(16, {I(L(NRNPT))});
      io_.values(17, whole(L(NRNPT)), 8, FMTFIX, [&](int k) -> Real& { return d_.RCTAB(s_, g, k); });
    } else {
      io_.record(19, {I(L(NRNPT))});
      io_.value(F(L(XW)));
      io_.value(F(L(YW)));
      io_.list(20, whole(L(NRNPT)), 8, [&](int k) {
        io_.value(F(d_.PTTAB(s_, g, k, 1)));
        io_.value(F(d_.PTTAB(s_, g, k, 2)));
      });
    }
  }

  // Records (25) to (33).
  void nonlinear_group(int nl, int npy) {
    auto N = [&](int c) -> Real& { return d_.NLGENTAB(s_, c); };
    io_.record(25, {I(N(NOLAY)), I(N(ITENOL))});
    const int nolay = whole(N(NOLAY));
    io_.list(26, nolay, 16, [&](int j) {
      io_.value(I(d_.NLLAYTAB(s_, j, 1)));
      io_.value(I(d_.NLLAYTAB(s_, j, 2)));
    });
    io_.values(27, nolay, 8, FMTFIX, [&](int j) -> Real& { return d_.NLLAYTAB(s_, j, 3); });
    io_.record(28, {F(N(RCNOL)), F(N(XPTNOL)), F(N(YPTNOL)), F(N(SLD)), F(N(DELNOL))});
    io_.values(29, npy, 8, FMTFIX, [&](int p) -> Real& { return d_.RELAXTAB(s_, p); });
    io_.values(30, nl, 8, FMTFIX, [&](int i) -> Real& { return d_.LPROPTAB(s_, i, 3); });
    for (int j = 1; j <= nolay; ++j) {
      const int nclay = whole(d_.NLLAYTAB(s_, j, 2));
      auto K = [&](int c) -> Real& { return d_.KGRANTAB(s_, j, c); };
      auto C = [&](int c) -> Real& { return d_.KCLAYTAB(s_, j, c); };
      if (nclay == 0) io_.record(31, {E(K(1)), E(K(2))});
      else if (nclay == 1) io_.record(31, {E(C(1)), E(C(2)), E(C(3)), E(C(4))});
      else io_.record(31, {});
    }
    for (int p = 1; p <= npy; ++p)
      for (int j = 1; j <= nolay; ++j) {
        const int nclay = whole(d_.NLLAYTAB(s_, j, 2));
        auto S = [&](int c) -> Real& { return d_.NLSEASTAB(s_, j, p, c); };
        if (nclay == 0) io_.record(33, {E(S(1)), E(S(2))});
        else if (nclay == 1) io_.record(33, {E(S(1)), E(S(2)), E(S(3))});
        else io_.record(33, {});
      }
  }

  // Records (36) to (44).
  void viscoelastic_group(int npy) {
    auto V = [&](int c) -> Real& { return d_.VISGENTAB(s_, c); };
    io_.record(36, {F(V(DUR))});
    io_.value(I(V(NVL)));
    const int nvl = whole(V(NVL));
    io_.values(37, nvl, 16, FMTINT, [&](int v) -> Real& { return d_.VISLAYTAB(s_, v, 1); });
    io_.record(38, {I(V(NTYME))});
    const int ntyme = whole(V(NTYME));
    io_.values(39, ntyme, 8, FMTFIX, [&](int it) -> Real& { return d_.TYMETAB(s_, it); });
    for (int v = 1; v <= nvl; ++v) {
      io_.record(41, {F(d_.VISLAYTAB(s_, v, 2)), F(d_.VISLAYTAB(s_, v, 3))});
      io_.values(42, ntyme, 8, FMTEXP, [&](int it) -> Real& { return d_.CREEPTAB(s_, v, it); });
    }
    if (as_fixed_field(V(DUR)) >= 0.0001f)
      for (int p = 1; p <= npy; ++p)
        io_.values(44, nvl, 8, FMTFIX, [&](int v) -> Real& { return d_.TEMPTAB(s_, p, v); });
  }

  // Records (46) to (51). A negative NLBT or NLTC gives an empty line for
  // (47) or (48), the line that the analysis program reads for any count
  // other than 0.
  void damage_group(int npy, int nlg) {
    io_.record(46, {I(G(NLBT)), I(G(NLTC))});
    const int nlbt = whole(G(NLBT)), nltc = whole(G(NLTC));
    if (nlbt != 0) io_.values(47, nlbt, 16, FMTINT, [&](int r) -> Real& { return d_.BOTTAB(s_, r, 1); });
    if (nltc != 0) io_.values(48, nltc, 16, FMTINT, [&](int r) -> Real& { return d_.TOPTAB(s_, r, 1); });
    for (int p = 1; p <= npy; ++p)
      io_.values(49, nlg, 8, FMTEXP, [&](int g) -> Real& { return d_.TNLRTAB(s_, p, g); });
    for (int r = 1; r <= nlbt; ++r)
      io_.record(50, {F(d_.BOTTAB(s_, r, 2)), F(d_.BOTTAB(s_, r, 3)), F(d_.BOTTAB(s_, r, 4))});
    for (int r = 1; r <= nltc; ++r) io_.record(51, {E(d_.TOPTAB(s_, r, 2)), F(d_.TOPTAB(s_, r, 3))});
  }

  LayerDataSets& d_;
  int s_;
  RecordWalker& io_;
};

}  // namespace

std::string layer_file_text(LayerDataSets& d) {
  return editkit::write_data_sets(
      kLayerLayout, MAXSETS, [&](int s) { return d.DSDEF(s) == 1; },
      [&](RecordWalker& io, int s) {
        // MATL 0 would write both material groups, which the analysis program
        // does not read for it: refused, like a MATL outside 0 to 255.
        if (material_type(d.GENTAB(s, MATL)) == 0)
          throw RunTimeError(editkit::kIllegalFunctionCall,
                             "data set " + std::to_string(s) + ": MATL 0 selects no records");
        DataSetRecords(d, s, io).run();
      });
}

void read_layer_file(LayerDataSets& d, const std::string& name, const std::string& contents) {
  editkit::read_data_sets(kLayerLayout, name, contents, [&](RecordWalker& io, int s) {
    d.DSDEF(s) = 1;
    DataSetRecords(d, s, io).run();
  });
}

}  // namespace pave::layeredit
