/*
 * Builds a layer data file as text in memory, one stored line at a time. Each tagged record but
 * the title goes through list(), which breaks its fields into lines and puts the tag after the
 * last; problem() fixes the order of the records, and text() joins the lines with CR LF. The
 * builders return the object itself, so calls chain in file order.
 */
#include "problem_records.hpp"

#include <cstdio>

namespace layer_test {

LayerFile& LayerFile::nprob(int n) { return list(1, {I5(n)}, 16); }

LayerFile& LayerFile::line(const std::string& text) {
  lines_.push_back(text);
  return *this;
}

// The last field is tested before the full line, so a list that just fills a line gets its tag
// there and no empty line follows.
LayerFile& LayerFile::list(int tag, const std::vector<std::string>& fields, int per_line,
                           const std::vector<std::string>& lead) {
  std::string cur;
  for (const std::string& f : lead) cur += f;
  if (fields.empty()) return line(cur);
  int on_line = static_cast<int>(lead.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    cur += fields[i];
    ++on_line;
    if (i + 1 == fields.size()) return line(cur + " (" + std::to_string(tag) + ")");
    if (on_line % per_line == 0) {
      line(cur);
      cur.clear();
    }
  }
  return *this;
}

namespace {

std::vector<std::string> fixed(const std::vector<double>& v) {
  std::vector<std::string> out;
  for (double x : v) out.push_back(F10(x));
  return out;
}

// A count other than -999 is written as given, even where it disagrees with its list.
int count_or(int written, std::size_t size) { return written == -999 ? static_cast<int>(size) : written; }

}  // namespace

LayerFile& LayerFile::problem(const Problem& p) {
  std::string title = p.title;
  title.resize(80, ' ');
  line(title + " (2)");
  const int nlg = count_or(p.NLG, p.groups.size());
  list(3, {I5(p.MATL), I5(p.NDAMA), I5(p.NPY), I5(nlg)}, 16);
  list(4, {F10(p.DEL)}, 8);
  list(5, {I5(count_or(p.NL, p.PR.size())), I5(count_or(p.NZ, p.ZC.size())), I5(p.ICL), I5(p.NSTD)}, 16);
  list(6, fixed(p.TH), 8);
  list(7, fixed(p.PR), 8);
  // Under NDAMA 1 the depths are left out, though record 5 still carries their count.
  if (p.NDAMA != 1) list(8, fixed(p.ZC), 8);
  list(9, {I5(p.NBOND)}, 16);
  if (p.NBOND != 1) {
    std::vector<std::string> ints;
    for (int v : p.INT) ints.push_back(I5(v));
    list(10, ints, 16);
  }
  for (const auto& e : p.E) {
    std::vector<std::string> es;
    for (double v : e) es.push_back(E10(v));
    list(11, es, 8);
  }
  for (const LoadGroup& g : p.groups) {
    list(13, {I5(g.LOAD)}, 16);
    list(14, {F10(g.CR), F10(g.CP)}, 8);
    if (g.LOAD == 0) {
      list(16, {I5(count_or(g.NR, g.RC.size()))}, 16);
      list(17, fixed(g.RC), 8);
    } else {
      list(19, {I5(count_or(g.NPT, g.points.size()))}, 16);
      std::vector<std::string> xy;
      for (const auto& [x, y] : g.points) {
        xy.push_back(F10(x));
        xy.push_back(F10(y));
      }
      // XW and YW count among the 8 fields of the first line: three points fit there, four on each
      // further line.
      list(20, xy, 8, {F10(g.XW), F10(g.YW)});
    }
  }
  return *this;
}

std::string LayerFile::text() const {
  std::string s;
  for (const std::string& l : lines_) s += l + "\r\n";
  return s;
}

std::string one_problem(const Problem& p) { return LayerFile().nprob(1).problem(p).text(); }

}  // namespace layer_test
