#include "slab_file.hpp"

#include <optional>

#include "platform/io/edit_format.hpp"
#include "platform/io/item_reader.hpp"
#include "editkit/data_file_items.hpp"
#include "editkit/run_time_error.hpp"

namespace pave::slabedit {

namespace {

enum class Field { I, F, E };

// One direction of the file: the writer puts values down, the reader takes
// them up into the same table cells.
class RecordStream {
 public:
  virtual ~RecordStream() = default;
  virtual void value(Field field, Real& v) = 0;
  virtual void end_line() = 0;  // a list goes on on the next line
  virtual void tag(int record) = 0;
  virtual void title(std::string& title) = 0;  // record (2) with its tag
};

class Writer : public RecordStream {
 public:
  std::string text;
  void value(Field field, Real& v) override {
    using editkit::FMTEXP, editkit::FMTFIX, editkit::FMTINT;
    const char* picture = field == Field::I ? FMTINT : field == Field::F ? FMTFIX : FMTEXP;
    std::optional<std::string> s = render_picture(picture, static_cast<double>(v));
    if (!s) throw editkit::RunTimeError(editkit::kOverflow, "a value does not fit the field " + std::string(picture));
    text += *s;
  }
  void end_line() override { text += "\r\n"; }
  void tag(int record) override { text += " (" + std::to_string(record) + ")\r\n"; }
  void title(std::string& title) override {
    title.resize(80, ' ');
    text += title;
    tag(2);
  }
};

class Reader : public RecordStream {
 public:
  Reader(const std::string& name, const std::string& contents) : in_(name, contents) {}
  void value(Field field, Real& v) override { v = in_.value(field == Field::I ? 5 : 10); }
  void end_line() override {}  // items run on across line ends
  void tag(int) override { in_.tag(); }
  void title(std::string& title) override { title = in_.line_text(80); }

