#pragma once
// The nonlinear, viscoelastic and damage records of a layer data file, laid
// out as the data editor writes them, to follow the records of a Problem.
#include <array>
#include <string>
#include <vector>

#include "problem_records.hpp"

namespace layer_test {

struct NonlinearLayer {
  int LAYNO = 2, NCLAY = 0;
  double ZCNOL = 0;
  double K2 = 0.5, K3 = 0, K4 = 0, K0 = 0.5;
  // per period
  std::vector<double> EMIN{0}, EMAX{0}, K1{1000};
};

struct Nonlinear {
  int NOLAY = -999, ITENOL = 10;  // NOLAY -999: the number of layers
  std::vector<NonlinearLayer> layers;
  double RCNOL = 0, XPTNOL = 0, YPTNOL = 0, SLD = 0, DELNOL = 0.01;
  std::vector<double> RELAX{1.0}, GAM{0.0};  // per period; per layer
};

struct ViscoelasticLayer {
  int LNV = 1;
  double BETA = 0, TEMREF = 20;
  std::vector<double> CREEP;
};

struct Viscoelastic {
  double DUR = 0;
  int NVL = -999, NTYME = -999;  // -999: the sizes of the lists
  std::vector<ViscoelasticLayer> layers;
  std::vector<double> TYME;
  std::vector<std::vector<double>> TEMP;  // per period, one a layer; written only for a moving load
};

struct Damage {
  int NLBT = -999, NLTC = -999;  // -999: the sizes of the lists
  std::vector<int> LNBT, LNTC;
  std::vector<std::vector<double>> TNLR{{1000}};  // per period, one a load group
  std::vector<std::array<double, 3>> FTB;          // FT1..FT3 of each bottom-tension row
  std::vector<std::array<double, 2>> FTT;          // FT4, FT5 of each top-compression row
};

void nonlinear_records(LayerFile& f, const Nonlinear& n, int npy);
void viscoelastic_records(LayerFile& f, const Viscoelastic& v);
void damage_records(LayerFile& f, const Damage& d);

// A file of one problem with its material and damage records, as MATL and NDAMA ask.
std::string one_problem(const Problem& p, const Nonlinear* n, const Viscoelastic* v, const Damage* d);

}  // namespace layer_test
