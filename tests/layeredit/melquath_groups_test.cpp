// The material and damage records as the editor saves them, read by
// melquath itself: a data set of viscoelastic and nonlinear layers (MATL 4)
// with damage analysis, its values coming back in melquath's echo.
#include <gtest/gtest.h>

#include <algorithm>

#include "layer/layer_run.hpp"
#include "layer_file_fixture.hpp"
#include "layeredit/layer_file.hpp"

namespace layeredit_test {
namespace {

using namespace pave::layeredit;
using layer_test::blanks;

class SavedGroupsRun : public layer_test::InTempDir {};

// Carries values from the tables through the saved file into melquath's listing. What is not set
// here stays as fresh_sets gives it, and the echo checks some of that too, such as K2 .5, K0 .6,
// DUR .1 and the damage coefficients.
TEST_F(SavedGroupsRun, MelquathReadsTheNonlinearViscoelasticAndDamageRecords) {
  auto d = fresh_sets();
  const int s = 1;
  d->DSDEF(s) = 1;
  d->DSTITLE(s) = "ALL RECORD GROUPS";
  d->GENTAB(s, MATL) = 4;
  d->GENTAB(s, NDAMA) = 1;
  d->GENTAB(s, NL) = 3;
  // NLBT, NOLAY and NVL are left at their start-up values; the echo expects 1 for each, which
  // matches the single row filled in each of their tables below.
  d->GENTAB(s, NLTC) = 1;
  const pave::Real th[2] = {4, 8}, pr[3] = {0.35f, 0.4f, 0.45f}, gam[3] = {0.084f, 0.075f, 0.069f},
                   e[3] = {5E5f, 2E4f, 7.5E3f};
  for (int i = 1; i <= 3; ++i) {
    // Three layers have two thicknesses: the bottom layer has none, and th[2] would lie past the
    // array.
    if (i < 3) d->LPROPTAB(s, i, 1) = th[i - 1];
    d->LPROPTAB(s, i, 2) = pr[i - 1];
    d->LPROPTAB(s, i, 3) = gam[i - 1];
    d->ETAB(s, 1, i) = e[i - 1];
  }
  d->LOADTAB(s, 1, CR) = 6;
  d->LOADTAB(s, 1, CP) = 80;
  d->LOADTAB(s, 1, NRNPT) = 1;
  // Nonlinear: layer 2, granular, its stress point 6 deep.
  d->NLLAYTAB(s, 1, 1) = 2;
  // Column 2, the soil type, is not set and comes back as NCLAY 0; column 3 is the depth echoed as
  // ZCNOL 6.00000.
  d->NLLAYTAB(s, 1, 3) = 6;
  d->NLGENTAB(s, SLD) = 0.5f;
  // The indexes are slot, period, row and column. The row counts nonlinear layers, so it is 1
  // although the layer is number 2; the values return as EMIN .1000E+05 and K1 .3000E+04.
  d->NLSEASTAB(s, 1, 1, 1) = 1E4f;
  d->NLSEASTAB(s, 1, 1, 2) = 3000;
  // Viscoelastic: layer 1 under a moving load, the default creep times.
  d->VISLAYTAB(s, 1, 1) = 1;
  const pave::Real creep[11] = {1E-6f,  1.5E-6f, 2.2E-6f, 3.5E-6f, 5.8E-6f, 9.6E-6f,
                                1.6E-5f, 2.7E-5f, 4.4E-5f, 7E-5f,   1E-4f};
  // One value goes with each of the eleven creep times, .001 to 100 in the echo, so the two lists
  // must stay equally long.
  for (int it = 1; it <= 11; ++it) d->CREEPTAB(s, 1, it) = creep[it - 1];
  // Damage: the bottom of layer 1 and the top of layer 3.
  d->BOTTAB(s, 1, 1) = 1;
  d->TOPTAB(s, 1, 1) = 3;
  d->TNLRTAB(s, 1, 1) = 1E5f;
  write_file("groups.dat", layer_file_text(*d));

  const layer_test::RunResult r = run("groups.dat");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  const std::string ten = blanks(10);
  const std::vector<std::string> echo = {
      blanks(5) + "MATL = 4 FOR VISCOELASTIC AND NONLINEAR ELASTIC LAYERED SYSTEMS ",
      blanks(5) + "NDAMA=1, SO DAMAGE ANALYSIS WILL BE PERFORMED",
      ten + "NUMBER OF NONLINEAR LAYERS (NOLAY)-------------------------- =         1",
      ten + "LAYER NUMBER (LAYNO) AND SOIL TYPE (NCLAY) OF NONLINEAR LAYERS ARE:    2    0",
      ten + "Z COORDINATES (ZCNOL) FOR COMPUTING ELASTIC MODULUS ----------- =   6.00000",
      ten + "SLOPE OF LOAD DISTRIBUTION (SLD) ------------------------------ =    .50000",
      ten + "RELAXATION FACTORS (RELAX) FOR NONLINEAR ANALYSIS OF EACH PERIOD ARE:    .50000",
      ten + "UNIT WEIGHT OF LAYERS (GAM) ARE :      .08400      .07500      .06900",
      ten + "LAYER NO.=  2   NCLAY=  0   K2=      .50000   K0=      .60000",
      ten + "FOR PERIOD  1 LAYER NO.=  2   NCLAY=  0   EMIN=   .1000E+05     K1=   .3000E+04",
      ten + "DURATION OF MOVING LOAD (DUR) =   .10000",
      ten + "NUMBER OF VISCOELASTIC LAYER (NVL)         =    1",
      ten + "LAYER NUMBERS WHICH ARE VISCOELASTIC (LNV) =   1",
      ten + "CREEP TIMES (TYME) ARE:",
      ten + "   .100E-02   .300E-02   .100E-01   .300E-01   .100E+00   .300E+00   .100E+01   .300E+01   .100E+02" +
          "   .300E+02   .100E+03",
      ten + "FOR LAYER  1  TIME TEMPERATURE SHIFT FACTOR (BETA) =    .11300     REFERENCE TEMPERATURE (TEMREF) =" +
          "  70.00000",
      ten + "FOR PERIOD NO.  1 LAYER NO. AND TEMPERATURE ARE:",
      ten + "  1   .7000E+02",
      ten + "NUMBER OF LAYERS FOR BOTTOM TENSION (NLBT)---- =    1",
      ten + "NUMBER OF LAYERS FOR TOP COMPRESSION (NLTC)--- =    1",
      ten + "LAYER NO. FOR BOTTOM TENSION (LNBT) ARE        :    1",
      ten + "LAYER NO. FOR TOP COMPRESSION (LNTC) ARE       :    3",
      ten + "LOAD REPETITIONS (TNLR) IN PERIOD  1 FOR EACH LOAD GROUP ARE :      100000.00",
      ten + "DAMAGE COEFFICIENTS (FT) FOR BOTTOM TENSION OF LAYER   1  ARE :      .7960E-01      .3291E+01" +
          "      .8540E+00",
      ten + "DAMAGE COEFFICIENTS (FT) FOR TOP COMPRESSION OF LAYER  3  ARE :      .1365E-08      .4477E+01"};
  auto at = r.listing.begin();
  for (const std::string& line : echo) {
    // The search resumes at the line last found, so other lines may stand between but the order
    // must hold. ASSERT_NE ends the test at the first miss, as a search from the end could find
    // nothing more.
    at = std::find(at, r.listing.end(), line);
    ASSERT_NE(at, r.listing.end()) << "missing, or out of order: [" << line << "]";
  }
}

}  // namespace
}  // namespace layeredit_test
