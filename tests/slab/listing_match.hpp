#pragma once
// Comparisons of listing and console lines for the reader tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pave::slab::reading_test {

inline std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "[" + l + "]\n";
  return s;
}

// The lines end with `want`.
inline ::testing::AssertionResult ends_with(const std::vector<std::string>& got, const std::vector<std::string>& want) {
  if (got.size() >= want.size() && std::equal(want.begin(), want.end(), got.end() - static_cast<long>(want.size())))
    return ::testing::AssertionSuccess();
  std::vector<std::string> last(got.end() - static_cast<long>(std::min(got.size(), want.size() + 3)), got.end());
  return ::testing::AssertionFailure() << "expected the lines to end with\n"
                                       << joined(want) << "but they end with\n"
                                       << joined(last);
}

// `block` stands somewhere in the lines as consecutive lines.
inline ::testing::AssertionResult holds_block(const std::vector<std::string>& got,
                                              const std::vector<std::string>& block) {
  if (std::search(got.begin(), got.end(), block.begin(), block.end()) != got.end() || block.empty())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no block\n" << joined(block);
}

inline bool holds_line(const std::vector<std::string>& got, const std::string& line) {
  return std::find(got.begin(), got.end(), line) != got.end();
}

}  // namespace pave::slab::reading_test

namespace pave::slab::reading_test {

// Each of `lines` stands in the listing, in this order.
inline ::testing::AssertionResult in_order(const std::vector<std::string>& got, const std::vector<std::string>& lines) {
  auto at = got.begin();
  for (const std::string& l : lines) {
    at = std::find(at, got.end(), l);
    if (at == got.end()) return ::testing::AssertionFailure() << "not found in order: [" << l << "]";
    ++at;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace pave::slab::reading_test
