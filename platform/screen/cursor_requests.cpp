/*
 * Sends as few requests as possible. A refused hide or normal request is tried again at the next
 * call, a refused very-visible one never.
 */
#include "platform/screen/cursor_requests.hpp"

namespace pave {

void CursorRequests::show(bool visible, bool block) {
  if (!visible) {
    if (state_ != 0 && send_(0) != -1) state_ = 0;
    return;
  }
  const int wanted = block && very_visible_ ? 2 : 1;
  if (state_ == wanted) return;
  if (state_ != 1 && send_(1) != -1) state_ = 1;
  if (wanted == 2) {
    if (send_(2) != -1)
      state_ = 2;
    else
      very_visible_ = false;
  }
}

}  // namespace pave
