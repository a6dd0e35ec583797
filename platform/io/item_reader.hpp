#pragma once
// Reading a data file the way the data editors do: values as items separated
// by blanks, commas and line ends, record tags as text items, and a line's
// leading characters by position (a title).
//
// The files hold their numbers in adjacent right-aligned fields, so a value
// that fills its whole field has no blank before it. The reader therefore
// knows the width of the field it expects and keeps count of the field columns
// on the line: an item that runs on past the end of its field is cut there,
// and the rest is the next item. A file laid out by columns is read field by
// field; a file written loosely, with blanks between all its values, is read
// item by item.
#include <string>
#include <vector>

#include "precision.hpp"
#include "stops.hpp"

namespace pave {

// What went wrong while reading an item; the text names the file and line.
class ItemReadFailure : public IoFailure {
 public:
  enum class Kind { EndOfFile, NotANumber, Overflow, NoTag };
  ItemReadFailure(Kind kind, const std::string& what) : IoFailure(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

class ItemReader {
 public:
  ItemReader(std::string name, const std::string& contents);

  // The next item, in a field `width` columns wide, as a single-precision real.
  Real value(int width);

  // A record tag: the text from the next non-blank character, across line
  // ends, to the end of its line. It must begin with "(" (a tag is a blank,
  // "(", the record number and ")"), so a file whose values do not match
  // the records read stops at its first tag instead of being read skewed.
  // The reading goes on at the start of the next line.
  void tag();

  // The first n characters of the current line, padded with blanks when the
  // line is shorter; whatever follows them on the line is dropped and the
  // reading goes on at the start of the next line.
  std::string line_text(int n);

  // The same for the first n characters of the next line that is not empty:
  // the rest of the current line is passed over first when part of it has
  // been read (a record that ends its line without a tag), then every empty
  // line.
  std::string next_line_text(int n);

  const std::string& name() const { return name_; }

 private:
  [[noreturn]] void fail(ItemReadFailure::Kind kind, const std::string& what) const;
  bool at_separator() const;
  void next_line();
  void skip_separators();  // across line ends; fails at the end of the file

  std::string name_;
  std::vector<std::string> lines_;
  std::size_t line_ = 0;         // current line
  std::size_t column_ = 0;       // next character on it
  std::size_t field_start_ = 0;  // where the next field begins on it
};

}  // namespace pave
