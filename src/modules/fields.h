#pragma once
// The fields of a dialog, declared once, and the one shape of a dialog routine.
//
// A dialog routine takes a `DialogContext` (fill or read back, the working path, the
// module, the error count) and then the module's input record. Each input field of its
// dialog is one row of a `FieldTable`: the control, the record member, its place and
// Fortran format in the input data file, its name on the name line, its default, and
// the limits that read-back refuses, each with its message. The rows stand in the
// order in which the dialog reads them back; fill, read-back with the range checks,
// the input data file and its name line all come from them. What the dialog routine
// keeps for itself (a check across fields, such as b'f >= b or h > a) is a `check` row
// at its place in that order, so that the messages come as they always have. The table
// hands its records to the reader of the input data file (modules/input_file.h), which
// takes the file and names what it cannot take.
//
//   const FieldTable<TkpVars>& fields151() {
//     static const FieldTable<TkpVars> t = FieldTable<TkpVars>("zoq-0119.TXT")
//       .integer(dlg151::kH0, &TkpVars::IH0, I_(7), "IH0").preset(1550)
//         .at_least(50, "输入的 h0 不能小于允许值 50 mm！")
//       .grade(dlg151::kConcrete, &TkpVars::ICC, I_(3), "ICC", concrete_grades());
//     return t;
//   }
//
//   void TKPGPDLG(DialogContext& c, TkpVars& v) {
//     if (fields151().open(c, v)) preview(v);   // fill: the file or the defaults
//     if (c.mode == DialogMode::Fill) return;
//     fields151().read_back(c, v);              // the checks in their order, then the file
//     ...
//   }
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "kernel/file_names.h"
#include "kernel/lists.h"
#include "kit/kit.h"
#include "modules/input_file.h"
#include "modules/toolkit.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "text/fortran.h"
#include "text/listread.h"
#include "text/paths.h"
#include "text/units.h"

namespace zoq {

// ------------------------------------------------------------------ the context

enum class DialogMode { Fill, ReadBack };

// What every dialog routine is handed before the module's input record.
struct DialogContext {
  DialogMode mode = DialogMode::Fill;
  int lpath = 0;        // length of the project folder in the working path
  WorkingPath& path;    // the working path; the routine names its input data file in it
  int module = 0;       // the module code of the menu item (one routine serves several)
  int& ierr;            // the count of refused values (set to 0 as the routine begins)
  const RecordStore* bank = nullptr;  // the data bank, for a preview drawn with the bars
                                      // of the section's standard arrangement
  std::vector<int> never_shown = {};  // the fields that the module's input item hides or
                                      // makes read-only: no choice of the dialog shows them
};

// ------------------------------------------------------------------ the file format

// The Fortran edit descriptor of a value in the input data file: Iw or Fw.d.
struct FileFormat {
  char kind = 'I';
  int w = 0;
  int d = 0;
};
constexpr FileFormat I_(int w) { return {'I', w, 0}; }
constexpr FileFormat F_(int w, int d) { return {'F', w, d}; }

// A drop-down list of grades (or sizes) and its setter/getter pair of kernel/lists.h.
template <class T>
struct Choice {
  void (*put)(T, int, std::string_view) = nullptr;  // setter(value, field, list)
  void (*get)(int, std::string_view, T&) = nullptr;  // getter(field, list, value)
  std::string_view list;
  int item_width = 3;  // the defaults: WDialogPutMenu(field, list, width, count, position)
  int items = 0;
  int position = 1;
};

// Concrete C20 to C80, C25 (the second item) selected by default.
inline Choice<int> concrete_grades() { return {STCOMBCT, GTCOMBCT, kConcreteGradeList, 3, 13, 2}; }

// ------------------------------------------------------------------ the table

// The display format that shows a real as its Fw.d field of the input data file keeps
// it: `shown` (the control's own where empty) where that shows the kept value, else with
// as many more decimals, up to the file's, as the value needs. What the dialog shows on
// reopening is then what was calculated (500.15 kept in F9.2 shows as 500.15, not as
// the 500.1 of an F9.1 display, which the next press would calculate).
inline std::string shown_as_kept(int id, const std::string& shown, FileFormat f, float v) {
  std::string fmt = shown;
  if (fmt.empty()) {
    if (Dialog* d = kit().current_dialog()) {
      const auto it = d->fields.find(id);
      if (it != d->fields.end() && it->second.ctl != nullptr) fmt = it->second.ctl->format;
    }
  }
  int w = 0, d = 0;
  if (f.kind != 'F' || std::sscanf(fmt.c_str(), " (F%d.%d)", &w, &d) != 2 || d >= f.d || !std::isfinite(v)) return shown;
  const float kept = as_kept(f.d, v);
  int places = d;
  while (places < f.d && as_kept(places, v) != kept) ++places;
  if (places == d) return shown;
  return "(F" + std::to_string(w + places - d) + "." + std::to_string(places) + ")";
}

// The fields of each check across fields of the tables built so far, by the table's
// input data file: the pairs at whose limits the hostile-input tests type their values.
inline std::map<std::string, std::set<std::vector<int>>>& checks_across_fields() {
  static std::map<std::string, std::set<std::vector<int>>> checks;
  return checks;
}
inline void note_check_across_fields(const std::string& file, const std::vector<int>& ids) {
  if (ids.size() >= 2) checks_across_fields()[file].insert(ids);
}

// The values of the input data files of the tables opened so far, by file, in the order
// of the file: each value's record (from 1) and place in it (from 0), its name, its
// control (0: none), and whether the module sets it itself rather than read it back from
// its control. The hostile-input tests write into each value of a file.
struct FileValue {
  int line = 0;
  int slot = 0;
  std::string name;
  int id = 0;
  bool own = false;
};
inline std::map<std::string, std::vector<FileValue>>& input_file_values() {
  static std::map<std::string, std::vector<FileValue>> values;
  return values;
}

// The fields that a check refuses: `{dlg105::kB, dlg105::kBf}`. An empty list `{}` is a
// check that refuses no field beyond those that refused themselves (one that only names
// the lists left without a selection, which a press of two stages does not count).
struct FieldIds {
  FieldIds() = default;
  template <class... More>
  FieldIds(int first, More... more) : ids{first, static_cast<int>(more)...} {}  // NOLINT(google-explicit-constructor)
  std::vector<int> ids;
};

// A limit that read-back (or the fill from the file) refuses: below `bound`, or above.
struct Limit {
  bool below = true;
  double bound = 0;
  std::string message;
  std::string title;
  // Held against a value of the member's own type (a bound of 0.01 against a REAL is
  // 0.01 in REAL).
  template <class T>
  bool refuses(T v) const {
    const T b = static_cast<T>(bound);
    return below ? v < b : v > b;
  }
};

template <class V>
struct FieldRow {
  int id = 0;
  std::string name;       // on the name line of the input data file ("" : not in the file)
  FileFormat format;
  int line = 1;           // the record of the input data file
  int slot = 0;           // its place in that record
  std::function<void(const V&)> put;             // fill from the record
  std::function<void(const V&)> put_default;     // fill without a file (empty: the resource's)
  std::function<void(double, const std::string&)> put_value;  // a preset into the control
  std::function<void(V&)> get;                   // read back into the record
  std::function<void(Unit&, const V&)> write;    // into the input data file
  std::function<ListReader::Target(V&)> target;  // from the input data file
  std::function<bool(const V&, const Limit&)> refused;  // the value against a limit
  std::vector<Limit> limits;                     // refused at read-back, in order
  std::vector<Limit> file_limits;                // named when filled from the file
  std::function<void(V&, int&)> check;           // a check of the routine's own
  std::function<bool(V&, int&)> ends;            // a check that, refusing, ends the read-back
  std::function<void(V&)> keep;                  // the value as the input data file keeps it
  bool from_control = true;                      // get() reads the control `id`
  std::function<bool(const V&)> on_list;         // a list shows the value given, where the
                                                 // fill and read-back of the row do not tell
  std::vector<int> check_of;                     // the fields that a check refuses
  int copy_of = 0;                               // the field whose value this row keeps
  bool informs = false;                          // a check row that only informs
};

template <class V>
class FieldTable {
 public:
  // By row, what a reading named of its value (one that cannot be read or is missing),
  // and the value's text as the file holds it (GBK), where it stands alone between its
  // commas.
  struct NamedInFile {
    std::vector<bool> named;
    std::vector<std::optional<std::string>> texts;
    std::vector<bool> blank;  // held as a blank (a null value between its commas)
  };
  explicit FieldTable(std::string file_name) : file_(std::move(file_name)) {}

