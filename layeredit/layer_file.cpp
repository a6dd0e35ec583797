#include "layer_file.hpp"

#include <charconv>
#include <cmath>
#include <functional>
#include <vector>

#include "editkit/data_file_items.hpp"
#include "editkit/run_time_error.hpp"
#include "platform/io/edit_format.hpp"
#include "platform/io/item_reader.hpp"

namespace pave::layeredit {

using editkit::FMTEXP;
using editkit::FMTFIX;
using editkit::FMTINT;
using editkit::RunTimeError;
using editkit::whole;

namespace {

// One value of a record: its pattern and its table element.
struct Field {
  const char* pattern;
  Real& value;
};
using Fields = std::vector<Field>;

// What the description of a data set asks of a writer or a reader.
class RecordIo {
 public:
  virtual ~RecordIo() = default;
  // The title record (2).
  virtual void title(std::string& t) = 0;
  // A record of fixed values on one line, ended by its tag.
  virtual void record(int tag, const Fields& fields) = 0;
  // `lead` values, then a list of count() items of item(i)'s fields (the
  // count taken after the lead values, which may hold it); a line ends
  // whenever the values written on it reach a multiple of per_line. The tag
  // follows the last item; an empty list (a count of 0 or less) ends the
  // line without a tag.
  virtual void list(int tag, const Fields& lead, const std::function<int()>& count, int per_line,
                    const std::function<Fields(int)>& item) = 0;
};

// A list of single values.
void list_of(RecordIo& io, int tag, int n, int per_line, const char* pattern,
             const std::function<Real&(int)>& value) {
  io.list(tag, {}, [n] { return n; }, per_line, [&](int i) { return Fields{{pattern, value(i)}}; });
}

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
  DataSetRecords(LayerDataSets& d, int s, RecordIo& io) : d_(d), s_(s), io_(io) {}

