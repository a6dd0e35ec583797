#pragma once
// Reading a data file by fixed-width fields, line by line. Every read starts
// at the beginning of the next line and takes its fields by columns from
// column 1 under a pattern of Iw, Fw.d, Ew.d, Aw and nX items (the notation of
// the line patterns); whatever stands after the last field it takes is
// ignored. Values that outlast the pattern go on at the start of the next line
// with the same layout; a read with no values still takes one line.
//   in.read("16I5", {nslab, njoint});
// A blank field reads as 0; a real field without a decimal point or an
// exponent has implied decimals (the last d digits of Fw.d or Ew.d).
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "precision.hpp"

namespace pave {

// Where one value of a read goes.
class FieldTarget {
 public:
  FieldTarget(int& v) : to_(&v) {}
  FieldTarget(Real& v) : to_(&v) {}
  FieldTarget(std::string& v) : to_(&v) {}
  std::variant<int*, Real*, std::string*> to() const { return to_; }

 private:
  std::variant<int*, Real*, std::string*> to_;
};

using FieldTargets = std::vector<FieldTarget>;

class FieldReader {
 public:
  // Reads the whole file; IoFailure when it cannot be opened.
  static FieldReader open(const std::string& path);
  FieldReader(std::string name, std::string contents);

  void read(std::string_view pattern, std::initializer_list<FieldTarget> targets);
  void read(std::string_view pattern, const FieldTargets& targets);
  // A count and its list in one read, the count in the first field and the
  // list right after it (16I5: NVL, then LNV(1..NVL) on the same line):
  // `list(count)` gives the targets of the list once the count is read.
  void read_counted(std::string_view pattern, int& count, const std::function<FieldTargets(int)>& list);

  const std::string& name() const { return name_; }
  int line_number() const { return static_cast<int>(next_line_); }  // lines taken so far

 private:
  const std::string& take_line();
  void read_fields(std::string_view pattern, FieldTargets targets, const std::function<FieldTargets(int)>* list);
  std::string name_;
  std::vector<std::string> lines_;
  std::size_t next_line_ = 0;
};

// The lines of a file's text, without their line ends (CR LF or LF).
std::vector<std::string> text_lines(const std::string& contents);

// Decoding of one field, as the reader does it (exposed for tests).
int decode_integer(std::string_view field, bool& ok);
Real decode_real(std::string_view field, int implied_decimals, bool& ok, bool& out_of_range);

}  // namespace pave