  // An integer edit field.
  FieldTable& integer(int id, int V::*m, FileFormat f, std::string name) {
    FieldRow<V> r = base(id, std::move(name), f);
    r.put = [id, m](const V& v) { WDialogPutInteger(id, v.*m); };
    r.put_value = [id](double x, const std::string&) { WDialogPutInteger(id, static_cast<long long>(x)); };
    r.get = [id, m](V& v) { WDialogGetInteger(id, v.*m); };
    r.write = [f, m](Unit& u, const V& v) { u << I(f.w, v.*m); };
    r.target = [m](V& v) { return ListReader::Target(&(v.*m)); };
    r.refused = [m](const V& v, const Limit& l) { return l.refuses(v.*m); };
    return add(std::move(r));
  }

  // A real edit field, shown in the dialog in `shown` ("(F8.2)").
  FieldTable& real(int id, float V::*m, FileFormat f, std::string name, std::string shown) {
    FieldRow<V> r = base(id, std::move(name), f);
    r.put = [id, m, shown, f](const V& v) { WDialogPutReal(id, v.*m, shown_as_kept(id, shown, f, v.*m)); };
    r.put_value = [id](double x, const std::string& shown) { WDialogPutReal(id, x, shown); };
    r.get = [id, m](V& v) { WDialogGetReal(id, v.*m); };
    r.write = [f, m](Unit& u, const V& v) { u << F(f.w, f.d, v.*m); };
    r.keep = [f, m](V& v) { v.*m = as_kept(f.d, v.*m); };
    r.target = [m](V& v) { return ListReader::Target(&(v.*m)); };
    r.refused = [m](const V& v, const Limit& l) { return l.refuses(v.*m); };
    return add(std::move(r));
  }

  // A drop-down list of grades; without a file it shows the list at its default.
  template <class T>
  FieldTable& grade(int id, T V::*m, FileFormat f, std::string name, Choice<T> c) {
    FieldRow<V> r = base(id, std::move(name), f);
    // Mended: a setter that selects nothing for a value it does not know (the file's null
    // where the list was refused) left the list without items, which no press refused:
    // the getter gave its default (901 calculated γ0 as 1.0). The list shows its items
    // first, with none chosen, then the setter's choice.
    r.put = [id, m, c](const V& v) {
      if (c.items > 0) WDialogPutMenu(id, c.list, c.item_width, c.items, 0);
      c.put(v.*m, id, c.list);
    };
    r.put_default = [id, c](const V&) { WDialogPutMenu(id, c.list, c.item_width, c.items, c.position); };
    r.put_value = [id, c](double x, const std::string&) { c.put(static_cast<T>(x), id, c.list); };
    r.get = [id, m, c](V& v) { c.get(id, c.list, v.*m); };
    r.write = [f, m](Unit& u, const V& v) {
      if constexpr (std::is_same_v<T, int>) {
        u << I(f.w, v.*m);
      } else {
        u << F(f.w, f.d, v.*m);
      }
    };
    r.target = [m](V& v) { return ListReader::Target(&(v.*m)); };
    r.refused = [m](const V& v, const Limit& l) { return l.refuses(v.*m); };
    return add(std::move(r));
  }

  // A row written by hand, for a control that none of the above fits.
  FieldTable& row(FieldRow<V> r) { return add(std::move(r)); }

  // A check of the dialog routine's own, read back at this place, over the fields
  // `ids`: it names what it refuses in a message box and counts it, and every field it
  // names keeps the input data file's earlier value (or none), as for a field's own
  // limits. A check over several fields (b'f against b) names them all.
  FieldTable& check(FieldIds ids, std::function<void(V&, int&)> f) {
    FieldRow<V> r;
    r.check = std::move(f);
    r.check_of = std::move(ids.ids);
    note_check_across_fields(file_, r.check_of);
    return add(std::move(r));
  }
  // A message of the dialog routine's own that only informs: it neither counts nor
  // refuses anything.
  FieldTable& informs(std::function<void(const V&)> f) {
    FieldRow<V> r;
    r.check = [f = std::move(f)](V& v, int&) { f(v); };
    r.informs = true;
    return add(std::move(r));
  }

  // The last row's value without a file (a list: the position of that value; a real
  // field: shown in `shown`, or as the kit shows it).
  FieldTable& preset(double value, std::string shown = {}) {
    FieldRow<V>& r = rows_.back();
    r.put_default = [put = r.put_value, value, shown](const V&) { put(value, shown); };
    return *this;
  }
  // The last row's fill without a file, from the record as the shell holds it.
  FieldTable& otherwise(std::function<void(const V&)> put) {
    rows_.back().put_default = std::move(put);
    return *this;
  }

  // An integer of the record that a control other than an edit field shows (a radio
  // group, a check box, a list of its own): `put` fills the control, `get` reads it.
  FieldTable& control(int id, int V::*m, FileFormat f, std::string name, std::function<void(const V&)> put,
                      std::function<void(V&)> get) {
    FieldRow<V> r = base(id, std::move(name), f);
    r.put = std::move(put);
    r.get = std::move(get);
    r.write = [f, m](Unit& u, const V& v) { u << I(f.w, v.*m); };
    r.target = [m](V& v) { return ListReader::Target(&(v.*m)); };
    r.refused = [m](const V& v, const Limit& l) { return l.refuses(v.*m); };
    return add(std::move(r));
  }
  // The last row's place in the input data file, where it differs from the order of
  // the rows: record `line`, item `slot`.
  FieldTable& at(int line, int slot) {
    rows_.back().line = line;
    rows_.back().slot = slot;
    return *this;
  }
  // Limits of the last row, refused at read-back in the order given.
  FieldTable& at_least(double bound, std::string message, std::string title = "错误！") {
    rows_.back().limits.push_back({true, bound, std::move(message), std::move(title)});
    return *this;
  }
  FieldTable& at_most(double bound, std::string message, std::string title = "错误！") {
    rows_.back().limits.push_back({false, bound, std::move(message), std::move(title)});
    return *this;
  }
  // A value below `bound` (above it) in the input data file is named as the dialog is filled.
  FieldTable& file_at_least(double bound, std::string message, std::string title) {
    rows_.back().file_limits.push_back({true, bound, std::move(message), std::move(title)});
    return *this;
  }
  FieldTable& file_at_most(double bound, std::string message, std::string title) {
    rows_.back().file_limits.push_back({false, bound, std::move(message), std::move(title)});
    return *this;
  }
  // Every real is tested as the input data file keeps it (209.441 in F12.2 as 209.44)
  // but one that the file would keep as zero although it is not, which the routine's
  // own checks refuse as too small; with this, that one too is tested as the file keeps
  // it (1e-30 as 0).
  FieldTable& calculated_as_kept() {
    as_kept_ = true;
    return *this;
  }
  // Name lines without the leading blank, as some input data files have them.
  FieldTable& names_unindented() {
    names_unindented_ = true;
    return *this;
  }
  // The real typed into the last row's field is refused with `message` where the input
  // data file would write it as 0 but it is not 0 (1e-6 in F12.2): calculated as the file
  // keeps it, it would be calculated as no value at all.
  FieldTable& refused_unless_kept(std::string message, std::string title = "错误！") {
    const int id = rows_.back().id;
    const int d = rows_.back().format.d;
    return check({id}, [id, d, message, title](V&, int& ierr) {
      float typed = 0.0f;
      WDialogGetReal(id, typed);
      refuse({true, 0.0, message, title}, !kept_by_file(d, typed), ierr);
    });
  }
  // The last row keeps a copy of field `id` in the input data file: refused with it.
  FieldTable& copy_of(int id) {
    rows_.back().copy_of = id;
    return *this;
  }
  // A line of text between the records and the name lines of the input data file.
  FieldTable& note(std::string_view text) {
    notes_.emplace_back(text);
    return *this;
  }

