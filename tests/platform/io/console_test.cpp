// The console of the analysis programs: the line-control character of every
// line is acted on and not shown, and a line is only ended when the next one
// starts, when the program reads, or at the stop.
#include "platform/io/console.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// An output stream buffer that keeps what it was given until it is flushed,
// as a terminal's buffered stream does: `shown` is what a user would see.
class HeldOutput : public std::streambuf {
 public:
  std::string shown;

 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) held_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    held_.append(s, static_cast<std::size_t>(n));
    return n;
  }
  int sync() override {
    shown += held_;
    held_.clear();
    return 0;
  }

 private:
  std::string held_;
};

struct ConsoleRun {
  std::istringstream in;
  HeldOutput out_buf, err_buf;
  std::ostream out{&out_buf}, err{&err_buf};
  pave::Console console{in, out, err};
  explicit ConsoleRun(const std::string& typed = "") : in(typed) {}
};

TEST(Console, LineControlCharacters) {
  struct Case {
    std::vector<std::string> lines;
    std::string shown;
    const char* why;
  } cases[] = {
      {{" FIRST", " SECOND"}, "FIRST\nSECOND\n", "blank: a new line"},
      {{" FIRST", "0SECOND"}, "FIRST\n\nSECOND\n", "0: one blank line first"},
      {{"0FIRST"}, "\nFIRST\n", "0 on the first line"},
      {{" FIRST", "1SECOND"}, "FIRST\n\fSECOND\n", "1: a new page"},
      {{" FIRST", "+SECOND"}, "FIRST\rSECOND\n", "+: over the same line"},
      {{"+FIRST"}, "FIRST\n", "+ with no line before"},
      {{" FIRST", "", " THIRD"}, "FIRST\n\nTHIRD\n", "an empty line"},
      {{" FIRST", "XSECOND"}, "FIRST\nSECOND\n", "any other character acts as a blank"},
  };
  for (const Case& c : cases) {
    ConsoleRun run;
    for (const std::string& line : c.lines) run.console.put(line);
    run.console.end_line();
    EXPECT_EQ(run.out_buf.shown, c.shown) << c.why;
  }
}

TEST(Console, LineStaysOpenUntilTheNextLine) {
  ConsoleRun run;
  run.console.put(" READING PROBLEM 1");
  EXPECT_EQ(run.out_buf.shown, "READING PROBLEM 1");  // shown at once, not yet ended
  run.console.put(" READING PROBLEM 2");
  EXPECT_EQ(run.out_buf.shown, "READING PROBLEM 1\nREADING PROBLEM 2");
  run.console.end_line();
  run.console.end_line();  // a second end adds nothing
  EXPECT_EQ(run.out_buf.shown, "READING PROBLEM 1\nREADING PROBLEM 2\n");
}

TEST(Console, PromptThenTheAnswerTypedUnderIt) {
  ConsoleRun run("slab1.dat\r\nsecond\n");
  run.console.put(" INPUT THE DATA FILE NAME: (A14)    ");
  auto answer = run.console.read_line();
  // The read ended the prompt line and flushed it before waiting.
  EXPECT_EQ(run.out_buf.shown, "INPUT THE DATA FILE NAME: (A14)    \n");
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, "slab1.dat");  // the carriage return is no part of the answer
  EXPECT_EQ(run.console.read_line().value_or("?"), "second");
  EXPECT_EQ(run.console.read_line(), std::nullopt);  // end of the console input
  EXPECT_EQ(run.out_buf.shown, "INPUT THE DATA FILE NAME: (A14)    \n");
}

TEST(Console, PlainLinesAndReportsEndThePendingLine) {
  ConsoleRun run;
  run.console.put(" YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT");
  run.console.plain_line("Stop - Program terminated.");
  EXPECT_EQ(run.out_buf.shown, "YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT\nStop - Program terminated.\n");
  run.console.put(" PROBLEM 2");
  run.console.report("torvanix: run-time error: x.dat, line 3: end of file while reading data");
  EXPECT_EQ(run.out_buf.shown,
            "YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT\nStop - Program terminated.\nPROBLEM 2\n");
  EXPECT_EQ(run.err_buf.shown, "torvanix: run-time error: x.dat, line 3: end of file while reading data\n");
}

TEST(Console, WritesPatternsAsLines) {
  ConsoleRun run;
  pave::write(run.console, R"(/ " THE NUMBER OF NODES ON X AXIS (NX) IS" I3 " FOR SLAB" I2)", 16, 1);
  run.console.end_line();
  EXPECT_EQ(run.out_buf.shown, "\nTHE NUMBER OF NODES ON X AXIS (NX) IS 16 FOR SLAB 1\n");
}

}  // namespace