 private:
  ItemReader in_;
};

constexpr Field I = Field::I, F = Field::F, E = Field::E;

// A list of n items (a value or a pair): a line ends after every per_line-th
// item, the tag follows the last; a count below 1 writes no line at all.
template <class Item>
void list(RecordStream& io, int record, int n, int per_line, Item item) {
  for (int k = 1; k <= n; ++k) {
    item(k);
    if (k == n) io.tag(record);
    else if (k % per_line == 0) io.end_line();
  }
}

void slabs_and_controls(RecordStream& io, SlabDataSet& d) {
  for (int c = 1; c <= 4; ++c) io.value(I, d.GENTAB(c));  // NFOUND, NDAMA, NPY, NLG
  io.tag(3);
  io.value(I, d.NSLAB());
  io.value(I, d.NJOINT());
  io.tag(4);
  for (int s = 1; s <= whole(d.NSLAB()); ++s) {
    for (int c = 1; c <= 6; ++c) io.value(I, d.SLABTAB(s, c));  // NX, NY, JONO(1..4)
    io.tag(5);
  }
  // NLAYER, NNCK, NOTCON, NGAP, NPRINT, INPUT, NBOND, NTEMP, NWT, NCYCLE,
  // NAT(1), NAT(2), NSX, NSY, MDPO
  for (Real* v : {&d.GENTAB(5), &d.GENTAB(9), &d.CURLTAB(1), &d.CURLTAB(2), &d.GENTAB(10), &d.CURLTAB(3),
                  &d.GENTAB(6), &d.CURLTAB(4), &d.CURLTAB(5), &d.CURLTAB(6), &d.NAT(1), &d.NAT(2), &d.GENTAB(11),
                  &d.GENTAB(12), &d.GENTAB(13)})
    io.value(I, *v);
  io.tag(6);
  io.value(F, d.CURLTAB(7));  // TEMP
  io.value(F, d.FATTAB(1, 1));  // GAMA(1), GAMA(2)
  io.value(F, d.FATTAB(2, 1));
  io.value(F, d.FATTAB(1, 2));  // PMR(1), PMR(2)
  io.value(F, d.FATTAB(2, 2));
  io.value(E, d.CURLTAB(8));  // CT
  io.value(F, d.CURLTAB(9));  // DEL
  io.value(F, d.CURLTAB(10));  // FMAX
  io.tag(7);
  io.value(F, d.FATTAB(1, 3));  // F1(1), F1(2), F2(1), F2(2)
  io.value(F, d.FATTAB(2, 3));
  io.value(F, d.FATTAB(1, 4));
  io.value(F, d.FATTAB(2, 4));
  io.tag(8);
}

// Record (9): the X and then the Y coordinates of each slab as one list,
// 8 values a line.
void coordinates(RecordStream& io, SlabDataSet& d) {
  for (int s = 1; s <= whole(d.NSLAB()); ++s) {
    int counter = 0;
    int nx = whole(d.NX(s)), ny = whole(d.NY(s));
    for (int k = 1; k <= nx; ++k) {
      io.value(F, d.XCOTAB(s, k));
      if (++counter % 8 == 0) io.end_line();
    }
    for (int k = 1; k <= ny; ++k) {
      io.value(F, d.YCOTAB(s, k));
      if (++counter % 8 == 0 && k != ny) io.end_line();
    }
    io.tag(9);
  }
}

void layers(RecordStream& io, SlabDataSet& d) {
  for (int l = 1; l <= whole(d.NLAYER()); ++l) {
    io.value(F, d.THICKTAB(l, 1));  // T, PR, YM
    io.value(F, d.THICKTAB(l, 2));
    io.value(E, d.THICKTAB(l, 3));
  }
  io.tag(10);
  list(io, 11, whole(d.NAT(1)), 5, [&](int k) {
    io.value(I, d.ADT1TAB(k, 1));
    io.value(F, d.ADT1TAB(k, 2));
  });
  if (whole(d.NLAYER()) >= 2)
    list(io, 11, whole(d.NAT(2)), 5, [&](int k) {
      io.value(I, d.ADT2TAB(k, 1));
      io.value(F, d.ADT2TAB(k, 2));
    });
}

void load_groups(RecordStream& io, SlabDataSet& d) {
  int nlg = whole(d.NLG());
  list(io, 12, nlg, 16, [&](int j) { io.value(I, d.NUDLTAB(j)); });
  list(io, 13, nlg, 16, [&](int j) { io.value(I, d.NCNFTAB(j)); });
  for (int j = 1; j <= nlg; ++j) {
    for (int a = 1; a <= whole(d.NUDLTAB(j)); ++a) {
      io.value(I, d.AREATAB(j, a, 1));  // LS, XL1, XL2, YL1, YL2, QQ
      for (int c = 2; c <= 6; ++c) io.value(F, d.AREATAB(j, a, c));
      io.tag(15);
    }
    list(io, 16, whole(d.NCNFTAB(j)), 5, [&](int k) {
      io.value(I, d.FORCETAB(j, k, 1));  // NN, FF
      io.value(E, d.FORCETAB(j, k, 2));
    });
  }
}

void node_lists(RecordStream& io, SlabDataSet& d) {
  list(io, 17, whole(d.NOTCON()), 16, [&](int k) { io.value(I, d.NODNCTAB(k)); });
  list(io, 18, whole(d.NPRINT()), 16, [&](int k) { io.value(I, d.NPTAB(k)); });
  list(io, 19, whole(d.NSX()), 16, [&](int k) { io.value(I, d.NODSXTAB(k)); });
  list(io, 20, whole(d.NSY()), 16, [&](int k) { io.value(I, d.NODSYTAB(k)); });
  list(io, 21, whole(d.NGAP()), 5, [&](int k) {
    io.value(I, d.GAPTAB(k, 1));  // NG, GAP
    io.value(F, d.GAPTAB(k, 2));
  });
  list(io, 22, whole(d.NPY()), 8, [&](int p) { io.value(F, d.FSAFTAB(p)); });
}

void foundation(RecordStream& io, SlabDataSet& d) {
  switch (whole(d.NFOUND())) {
    case 2: {  // layered
      io.value(I, d.FNDTAB(2));  // NL, MAXIC
      io.value(I, d.FNDTAB(1));
      io.tag(30);
      int nl = whole(d.FNDTAB(2));
      for (int k = 1; k <= nl - 1; ++k) io.value(F, d.FNDLTAB(k, 1));  // TH
      io.tag(31);
      if (nl >= 1) {
        for (int k = 1; k <= nl; ++k) io.value(E, d.FNDLTAB(k, 2));  // E
        io.tag(32);
        for (int k = 1; k <= nl; ++k) io.value(F, d.FNDLTAB(k, 3));  // PRBF
        io.tag(33);
      }
      break;
    }
    case 1:  // solid
      io.value(E, d.FNDTAB(1));  // YMS, PRS
      io.value(F, d.FNDTAB(2));
      io.tag(28);
      break;
    default:  // liquid, also for a code that is not a foundation
      io.value(I, d.FNDTAB(2));  // NAS, SUBMOD
      io.value(F, d.FNDTAB(1));
      io.tag(24);
      list(io, 25, whole(d.FNDTAB(2)), 5, [&](int k) {
        io.value(I, d.FNDLTAB(k, 1));  // NS, SUBMOD
        io.value(F, d.FNDLTAB(k, 2));
      });
  }
}

void joints(RecordStream& io, SlabDataSet& d) {
  if (whole(d.NSLAB()) <= 1) return;
  io.value(E, d.DOWTAB(1));  // YMSB, PRSB
  io.value(F, d.DOWTAB(2));
  io.tag(34);
  int nj = whole(d.NJOINT());
  for (int j = 1; j <= nj; ++j) {
    for (int c = 1; c <= 3; ++c) io.value(E, d.JNTTAB(j, c));  // SPCON1, SPCON2, SCKV
    for (int c = 4; c <= 7; ++c) io.value(F, d.JNTTAB(j, c));  // BD, BS, WJ, GDC
    io.value(I, d.NNAJ(j));
    io.tag(35);
  }
  for (int j = 1; j <= nj; ++j)
    list(io, 36, whole(d.NNAJ(j)), 8, [&](int k) { io.value(F, d.BARNOTAB(j, k)); });
}

void load_repetitions(RecordStream& io, SlabDataSet& d) {
  if (whole(d.NDAMA()) == 0) return;
  for (int p = 1; p <= whole(d.NPY()); ++p)
    list(io, 37, whole(d.NLG()), 8, [&](int j) { io.value(E, d.TNLRTAB(p, j)); });
}

void data_set(RecordStream& io, SlabDataSet& d, std::string& title) {
  io.title(title);
  slabs_and_controls(io, d);
  coordinates(io, d);
  layers(io, d);
  load_groups(io, d);
  node_lists(io, d);
  foundation(io, d);
  joints(io, d);
  load_repetitions(io, d);
}

}  // namespace

std::string write_slab_file(SlabDataSets& sets) {
  Writer out;
  Real nprob = 0;
  for (int s = 1; s <= MAXSETS; ++s)
    if (sets.DSDEF(s) == 1) nprob += 1;
  out.value(I, nprob);
  out.tag(1);
  for (int s = 1; s <= MAXSETS; ++s)
    if (sets.DSDEF(s) == 1) data_set(out, sets.slot(s), sets.DSTITLE(s));
  return out.text;
}

void read_slab_file(const std::string& name, const std::string& contents, SlabDataSets& sets) {
  Reader in(name, contents);
  Real nprob = 0;
  in.value(I, nprob);
  in.tag(1);
  for (int s = 1; s <= whole(nprob); ++s) {
    SlabDataSet& d = sets.slot(s);  // more data sets than slots fail here
    sets.DSDEF(s) = 1;
    data_set(in, d, sets.DSTITLE(s));
  }
}

}  // namespace pave::slabedit
