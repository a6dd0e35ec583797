// A whole session: from the credits and an empty data set to a saved slab
// data file, typed key by key, and torvanix reading that file and listing
// the problem as worked out by hand for the shipped example it equals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "session.hpp"
#include "slab/torvanix_run.hpp"
#include "slab_file_support.hpp"

namespace pave::slabedit {
namespace {

using slab::reading_test::ScratchDir;
using namespace testing;

const std::string kSource = PAVE_SOURCE_DIR;
// The title of examples/liquid1.dat without its commas, which the title
// editor does not take.
const std::string kTitle = "ONE 12 FT SQUARE SLAB 8 IN THICK ON A LIQUID FOUNDATION 9000 LB AT THE CENTRE";
const std::string kExampleTitle = "ONE 12 FT SQUARE SLAB, 8 IN THICK, ON A LIQUID FOUNDATION, 9000 LB AT THE CENTRE";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string padded(const std::string& title) {
  std::string t = title;
  t.resize(80, ' ');
  return t;
}

TEST(Session, FromAnEmptyScreenToAListingOfTorvanix) {
  ScratchDir dir;
  Session s;
  s.type("{Enter}");                                // credits
  s.type("{Down}{Down}{Down}{Enter}");              // Create
  s.type("{Enter}");                                // data set 1: its CONTROL MENU
  s.type("{Enter}" + kTitle + "{Esc}");             // TITLE
  s.type("{Enter}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}13{Esc}");  // NNCK
  s.type("{Enter}5{Right}5{Esc}");                  // one slab of 5 x 5 grid lines
  s.type("{Enter}{Down}{Down}{Down}{Down}{Down}{Down}{Down}5.5E-6{Esc}");     // CT
  s.type("{Enter}{Right}650{Right}0{Right}0{Esc}");  // PMR, F1, F2 of layer 1
  for (int axis = 0; axis < 2; ++axis)                // X, then Y coordinates of slab 1
    s.type("{Enter}{Enter}{Down}36{Enter}72{Enter}108{Enter}144{Esc}{Esc}");
  s.type("{Enter}8{Esc}");                           // T of layer 1
  s.type("{Enter}1{Enter}1{Right}67{Right}77{Right}67{Right}77{Right}90{Esc}{Esc}");  // one loaded area
  s.type("{Enter}{Esc}");                            // no concentrated loads
  s.type("{Enter}{Esc}");                            // nothing optional
  s.type("{Enter}{Esc}");                            // the seasonal factor stays 1
  s.type("{Enter}100{Esc}");                         // SUBMOD
  s.type("{Enter}{Esc}");                            // no joints: the warning
  s.type("{Esc}").snap().type("{Esc}");              // the list, then the main menu
  s.type("{Down}{Down}{Enter}liquid.dat{Enter}");     // Save
  s.type("{Up}{Enter}").snap().type("y{Enter}");     // Exit
  run_torvedit(*s.t);
  EXPECT_TRUE(s.keys.done());
  EXPECT_EQ(s.t->EXITFLAG, 1);
  expect_row(s.shot(0), 7, row_of({{23, " 1"}, {29, "═══►"}, {36, "defined"}}), "slot 1 defined");
  expect_row(s.shot(1), 20, "", "saved: no warning");
  expect_row(s.shot(1), 1, "File : < liquid.dat >", "saved under its name");

  const std::string saved = testing::read_whole_file("liquid.dat");
  const std::string example = testing::read_whole_file(kSource + "/examples/liquid1.dat");
  EXPECT_EQ(saved, replaced(example, kExampleTitle, padded(kTitle)));

  slab::reading_test::RunResult run = slab::reading_test::run_torvanix("liquid.dat\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // The analysis balances the 9000 lb of the loaded area.
  EXPECT_NE(std::find(run.console.begin(), run.console.end(), "    SUM OF TOTAL REACTION=         9000.0"),
            run.console.end());
  // The input as torvanix echoes it, against the listing worked out by hand
  // for the shipped example up to where the analysis begins.
  slab::reading_test::RunResult r = slab::reading_test::reader_part(run);
  std::vector<std::string> want;
  for (const std::string& l :
       slab::reading_test::split_lines(testing::read_whole_file(kSource + "/tests/slab/expected/liquid1.txt"))) {
    if (l.rfind("     HALF BAND WIDTH (NB) = ", 0) == 0) break;
    if (l.empty() || l[0] != '#') want.push_back(replaced(l, kExampleTitle, padded(kTitle)));
  }
  if (!want.empty()) want.pop_back();  // the empty line before the band width
  testing::expect_lines(r.listing, want, "TORVA.TXT");
}

}  // namespace
}  // namespace pave::slabedit
