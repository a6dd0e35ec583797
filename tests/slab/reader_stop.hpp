#pragma once
// The end of a run that a reader's data error stopped.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "listing_match.hpp"
#include "torvanix_run.hpp"

namespace pave::slab::reading_test {

// Exit status 2 without a failure report; the message (its lines as the
// listing has them, each after its line-control blank) ends the listing
// after a blank line, and, without the blank, the console before
// "Stop - Program terminated."; a reader's stop comes without the end line.
// `last_echo`: the listing line right before the blank line, when given.
inline void expect_reader_stop(const RunResult& r, const std::vector<std::string>& message,
                               const std::optional<std::string>& last_echo) {
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_EQ(r.err, "");
  std::vector<std::string> listing{""};
  std::vector<std::string> console{""};
  for (const std::string& line : message) {
    listing.push_back(line);
    console.push_back(line.substr(1));
  }
  if (last_echo) listing.insert(listing.begin(), *last_echo);
  console.push_back("Stop - Program terminated.");
  EXPECT_TRUE(ends_with(r.listing, listing));
  EXPECT_TRUE(ends_with(r.console, console));
  EXPECT_FALSE(holds_line(r.console, "YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT"));
}

}  // namespace pave::slab::reading_test
