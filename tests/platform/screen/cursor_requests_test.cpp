// The cursor requests of the terminal back end, recorded in place of curses's
// curs_set: a cursor that comes back after being hidden is asked for as
// normal first, then as the very-visible block; nothing is sent twice.
#include "platform/screen/cursor_requests.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace pave {
namespace {

TEST(CursorRequests, NormalBeforeVeryVisibleAndNothingSentTwice) {
  constexpr std::pair<bool, bool> hidden{false, false}, block{true, true}, normal{true, false};
  struct Case {
    const char* why;
    std::vector<std::pair<bool, bool>> shown;  // (visible, block) of each screen shown
    std::vector<int> sent;
  };
  const Case cases[] = {
      {"a block at the start", {block}, {1, 2}},
      {"hidden, then a block", {hidden, block}, {0, 1, 2}},
      {"the block shown again", {block, block, block}, {1, 2}},
      {"block, hidden, block", {block, hidden, block}, {1, 2, 0, 1, 2}},
      {"a normal cursor", {hidden, normal}, {0, 1}},
      {"block, then normal, then block", {block, normal, block}, {1, 2, 1, 2}},
      {"a screen drawn without a cursor stays so", {hidden, hidden}, {0}},
  };
  for (const Case& c : cases) {
    std::vector<int> sent;
    CursorRequests cursor([&](int r) {
      sent.push_back(r);
      return 0;
    });
    for (auto [visible, big] : c.shown) cursor.show(visible, big);
    EXPECT_EQ(sent, c.sent) << c.why;
  }
}

TEST(CursorRequests, ATerminalWithoutTheVeryVisibleCursorKeepsTheNormalOne) {
  std::vector<int> sent;
  CursorRequests cursor([&](int r) {
    sent.push_back(r);
    return r == 2 ? -1 : 0;
  });
  cursor.show(true, true);
  cursor.show(true, true);
  cursor.show(false, false);
  cursor.show(true, true);
  EXPECT_EQ(sent, (std::vector<int>{1, 2, 0, 1}));
}

}  // namespace
}  // namespace pave