  void run() {
    io_.title(d_.DSTITLE(s_));
    io_.record(3, {I(G(MATL)), I(G(NDAMA)), I(G(NPY)), I(G(NLG))});
    io_.record(4, {F(G(DEL))});
    io_.record(5, {I(G(NL)), I(G(NZ)), I(G(ICL)), I(G(NSTD))});
    const int nl = whole(G(NL)), npy = whole(G(NPY)), nlg = whole(G(NLG));
    list_of(io_, 6, nl - 1, 8, FMTFIX, [&](int i) -> Real& { return d_.LPROPTAB(s_, i, 1); });
    list_of(io_, 7, nl, 8, FMTFIX, [&](int i) -> Real& { return d_.LPROPTAB(s_, i, 2); });
    if (whole(G(NDAMA)) != 1)
      list_of(io_, 8, whole(G(NZ)), 8, FMTFIX, [&](int i) -> Real& { return d_.ZCTAB(s_, i); });
    io_.record(9, {I(G(NBOND))});
    if (whole(G(NBOND)) != 1)
      list_of(io_, 10, nl - 1, 16, FMTINT, [&](int i) -> Real& { return d_.INTTAB(s_, i); });
    for (int p = 1; p <= npy; ++p)
      list_of(io_, 11, nl, 8, FMTEXP, [&](int i) -> Real& { return d_.ETAB(s_, p, i); });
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
  static Field I(Real& v) { return {FMTINT, v}; }
  static Field F(Real& v) { return {FMTFIX, v}; }
  static Field E(Real& v) { return {FMTEXP, v}; }

  // Records (13) to (20).
  void load_group(int g) {
    auto L = [&](int c) -> Real& { return d_.LOADTAB(s_, g, c); };
    io_.record(13, {I(L(LOAD))});
    io_.record(14, {F(L(CR)), F(L(CP))});
    if (whole(L(LOAD)) == 0) {
      io_.record(16, {I(L(NRNPT))});
      list_of(io_, 17, whole(L(NRNPT)), 8, FMTFIX, [&](int k) -> Real& { return d_.RCTAB(s_, g, k); });
    } else {
      io_.record(19, {I(L(NRNPT))});
      io_.list(20, {F(L(XW)), F(L(YW))}, [&] { return whole(L(NRNPT)); }, 8,
               [&](int k) { return Fields{F(d_.PTTAB(s_, g, k, 1)), F(d_.PTTAB(s_, g, k, 2))}; });
    }
  }

  // Records (25) to (33).
  void nonlinear_group(int nl, int npy) {
    auto N = [&](int c) -> Real& { return d_.NLGENTAB(s_, c); };
    io_.record(25, {I(N(NOLAY)), I(N(ITENOL))});
    const int nolay = whole(N(NOLAY));
    io_.list(26, {}, [nolay] { return nolay; }, 16,
             [&](int j) { return Fields{I(d_.NLLAYTAB(s_, j, 1)), I(d_.NLLAYTAB(s_, j, 2))}; });
    list_of(io_, 27, nolay, 8, FMTFIX, [&](int j) -> Real& { return d_.NLLAYTAB(s_, j, 3); });
    io_.record(28, {F(N(RCNOL)), F(N(XPTNOL)), F(N(YPTNOL)), F(N(SLD)), F(N(DELNOL))});
    list_of(io_, 29, npy, 8, FMTFIX, [&](int p) -> Real& { return d_.RELAXTAB(s_, p); });
    list_of(io_, 30, nl, 8, FMTFIX, [&](int i) -> Real& { return d_.LPROPTAB(s_, i, 3); });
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
    io_.list(37, {I(V(NVL))}, [&] { return whole(V(NVL)); }, 16,
             [&](int v) { return Fields{I(d_.VISLAYTAB(s_, v, 1))}; });
    const int nvl = whole(V(NVL));
    io_.record(38, {I(V(NTYME))});
    const int ntyme = whole(V(NTYME));
    list_of(io_, 39, ntyme, 8, FMTFIX, [&](int it) -> Real& { return d_.TYMETAB(s_, it); });
    for (int v = 1; v <= nvl; ++v) {
      io_.record(41, {F(d_.VISLAYTAB(s_, v, 2)), F(d_.VISLAYTAB(s_, v, 3))});
      list_of(io_, 42, ntyme, 8, FMTEXP, [&](int it) -> Real& { return d_.CREEPTAB(s_, v, it); });
    }
    if (as_fixed_field(V(DUR)) >= 0.0001f)
      for (int p = 1; p <= npy; ++p)
        list_of(io_, 44, nvl, 8, FMTFIX, [&](int v) -> Real& { return d_.TEMPTAB(s_, p, v); });
  }

  // Records (46) to (51). A negative NLBT or NLTC gives an empty line for
  // (47) or (48), the line that the analysis program reads for any count
  // other than 0.
  void damage_group(int npy, int nlg) {
    io_.record(46, {I(G(NLBT)), I(G(NLTC))});
    const int nlbt = whole(G(NLBT)), nltc = whole(G(NLTC));
    if (nlbt != 0) list_of(io_, 47, nlbt, 16, FMTINT, [&](int r) -> Real& { return d_.BOTTAB(s_, r, 1); });
    if (nltc != 0) list_of(io_, 48, nltc, 16, FMTINT, [&](int r) -> Real& { return d_.TOPTAB(s_, r, 1); });
    for (int p = 1; p <= npy; ++p)
      list_of(io_, 49, nlg, 8, FMTEXP, [&](int g) -> Real& { return d_.TNLRTAB(s_, p, g); });
    for (int r = 1; r <= nlbt; ++r)
      io_.record(50, {F(d_.BOTTAB(s_, r, 2)), F(d_.BOTTAB(s_, r, 3)), F(d_.BOTTAB(s_, r, 4))});
    for (int r = 1; r <= nltc; ++r) io_.record(51, {E(d_.TOPTAB(s_, r, 2)), F(d_.TOPTAB(s_, r, 3))});
  }

  LayerDataSets& d_;
  int s_;
  RecordIo& io_;
};

// ---- Save ------------------------------------------------------------------

class FileWriter : public RecordIo {
 public:
  explicit FileWriter(std::string& out) : out_(out) {}
  int slot = 0;

