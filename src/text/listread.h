#pragma once
// List-directed ("free-form") reading of the input data files, as Fortran's READ(5,*):
// values separated by commas or blanks, across records; r*c repeats c r times, r*
// gives r null values; a null value leaves its variable unchanged; a slash ends the
// statement and leaves the remaining variables unchanged. Each statement begins at a
// new record, and the next statement begins at the record after the last one it
// touched.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zoq {

class ListReader {
 public:
  // Reads the lines of a file named by its Windows path. ok() is false when the file
  // cannot be read.
  static ListReader from_file(std::string_view windows_path);
  // From text lines (UTF-8).
  explicit ListReader(std::vector<std::string> lines);

  bool ok() const { return ok_; }

  // One READ statement into the variables in order. An item that cannot be read into
  // its variable (asterisks of a value too wide for its field, "NaN", text) is taken
  // as a null value: that variable keeps what it held, and the others are read. False
  // (and ok() false) when the file ends first, or when not one item of the statement
  // could be read although some were there; the variables read before that keep what
  // was read.
  template <typename... T>
  bool read(T&... vars) {
    begin_statement();
    bool good = true;
    ((good = good && next(vars)), ...);
    end_statement();
    if (unreadable_ > 0 && values_ == 0) ok_ = false;
    return good && ok_;
  }

  // The same READ statement into variables named at run time (a dialog's field table).
  // nulls() then tells, for each variable, whether its item gave it no value: a null
  // value, or an item that could not be read (not a variable that a slash left);
  // unreadable() which of them could not be read, and lines() the record (from 0) that
  // held the item of each. Unlike read(), a statement of which no item could be read is
  // not refused: its caller names each item that it could not read.
  using Target = std::variant<int*, float*, double*>;
  bool read_list(const std::vector<Target>& vars) {
    begin_statement();
    nulls_.assign(vars.size(), false);
    unreadable_items_.assign(vars.size(), false);
    item_lines_.assign(vars.size(), 0);
    bool good = true;
    reached_ = 0;
    for (size_t i = 0; i < vars.size() && good; ++i) {
      const int before = null_items_;
      const int bad = unreadable_;
      good = std::visit([this](auto* p) { return next(*p); }, vars[i]);
      nulls_[i] = null_items_ > before;
      unreadable_items_[i] = unreadable_ > bad;
      item_lines_[i] = item_record_;
      if (good) reached_ = i + 1;
    }
    end_statement();
    return good && ok_;
  }
  const std::vector<bool>& nulls() const { return nulls_; }
  const std::vector<bool>& unreadable() const { return unreadable_items_; }
  const std::vector<size_t>& lines() const { return item_lines_; }
  // The variables of the last read_list that an item reached before the lines ended.
  size_t reached() const { return reached_; }

  // The items of one record as a READ statement takes them, up to a slash or the end of
  // the record: a repeat r*c counts r, a null value one. `values` tells whether the
  // record holds values at all (an item that reads as a number, a field of asterisks, or
  // null values alone), not words (a line of names, a note).
  struct RecordItems {
    size_t count = 0;
    bool slash = false;
    bool values = false;
  };
  static RecordItems items_of(const std::string& record);

 private:
  enum class Kind { Value, Null, Slash, End, Bad };
  struct Item {
    Kind kind;
    std::string text;
  };

  void begin_statement();
  void end_statement();
  Item next_item();
  template <typename T, typename Parse>
  bool next_value(T& v, Parse parse);
  bool next(int& v);
  bool next(float& v);
  bool next(double& v);
  bool next(std::string& v);

  std::vector<std::string> lines_;
  size_t record_ = 0;  // current record
  size_t pos_ = 0;     // position in the current record
  bool ok_ = true;
  bool ended_ = false;  // a slash ended this statement
  bool comma_pending_ = true;
  int repeat_left_ = 0;
  int values_ = 0;      // items of this statement read into their variables
  int unreadable_ = 0;  // items of this statement taken as null values
  Item repeat_item_{Kind::Null, {}};
  int null_items_ = 0;       // null values and unreadable items met so far
  size_t item_record_ = 0;   // the record of the item taken last
  std::vector<bool> nulls_;  // of the last read_list: the variables given no value
  std::vector<bool> unreadable_items_;  // ... the variables whose item could not be read
  std::vector<size_t> item_lines_;      // ... the record of each variable's item
  size_t reached_ = 0;                  // ... the variables that an item reached
};

}  // namespace zoq
