#pragma once
// The records of a data file, walked one way or the other: writing lays the
// values of the table cells down in their fields, reading takes them up from
// a file into the same cells. An editor describes the records of one data set
// once, as calls on a RecordWalker, and hands that description to
// write_data_sets and read_data_sets, so that Save and Load follow one order,
// one set of counts and one set of conditions.
//
// A record's values stand in adjacent fixed-width fields (the patterns of
// data_file_items.hpp); the record ends its line with its tag " (n)"; a list
// runs on over further lines. Reading takes the values as items separated by
// blanks and line ends (ItemReader) and each tag as one text item.
#include <functional>
#include <initializer_list>
#include <string>

#include "editkit/data_file_items.hpp"
#include "platform/io/precision.hpp"

namespace pave::editkit {

// What the two data files lay out differently where their records leave it
// open.
struct FileLayout {
  // A list whose count is below 1: nothing at all (Absent), or its line
  // ended there without a tag (EndsLine).
  enum class EmptyList { Absent, EndsLine } empty_list;
  // Where Load finds a title: on the line where the reading stands
  // (ThisLine), or on the next line that is not empty (NextNotEmpty).
  enum class TitleLine { ThisLine, NextNotEmpty } title_line;
};

// One value of a record: the pattern of its field and its table cell.
struct RecordField {
  const char* pattern;
  Real& cell;
};

// The fields of the three patterns.
namespace fields {
inline RecordField I(Real& cell) { return {FMTINT, cell}; }
inline RecordField F(Real& cell) { return {FMTFIX, cell}; }
inline RecordField E(Real& cell) { return {FMTEXP, cell}; }
}  // namespace fields

class RecordWalker {
 public:
  virtual ~RecordWalker() = default;

  // The title record (2): exactly 80 characters and the tag; writing cuts or
  // pads the title to 80 characters and keeps it so.
  virtual void title(std::string& title) = 0;

  // One value in its field, on the line of the values before it.
  void value(const RecordField& field);
  // The line ends: a record's values go on on the next line. Reading, which
  // runs on across line ends, passes over it.
  void end_line();
  // The tag of record `number`, which ends the line.
  void tag(int number);

  // A record of `fields` on one line, ended by its tag.
  void record(int number, std::initializer_list<RecordField> fields);
  // A list of `n` items, `item(k)` putting down the values of item k through
  // value(). After an item that is not the last, the line ends whenever the
  // values on the list's lines, those before the list on its first line
  // included, reach a multiple of `per_line`; the tag follows the last item.
  // A list of no item (n below 1) as the file's layout says.
  void list(int number, int n, int per_line, const std::function<void(int k)>& item);
  // A list of single values: `cell(k)` for k = 1 to n, in fields of
  // `pattern`.
  void values(int number, int n, int per_line, const char* pattern, const std::function<Real&(int k)>& cell);

 protected:
  explicit RecordWalker(const FileLayout& layout) : layout_(layout) {}
  const FileLayout& layout() const { return layout_; }
  virtual void put(const RecordField& field) = 0;
  virtual void put_line_end() = 0;
  virtual void put_tag(int number) = 0;

 private:
  FileLayout layout_;
  int on_line_ = 0;  // values put on the current line
  int values_ = 0;   // values put so far
};

// The whole file: record (1) with the number of the slots 1 to `slots` that
// `defined` marks, then, slot by slot in order, the records of each such
// slot as `data_set` describes them. Lines end with CR LF. A value that does
// not fit its field fails (RunTimeError, Overflow) before anything is
// returned, as does any failure of `data_set`.
std::string write_data_sets(const FileLayout& layout, int slots, const std::function<bool(int slot)>& defined,
                            const std::function<void(RecordWalker& io, int slot)>& data_set);

// Reads record (1) of the file `name` holding `contents`, then its NPROB
// data sets into slots 1 to NPROB, each by `data_set`. Every value goes
// straight into its cell, so a failure (ItemReadFailure, or whatever
// `data_set` throws) leaves what was read so far in the tables.
void read_data_sets(const FileLayout& layout, const std::string& name, const std::string& contents,
                    const std::function<void(RecordWalker& io, int slot)>& data_set);

}  // namespace pave::editkit