  void title(std::string& t) override {
    t.resize(80, ' ');
    out_ += t;
    end(2);
  }
  void record(int tag, const Fields& fields) override {
    for (const Field& f : fields) put(f, tag);
    end(tag);
  }
  void list(int tag, const Fields& lead, const std::function<int()>& count, int per_line,
            const std::function<Fields(int)>& item) override {
    for (const Field& f : lead) put(f, tag);
    const int n = count();
    if (n <= 0) {
      out_ += "\r\n";
      return;
    }
    int on_line = static_cast<int>(lead.size());
    for (int i = 1; i <= n; ++i) {
      for (const Field& f : item(i)) {
        put(f, tag);
        ++on_line;
      }
      if (i == n) end(tag);
      else if (on_line % per_line == 0) out_ += "\r\n";
    }
  }
  void count(int n) {
    out_ += *render_picture(FMTINT, n);
    end(1);
  }

 private:
  void put(const Field& f, int tag) {
    const auto text = render_picture(f.pattern, f.value);
    if (!text)
      throw RunTimeError(editkit::kOverflow, "data set " + std::to_string(slot) + ", record (" +
                                                 std::to_string(tag) + "): a value does not fit its field");
    out_ += *text;
  }
  void end(int tag) { out_ += " (" + std::to_string(tag) + ")\r\n"; }
  std::string& out_;
};

// ---- Load ------------------------------------------------------------------

class FileReader : public RecordIo {
 public:
  explicit FileReader(ItemReader& in) : in_(in) {}

  // The first 80 characters of the next line that is not empty; the tag
  // after them goes with the rest of the line.
  void title(std::string& t) override { t = in_.next_line_text(80); }
  void record(int, const Fields& fields) override {
    for (const Field& f : fields) get(f);
    in_.tag();
  }
  void list(int, const Fields& lead, const std::function<int()>& count, int,
            const std::function<Fields(int)>& item) override {
    for (const Field& f : lead) get(f);
    const int n = count();
    if (n <= 0) return;
    for (int i = 1; i <= n; ++i)
      for (const Field& f : item(i)) get(f);
    in_.tag();
  }

 private:
  void get(const Field& f) { f.value = in_.value(static_cast<int>(std::char_traits<char>::length(f.pattern))); }
  ItemReader& in_;
};

}  // namespace

std::string layer_file_text(LayerDataSets& d) {
  std::string out;
  FileWriter w(out);
  int nprob = 0;
  for (int s = 1; s <= MAXSETS; ++s) nprob += d.DSDEF(s) == 1 ? 1 : 0;
  w.count(nprob);
  for (int s = 1; s <= MAXSETS; ++s) {
    if (d.DSDEF(s) != 1) continue;
    w.slot = s;
    // MATL 0 would write both material groups, which the analysis program
    // does not read for it: refused, like a MATL outside 0 to 255.
    if (material_type(d.GENTAB(s, MATL)) == 0)
      throw RunTimeError(editkit::kIllegalFunctionCall, "data set " + std::to_string(s) + ": MATL 0 selects no records");
    DataSetRecords(d, s, w).run();
  }
  return out;
}

void read_layer_file(LayerDataSets& d, const std::string& name, const std::string& contents) {
  ItemReader in(name, contents);
  const int nprob = whole(in.value(5));
  in.tag();
  FileReader r(in);
  for (int s = 1; s <= nprob; ++s) {
    d.DSDEF(s) = 1;
    DataSetRecords(d, s, r).run();
  }
}

}  // namespace pave::layeredit
