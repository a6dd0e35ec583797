#pragma once
// Where the lines of a listing or of the console go, and the one call that
// writes values under a line pattern:
//   write(listing, R"(5X "NUMBER OF LOAD GROUPS (NLG)             =" I5)", nlg);
// Arguments may be integers, reals, texts, or lists of them (each(...)).
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "edit_format.hpp"

namespace pave {

class RecordSink {
 public:
  virtual ~RecordSink() = default;
  virtual void put(std::string_view line) = 0;
};

// A list of values built from an index range, for the list items of a line:
//   each(1, nlg, [&](int lg) { return nudl(lg); })
template <class F>
std::vector<FieldValue> each(int from, int to, F value_of);

namespace detail {
template <class T>
void add_value(std::vector<FieldValue>& out, const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    static_assert(!std::is_same_v<T, bool>, "no logical items");
  } else if constexpr (std::is_integral_v<T>) {
    out.emplace_back(static_cast<long long>(v));
  } else if constexpr (std::is_floating_point_v<T>) {
    out.emplace_back(static_cast<double>(v));
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    out.emplace_back(std::string(std::string_view(v)));
  } else if constexpr (std::is_same_v<T, FieldValue>) {
    out.push_back(v);
  } else {
    for (const auto& x : v) add_value(out, x);
  }
}
}  // namespace detail

template <class F>
std::vector<FieldValue> each(int from, int to, F value_of) {
  std::vector<FieldValue> out;
  for (int i = from; i <= to; ++i) detail::add_value(out, value_of(i));
  return out;
}

template <class... A>
std::vector<FieldValue> values_of(const A&... args) {
  std::vector<FieldValue> out;
  (detail::add_value(out, args), ...);
  return out;
}

template <class... A>
void write(RecordSink& sink, std::string_view pattern, const A&... args) {
  for (const std::string& line : format_lines(pattern, values_of(args...))) sink.put(line);
}

}  // namespace pave

namespace pave {

[[noreturn]] void throw_data_error_stop();

// A data-error message written to two sinks in the order given (console then
// listing, or listing then console, as each check says), then the stop.
template <class... A>
[[noreturn]] void data_error(RecordSink& first, RecordSink& second, std::string_view pattern, const A&... args) {
  write(first, pattern, args...);
  write(second, pattern, args...);
  throw_data_error_stop();
}

}  // namespace pave
