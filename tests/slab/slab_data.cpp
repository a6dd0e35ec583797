/*
 * Turns Problem values into the text of a data file, each record closed by its number in
 * parentheses. The text of a problem is built by one Writer that appends records in the order of
 * the calls, so that order is the file's layout. Counts are mostly written as the Problem states
 * them, not taken from the lists, which lets a test make the two disagree. A record listed in the
 * problem's replace map gives way to the lines given there.
 */
#include "slab_data.hpp"

#include <cstdio>
#include <stdexcept>

namespace pave::slab::reading_test {

namespace {

// Writes one record: its fields, a line break after every `per_line` fields
// (a field may be a pair), the tag after the last one. Nothing for no fields,
// unless `always` (then a line holding only the tag).
class Writer {
 public:
  // Keeps only the pointer, so the Problem must outlive the Writer.
  explicit Writer(const Problem* p) : p_(p) {}
  // The test for the last field comes before the one for a full line, so a list that fills its
  // lines exactly gets the tag on its last full line and no extra one. A grid of 15 x 15 has 30
  // numbers at 8 a line: three lines of 8, then 6 numbers and " (9)".
  void record(int n, const std::vector<std::string>& fields, std::size_t per_line, bool always = false) {
    if (replaced(n)) return;
    if (fields.empty()) {
      if (always) line(" (" + std::to_string(n) + ")");
      return;
    }
    std::string text;
    for (std::size_t k = 0; k < fields.size(); ++k) {
      text += fields[k];
      if (k + 1 == fields.size()) {
        line(text + " (" + std::to_string(n) + ")");
      } else if ((k + 1) % per_line == 0) {
        line(text);
        text.clear();
      }
    }
  }
  // Record (9): the X and Y grid lines as one list, 8 a line.
  void grid(const SlabGrid& g) {
    std::vector<std::string> f;
    for (double x : g.xco) f.push_back(F10(x));
    for (double y : g.yco) f.push_back(F10(y));
    record(9, f, 8, true);
  }
  // Returns true whenever the map has the record, also when it writes nothing, so that record()
  // skips its own fields.
  bool replaced(int n) {
    auto it = p_->replace.find(n);
    if (it == p_->replace.end()) return false;
    if (done_[n]++) return true;  // a repeated record is replaced once, as a whole
    for (const std::string& l : it->second) line(l);
    return true;
  }
  void line(const std::string& l) { out += l + "\r\n"; }
  std::string out;

