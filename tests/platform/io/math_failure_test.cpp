// A floating-point failure that the computation detects itself ends the run
// like a trapped one: the math error report and the math exit status, after
// the pending console line and with the listing already written out.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/io/listing_file.hpp"
#include "platform/io/program.hpp"
#include "platform/io/stops.hpp"

namespace {

TEST(MathFailure, EndsWithTheMathReportAndStatus) {
  std::istringstream in;
  std::ostringstream out, err;
  pave::Console console(in, out, err);
  const std::string listing = std::string(PAVE_BINARY_DIR) + "/math_failure_listing.txt";
  int status = pave::run_program(console, "torvanix", [&] {
    pave::ListingFile io(listing);
    io.put(" BEFORE THE FAILURE");
    console.put(" COMPLETE UPPER TRIANGULAR MATRIX");
    throw pave::MathFailure("zero pivot in equation 7");
  });
  EXPECT_EQ(status, pave::kExitMath);
  EXPECT_GE(status, 129);
  EXPECT_EQ(out.str(), "COMPLETE UPPER TRIANGULAR MATRIX\n");  // the line control is not shown
  EXPECT_EQ(err.str(), "torvanix: math error: zero pivot in equation 7\n");
  std::ifstream written(listing);
  std::string line;
  ASSERT_TRUE(std::getline(written, line));
  EXPECT_EQ(line, " BEFORE THE FAILURE");
}

}  // namespace
