#include "slab_file.hpp"

#include "editkit/record_walker.hpp"

namespace pave::slabedit {

namespace {

using editkit::RecordWalker;
using editkit::fields::E;
using editkit::fields::F;
using editkit::fields::I;

// Where the layer data file and this one differ: a list of no value writes
// nothing here, and Load takes a title by position, from the line after the
// previous record.
constexpr editkit::FileLayout kSlabLayout{editkit::FileLayout::EmptyList::Absent,
                                          editkit::FileLayout::TitleLine::ThisLine};

void slabs_and_controls(RecordWalker& io, SlabDataSet& d) {
  io.record(3, {I(d.NFOUND()), I(d.NDAMA()), I(d.NPY()), I(d.NLG())});
  io.record(4, {I(d.NSLAB()), I(d.NJOINT())});
  for (int s = 1; s <= whole(d.NSLAB()); ++s)  // NX, NY, JONO(1..4)
    io.record(5, {I(d.SLABTAB(s, 1)), I(d.SLABTAB(s, 2)), I(d.SLABTAB(s, 3)), I(d.SLABTAB(s, 4)),
                  I(d.SLABTAB(s, 5)), I(d.SLABTAB(s, 6))});
  // NLAYER, NNCK, NOTCON, NGAP, NPRINT, INPUT, NBOND, NTEMP, NWT, NCYCLE,
  // NAT(1), NAT(2), NSX, NSY, MDPO
  io.record(6, {I(d.GENTAB(5)), I(d.GENTAB(9)), I(d.CURLTAB(1)), I(d.CURLTAB(2)), I(d.GENTAB(10)),
                I(d.CURLTAB(3)), I(d.GENTAB(6)), I(d.CURLTAB(4)), I(d.CURLTAB(5)), I(d.CURLTAB(6)), I(d.NAT(1)),
                I(d.NAT(2)), I(d.GENTAB(11)), I(d.GENTAB(12)), I(d.GENTAB(13))});
  // TEMP, GAMA(1), GAMA(2), PMR(1), PMR(2), CT, DEL, FMAX
  io.record(7, {F(d.CURLTAB(7)), F(d.FATTAB(1, 1)), F(d.FATTAB(2, 1)), F(d.FATTAB(1, 2)), F(d.FATTAB(2, 2)),
                E(d.CURLTAB(8)), F(d.CURLTAB(9)), F(d.CURLTAB(10))});
  // F1(1), F1(2), F2(1), F2(2)
  io.record(8, {F(d.FATTAB(1, 3)), F(d.FATTAB(2, 3)), F(d.FATTAB(1, 4)), F(d.FATTAB(2, 4))});
}

// Record (9): the X and then the Y coordinates of each slab as one list,
// 8 values a line, the tag always on a line of its own making: after NX
// values that fill their line and no Y value, the tag stands alone on the
// next line, and a slab of no coordinate has the line of its tag.
void coordinates(RecordWalker& io, SlabDataSet& d) {
  for (int s = 1; s <= whole(d.NSLAB()); ++s) {
    int counter = 0;
    int nx = whole(d.NX(s)), ny = whole(d.NY(s));
    for (int k = 1; k <= nx; ++k) {
      io.value(F(d.XCOTAB(s, k)));
      if (++counter % 8 == 0) io.end_line();
    }
    for (int k = 1; k <= ny; ++k) {
      io.value(F(d.YCOTAB(s, k)));
      if (++counter % 8 == 0 && k != ny) io.end_line();
    }
    io.tag(9);
  }
}

void layers(RecordWalker& io, SlabDataSet& d) {
  for (int l = 1; l <= whole(d.NLAYER()); ++l) {  // T, PR, YM, all layers on one line
    io.value(F(d.THICKTAB(l, 1)));
    io.value(F(d.THICKTAB(l, 2)));
    io.value(E(d.THICKTAB(l, 3)));
  }
  io.tag(10);
  io.list(11, whole(d.NAT(1)), 10, [&](int k) {  // NT, T: 5 pairs a line
    io.value(I(d.ADT1TAB(k, 1)));
    io.value(F(d.ADT1TAB(k, 2)));
  });
  if (whole(d.NLAYER()) >= 2)
    io.list(11, whole(d.NAT(2)), 10, [&](int k) {
      io.value(I(d.ADT2TAB(k, 1)));
      io.value(F(d.ADT2TAB(k, 2)));
    });
}

void load_groups(RecordWalker& io, SlabDataSet& d) {
  int nlg = whole(d.NLG());
  io.values(12, nlg, 16, editkit::FMTINT, [&](int j) -> Real& { return d.NUDLTAB(j); });
  io.values(13, nlg, 16, editkit::FMTINT, [&](int j) -> Real& { return d.NCNFTAB(j); });
  for (int j = 1; j <= nlg; ++j) {
    for (int a = 1; a <= whole(d.NUDLTAB(j)); ++a) {
      auto A = [&](int c) -> Real& { return d.AREATAB(j, a, c); };
      io.record(15, {I(A(1)), F(A(2)), F(A(3)), F(A(4)), F(A(5)), F(A(6))});  // LS, XL1, XL2, YL1, YL2, QQ
    }
    io.list(16, whole(d.NCNFTAB(j)), 10, [&](int k) {  // NN, FF: 5 pairs a line
      io.value(I(d.FORCETAB(j, k, 1)));
      io.value(E(d.FORCETAB(j, k, 2)));
    });
  }
}

void node_lists(RecordWalker& io, SlabDataSet& d) {
  using editkit::FMTINT;
  io.values(17, whole(d.NOTCON()), 16, FMTINT, [&](int k) -> Real& { return d.NODNCTAB(k); });
  io.values(18, whole(d.NPRINT()), 16, FMTINT, [&](int k) -> Real& { return d.NPTAB(k); });
  io.values(19, whole(d.NSX()), 16, FMTINT, [&](int k) -> Real& { return d.NODSXTAB(k); });
  io.values(20, whole(d.NSY()), 16, FMTINT, [&](int k) -> Real& { return d.NODSYTAB(k); });
  io.list(21, whole(d.NGAP()), 10, [&](int k) {  // NG, GAP: 5 pairs a line
    io.value(I(d.GAPTAB(k, 1)));
    io.value(F(d.GAPTAB(k, 2)));
  });
  io.values(22, whole(d.NPY()), 8, editkit::FMTFIX, [&](int p) -> Real& { return d.FSAFTAB(p); });
}

void foundation(RecordWalker& io, SlabDataSet& d) {
  switch (whole(d.NFOUND())) {
    case 2: {  // layered
      io.record(30, {I(d.FNDTAB(2)), I(d.FNDTAB(1))});  // NL, MAXIC
      int nl = whole(d.FNDTAB(2));
      for (int k = 1; k <= nl - 1; ++k) io.value(F(d.FNDLTAB(k, 1)));  // TH, all on one line
      io.tag(31);
      if (nl >= 1) {
        for (int k = 1; k <= nl; ++k) io.value(E(d.FNDLTAB(k, 2)));  // E
        io.tag(32);
        for (int k = 1; k <= nl; ++k) io.value(F(d.FNDLTAB(k, 3)));  // PRBF
        io.tag(33);
      }
      break;
    }
    case 1:  // solid
      io.record(28, {E(d.FNDTAB(1)), F(d.FNDTAB(2))});  // YMS, PRS
      break;
    default:  // liquid, also for a code that is not a foundation
      io.record(24, {I(d.FNDTAB(2)), F(d.FNDTAB(1))});  // NAS, SUBMOD
      io.list(25, whole(d.FNDTAB(2)), 10, [&](int k) {  // NS, SUBMOD: 5 pairs a line
        io.value(I(d.FNDLTAB(k, 1)));
        io.value(F(d.FNDLTAB(k, 2)));
      });
  }
}

void joints(RecordWalker& io, SlabDataSet& d) {
  if (whole(d.NSLAB()) <= 1) return;
  io.record(34, {E(d.DOWTAB(1)), F(d.DOWTAB(2))});  // YMSB, PRSB
  int nj = whole(d.NJOINT());
  for (int j = 1; j <= nj; ++j) {
    auto J = [&](int c) -> Real& { return d.JNTTAB(j, c); };
    // SPCON1, SPCON2, SCKV, BD, BS, WJ, GDC, NNAJ
    io.record(35, {E(J(1)), E(J(2)), E(J(3)), F(J(4)), F(J(5)), F(J(6)), F(J(7)), I(J(8))});
  }
  for (int j = 1; j <= nj; ++j)
    io.values(36, whole(d.NNAJ(j)), 8, editkit::FMTFIX, [&](int k) -> Real& { return d.BARNOTAB(j, k); });
}

void load_repetitions(RecordWalker& io, SlabDataSet& d) {
  if (whole(d.NDAMA()) == 0) return;
  for (int p = 1; p <= whole(d.NPY()); ++p)
    io.values(37, whole(d.NLG()), 8, editkit::FMTEXP, [&](int j) -> Real& { return d.TNLRTAB(p, j); });
}

void data_set(RecordWalker& io, SlabDataSet& d, std::string& title) {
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
  return editkit::write_data_sets(
      kSlabLayout, MAXSETS, [&](int s) { return sets.DSDEF(s) == 1; },
      [&](RecordWalker& io, int s) { data_set(io, sets.slot(s), sets.DSTITLE(s)); });
}

void read_slab_file(const std::string& name, const std::string& contents, SlabDataSets& sets) {
  editkit::read_data_sets(kSlabLayout, name, contents, [&](RecordWalker& io, int s) {
    SlabDataSet& d = sets.slot(s);  // more data sets than slots fail here
    sets.DSDEF(s) = 1;
    data_set(io, d, sets.DSTITLE(s));
  });
}

}  // namespace pave::slabedit