  // The name line of record `line` as the input data file has always written it, where
  // it differs from the names of its rows (one line or several, blank lines too).
  FieldTable& names(int line, std::vector<std::string> text) {
    name_lines_.push_back({line, std::move(text)});
    return *this;
  }
  // A check of the routine's own over the fields `ids` that, where it refuses (true),
  // ends the read-back's checks at once: the checks after it do not run and show
  // nothing, while the values of the rows after it are still read, so that the input
  // data file keeps what was typed (a value that gives none, or that its row's limits
  // refuse, keeps the file's earlier value) and the fields it names keep theirs.
  //
  // Mended: the rows after it were not read and the input data file was not written:
  // refused on a first entry, the dialog opened again showed its defaults and
  // calculated them, and the values typed were lost.
  FieldTable& ends_if(FieldIds ids, std::function<bool(V&, int&)> f) {
    FieldRow<V> r;
    r.ends = std::move(f);
    r.check_of = std::move(ids.ids);
    note_check_across_fields(file_, r.check_of);
    return add(std::move(r));
  }
  // The last row's fill from the record, where it is not its control's (a format that
  // widens for the value it shows; empty: the control is left as it stands).
  FieldTable& fills(std::function<void(const V&)> put) {
    rows_.back().put = std::move(put);
    return *this;
  }
  // The last row's read-back, where the module sets the value itself rather than read
  // its control (a value of the input data file that this module does not ask for).
  FieldTable& reads(std::function<void(V&)> get) {
    rows_.back().get = std::move(get);
    rows_.back().from_control = false;
    return *this;
  }
  // The last row's read-back where the module reads its own control in a way of its own
  // (to fewer places than the file keeps, or a list by the position of its item): as
  // for any field, one that gives no value is refused and not written.
  FieldTable& reads_own(std::function<void(V&)> get) {
    rows_.back().get = std::move(get);
    return *this;
  }
  // Where record `line` of the input data file cannot be read, `f` gives its values
  // and the file counts as read (an older file without that record).
  FieldTable& unread(int line, std::function<void(V&)> f) {
    unread_.push_back({line, std::move(f)});
    return *this;
  }
  // Record `line` of the input data file may end before its last `items` items (an older
  // file written before a flag was kept): `before` sets the items it lacks, and the
  // dialog names the values so taken. A record shorter still is named as any other.
  FieldTable& record_may_end(int line, std::function<void(V&)> before, size_t items = 1) {
    may_end_.push_back({line, std::move(before)});
    may_lack_.push_back({line, items});
    return *this;
  }
  // The fields `fields` show only where the radio button or check box `choice` is chosen:
  // a value of the file that they hold, named as the dialog opened, is to be set there.
  FieldTable& shown_by(int choice, const std::vector<int>& fields) {
    for (const int id : fields) shown_by_[id] = choice;
    return *this;
  }
  // The input data file ends with its records and notes: no name lines.
  FieldTable& without_name_lines() {
    writes_name_lines_ = false;
    return *this;
  }

  const std::string& file_name() const { return file_; }
  const std::vector<FieldRow<V>>& rows() const { return rows_; }

