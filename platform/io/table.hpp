/*
 * Maps subscripts starting at 1 to one offset into an array held inside the table object. The
 * element operators pass through place, which checks the subscripts in order from the first and
 * reports a bad one through table_range_failure. Only the one-dimensional table hands out raw
 * pointers, for range loops. Storage starts value-initialised, so numbers begin at 0.
 */
#pragma once
// Fixed-size, 1-based tables whose first subscript varies fastest, as the run
// state of the analysis programs keeps them. Every subscript is checked: a
// subscript outside the table raises RangeFailure instead of touching memory.
#include <array>
#include <cstddef>
#include <string>

#include "stops.hpp"

namespace pave {

[[noreturn]] void table_range_failure(const char* what, long index, long limit);

// One dimension: T(1..N1).
template <class T, int N1>
class Table1 {
 public:
  static constexpr int size() { return N1; }
  T& operator()(int i) { return data_[place(i)]; }
  const T& operator()(int i) const { return data_[place(i)]; }
  void fill(const T& v) { data_.fill(v); }
  // Elements 1 to N1 in order, as plain pointers: place is not involved.
  T* begin() { return data_.data(); }
  T* end() { return data_.data() + N1; }
  const T* begin() const { return data_.data(); }
  const T* end() const { return data_.data() + N1; }

 private:
  static std::size_t place(int i) {
    if (i < 1 || i > N1) table_range_failure("subscript", i, N1);
    // For N1 = 5, subscripts 1 to 5 give offsets 0 to 4.
    return static_cast<std::size_t>(i - 1);
  }
  std::array<T, N1> data_{};
};

// Two dimensions: T(1..N1, 1..N2), stored column by column.
template <class T, int N1, int N2>
class Table2 {
 public:
  static constexpr int extent1() { return N1; }
  static constexpr int extent2() { return N2; }
  T& operator()(int i, int j) { return data_[place(i, j)]; }
  const T& operator()(int i, int j) const { return data_[place(i, j)]; }
  void fill(const T& v) { data_.fill(v); }

 private:
  static std::size_t place(int i, int j) {
    // Checked one by one, because the offset alone can hide an error: in a 3 by 4 table (4, 1)
    // would land on (1, 2).
    if (i < 1 || i > N1) table_range_failure("first subscript", i, N1);
    if (j < 1 || j > N2) table_range_failure("second subscript", j, N2);
    // In a 3 by 4 table (2, 3) gives 1 + 3 * 2 = 7.
    return static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(N1) * static_cast<std::size_t>(j - 1);
  }
  // The cast makes the product a std::size_t, so large extents do not overflow an int.
  std::array<T, static_cast<std::size_t>(N1) * N2> data_{};
};

// Three dimensions: T(1..N1, 1..N2, 1..N3).
template <class T, int N1, int N2, int N3>
class Table3 {
 public:
  T& operator()(int i, int j, int k) { return data_[place(i, j, k)]; }
  const T& operator()(int i, int j, int k) const { return data_[place(i, j, k)]; }
  void fill(const T& v) { data_.fill(v); }

 private:
  static std::size_t place(int i, int j, int k) {
    if (i < 1 || i > N1) table_range_failure("first subscript", i, N1);
    if (j < 1 || j > N2) table_range_failure("second subscript", j, N2);
    if (k < 1 || k > N3) table_range_failure("third subscript", k, N3);
    // Nested, with the last subscript innermost: in a 2 by 3 by 4 table (2, 3, 4) gives 1 + 2 * (2
    // + 3 * 3) = 23, the last of 24 elements.
    return static_cast<std::size_t>(i - 1) +
           static_cast<std::size_t>(N1) * (static_cast<std::size_t>(j - 1) +
                                           static_cast<std::size_t>(N2) * static_cast<std::size_t>(k - 1));
  }
  std::array<T, static_cast<std::size_t>(N1) * N2 * N3> data_{};
};

// Four dimensions: T(1..N1, 1..N2, 1..N3, 1..N4).
template <class T, int N1, int N2, int N3, int N4>
class Table4 {
 public:
  T& operator()(int i, int j, int k, int l) { return data_[place(i, j, k, l)]; }
  const T& operator()(int i, int j, int k, int l) const { return data_[place(i, j, k, l)]; }
  void fill(const T& v) { data_.fill(v); }

 private:
  static std::size_t place(int i, int j, int k, int l) {
    if (i < 1 || i > N1) table_range_failure("first subscript", i, N1);
    if (j < 1 || j > N2) table_range_failure("second subscript", j, N2);
    if (k < 1 || k > N3) table_range_failure("third subscript", k, N3);
    if (l < 1 || l > N4) table_range_failure("fourth subscript", l, N4);
    // With extents 2, 3, 4 and 5, (1, 2, 3, 4) gives 0 + 2 * (1 + 3 * (2 + 4 * 3)) = 86, in a
    // range of 0 to 119.
    return static_cast<std::size_t>(i - 1) +
           static_cast<std::size_t>(N1) *
               (static_cast<std::size_t>(j - 1) +
                static_cast<std::size_t>(N2) * (static_cast<std::size_t>(k - 1) +
                                                static_cast<std::size_t>(N3) * static_cast<std::size_t>(l - 1)));
  }
  std::array<T, static_cast<std::size_t>(N1) * N2 * N3 * N4> data_{};
};

}  // namespace pave
