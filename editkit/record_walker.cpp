/*
 * Turns one description of a data set's records into either the text of a file or the filling of
 * table cells. The public calls of RecordWalker count values and decide where lines end, then pass
 * each step to the put functions, which RecordWriter answers by appending text and RecordReader by
 * taking items. write_data_sets and read_data_sets each build one walker, handle the leading count
 * themselves and hand the same walker to the callback for slot after slot.
 */
#include "record_walker.hpp"

#include <cstring>
#include <optional>

#include "editkit/run_time_error.hpp"
#include "platform/io/edit_format.hpp"
#include "platform/io/item_reader.hpp"

namespace pave::editkit {

void RecordWalker::value(const RecordField& field) {
  ++on_line_;
  ++values_;
  put(field);
}

// Resets only the count of the current line; values_ runs on, which list relies on.
void RecordWalker::end_line() {
  on_line_ = 0;
  put_line_end();
}

void RecordWalker::tag(int number) {
  on_line_ = 0;
  put_tag(number);
}

void RecordWalker::record(int number, std::initializer_list<RecordField> fields) {
  for (const RecordField& f : fields) value(f);
  tag(number);
}

void RecordWalker::list(int number, int n, int per_line, const std::function<void(int k)>& item) {
  if (n < 1) {
    // No tag is put here in either layout, so reading does not look for one.
    if (layout_.empty_list == FileLayout::EmptyList::EndsLine) end_line();
    return;
  }
  // With 2 values already on the line, single-value items and per_line 5, the first line ends
  // after item 3 and the next after item 8.
  int on_lines = on_line_;  // counted across the list's lines
  for (int k = 1; k <= n; ++k) {
    // Measured by values_, so an item may put several values, or end a line itself, and still be
    // counted in full. The total must hit a multiple of per_line exactly: items of 3 values with
    // per_line 10 first end a line at 30.
    const int before = values_;
    item(k);
    on_lines += values_ - before;
    // The last item takes the tag even when its line is just full, so no empty line comes before
    // the tag.
    if (k == n) tag(number);
    else if (on_lines % per_line == 0) end_line();
  }
}

void RecordWalker::values(int number, int n, int per_line, const char* pattern,
                          const std::function<Real&(int k)>& cell) {
  list(number, n, per_line, [&](int k) { value({pattern, cell(k)}); });
}

namespace {

// Save's direction: the text of the file.
class RecordWriter final : public RecordWalker {
 public:
  explicit RecordWriter(const FileLayout& layout) : RecordWalker(layout) {}
  std::string text;
  int slot = 0;  // the data set being written, for the message of a failure

  void title(std::string& title) override {
    title.resize(80, ' ');
    text += title;
    tag(2);
  }

 private:
  void put(const RecordField& field) override {
    const std::optional<std::string> s = render_picture(field.pattern, static_cast<double>(field.cell));
    // An empty result means that the value does not fit. The current line is not yet in lines_,
    // hence the 1 added in the message.
    if (!s)
      throw RunTimeError(kOverflow, "data set " + std::to_string(slot) + ", line " + std::to_string(lines_ + 1) +
                                        ": a value does not fit the field " + field.pattern);
    text += *s;
  }
  void put_line_end() override {
    text += "\r\n";
    ++lines_;
  }
  void put_tag(int number) override {
    text += " (" + std::to_string(number) + ")";
    put_line_end();
  }
  int lines_ = 0;  // lines ended so far
};

// Load's direction: values as items, tags as text items.
class RecordReader final : public RecordWalker {
 public:
  RecordReader(const FileLayout& layout, const std::string& name, const std::string& contents)
      : RecordWalker(layout), in_(name, contents) {}

  void title(std::string& title) override {
    title = layout().title_line == FileLayout::TitleLine::ThisLine ? in_.line_text(80) : in_.next_line_text(80);
  }

 private:
  void put(const RecordField& field) override {
    // Reading uses the pattern only for its length: 5 for "#####", 10 for the other two.
    field.cell = in_.value(static_cast<int>(std::strlen(field.pattern)));
  }
  void put_line_end() override {}  // items run on across line ends
  void put_tag(int) override { in_.tag(); }
  ItemReader in_;
};

}  // namespace

std::string write_data_sets(const FileLayout& layout, int slots, const std::function<bool(int slot)>& defined,
                            const std::function<void(RecordWalker& io, int slot)>& data_set) {
  RecordWriter out(layout);
  Real nprob = 0;
  // The count comes from a first pass over defined, which must give the same answers in the second
  // pass for the count to match the data sets written.
  for (int s = 1; s <= slots; ++s)
    if (defined(s)) nprob += 1;
  out.record(1, {fields::I(nprob)});
  for (int s = 1; s <= slots; ++s) {
    if (!defined(s)) continue;
    out.slot = s;
    data_set(out, s);
  }
  // A member of a local object is not moved on return by itself, so the move saves copying the
  // whole text.
  return std::move(out.text);
}

void read_data_sets(const FileLayout& layout, const std::string& name, const std::string& contents,
                    const std::function<void(RecordWalker& io, int slot)>& data_set) {
  RecordReader in(layout, name, contents);
  Real nprob = 0;
  in.record(1, {fields::I(nprob)});
  // Slot numbers are not in the count record: sets saved from slots 2 and 5 come back in slots 1
  // and 2. A count below 1 or NaN reads none.
  for (int s = 1; s <= whole(nprob); ++s) data_set(in, s);
}

}  // namespace pave::editkit