  // Sets the error count to 0 and names the input data file in the working path. In
  // fill mode it fills the dialog: from the file where one can be read (its values
  // then go into the record, and the file's refused values are named and counted;
  // true), else with the defaults (the record unchanged; false). A field that the file
  // gives no value (a value refused when the file was written, where it had none
  // before) is shown empty, so that the next press refuses it again. In read-back mode
  // it does nothing more (false).
  //
  // Mended: a file edited by hand was shown otherwise than it was calculated: a real
  // with more decimals than its field of the file keeps showed them (1256.04 where the
  // press calculated the 1256.0 of an F9.1), and a value that its list does not offer
  // (an Ep of 195000.371) showed the list's first item, which the press calculated
  // without a word. A real is shown as its field keeps it; a value not on its list is
  // named in a message box and counted, and the list shows no item, so that the press
  // refuses it.
  //
  // Mended: a value off its list showed another item wherever the list was not a list
  // of grades (a seismic grade of 9999 as 二级, a bar of 7 as 6.5, a spacing of 111 as
  // 100), and a flag of 2 or -1 showed a check box ticked or not, each calculated without
  // a word; a record with a value more or less (a decimal comma, "1019,60") was read
  // shifted, and a file cut short showed the defaults without a word. Every list, check
  // box and radio button is filled and read back at once, and a value that does not
  // come back is named and shown as none (a check box in neither state), so that the
  // press refuses it; a record with more or fewer values than its fields, or a file
  // that ends before its records, is named with the file and the record, and the
  // defaults are shown.
  bool open(DialogContext& c, V& v) const {
    c.ierr = 0;
    PATHANDNAMEF(c.lpath, file_, c.path);
    if (c.mode != DialogMode::Fill) return false;
    // Mended: a file that another program put in the place of the input data file while
    // the dialog was open gave the press the values that the dialog does not show (and
    // named a value it lacked at the press): the press takes the file as the dialog read
    // it here (text/units.h).
    remember_image(c.path.text());
    V f = v;
    std::vector<bool> given;
    const InputFile::Read got = read_file(c.path, f, &given);
    note_values();
    for (const FieldRow<V>& r : rows_) mark_named(r.id, false);
    if (!got.taken()) {
      // No file, an empty one, one that cannot be read, or records that do not stand as
      // the rows do: the defaults, and what was found named.
      for (const FieldRow<V>& r : rows_) {
        if (r.put_default) r.put_default(v);
      }
      name_read(got, c.ierr);
      return false;
    }
    v = f;
    name_read(got, c.ierr);  // each value that cannot be read: shown empty
    // A value that the module sets itself, left blank, shows the value that the module
    // sets, which its press writes in the blank's place.
    const NamedInFile held = named_in_file(got);
    for (size_t i = 0; i < rows_.size(); ++i) {
      const FieldRow<V>& r = rows_[i];
      if (given[i] || !held.blank[i] || read_from_control(r) || r.copy_of != 0 || r.name.empty() || !r.get) continue;
      r.get(v);
      given[i] = true;
    }
    for (size_t i = 0; i < rows_.size(); ++i) {
      // A value the routine sets itself (not read from a control) is shown as it was saved.
      if (given[i] && rows_[i].from_control && rows_[i].keep && !rows_[i].name.empty()) rows_[i].keep(v);
    }
    std::vector<bool> off_list(rows_.size(), false);
    std::vector<int> off_range(rows_.size(), 0);  // below a spin box's range (-1), above it (1)
    for (size_t i = 0; i < rows_.size(); ++i) {
      const FieldRow<V>& r = rows_[i];
      if (!r.put) {
        // A control that another row's fill set (a radio pair filled with its group) is
        // read back all the same.
        if (given[i] && r.get && off_its_values(r, v)) off_list[i] = true;
        if (off_list[i]) shown_blank(r.id);
        continue;
      }
      r.put(v);
      if (given[i]) shown_as_calculated(r, v);
      if (given[i] && off_its_values(r, v)) off_list[i] = true;
      if (given[i]) off_range[i] = range_side(r, v);
      if (!given[i] || off_list[i] || off_range[i] != 0) shown_blank(r.id);
    }
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (off_range[i] != 0) {
        // Named by the side of the range that the value leaves, as a value typed is refused.
        const Control& ctl = *field_of(rows_[i].id)->ctl;
        const bool below = off_range[i] < 0;
        message_box("输入数据文件中的 " + rows_[i].name + (below ? " 不能小于 " : " 不能大于 ") +
                        std::to_string(std::llround(below ? ctl.lo : ctl.hi)) + "！",
                    "错误！");
        ++c.ierr;
        continue;
      }
      if (!off_list[i]) continue;
      const bool box = kind_of(rows_[i].id) == ControlKind::CheckBox;
      message_box("输入数据文件中的 " + rows_[i].name + (box ? " 只能是 0 或 1！" : " 不是下拉列表中的值！"), "错误！");
      ++c.ierr;
    }
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (!given[i] || off_list[i] || off_range[i] != 0) continue;  // named above
      for (const Limit& l : rows_[i].file_limits) refuse(l, rows_[i].refused(v, l), c.ierr);
    }
    // Each value named above holds no value of the file's until the user sets it.
    // So does the field whose value a named value keeps a copy of (211's a, kept again
    // in the place of My1 and My2).
    const std::vector<bool>& unread = held.named;
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (!unread[i] && !off_list[i] && off_range[i] == 0) continue;
      if (read_from_control(rows_[i])) mark_named(rows_[i].id, true);
      if (rows_[i].copy_of != 0) {
        shown_blank(rows_[i].copy_of);
        mark_named(rows_[i].copy_of, true);
      }
    }
    return true;
  }

  // Reads every field back in the order of the rows, each with its limits and the
  // routine's own checks at their places, then writes the input data file. False where
  // an `ends_if` check ended the read-back's checks.
  //
  // Mended: a refused value was written into the input data file all the same (a blank
  // field as -999), and the dialog opened again showed it as a number and calculated
  // with it: a blank N designed a tie of 999 kN. A value that the read-back refuses
  // (no number, no item of a list, a limit of its row or a check of that field alone,
  // too wide for its field of the file) is not written: the file keeps the field's
  // earlier value, or no value where it had none.
  //
  // Mended: a check across fields ran on a value that gave none (blank, text, nan, inf,
  // 1e30) and had been refused by itself already, and then refused every field it
  // names: on a first entry the values typed beside it were not saved (101: h = inf
  // lost a = 40), and a check box so refused came back unticked (210's seismic box).
  // It ran as well against a partner refused in the same press (by its own limit or by
  // another check), so that the other value was saved and refused on reopening (103: a =
  // 560 beside h = 10000; 105: h = 100 beside h'f = -1). And the limits were tested on
  // the value typed while the file keeps it rounded (105: h'f 599.95 accepted with h 600,
  // kept as 600.0 and refused on reopening). Now every real is tested as the file keeps it; a value that the file
  // cannot keep is refused alone and no check across fields runs on it; such a check
  // compares with a partner refused before it as the file keeps it (its earlier value,
  // or it does not run where the file has none); and a check box that a check across
  // fields refused keeps its state where the file has none before.
  bool read_back(DialogContext& c, V& v) const {
    const size_t n = rows_.size();
    // The file as it stands before this press: what keeps a value refused alone.
    V old = v;
    std::vector<bool> given;
    const bool earlier = !remembered_image(c.path.text()).bytes.empty() && readable(c.path, old, given);
    Verdict x = checks(c, v, old, earlier, given);
    std::vector<bool>& refused = x.refused;
    for (size_t i = 0; i < n; ++i) {
      if (rows_[i].copy_of == 0) continue;
      for (size_t k = 0; k < n; ++k) {
        if (refused[k] && rows_[k].id == rows_[i].copy_of) refused[i] = true;
      }
    }
    // Where the read-back refused something, a value that the file would keep as zero
    // although it is not is not written either (the checks that refuse a value too
    // small for the file).
    for (size_t i = 0; i < n; ++i) {
      if (c.ierr > 0 && x.zeroed[i]) refused[i] = true;
    }
    // A check box (or radio button) has no empty state: one that a check across fields
    // refused keeps what was ticked where the file has nothing before it, so that the
    // dialog opened again shows it as it was typed.
    for (size_t i = 0; i < n; ++i) {
      if (refused[i] && !x.alone[i] && !(earlier && given[i]) && !has_empty_state(rows_[i].id)) refused[i] = false;
    }
    // Mended: a real typed with more decimals than its field of the input data file
    // keeps was calculated as typed, and the dialog opened again calculated another
    // value (6.006 kept in an F8.2 as 6.01). Whatever the checks took, the value calculated is
    // the value the file keeps, which the dialog opened again shows.
    for (const FieldRow<V>& r : rows_) {
      if (r.keep && !r.name.empty()) r.keep(v);
    }
    // A value named as the dialog opened keeps its text in the file, byte for byte: one
    // that the user has not set since, and one that the module sets itself, which the
    // press calculates as it always does.
    //
    // Mended: a value that the module sets itself (a field that the case hides) kept its
    // text where it could not be read, but where it could (99999 or -1 written by hand)
    // the press replaced it by 0 or the module's own value without a word (111's t,
    // 218's M1). Read or not, the file keeps such a value as it holds it; the module
    // calculates its own.
    V scratch = v;
    const InputFile::Read file = read_file(c.path, scratch);
    const NamedInFile now = named_in_file(file);
    std::vector<bool> as_text(n, false);
    for (size_t i = 0; i < n; ++i) {
      if (rows_[i].name.empty()) continue;
      // A value that the module sets itself, left blank, is written as the module sets it.
      //
      // Mended: such a blank was named "第 N 行缺少 X！" as the dialog opened, yet the
      // press went on and wrote the blank back (501's IDG, 602's T, 710's IH): a blank
      // named refused the press everywhere else. It is no value missing: no box, and
      // the file holds what was calculated.
      const bool own_value = !read_from_control(rows_[i]) && rows_[i].copy_of == 0 && !now.blank[i];
      const bool own = now.named[i] && own_value;
      as_text[i] = x.named[i] || own || (own_value && now.texts[i]);
      // A value that the module sets itself, which the file does not hold as a value of
      // its own between its commas (a semicolon for a comma): the file cannot keep it as
      // it holds it, and only a hand can set it right.
      if (own && !now.texts[i] && !missing_at_end(i, now)) {
        message_box("输入数据文件中的 " + rows_[i].name + " 有误，本模块不显示它：请改正输入数据文件 " + file_ + "！",
                    "错误！");
        ++c.ierr;
      }
    }
    // A press that refuses leaves a file whose values the dialog named as it opened as it
    // is (it writes no value over one named, nor a line end or a note that a file cut
    // short lacks).
    const bool named_file = !file.named.empty() || std::find(x.named.begin(), x.named.end(), true) != x.named.end();
    write_file(c.path, v, c.ierr, refused, {as_text, now.texts, named_file});
    // A value that reads but is too wide for its field of the file (99999 in an I3) was
    // refused alone above and kept out of the file: it is named as the file names it.
    bool too_wide = false;
    for (size_t i = 0; i < n; ++i) {
      if (x.unkept[i] && (rows_[i].id == 0 || field_gives_value(rows_[i].id))) too_wide = true;
    }
    name_too_wide(too_wide, c.ierr);
    return !x.ended;
  }

  // The input data file: one record a line, the notes, then a name line a record. A
  // row marked in `refused` (by row; empty: none) keeps the value of the file as it
  // stands, or is written as a null value (blanks, as Fortran's list-directed reading
  // takes them) where the file gives none; so is a value too wide for its field, which
  // is named once where nothing else was refused.
  // The values that the file keeps as it holds them (by row), with their texts (GBK) where
  // it holds one; a value kept without one is left out, with those after it in its record.
  struct KeptAsText {
    std::vector<bool> rows;
    std::vector<std::optional<std::string>> texts;
    bool named_file = false;  // the file holds values that the dialog named as it opened
  };
  void write_file(const WorkingPath& path, const V& v, int& ierr, std::vector<bool> refused = {},
                  KeptAsText as_text = {}) const {
    refused.resize(rows_.size(), false);
    as_text.rows.resize(rows_.size(), false);
    as_text.texts.resize(rows_.size());
    V out = v;
    bool too_wide = false;
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (rows_[i].name.empty() || refused[i] || as_text.rows[i]) continue;
      if (!fits_field(rows_[i], out)) refused[i] = too_wide = true;
    }
    V old = v;
    std::vector<bool> given;
    const bool refusing = ierr > 0 || std::find(refused.begin(), refused.end(), true) != refused.end();
    // A press that refuses: one that counted an error, or one with a field open to input
    // that gives no value, which the shell counts after the read-back. A field hidden by
    // the case (a column's legs where it is rectangular) refuses no press.
    bool pressed_in_vain = ierr > 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (refused[i] && open_to_input(rows_[i].id)) pressed_in_vain = true;
    }
    const bool present = InputFile::present(path);
    const bool earlier = refusing && present && readable(path, old, given);
    // Mended: a press that refused a value wrote a new file over one that could not be
    // read (a record edited by hand, a file cut short, a value that cannot be read, an
    // empty file), and what the file held was lost for values that were not even
    // calculated. The file stays as it is; so it does where a value that the press keeps
    // from it is too wide for its field (2147483647 in an I5, edited by hand), which
    // would be written back as asterisks.
    bool kept_whole = !pressed_in_vain || !present || (earlier && !as_text.named_file);
    for (size_t i = 0; earlier && i < rows_.size(); ++i) {
      if (refused[i] && given[i] && !as_text.rows[i] && !rows_[i].name.empty() && !fits_field(rows_[i], old)) {
        kept_whole = false;
      }
    }
    if (!kept_whole) {
      name_too_wide(too_wide, ierr);
      return;
    }
    const std::vector<std::vector<const FieldRow<V>*>> lines = records();
    write_data_file(path, ierr, [&](Unit& file) {
      for (const auto& line : lines) {
        for (size_t k = 0; k < line.size(); ++k) {
          const FieldRow<V>* r = line[k];
          const size_t i = static_cast<size_t>(r - rows_.data());
          if (as_text.rows[i] && !as_text.texts[i] && missing_from(line, k, as_text)) break;
          if (k > 0) file << ",";
          if (as_text.rows[i] && as_text.texts[i]) {
            // Mended: a blank kept at the end of its record took a comma that its line
            // lacked, so that a press of a value named blank wrote over the file; the
            // text keeps the comma after it where the line has one, and only then.
            file.bytes(*as_text.texts[i]);
          } else if (!refused[i]) {
            r->write(file, out);
          } else if (earlier && given[i]) {
            r->write(file, old);
          } else {
            // A null value; one at the end of its record takes a comma after it, as
            // the end of a record alone would not make it one.
            file << std::string(static_cast<size_t>(std::max(r->format.w, 1)), ' ') << (k + 1 == line.size() ? "," : "");
          }
        }
        file << endl;
      }
      for (const std::string& n : notes_) file << n << endl;
      if (!writes_name_lines_) return;
      for (const auto& line : lines) {
        const std::vector<std::string>* own = own_names(line.front()->line);
        if (own == nullptr) {
          file << name_line(line).substr(names_unindented_ ? 1 : 0) << endl;
          continue;
        }
        for (const std::string& n : *own) file << n << endl;
      }
    });
    name_too_wide(too_wide, ierr);
  }

  // Whether row `i`'s value is missing from the end of its record (as the rows after it
  // in the record are, that the file names too).
  bool missing_at_end(size_t i, const NamedInFile& now) const {
    for (const auto& line : records()) {
      for (size_t k = 0; k < line.size(); ++k) {
        if (static_cast<size_t>(line[k] - rows_.data()) != i) continue;
        for (size_t m = k; m < line.size(); ++m) {
          const size_t j = static_cast<size_t>(line[m] - rows_.data());
          if (!now.named[j] || now.texts[j]) return false;
        }
        return true;
      }
    }
    return false;
  }
  // Whether the values of a line of the file from its `k`-th on are all kept as the file
  // holds them without a text: missing from its record, they are left out.
  bool missing_from(const std::vector<const FieldRow<V>*>& line, size_t k, const KeptAsText& as_text) const {
    for (size_t m = k; m < line.size(); ++m) {
      const size_t i = static_cast<size_t>(line[m] - rows_.data());
      if (!as_text.rows[i] || as_text.texts[i]) return false;
    }
    return true;
  }

  // Reads the records of the input data file into `v`: what the reader found (the
  // records taken, or why not). `given`, where asked for, tells by row whether the file
  // gave it a value (a row whose item is a null value, or cannot be read, keeps the
  // value it had).
  InputFile::Read read_file(const WorkingPath& path, V& v, std::vector<bool>* given = nullptr) const {
    const std::vector<std::vector<const FieldRow<V>*>> recs = records();
    const InputFile::Read got = input_file(v, recs).read(path);
    if (given != nullptr) {
      given->assign(rows_.size(), true);
      for (size_t i = 0; i < recs.size(); ++i) {
        const std::vector<bool>& nulls = got.nulls[i];
        for (size_t k = 0; k < recs[i].size() && k < nulls.size(); ++k) {
          if (nulls[k]) (*given)[static_cast<size_t>(recs[i][k] - rows_.data())] = false;
        }
      }
    }
    return got;
  }
  NamedInFile named_in_file(const InputFile::Read& got) const {
    const std::vector<std::vector<const FieldRow<V>*>> recs = records();
    NamedInFile out{std::vector<bool>(rows_.size(), false), std::vector<std::optional<std::string>>(rows_.size()),
                    std::vector<bool>(rows_.size(), false)};
    if (!got.taken()) return out;
    for (size_t i = 0; i < recs.size(); ++i) {
      for (size_t k = 0; k < recs[i].size() && k < got.named_items[i].size(); ++k) {
        const size_t row = static_cast<size_t>(recs[i][k] - rows_.data());
        out.named[row] = got.named_items[i][k];
        out.texts[row] = got.texts[i][k];
      }
    }
    for (const InputFile::Named& n : got.named) {
      if (n.fault != InputFile::Fault::Missing || !n.blank || n.record >= recs.size() || n.item >= recs[n.record].size()) {
        continue;
      }
      out.blank[static_cast<size_t>(recs[n.record][n.item] - rows_.data())] = true;
    }
    return out;
  }

 private:
  // The records of the input data file as its reader takes them, their values going
  // into `v`.
  InputFile input_file(V& v, const std::vector<std::vector<const FieldRow<V>*>>& recs) const {
    std::vector<InputRecord> out;
    for (const auto& line : recs) {
      InputRecord rec;
      rec.line = line.front()->line;
      for (const FieldRow<V>* r : line) {
        rec.values.push_back(r->target(v));
        rec.names.push_back(r->name);
        rec.own.push_back(!read_from_control(*r) && r->copy_of == 0);
      }
      for (const auto& [l, n] : may_lack_) {
        if (l == rec.line) rec.may_lack = n;
      }
      for (const auto& [l, before] : may_end_) {
        if (l == rec.line) rec.before = [&v, f = before] { f(v); };
      }
      for (auto it = unread_.rbegin(); it != unread_.rend(); ++it) {
        if (it->first == rec.line) rec.unread = [&v, f = it->second] { f(v); };
      }
      out.push_back(std::move(rec));
    }
    return InputFile(file_, std::move(out), after_records(recs));
  }
  // The lines that the input data file writes after its records: the notes and the name
  // lines.
  std::vector<std::string> after_records(const std::vector<std::vector<const FieldRow<V>*>>& recs) const {
    std::vector<std::string> out = notes_;
    if (!writes_name_lines_) return out;
    for (const auto& line : recs) {
      const std::vector<std::string>* own = own_names(line.front()->line);
      if (own == nullptr) {
        out.push_back(name_line(line));
      } else {
        out.insert(out.end(), own->begin(), own->end());
      }
    }
    return out;
  }
  // Names what a reading of the input data file found that the dialog cannot show.
  void name_read(const InputFile::Read& got, int& ierr) const {
    V scratch = V();
    const std::vector<std::vector<const FieldRow<V>*>> recs = records();
    input_file(scratch, recs).name(got, ierr);
  }
  // The file read into `v` where it can be read with every value of it.
  bool readable(const WorkingPath& path, V& v, std::vector<bool>& given) const {
    return read_file(path, v, &given).whole();
  }
  // Refuses a press while a field holds a value that the dialog named as it opened,
  // naming it: a field open to input is to be set again; one that the case does not
  // show, by the choice that shows it; one that the module never shows, in the file.
  void name_at_press(const FieldRow<V>& r, DialogContext& c) const {
    const std::string what = "输入数据文件中的 " + r.name + " 有误，";
    std::string text;
    if (open_to_input(r.id)) {
      switch (kind_of(r.id)) {
        case ControlKind::Menu:
        case ControlKind::Radio: text = what + "请重新选择！"; break;
        case ControlKind::CheckBox: text = what + "请勾选或取消！"; break;
        default: text = what + "请重新输入！"; break;
      }
    } else if (std::find(c.never_shown.begin(), c.never_shown.end(), r.id) != c.never_shown.end()) {
      text = what + "本模块不显示它：请改正输入数据文件 " + file_ + "！";
    } else {
      std::string choice = "显示它的选项";
      const auto by = shown_by_.find(r.id);
      const FieldValue* f = by == shown_by_.end() ? nullptr : field_of(by->second);
      if (f != nullptr && f->ctl != nullptr && !f->ctl->text.empty()) choice = "“" + f->ctl->text + "”";
      text = what + "它的输入框现在不显示：请先选定" + choice + "，再输入它！";
    }
    message_box(text, "错误！");
    ++c.ierr;
  }
  static void name_too_wide(bool too_wide, int& ierr) {
    if (!too_wide || ierr != 0) return;
    message_box("输入的数据太大，输入数据文件不能保存！", "错误！");
    ++ierr;
  }
  // Whether a control of the current dialog takes input as it stands: enabled and in
  // view.
  static bool open_to_input(int id) {
    const FieldValue* f = field_of(id);
    Dialog* d = kit().current_dialog();
    return f != nullptr && f->state == 1 && d != nullptr && d->visible(id);
  }
  void note_values() const {
    std::vector<FileValue>& out = input_file_values()[file_];
    out.clear();
    const std::vector<std::vector<const FieldRow<V>*>> recs = records();
    for (size_t k = 0; k < recs.size(); ++k) {
      for (size_t m = 0; m < recs[k].size(); ++m) {
        const FieldRow<V>& r = *recs[k][m];
        // A copy of a field's value stands for that field.
        if (r.copy_of != 0) {
          out.push_back({static_cast<int>(k + 1), static_cast<int>(m), r.name, r.copy_of, false});
        } else {
          out.push_back({static_cast<int>(k + 1), static_cast<int>(m), r.name, r.id, !read_from_control(r)});
        }
      }
    }
  }
  // Whether the row's value is read back from its control (not one the module sets
  // itself), so that a value named as the dialog opened is held there.
  static bool read_from_control(const FieldRow<V>& r) { return r.id != 0 && r.from_control && !r.name.empty(); }
  // Marks a control of the current dialog as holding a value named as the dialog opened
  // (FieldValue::named), or clears the mark.
  static void mark_named(int id, bool named) {
    Dialog* d = kit().current_dialog();
    if (d == nullptr || id == 0) return;
    const auto it = d->fields.find(id);
    if (it != d->fields.end()) it->second.named = named;
  }
  static bool marked_named(int id) {
    const FieldValue* f = field_of(id);
    return f != nullptr && f->named;
  }
  // A control of the current dialog, or none.
  static const FieldValue* field_of(int id) {
    Dialog* d = kit().current_dialog();
    if (d == nullptr || id == 0) return nullptr;
    const auto it = d->fields.find(id);
    return it == d->fields.end() ? nullptr : &it->second;
  }
  // The kind of a control of the current dialog (Text where it has none).
  static ControlKind kind_of(int id) {
    const FieldValue* f = field_of(id);
    return f == nullptr || f->ctl == nullptr ? ControlKind::Text : f->ctl->kind;
  }
  // Whether a list of the current dialog holds no items (a fill that found no item of its
  // own for the value leaves it so).
  static bool no_items(int id) {
    const FieldValue* f = field_of(id);
    return f != nullptr && f->items.empty();
  }
  // A check box or a radio button shows a value whatever it is given.
  static bool has_empty_state(int id) {
    const ControlKind k = kind_of(id);
    return k != ControlKind::CheckBox && k != ControlKind::Radio;
  }
  // Whether a value of the file that fills a list, a check box or a radio button is none
  // of its own: the control filled with it reads back another (a list's value within a
  // thousandth of an item is the item's).
  static bool off_its_values(const FieldRow<V>& r, const V& v) {
    if (r.on_list) return !r.on_list(v);
    const ControlKind k = kind_of(r.id);
    if (k != ControlKind::Menu && k != ControlKind::CheckBox && k != ControlKind::Radio) return false;
    if (!r.get || !r.target || !r.from_control || r.name.empty()) return false;
    // A list with no item chosen, or left without its items, a radio group with no
    // button: the fill found none.
    if (!field_gives_value(r.id) || (k == ControlKind::Menu && no_items(r.id))) return true;
    if (k == ControlKind::Radio) {
      int chosen = 0;
      WDialogGetRadioButton(r.id, chosen);
      if (chosen < 1) return true;
    }
    V given = v;
    V back = v;
    r.get(back);
    const double a = value_of(r, given);
    const double b = value_of(r, back);
    return std::fabs(b - a) > 0.001 * std::max(1.0, std::fabs(a));
  }
  // Mended: a spin box filled from the file with a value beyond its range (1004's bent
  // bars written 9999) showed the nearest value it takes, or the value itself, which the
  // press calculated without a word, while the same value typed is refused. A value of
  // the file beyond a spin box's range is named, shown as none and refused by the press.
  // The side of its spin box's range that the row's value leaves: below (-1), above (1),
  // none (0, also for a control that is no spin box or has no range).
  static int range_side(const FieldRow<V>& r, const V& v) {
    const FieldValue* f = field_of(r.id);
    if (f == nullptr || f->ctl == nullptr || f->ctl->kind != ControlKind::Spin || f->ctl->lo == f->ctl->hi) return 0;
    if (!r.target || !r.from_control || r.name.empty()) return 0;
    V given = v;
    const double x = value_of(r, given);
    return x < f->ctl->lo ? -1 : (x > f->ctl->hi ? 1 : 0);
  }
  // Mended: a real of the file that its field showed with the file's decimals where the
  // press takes it to fewer (203's A's, a tenth) was calculated as another value than
  // the one shown: "2000.004999" by hand showed 2000.01, was saved 2000.00 and opened
  // again as 2000.0. The real edit field shows the value that its press calculates, as
  // its field of the file keeps it.
  static void shown_as_calculated(const FieldRow<V>& r, V& v) {
    if (!r.keep || !read_from_control(r) || kind_of(r.id) != ControlKind::Real || !field_gives_value(r.id)) return;
    V pressed = v;
    r.get(pressed);
    r.keep(pressed);
    const double shown = value_of(r, v);
    const double calculated = value_of(r, pressed);
    if (!std::isfinite(shown) || !std::isfinite(calculated) || calculated == shown) return;
    swap_value(r, v, pressed);
    r.put(v);
  }
  static double value_of(const FieldRow<V>& r, V& v) {
    return std::visit([](auto* p) { return static_cast<double>(*p); }, r.target(v));
  }
  // By row, whether the field gives no value that the input data file keeps: no number
  // (a blank, text, nan, inf, a REAL beyond its range), no item of a list, a check box
  // in neither state, or a value too wide for its field of the file (1e30).
  std::vector<bool> no_value_kept(const V& v) const {
    std::vector<bool> out(rows_.size(), false);
    V probe = v;
    for (size_t i = 0; i < rows_.size(); ++i) {
      const FieldRow<V>& r = rows_[i];
      if (r.check || r.ends || !r.get || !r.from_control) continue;
      if (r.id != 0 && !field_gives_value(r.id)) {
        out[i] = true;
        continue;
      }
      if (r.name.empty()) continue;
      r.get(probe);
      if (r.keep) r.keep(probe);
      if (!fits_field(r, probe)) out[i] = true;
    }
    return out;
  }
  // What the checks of a press refuse, by row: refused (by anything), refused alone (no
  // value, a limit, a check of its own field), typed but kept by the file as zero, and
  // giving no value that the file keeps; whether an ending check ended the checks.
  struct Verdict {
    std::vector<bool> refused;
    std::vector<bool> alone;
    std::vector<bool> zeroed;
    std::vector<bool> unkept;
    std::vector<bool> named;  // a value named as the dialog opened, not set since
    bool ended = false;
  };
  // Reads every field back in the order of the rows, each with its limits and the
  // routine's own checks at their places, then runs again the checks that passed beside
  // a partner refused after them; each refusal is named and counted. `old` and `given`:
  // the file as it stood before, where `earlier`.
  Verdict checks(DialogContext& c, V& v, V& old, bool earlier, const std::vector<bool>& given) const {
    const size_t n = rows_.size();
    Verdict x;
    x.refused.assign(n, false);
    x.alone.assign(n, false);
    x.zeroed.assign(n, false);
    x.named.assign(n, false);
    x.unkept = no_value_kept(v);
    std::vector<std::optional<std::vector<size_t>>> passed(n);  // the partners kept where a check passed
    for (size_t i = 0; i < n; ++i) {
      const FieldRow<V>& r = rows_[i];
      if (x.ended && (r.ends || r.check)) continue;
      if (r.ends || r.check) {
        std::vector<size_t> kept;  // partners compared as the file keeps them
        if (!r.informs && !partners_kept(r, x.unkept, x.alone, x.refused, earlier, given, kept)) continue;
        const bool refuses = refuses_with(r, c, v, old, kept);
        if (r.ends) x.ended = refuses;
        if (refuses) {
          for (const int id : r.check_of) refused_field(x.refused, id);
          if (r.check_of.size() == 1) refused_field(x.alone, r.check_of.front());
        } else if (r.check && !r.informs && r.check_of.size() >= 2) {
          passed[i] = std::move(kept);
        }
        continue;
      }
      r.get(v);
      if (read_from_control(r) && marked_named(r.id)) {
        x.named[i] = x.refused[i] = x.alone[i] = true;
        if (!x.ended) name_at_press(r, c);
      }
      x.zeroed[i] = !r.name.empty() && !kept_field(r, v);
      // The value as the file keeps it, but for one that the file would keep as zero,
      // which the checks of its own refuse as too small.
      if (r.keep && !r.name.empty() && (as_kept_ || !x.zeroed[i])) r.keep(v);
      if (x.unkept[i]) x.refused[i] = x.alone[i] = true;
      for (const Limit& l : r.limits) {
        const bool refuses = r.refused(v, l);
        if (!x.ended) refuse(l, refuses, c.ierr);
        if (refuses) x.refused[i] = x.alone[i] = true;
      }
    }
    if (!x.ended) checks_again(c, v, old, passed, x.unkept, x.alone, x.refused, earlier, given);
    return x;
  }
  // Whether a check runs, and the partners that it compares as the file keeps them. A
  // check across fields compares a field refused before it in this press (by itself or
  // by another check) with the earlier value that the file keeps of it, as the file will
  // hold it. Where the file has none, it does not run on a field that gives no value the
  // file keeps or that was refused alone, and takes a field that another check refused
  // as typed (a check of one field runs on its own field whatever it holds).
  bool partners_kept(const FieldRow<V>& check, const std::vector<bool>& unkept, const std::vector<bool>& alone,
                     const std::vector<bool>& refused, bool earlier, const std::vector<bool>& given,
                     std::vector<size_t>& kept) const {
    if (check.check_of.size() < 2) return true;
    // Each press runs this for every check over every row: the row's own field is
    // compared first, before the flags of the row are looked up.
    const size_t n = rows_.size();
    const FieldRow<V>* rows = rows_.data();
    for (const int id : check.check_of) {
      for (size_t k = 0; k < n; ++k) {
        const FieldRow<V>& r = rows[k];
        if (r.id != id || r.check || r.ends) continue;
        const bool by_itself = unkept[k] || alone[k];
        if (!(by_itself || refused[k])) continue;
        if (earlier && given[k] && !r.name.empty() && r.target) {
          kept.push_back(k);
        } else if (by_itself) {
          return false;
        }
      }
    }
    return true;
  }
  // Mended: a check across fields that stands before the check refusing one of its
  // fields compared the other with the value refused, and passed; the file then kept
  // the other beside the refused one's earlier value, a pair that the dialog opened
  // again refused (603: b 800 typed with b'f -1, which the flange check refuses after
  // b'f against b passed; the file kept b 800 beside b'f 800). Once every field is read,
  // each check across fields that passed runs again where a partner was refused after
  // it, with that partner as the file keeps it, until no check refuses more; one field
  // more is refused each round at least, so the rounds end.
  void checks_again(DialogContext& c, V& v, V& old, std::vector<std::optional<std::vector<size_t>>>& passed,
                    const std::vector<bool>& unkept, const std::vector<bool>& alone, std::vector<bool>& refused,
                    bool earlier, const std::vector<bool>& given) const {
    for (size_t round = 0; round <= rows_.size(); ++round) {
      bool more = false;
      for (size_t i = 0; i < rows_.size(); ++i) {
        if (!passed[i]) continue;
        const FieldRow<V>& r = rows_[i];
        std::vector<size_t> kept;
        if (!partners_kept(r, unkept, alone, refused, earlier, given, kept) || kept == *passed[i]) continue;
        const int before = c.ierr;
        if (refuses_with(r, c, v, old, kept)) {
          c.ierr = std::max(c.ierr, before + 1);
          for (const int id : r.check_of) refused_field(refused, id);
          passed[i].reset();
          more = true;
        } else {
          passed[i] = std::move(kept);
        }
      }
      if (!more) return;
    }
  }
  // Runs a check (or an ending check) at its place, its partners `kept` taken as the file
  // keeps them (from `old`); whether it refused: a check refuses with a message and the
  // count (some set it to 1 again), one that only informs never.
  bool refuses_with(const FieldRow<V>& r, DialogContext& c, V& v, V& old, const std::vector<size_t>& kept) const {
    for (const size_t k : kept) swap_value(rows_[k], v, old);
    const int before = c.ierr;
    const size_t boxes = kit().message_log().size();
    bool refuses = false;
    if (r.ends) {
      refuses = r.ends(v, c.ierr);
    } else {
      r.check(v, c.ierr);
      refuses = !r.informs && (c.ierr > before || (c.ierr > 0 && kit().message_log().size() > boxes));
    }
    for (const size_t k : kept) swap_value(rows_[k], v, old);
    return refuses;
  }
  static void swap_value(const FieldRow<V>& r, V& a, V& b) {
    std::visit([&](auto* p) { std::swap(*p, *std::get<std::remove_cvref_t<decltype(p)>>(r.target(b))); }, r.target(a));
  }
  // Whether the row's value can be written into its field of the file and read back.
  static bool fits_field(const FieldRow<V>& r, V& v) {
    if (!r.target) return true;
    return std::visit(
        [&r](auto* p) {
          const double x = static_cast<double>(*p);
          if (r.format.kind != 'I') return fits(r.format.w, r.format.d, static_cast<float>(x));
          return std::isfinite(x) && std::fabs(x) < 1e18 && fits_int(r.format.w, static_cast<long long>(x));
        },
        r.target(v));
  }
  // Whether the row's value is kept by its field of the file: not a value that is not
  // zero written as zero.
  static bool kept_field(const FieldRow<V>& r, V& v) {
    if (!r.target || r.format.kind != 'F') return true;
    return std::visit([&r](auto* p) { return kept_by_file(r.format.d, static_cast<float>(*p)); }, r.target(v));
  }
  // A field that the file gives no value shows none: an edit field is emptied, a list
  // has no item selected, a check box shows neither state, a radio group no button
  // chosen. False for other controls, which keep their fill.
  static bool shown_blank(int id) {
    const FieldValue* f = field_of(id);
    if (f == nullptr || f->ctl == nullptr) return false;
    switch (f->ctl->kind) {
      case ControlKind::Integer:
      case ControlKind::Real:
      case ControlKind::Spin: WDialogPutString(id, ""); return true;
      case ControlKind::Menu: WDialogPutOption(id, 0); return true;
      case ControlKind::CheckBox:
      case ControlKind::Radio: show_unset(id); return true;
      default: return false;
    }
  }
  void refused_field(std::vector<bool>& refused, int id) const {
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (rows_[i].id == id && !rows_[i].name.empty()) refused[i] = true;
    }
  }
  FieldRow<V> base(int id, std::string name, FileFormat f) {
    FieldRow<V> r;
    r.id = id;
    r.name = std::move(name);
    r.format = f;
    r.slot = static_cast<int>(rows_.size());
    return r;
  }
  FieldTable& add(FieldRow<V> r) {
    rows_.push_back(std::move(r));
    return *this;
  }
  static void refuse(const Limit& l, bool refused, int& ierr) {
    if (!refused) return;
    message_box(l.message, l.title);
    ++ierr;
  }
  // The rows of the file, record by record, each in its order.
  std::vector<std::vector<const FieldRow<V>*>> records() const {
    std::vector<const FieldRow<V>*> in_file;
    for (const FieldRow<V>& r : rows_) {
      if (!r.name.empty()) in_file.push_back(&r);
    }
    std::stable_sort(in_file.begin(), in_file.end(), [](const FieldRow<V>* a, const FieldRow<V>* b) {
      return a->line != b->line ? a->line < b->line : a->slot < b->slot;
    });
    std::vector<std::vector<const FieldRow<V>*>> lines;
    int current = 0;
    for (const FieldRow<V>* r : in_file) {
      if (lines.empty() || r->line != current) lines.emplace_back();
      current = r->line;
      lines.back().push_back(r);
    }
    return lines;
  }
  const std::vector<std::string>* own_names(int line) const {
    for (const auto& [l, text] : name_lines_) {
      if (l == line) return &text;
    }
    return nullptr;
  }
  static std::string name_line(const std::vector<const FieldRow<V>*>& line) {
    std::string s = " ";
    for (const FieldRow<V>* r : line) s += (s.size() > 1 ? "," : "") + r->name;
    return s;
  }

  std::string file_;
  std::vector<FieldRow<V>> rows_;
  std::vector<std::string> notes_;
  std::vector<std::pair<int, std::vector<std::string>>> name_lines_;
  std::vector<std::pair<int, std::function<void(V&)>>> unread_;
  std::vector<std::pair<int, std::function<void(V&)>>> may_end_;
  std::vector<std::pair<int, size_t>> may_lack_;
  std::map<int, int> shown_by_;  // by field, the choice that shows it
  bool as_kept_ = false;
  bool names_unindented_ = false;
  bool writes_name_lines_ = true;
};

