#pragma once
// Slab data files for the reader tests, written the way the data editor
// writes them: fixed fields (I5, F10.5, E10.3), a line per record ending in
// its tag, lists broken after 16 integers, 8 reals or 5 pairs, and a list
// written only when its count is 1 or more. A test changes the fields it
// needs, or puts lines of its own in place of a record.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/data_fields.hpp"

namespace pave::slab::reading_test {

struct SlabGrid {
  std::vector<double> xco, yco;
  std::array<int, 4> jono{0, 0, 0, 0};  // left, right, bottom, top
};

struct LoadedArea {
  int ls = 1;
  double x1 = 2, x2 = 8, y1 = 2, y2 = 8, q = 90;
};

struct JointData {
  double spcon1 = 0, spcon2 = 0, sckv = 1.5e6, bd = 1.25, bs = 12, wj = 0.25, gdc = 0;
  int nnaj = 0;
  std::vector<double> barno;
};

using Pairs = std::vector<std::pair<int, double>>;

struct Problem {
  std::string title = "TEST PROBLEM";
  int nfound = 0, ndama = 0, npy = 1, nlg = 1;              // (3)
  int nslab = 1, njoint = 0;                                // (4)
  std::vector<SlabGrid> slabs{SlabGrid{{0, 10, 20}, {0, 10, 20}}};  // (5), (9)
  // (6)
  int nlayer = 1, nnck = 1, notcon = 0, ngap = 0, nprint = 0, input = 0, nbond = 0, ntemp = 0, nwt = 0, ncycle = 1,
      nat1 = 0, nat2 = 0, nsx = 0, nsy = 0, mdpo = 0;
  std::array<double, 8> rec7{0, 0.0868, 0, 650, 0, 5.5e-6, 0.001, 1};  // TEMP ... FMAX
  std::array<double, 4> rec8{0, 0, 0, 0};                             // F1(1), F1(2), F2(1), F2(2)
  std::vector<std::array<double, 3>> layers{{8, 0.15, 4.0e6}};         // (10) T, PR, YM
  Pairs thick1, thick2;                                               // (11)
  std::vector<int> nudl{1}, ncnf{0};                                  // (12), (13)
  std::vector<std::vector<LoadedArea>> areas{{LoadedArea{}}};         // (15) per load group
  std::vector<Pairs> forces{{}};                                      // (16) per load group
  std::vector<int> nodnc, np, nodsx, nodsy;                           // (17) to (20)
  Pairs gaps;                                                         // (21)
  std::vector<double> fsaf{1.0};                                      // (22)
  int nas = 0;                                                        // (24), (25)
  double submod = 100;
  Pairs moduli;
  double yms = 1.5e4, prs = 0.4;                                      // (28)
  int nl = 3, maxic = 20;                                             // (30) to (33)
  std::vector<double> th{6, 12}, e{3.0e4, 1.5e4, 7.5e3}, prbf{0.35, 0.4, 0.45};
  double ymsb = 2.9e7, prsb = 0.3;                                    // (34) to (36)
  std::vector<JointData> joints;
  std::vector<std::vector<double>> tnlr;                              // (37) per period

  // Lines written in place of every line of record n (an empty vector drops it).
  std::map<int, std::vector<std::string>> replace;
};

// Field renderings of the data file.
using data_fields::E10;
using data_fields::F10;
using data_fields::I5;

// The text of a data file: record (1) with NPROB (the number of problems
// when nprob is left out), then every problem; lines end with CR LF.
std::string data_file(const std::vector<Problem>& problems);
std::string data_file(int nprob, const std::vector<Problem>& problems);

// A single slab of nx x ny nodes, grid lines 10 apart.
SlabGrid square_grid(int nx, int ny, std::array<int, 4> jono = {0, 0, 0, 0});

// The text up to and including the first line that holds the tag " (n)".
std::string cut_after_record(const std::string& text, int record);

}  // namespace pave::slab::reading_test
