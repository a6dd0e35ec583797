#pragma once
// Layer data files for the tests, laid out as the data editor writes them:
// integers in 5 columns (16 to a line), fixed-point reals in 10 columns with
// 5 decimals and moduli in the exponent form (8 to a line), every record
// ending with its tag " (n)", an empty list ending its line without a tag.
#include <string>
#include <utility>
#include <vector>

#include "support/data_fields.hpp"

namespace layer_test {

using data_fields::E10;
using data_fields::F10;
using data_fields::I5;

struct LoadGroup {
  int LOAD = 0;
  double CR = 6, CP = 80;
  std::vector<double> RC;                           // LOAD 0
  double XW = 0, YW = 0;                            // other LOAD
  std::vector<std::pair<double, double>> points;    // other LOAD
  int NR = -999, NPT = -999;                        // counts as written; -999: the list's size
};

// One problem of a data file, with the records (2) to (20) it writes.
struct Problem {
  std::string title = "TEST PROBLEM";
  int MATL = 1, NDAMA = 0, NPY = 1, NLG = -999;     // NLG -999: the number of groups
  double DEL = 0.001;
  int NL = -999, NZ = -999, ICL = 80, NSTD = 9;    // -999: the sizes of PR and ZC
  std::vector<double> TH{}, PR{0.35}, ZC{0.0, 6.0};
  int NBOND = 1;
  std::vector<int> INT{};
  std::vector<std::vector<double>> E{{1.0e4}};     // one list per period
  std::vector<LoadGroup> groups{LoadGroup{}};
};

class LayerFile {
 public:
  LayerFile& nprob(int n);
  LayerFile& problem(const Problem& p);
  LayerFile& line(const std::string& text);  // a line as it stands
  // A list of fields, `per_line` to a line, after `lead` fields on the first line.
  LayerFile& list(int tag, const std::vector<std::string>& fields, int per_line,
                  const std::vector<std::string>& lead = {});
  std::string text() const;

 private:
  std::vector<std::string> lines_;
};

// A file of one problem.
std::string one_problem(const Problem& p);

}  // namespace layer_test
