// A whole session: a data set created screen by screen, saved, read by
// melquath itself, and loaded again by the editor in a later run.
#include <gtest/gtest.h>

#include <fstream>

#include "layer/layer_run.hpp"
#include "layer_file_fixture.hpp"
#include "melqedit_session.hpp"

namespace layeredit_test {
namespace {

using layer_test::blanks;

class FullSession : public layer_test::InTempDir {};

std::string contents(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

TEST_F(FullSession, CreateSaveAnalyseAndLoadAgain) {
  MelqSession s;
  s.type(create_and_open(1) +
         "{Enter}SESSION PAVEMENT{Esc}"                                  // TITLE
         "{Enter}{Down}{Down}{Down}{Down}{Down}2{Enter}2{Enter}{Esc}"     // GENERAL INFORMATION: NL 2, NZ 2
         "{Enter}{Enter}6{Enter}{Esc}"                                   // Z COORDINATES 0 and 6
         "{Enter}6{Right}.35{Right}{Right}.45{Enter}{Esc}"               // LAYER THICKNESSES
         "{Enter}{Esc}"                                                  // TYPE OF INTERFACE: all bonded
         "{Enter}{Enter}2E5{Enter}1E4{Enter}{Esc}{Esc}"                  // LAYER MODULI of period 1
         "{Enter}{Right}6{Right}80{Right}{Right}{Right}2{Enter}"         // LOAD INFORMATION: 2 radial points
         "{Enter}12{Enter}{Esc}{Esc}"
         "{Esc}{Esc}"                                                    // back to the main menu
         "{Down}{Down}{Enter}session.dat{Enter}|" +
         std::string(kExit))
      .run();
  EXPECT_EQ(s.row(0, 1), "File : < session.dat >");
  const std::vector<std::string> expected = {
      "    1 (1)",
      title_line("SESSION PAVEMENT"),
      "    1    0    1    1 (3)",
      "   0.00100 (4)",
      "    2    2   80    9 (5)",
      "   6.00000 (6)",
      "   0.35000   0.45000 (7)",
      "   0.00000   6.00000 (8)",
      "    1 (9)",
      " 2.000E+05 1.000E+04 (11)",
      "    0 (13)",
      "   6.00000  80.00000 (14)",
      "    2 (16)",
      "   0.00000  12.00000 (17)",
  };
  EXPECT_EQ(contents("session.dat"), crlf(expected));

  const layer_test::RunResult r = run("session.dat");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  const std::string ten = blanks(10);
  const std::vector<std::string> echo = {
      blanks(5) + "*" + blanks(5) + "SESSION PAVEMENT" + blanks(64) + blanks(5) + "*",
      ten + "NUMBER OF LAYERS (NL)------------- =         2",
      ten + "THICKNESSES OF LAYERS (TH) ARE         :     6.00000",
      ten + "POISSON'S RATIOS OF LAYERS (PR) ARE    :      .35000      .45000",
      ten + "VERTICAL COORDINATES OF POINTS (ZC) ARE:      .00000     6.00000",
      ten + "FOR PERIOD NO.  1 ELASTIC MODULI OF LAYERS ARE:    .200000E+06    .100000E+05",
      ten + "CONTACT RADIUS (CR)--------------- =   6.00000",
      ten + "CONTACT PRESSURE (CP)------------- =  80.00000",
      ten + "RADIAL COORDINATES OF THE 2 POINTS (RC) ARE  :      .00000    12.00000"};
  auto at = r.listing.begin();
  for (const std::string& line : echo) {
    at = std::find(at, r.listing.end(), line);
    ASSERT_NE(at, r.listing.end()) << "missing, or out of order: [" << line << "]";
  }

  // A later run loads the file and shows the load group as it was typed.
  MelqSession later;
  later.type("{Enter}{Enter}session.dat{Enter}{Down}{Enter}|{Enter}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}|"
             "{Esc}{Esc}{Esc}" +
             std::string(kExit))
      .run();
  EXPECT_EQ(later.row(0, 7), cols({{24, "1"}, {29, "═══►"}, {36, "defined"}}));
  EXPECT_EQ(later.row(1, 7), cols({{2, "1"}, {13, "0"}, {23, "6"}, {33, "80"}, {43, "0"}, {53, "0"}, {63, "2"}}));
  EXPECT_EQ(later.ed.sets->DSTITLE(1), "SESSION PAVEMENT" + std::string(64, ' '));
  EXPECT_EQ(later.ed.LOADED, 1);
}

}  // namespace
}  // namespace layeredit_test
