#pragma once
// The end line of a torvanix run, and the data-error stop of the main
// program's own checks, which writes the end line after its message.
#include <string_view>

#include "platform/io/record_sink.hpp"

namespace pave::slab {

// / / / " YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT" on the console.
void write_end_line(RecordSink& console);

// The message to `first` and then to `second` (the console and the listing in
// the order the check gives), the end line on the console, then the stop.
template <class... A>
[[noreturn]] void stop_with_end_line(RecordSink& console, RecordSink& first, RecordSink& second,
                                     std::string_view pattern, const A&... args) {
  write(first, pattern, args...);
  write(second, pattern, args...);
  write_end_line(console);
  throw_data_error_stop();
}

}  // namespace pave::slab