 private:
  const Problem* p_;
  std::map<int, int> done_;
};

std::vector<std::string> ints(const std::vector<int>& v) {
  std::vector<std::string> f;
  for (int x : v) f.push_back(I5(x));
  return f;
}
std::vector<std::string> reals(const std::vector<double>& v, std::string (*form)(double)) {
  std::vector<std::string> f;
  for (double x : v) f.push_back(form(x));
  return f;
}
// Node and value form one field, so a line break cannot separate them.
std::vector<std::string> pairs(const Pairs& v, std::string (*form)(double)) {
  std::vector<std::string> f;
  for (const auto& [n, x] : v) f.push_back(I5(n) + form(x));
  return f;
}

std::string problem_text(const Problem& p) {
  Writer w(&p);
  std::string title = p.title;
  // Pads a short title with blanks and cuts a long one, so the tag starts after column 80.
  title.resize(80, ' ');
  w.record(2, {title}, 1);
  w.record(3, ints({p.nfound, p.ndama, p.npy, p.nlg}), 16);
  w.record(4, ints({p.nslab, p.njoint}), 16);
  // NX and NY are the exception: they come from the sizes of the grid lists.
  for (const SlabGrid& g : p.slabs)
    w.record(5, ints({static_cast<int>(g.xco.size()), static_cast<int>(g.yco.size()), g.jono[0], g.jono[1], g.jono[2],
                      g.jono[3]}),
             16);
  w.record(6, ints({p.nlayer, p.nnck, p.notcon, p.ngap, p.nprint, p.input, p.nbond, p.ntemp, p.nwt, p.ncycle, p.nat1,
                    p.nat2, p.nsx, p.nsy, p.mdpo}),
           16);
  w.record(7, {F10(p.rec7[0]), F10(p.rec7[1]), F10(p.rec7[2]), F10(p.rec7[3]), F10(p.rec7[4]), E10(p.rec7[5]),
               F10(p.rec7[6]), F10(p.rec7[7])},
           8);
  w.record(8, reals({p.rec8.begin(), p.rec8.end()}, F10), 8);
  for (const SlabGrid& g : p.slabs) w.grid(g);
  // All layers are joined into a single field, which keeps them on one line. Without layers the
  // line still appears, holding only the tag.
  std::string layers;
  for (const auto& l : p.layers) layers += F10(l[0]) + F10(l[1]) + E10(l[2]);
  w.record(10, {layers}, 1, true);
  w.record(11, pairs(p.thick1, F10), 5);
  w.record(11, pairs(p.thick2, F10), 5);
  w.record(12, ints(p.nudl), 16);
  w.record(13, ints(p.ncnf), 16);
  // Goes group by group: the loaded areas of a group, each as its own record (15), then its
  // forces. The loop runs to the longer list, so either may be shorter.
  for (std::size_t lg = 0; lg < p.areas.size() || lg < p.forces.size(); ++lg) {
    if (lg < p.areas.size())
      for (const LoadedArea& a : p.areas[lg])
        w.record(15, {I5(a.ls) + F10(a.x1) + F10(a.x2) + F10(a.y1) + F10(a.y2) + F10(a.q)}, 1);
    if (lg < p.forces.size()) w.record(16, pairs(p.forces[lg], E10), 5);
  }
  w.record(17, ints(p.nodnc), 16);
  w.record(18, ints(p.np), 16);
  w.record(19, ints(p.nodsx), 16);
  w.record(20, ints(p.nodsy), 16);
  w.record(21, pairs(p.gaps, F10), 5);
  w.record(22, reals(p.fsaf, F10), 8);
  // The type selects which foundation records follow. Values outside the known types, such as 3 or
  // -1, take the last branch.
  if (p.nfound == 2) {
    w.record(30, ints({p.nl, p.maxic}), 16);
    w.record(31, {[&] {
               std::string s;
               for (double t : p.th) s += F10(t);
               return s;
             }()},
             1, true);
    if (!p.e.empty()) {
      std::string s;
      for (double x : p.e) s += E10(x);
      w.record(32, {s}, 1);
    }
    if (!p.prbf.empty()) {
      std::string s;
      for (double x : p.prbf) s += F10(x);
      w.record(33, {s}, 1);
    }
  } else if (p.nfound == 1) {
    w.record(28, {E10(p.yms) + F10(p.prs)}, 1);
  } else {
    w.record(24, {I5(p.nas) + F10(p.submod)}, 1);
    w.record(25, pairs(p.moduli, F10), 5);
  }
  // Depends on nslab, not on njoint. All records (35) come before the first record (36).
  if (p.nslab > 1) {
    w.record(34, {E10(p.ymsb) + F10(p.prsb)}, 1);
    for (const JointData& j : p.joints)
      w.record(35, {E10(j.spcon1) + E10(j.spcon2) + E10(j.sckv) + F10(j.bd) + F10(j.bs) + F10(j.wj) + F10(j.gdc) +
                    I5(j.nnaj)},
               1);
    for (const JointData& j : p.joints) w.record(36, reals(j.barno, F10), 8);
  }
  for (const auto& period : p.tnlr) w.record(37, reals(period, E10), 8);
  return w.out;
}

}  // namespace

// The problem count is separate from the list, so a file can announce more or fewer problems than
// it holds.
std::string data_file(int nprob, const std::vector<Problem>& problems) {
  std::string text = I5(nprob) + " (1)\r\n";
  for (const Problem& p : problems) text += problem_text(p);
  return text;
}

std::string data_file(const std::vector<Problem>& problems) {
  return data_file(static_cast<int>(problems.size()), problems);
}

// Grid lines start at 0 and are 10 apart: nx of 3 gives 0, 10 and 20.
SlabGrid square_grid(int nx, int ny, std::array<int, 4> jono) {
  SlabGrid g;
  for (int i = 0; i < nx; ++i) g.xco.push_back(10.0 * i);
  for (int j = 0; j < ny; ++j) g.yco.push_back(10.0 * j);
  g.jono = jono;
  return g;
}

// Cuts after the first line that ends in the tag, keeping that line whole. A record that occurs
// several times is cut at its first occurrence, and a missing one throws, so a mistyped number
// cannot pass unnoticed.
std::string cut_after_record(const std::string& text, int record) {
  std::string tag = " (" + std::to_string(record) + ")\r\n";
  std::size_t at = text.find(tag);
  if (at == std::string::npos) throw std::logic_error("no record (" + std::to_string(record) + ") to cut after");
  return text.substr(0, at + tag.size());
}

}  // namespace pave::slab::reading_test