// ------------------------------------------------------------------ the registry side

// The dialog routine of the one shape, and the registry hooks that hand it the shell's
// context and record: fill with the shell's error count and fill record, read-back with
// the dispatcher's.
template <class V>
using DialogRoutine = std::function<void(DialogContext&, V&)>;

template <class V>
std::function<void(Shell&)> fill_hook(int module, DialogRoutine<V> routine);
template <class V>
std::function<void(Shell&)> read_hook(int module, DialogRoutine<V> routine);

// The fields that the current module's input item hides or makes read-only.
inline std::vector<int> never_shown(const Shell& s) {
  std::vector<int> out;
  if (const ModuleRow* row = s.row()) {
    for (const FieldEdit& e : row->item.edits) {
      if (e.kind == FieldEdit::Hide || e.kind == FieldEdit::ReadOnly) out.push_back(e.field);
    }
  }
  return out;
}

template <class V>
std::function<void(Shell&)> fill_hook(int module, DialogRoutine<V> routine) {
  return [module, routine](Shell& s) {
    DialogContext c{DialogMode::Fill, s.lpath, s.path, module, s.shell_ierr, &s.bank, never_shown(s)};
    routine(c, s.fill_vars<V>());
  };
}

template <class V>
std::function<void(Shell&)> read_hook(int module, DialogRoutine<V> routine) {
  return [module, routine](Shell& s) {
    DialogContext c{DialogMode::ReadBack, s.lpath, s.path, module, s.ierr, &s.bank, never_shown(s)};
    routine(c, s.calc_vars<V>());
  };
}

}  // namespace zoq
