#include "support/hostile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "kit/kit.h"
#include "kit/resource.h"
#include "modules/fields.h"
#include "shell/menu.h"
#include "shell/registry.h"
#include "support/module_test.h"
#include "text/commit.h"
#include "text/gbk.h"
#include "text/recovery.h"
#include "text/units.h"

namespace zoq::test {
namespace fs = std::filesystem;

namespace {

// The bad values; `real_only` ones read as a blank in an integer field; `unreadable` ones
// are no number that a field keeps (a blank, text, an unfinished exponent, a value beyond
// a REAL's range): the kit reads them as -999. Those and the values that no field of an
// input data file holds (1e30, 99999999999) are typed on a first entry, beside the
// readable values of the case; the refused press writes none of them.
struct TableValue {
  const char* text;
  bool real_only;
  bool unreadable;
  bool first_entry;
};

const TableValue kTable[] = {
    {"", false, true, true},          {"nan", false, true, true},      {"inf", true, true, true},
    {"-inf", true, true, true},       {"0x10", false, true, true},     {"-", false, true, true},
    {"1e", true, true, true},         {"1e-45", true, false, false},   {"1e-6", true, false, false},
    {"-1", false, false, false},      {"0", false, false, false},      {"99999", false, false, false},
    {"2147483647", false, false, false}, {"99999999999", false, false, true}, {"1e30", true, false, true},
    {"1e39", true, true, true},       {"0.001", true, false, false},   {"99999.99", true, false, false},
};

// The input-error text of the brief report and the result fields.
constexpr const char* kInputError = "输入数据有误，或超出软件能力！";

const Registry& registry() {
  static const Registry* r = [] {
    auto* reg = new Registry;
    register_all_modules(*reg);
    return reg;
  }();
  return *r;
}

const DialogResource* dialog_of(int id) {
  for (const DialogResource& d : registry().dialogs()) {
    if (d.id == id) return &d;
  }
  return nullptr;
}

bool edit_field(ControlKind k) { return k == ControlKind::Integer || k == ControlKind::Real || k == ControlKind::Spin; }
bool input_field(ControlKind k) {
  return edit_field(k) || k == ControlKind::Menu || k == ControlKind::CheckBox || k == ControlKind::Radio ||
         k == ControlKind::Text;
}
bool result_field(ControlKind k) { return k == ControlKind::Result || k == ControlKind::Report; }

// The "ID: text" lines of a transcript from `from` to `to`, by field (a text of several
// lines joined with line ends).
std::map<int, std::string> printed(const std::string& t, size_t from, size_t to) {
  std::map<int, std::string> out;
  if (from == std::string::npos) return out;
  std::istringstream in(t.substr(from, to == std::string::npos ? std::string::npos : to - from));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
    const size_t colon = line.find(": ");
    if (colon == std::string::npos) continue;
    const int id = std::atoi(line.substr(0, colon).c_str());
    std::string& v = out[id];
    if (!v.empty()) v += '\n';
    v += line.substr(colon + 2);
  }
  return out;
}

// Whether bytes hold "nan" or "inf" in any case.
bool may_hold_non_finite(const std::string& bytes) {
  const char* p = bytes.data();
  for (size_t i = 0, n = bytes.size(); i + 2 < n; ++i) {
    const char a = static_cast<char>(p[i] | 0x20), b = static_cast<char>(p[i + 1] | 0x20),
               c = static_cast<char>(p[i + 2] | 0x20);
    if ((a == 'n' && b == 'a' && c == 'n') || (a == 'i' && b == 'n' && c == 'f')) return true;
  }
  return false;
}

// The first NaN or infinity in a text ("nan", "inf", "infinity" in any case, not part of
// a longer word), or "".
std::string non_finite_in(const std::string& text) {
  std::string low = text;
  std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return std::tolower(c); });
  auto letter = [&](size_t i) { return i < low.size() && low[i] >= 'a' && low[i] <= 'z'; };
  for (const char* word : {"nan", "infinity", "inf"}) {
    const size_t n = std::char_traits<char>::length(word);
    for (size_t p = low.find(word); p != std::string::npos; p = low.find(word, p + 1)) {
      if ((p == 0 || !letter(p - 1)) && !letter(p + n)) {
        const size_t b = text.rfind('\n', p);
        const size_t e = text.find('\n', p);
        return text.substr(b == std::string::npos ? 0 : b + 1, e == std::string::npos ? std::string::npos : e - b - 1);
      }
    }
  }
  return {};
}

// The line of a text that holds asterisks of a value too wide for its format, or "".
std::string asterisks_in(const std::string& text) {
  const size_t p = text.find("**");
  if (p == std::string::npos) return {};
  const size_t b = text.rfind('\n', p);
  const size_t e = text.find('\n', p);
  return text.substr(b == std::string::npos ? 0 : b + 1, e == std::string::npos ? std::string::npos : e - b - 1);
}

// The line of a result that shows a capacity below zero ("Nu=-0.15kN"), or "": a
// capacity of a section that stands is never negative, whatever the loads.
std::string negative_capacity_in(const std::string& text) {
  static const std::regex capacity(R"((^|[^A-Za-z])[NMVTF][a-z]?u[xy]?\s*=\s*-\s*[0-9.])");
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (std::regex_search(line, capacity)) return line;
  }
  return {};
}

// The display lists that a transcript prints ("> print draw ID" and the lines of its
// items) without the texts drawn, whose words are no coordinates.
std::string drawn_coordinates(const std::string& t) {
  std::string out;
  for (size_t p = t.find("> print draw "); p != std::string::npos; p = t.find("> print draw ", p + 1)) {
    const size_t end = t.find("\n> ", p + 1);
    std::istringstream in(t.substr(p, end == std::string::npos ? std::string::npos : end - p));
    std::string line;
    while (std::getline(in, line)) {
      const size_t quote = line.find('"');
      const size_t last = line.rfind('"');
      if (quote != std::string::npos && last > quote) line.erase(quote, last - quote + 1);
      out += line + "\n";
    }
  }
  return out;
}

std::string file_text(const fs::path& p) { return from_gbk(read_bytes(p)); }

// The line of a file that holds a NaN or an infinity, or "", and, where `asterisks`, the
// line that holds asterisks, or "". The file is read as text only where its bytes may
// hold one: the letters of "nan" and "inf" stand in the text only where they stand in
// the bytes (a GBK character's second byte may be one of them), and an asterisk is
// never part of a GBK character.
std::pair<std::string, std::string> faults_of_file(const fs::path& p, bool asterisks) {
  const std::string bytes = read_bytes(p);
  std::pair<std::string, std::string> found;
  if (may_hold_non_finite(bytes)) found.first = non_finite_in(from_gbk(bytes));
  if (asterisks && bytes.find("**") != std::string::npos) found.second = asterisks_in(from_gbk(bytes));
  return found;
}

struct Module {
  const ModuleRow* row = nullptr;
  const DialogResource* dialog = nullptr;
  int menu = 0;
  int button = 0;
  std::string book;
  std::string report;
  std::string input;
};

std::string prints(const Module& m, bool (*kind)(ControlKind)) {
  std::string s;
  for (const Control& c : m.dialog->controls) {
    if (kind(c.kind)) s += "print " + std::to_string(c.id) + "\n";
  }
  return s;
}

bool picture(ControlKind k) { return k == ControlKind::Picture; }

// The label that a dialog lays out just before an edit field names it ("弯筋根数" before
// its count), by field.
std::map<int, int> labels_of(const Module& m) {
  std::map<int, int> out;
  const std::vector<Control>& cs = m.dialog->controls;
  for (size_t i = 1; i < cs.size(); ++i) {
    if (edit_field(cs[i].kind) && cs[i - 1].kind == ControlKind::Label) out[cs[i].id] = cs[i - 1].id;
  }
  return out;
}

std::string draws(const Module& m) {
  std::string s;
  for (const Control& c : m.dialog->controls) {
    if (picture(c.kind)) s += "print draw " + std::to_string(c.id) + "\n";
  }
  return s;
}

// The run of a case with an attack: the case's lines, the attack, the preview and the
// attacked control as they stand, the calculation and its results; the dialog closed,
// opened again (its fields and preview printed) and calculated again.
std::string script(const Module& m, const std::string& fields, const std::string& attack, const std::string& before) {
  std::string s = "menu " + std::to_string(m.menu) + "\n" + fields + attack + draws(m) + before;
  s += "button " + std::to_string(m.button) + "\n" + prints(m, result_field);
  s += "close dialog\nmenu " + std::to_string(m.menu) + "\n" + prints(m, input_field) + draws(m);
  s += "button " + std::to_string(m.button) + "\n" + prints(m, result_field);
  return s;
}

// The files of the project folder as the first calculation leaves them.
struct Snapshot {
  std::string input;
  std::string report;
  std::string book;
  std::string input_bytes;  // the same files as the program wrote them
  std::string report_bytes;
  std::string book_bytes;
  std::map<int, int> list_items;  // the number of items of each list
};

// The files of the project folder of a run at this moment.
void take(Snapshot& s, const Module& m, const fs::path& drives) {
  ProgramRun at{0, {}, drives};
  s.input_bytes = read_bytes(at.file(m.input));
  s.report_bytes = read_bytes(at.file(m.report));
  s.book_bytes = read_bytes(at.file(m.book));
  s.input = from_gbk(s.input_bytes);
  s.report = from_gbk(s.report_bytes);
  s.book = from_gbk(s.book_bytes);
}

// Puts an input data file into the project folder of a run before its first line: the
// module's case as a calculation saved it, or as a hand edited it.
void seed(const Module& m, const fs::path& drives, const std::string& bytes) {
  write_bytes(ProgramRun{0, {}, drives}.file(m.input), bytes);
}

struct Outcome {
  bool calculated = false;        // the first calculation
  bool calculated_again = false;  // the second, after the dialog was opened again
  bool boxed = false;             // a message box after the first button
  std::map<int, std::string> before;
  std::map<int, std::string> results;
  std::map<int, std::string> reopened;
  std::map<int, std::string> results_again;
  Snapshot first;
};

bool no_input_error(const std::map<int, std::string>& results) {
  return std::none_of(results.begin(), results.end(),
                      [](const auto& r) { return r.second.find(kInputError) != std::string::npos; });
}

// A run from a project folder that holds `saved` as the module's input data file (none
// where it is empty).
ProgramRun run(const Module& m, const std::string& script, Snapshot& first, const std::string& saved = {}) {
  // The lists as the first calculation leaves the dialog; the files once it is closed
  // (a calculation in two stages keeps them open until then).
  int step = 0;
  bool seeded = saved.empty();
  return run_in_process(script, [&](const std::string& line, const fs::path& drives) {
    if (!seeded) {
      seeded = true;
      seed(m, drives, saved);
    }
    // The lists are counted while the module's own dialog is the current one: a
    // calculation in two stages closes a dialog of its second stage instead.
    if (step == 0) {
      const Dialog* d = kit().current_dialog();
      if (d != nullptr && d->res != nullptr && d->res->id == m.dialog->id) {
        for (const auto& [id, f] : d->fields) {
          if (f.ctl->kind == ControlKind::Menu) first.list_items[id] = static_cast<int>(f.items.size());
        }
      }
    }
    if (step == 0 && line == "close dialog") {
      step = 1;
    } else if (step == 1) {
      step = 2;
      take(first, m, drives);
    }
  });
}

Outcome outcome(const Module& m, const ProgramRun& run, Snapshot first) {
  Outcome o;
  const std::string& t = run.transcript;
  const std::string button = "> button " + std::to_string(m.button);
  const size_t pressed = t.find(button);
  const size_t close = t.find("> close dialog", pressed == std::string::npos ? 0 : pressed);
  const size_t reopen = t.find("> menu ", close == std::string::npos ? t.size() : close);
  const size_t again = t.find(button, reopen == std::string::npos ? t.size() : reopen);
  o.before = printed(t, 0, pressed);
  o.results = printed(t, pressed, close);
  o.reopened = printed(t, reopen, again);
  o.results_again = printed(t, again, std::string::npos);
  o.boxed = pressed != std::string::npos && t.find("message: ", pressed) < close;
  o.calculated = !first.report.empty() && first.report.find(kInputError) == std::string::npos && no_input_error(o.results);
  const std::string report = file_text(run.file(m.report));
  o.calculated_again = !report.empty() && report.find(kInputError) == std::string::npos && no_input_error(o.results_again);
  o.first = std::move(first);
  return o;
}

// The number that a field shows, or none where it shows no plain number.
std::optional<double> number_shown(const std::string& text) {
  if (text.empty() || text.find_first_not_of("+-.0123456789") != std::string::npos) return std::nullopt;
  return std::strtod(text.c_str(), nullptr);
}

int decimals_shown(const std::string& text) {
  const size_t point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

std::string shown(const std::map<int, std::string>& fields, int id) {
  const auto it = fields.find(id);
  return it == fields.end() ? "(missing)" : it->second;
}

// What an attack expects beyond the checks of every run.
enum class Expect { Anything, Refused };

struct Attack {
  const Control* control;
  std::string text;    // as the table or `more` names it
  std::string lines;   // the script lines
  std::string before;  // lines that print the attacked control before the button
  Expect expect = Expect::Anything;
  bool typed = false;  // a value typed into an edit field (not a list or button)
  // Typed on a first entry, into a project folder without the module's input data file;
  // else after the case was calculated and saved.
  bool first_entry = false;
  int other = 0;  // a second field typed with it
};

// Whether a spin box's range leaves out `x` (a control that is no spin box, or has no
// range, leaves out nothing).
bool beyond_range(const Control& c, double x) {
  return c.kind == ControlKind::Spin && c.lo != c.hi && (x < c.lo || x > c.hi);
}

// The ends of a spin box's range and the whole numbers a step beyond them (none beyond
// an integer's own range): below, the lowest, the highest, above.
std::vector<std::string> range_ends(const Control& c) {
  std::vector<std::string> out;
  if (c.kind != ControlKind::Spin || c.lo == c.hi) return out;
  for (const double x : {c.lo - 1, c.lo, c.hi, c.hi + 1}) {
    if (std::fabs(x) < 2147483647.0) out.push_back(std::to_string(std::llround(x)));
  }
  return out;
}

bool listed(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

Outcome check_run(const Module& m, const HostileModule& hm, const Outcome& base, const Attack& a) {
  SCOPED_TRACE("module " + std::to_string(hm.code) + ", field " + std::to_string(a.control->id) + " = \"" + a.text +
               "\"" + (a.first_entry ? " on a first entry" : " after the case was saved"));
  Snapshot first;
  const ProgramRun r =
      run(m, script(m, hm.fields, a.lines, a.before), first, a.first_entry ? std::string() : base.first.input_bytes);
  const Outcome o = outcome(m, r, std::move(first));
  EXPECT_EQ(r.status, 0) << r.transcript;
  EXPECT_EQ(r.transcript.find("refused:"), std::string::npos) << r.transcript;

  // No NaN or infinity in a file, no asterisks in the input data file, and none in the
  // coordinates of a preview; where the press calculated, no asterisks in any file that
  // it wrote (curve files and the book's pictures too).
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(r.project(), ec)) {
    if (!e.is_regular_file()) continue;
    const auto [non_finite, asterisks] = faults_of_file(e.path(), o.calculated);
    EXPECT_EQ(non_finite, "") << e.path().filename() << " holds a non-finite value";
    EXPECT_EQ(asterisks, "") << e.path().filename();
  }
  for (const std::string* input : {static_cast<const std::string*>(&o.first.input), static_cast<const std::string*>(nullptr)}) {
    const std::string text = input != nullptr ? *input : file_text(r.file(m.input));
    EXPECT_EQ(non_finite_in(text), "") << m.input << (input != nullptr ? " of the first calculation" : "");
    EXPECT_EQ(asterisks_in(text), "") << m.input << (input != nullptr ? " of the first calculation" : "");
  }
  EXPECT_EQ(non_finite_in(drawn_coordinates(r.transcript)), "") << "a preview draws at a non-finite coordinate";

  if (a.expect == Expect::Refused) {
    // A blank, a text that is no number or a negative size, area or angle is an input
    // error with a message, never a value calculated.
    EXPECT_FALSE(o.calculated) << "calculated with \"" << a.text << "\"\n" << r.transcript;
    EXPECT_TRUE(o.boxed) << "no message for \"" << a.text << "\"\n" << r.transcript;
  }

  if (o.calculated) {
    for (const auto& [id, text] : o.results) {
      EXPECT_EQ(non_finite_in(text), "") << "result " << id;
      EXPECT_EQ(asterisks_in(text), "") << "result " << id;
    }
    if (a.text.rfind('-', 0) != 0) {
      // A value that is not negative never gives a capacity below zero.
      for (const auto& [id, text] : o.results) EXPECT_EQ(negative_capacity_in(text), "") << "result " << id;
    }
    EXPECT_EQ(asterisks_in(o.first.report), "") << m.report;
    EXPECT_EQ(asterisks_in(o.first.book), "") << m.book;

    // Opened again and calculated again, the module gives the same results: it took every
    // value as its input data file keeps it.
    EXPECT_TRUE(o.calculated_again) << "not calculated again after reopening\n" << r.transcript;
    if (o.calculated_again) {
      for (const auto& [id, text] : o.results) {
        EXPECT_EQ(shown(o.results_again, id), text) << "result " << id << " after reopening";
      }
      EXPECT_TRUE(same_lines(o.first.report, file_text(r.file(m.report)))) << m.report << " after reopening";
      EXPECT_TRUE(same_lines(o.first.book, file_text(r.file(m.book)))) << m.book << " after reopening";
    }
    if (a.typed) {
      // A value that was calculated comes back on reopening, not as a zero that the input
      // data file made of it: a zero comes back only for a value that rounds to zero at
      // the decimals shown, which the calculation took as the file keeps it.
      const double typed = std::strtod(a.text.c_str(), nullptr);
      const auto it = o.reopened.find(a.control->id);
      const std::string back_text = it == o.reopened.end() ? "" : it->second;
      const double back = std::strtod(back_text.c_str(), nullptr);
      const bool rounds_to_zero = std::fabs(typed) < 0.5 * std::pow(10.0, -decimals_shown(back_text));
      EXPECT_FALSE(typed != 0.0 && back == 0.0 && !rounds_to_zero)
          << "field " << a.control->id << " calculated with " << a.text << " reopened as \""
          << shown(o.reopened, a.control->id) << "\"";
      for (const auto& [id, text] : base.reopened) {
        if (id == a.control->id || id == a.other) continue;
        EXPECT_EQ(shown(o.reopened, id), text) << "field " << id << " reopened otherwise";
      }
    } else {
      // A list, check box or radio button comes back as it was calculated.
      EXPECT_EQ(shown(o.reopened, a.control->id), shown(o.before, a.control->id))
          << "control " << a.control->id << " reopened otherwise";
    }
  } else if (!a.first_entry) {
    // A refused value never reaches the input data file, whatever refused it (no value,
    // a limit of its field, a check across fields, a list without an item): after a
    // case was calculated and saved, the dialog opened again shows the saved case, and
    // its press gives the saved results, brief report and book byte for byte. A second
    // field typed with it may have been accepted and saved: the file then holds it beside
    // the saved value of the refused one, a pair that the checks accept, which the dialog
    // opened again calculates.
    for (const auto& [id, text] : base.reopened) {
      if (id == a.other) continue;
      EXPECT_EQ(shown(o.reopened, id), text) << "field " << id << " of the dialog reopened after \"" << a.text
                                             << "\" was refused\n" << r.transcript;
    }
    EXPECT_TRUE(o.calculated_again) << "the saved case is not calculated after \"" << a.text << "\" was refused\n"
                                    << r.transcript;
    const bool other_kept = a.other == 0 || shown(o.reopened, a.other) == shown(base.reopened, a.other);
    if (o.calculated_again && other_kept) {
      for (const auto& [id, text] : base.results) {
        EXPECT_EQ(shown(o.results_again, id), text) << "result " << id << " of the dialog reopened after \""
                                                    << a.text << "\" was refused";
      }
      EXPECT_EQ(read_bytes(r.file(m.report)), base.first.report_bytes) << m.report << " of the saved case";
      EXPECT_EQ(read_bytes(r.file(m.book)), base.first.book_bytes) << m.book << " of the saved case";
    }
  } else {
    // Refused on a first entry: the press writes no input data file, neither the refused
    // value nor those typed beside it.
    EXPECT_EQ(o.first.input, "") << "an input data file after \"" << a.text << "\" was refused\n" << r.transcript;
  }

  // A dialog opened again shows every value whole, never as asterisks.
  for (const auto& [id, text] : o.reopened) EXPECT_EQ(asterisks_in(text), "") << "field " << id << " reopened";
  return o;
}

// The text that a field shows with one decimal more ("500.1" as "500.16"; an integer
// field as it shows), or "" where the field shows no plain number.
std::string one_decimal_more(ControlKind kind, const std::string& shown_text) {
  if (!number_shown(shown_text)) return {};
  if (kind != ControlKind::Real) return shown_text;
  return shown_text + (shown_text.find('.') == std::string::npos ? ".6" : "6");
}

// A value accepted, calculated, then a blank refused in its place; the dialog closed,
// opened again and calculated again: it shows and calculates the value accepted before,
// to the byte of every result line, the brief report and the book. A real is typed with
// one decimal more than the field shows, so that what was calculated is what the dialog
// opened again shows.
void check_kept_after_refusal(const Module& m, const HostileModule& hm, const Control& c, const std::string& value) {
  SCOPED_TRACE("module " + std::to_string(hm.code) + ", field " + std::to_string(c.id) + " = \"" + value +
               "\", then a blank");
  const std::string id = std::to_string(c.id);
  const std::string blank = "set " + id + " ";
  const std::string s = "menu " + std::to_string(m.menu) + "\n" + hm.fields + "set " + id + " " + value + "\nbutton " +
                        std::to_string(m.button) + "\n" + prints(m, result_field) + blank + "\nbutton " +
                        std::to_string(m.button) + "\n" + prints(m, result_field) + "close dialog\nmenu " +
                        std::to_string(m.menu) + "\n" + prints(m, input_field) + "button " + std::to_string(m.button) +
                        "\n" + prints(m, result_field);
  Snapshot first;
  bool taken = false;
  const ProgramRun r = run_in_process(s, [&](const std::string& line, const fs::path& drives) {
    if (taken || line != blank) return;
    taken = true;
    ProgramRun at{0, {}, drives};
    first.report = file_text(at.file(m.report));
    first.book = file_text(at.file(m.book));
  });
  ASSERT_EQ(r.status, 0) << r.transcript;
  const std::string& t = r.transcript;
  const std::string button = "> button " + std::to_string(m.button);
  const size_t p1 = t.find(button);
  const size_t p2 = t.find(button, p1 + 1);
  const size_t close = t.find("> close dialog", p2);
  const size_t p3 = t.find(button, close);
  ASSERT_NE(p3, std::string::npos) << t;
  const std::map<int, std::string> results = printed(t, p1, t.find("> set ", p1));
  if (first.report.empty() || first.report.find(kInputError) != std::string::npos || !no_input_error(results)) {
    return;  // the value with one decimal more is refused: the table's runs cover it
  }
  EXPECT_NE(t.find("message: ", p2), std::string::npos) << "a blank was not refused\n" << t;
  const std::map<int, std::string> again = printed(t, p3, std::string::npos);
  for (const auto& [rid, text] : results) {
    EXPECT_EQ(shown(again, rid), text) << "result " << rid << " after a refused blank and reopening\n" << t;
  }
  EXPECT_TRUE(same_lines(first.report, file_text(r.file(m.report)))) << m.report << " after reopening";
  EXPECT_TRUE(same_lines(first.book, file_text(r.file(m.book)))) << m.book << " after reopening";
}

// ------------------------------------------------------------------ files edited by hand

// The saved input data file as a hand or another editor may leave it.
std::string with_byte_order_mark(const std::string& bytes) { return "\xEF\xBB\xBF" + bytes; }

std::string with_cr_line_ends(std::string bytes) {
  for (size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 1)) bytes.erase(p + 1, 1);
  return bytes;
}

// Every real of the records (the lines of numbers) with a decimal more than the file
// keeps, a 4 ("1256.0" as "1256.04", "190000." as "190000.4").
std::string with_more_decimals(const std::string& bytes) {
  std::string out;
  size_t b = 0;
  while (b < bytes.size()) {
    size_t e = bytes.find('\n', b);
    e = e == std::string::npos ? bytes.size() : e + 1;
    std::string line = bytes.substr(b, e - b);
    b = e;
    if (line.find_first_not_of("0123456789 .,+-/\r\n") == std::string::npos) {
      for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '.') continue;
        size_t j = i + 1;
        while (j < line.size() && std::isdigit(static_cast<unsigned char>(line[j]))) ++j;
        line.insert(j, "4");
        i = j;
      }
    }
    out += line;
  }
  return out;
}

// The saved case, its input data file edited as `edited` leaves it: the dialog opened
// shows the saved case and calculates its results, brief report and book.
void check_file_read(const Module& m, const HostileModule& hm, const Outcome& base, const char* what,
                     const std::string& edited) {
  SCOPED_TRACE("module " + std::to_string(hm.code) + ", its saved input data file " + what);
  Snapshot first;
  // Closed at the end, as the files of the case were taken (a calculation in two stages
  // keeps them open until then).
  const std::string s = "menu " + std::to_string(m.menu) + "\n" + prints(m, input_field) + "button " +
                        std::to_string(m.button) + "\n" + prints(m, result_field) + "close dialog\n";
  const ProgramRun r = run(m, s, first, edited);
  ASSERT_EQ(r.status, 0) << r.transcript;
  const size_t pressed = r.transcript.find("> button ");
  EXPECT_EQ(r.transcript.substr(0, pressed).find("message: "), std::string::npos) << r.transcript;
  const std::map<int, std::string> opened = printed(r.transcript, 0, pressed);
  for (const auto& [id, text] : base.reopened) EXPECT_EQ(shown(opened, id), text) << "field " << id << "\n" << r.transcript;
  const std::map<int, std::string> results = printed(r.transcript, pressed, std::string::npos);
  for (const auto& [id, text] : base.results) EXPECT_EQ(shown(results, id), text) << "result " << id;
  EXPECT_EQ(read_bytes(r.file(m.report)), base.first.report_bytes) << m.report;
  EXPECT_EQ(read_bytes(r.file(m.book)), base.first.book_bytes) << m.book;
}

// The saved case with a decimal more in every real of its input data file than the file
// keeps: the dialog shows what its press calculates, so that the dialog opened again
// after the press shows the same values and calculates the same results.
void check_shown_as_calculated(const Module& m, const HostileModule& hm, const Outcome& base) {
  SCOPED_TRACE("module " + std::to_string(hm.code) + ", its saved input data file with more decimals");
  Snapshot first;
  const ProgramRun r =
      run(m, script(m, "", "", prints(m, input_field)), first, with_more_decimals(base.first.input_bytes));
  const Outcome o = outcome(m, r, std::move(first));
  ASSERT_EQ(r.status, 0) << r.transcript;
  if (!o.calculated) return;  // a value that its own checks refuse: nothing was calculated
  for (const auto& [id, text] : base.reopened) {
    if (listed(hm.skip, id)) continue;
    EXPECT_EQ(shown(o.reopened, id), shown(o.before, id)) << "field " << id << " shown, then calculated and saved\n"
                                                            << r.transcript;
  }
  for (const auto& [id, text] : o.results) EXPECT_EQ(shown(o.results_again, id), text) << "result " << id;
}


bool known(const HostileModule& hm, int field, const std::string& text) {
  return std::any_of(hm.known.begin(), hm.known.end(),
                     [&](const KnownFault& k) { return k.field == field && text == k.text; });
}

// ------------------------------------------------------------------ the records of the file

// A line of values of an input data file (numbers, commas, blanks, null values, asterisks),
// not a note or a line of names.
bool record_line(const std::string& line) {
  return line.find_first_not_of(" \t") != std::string::npos &&
         line.find_first_not_of("0123456789 \t.,+-*") == std::string::npos;
}

// The lines of a file of CR LF line ends, without them.
std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t b = 0;
  while (b < bytes.size()) {
    size_t e = bytes.find("\r\n", b);
    if (e == std::string::npos) e = bytes.size();
    lines.push_back(bytes.substr(b, e - b));
    b = e + 2;
  }
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// How many of the first lines are records.
size_t records_in(const std::vector<std::string>& lines) {
  size_t n = 0;
  while (n < lines.size() && record_line(lines[n])) ++n;
  return n;
}

// The fields of a record between its commas; the comma after a null value that ends the
// record ends no field.
std::vector<std::string> fields_of(const std::string& record) {
  std::vector<std::string> out;
  size_t b = 0;
  for (;;) {
    const size_t e = record.find(',', b);
    out.push_back(record.substr(b, e == std::string::npos ? std::string::npos : e - b));
    if (e == std::string::npos) break;
    b = e + 1;
  }
  if (out.size() > 1 && out.back().empty()) out.pop_back();
  return out;
}

std::string joined_fields(const std::vector<std::string>& fields, bool trailing_comma) {
  std::string out;
  for (size_t k = 0; k < fields.size(); ++k) out += (k > 0 ? "," : "") + fields[k];
  return out + (trailing_comma ? "," : "");
}

// The place of a value in the input data file and its Fortran field: Iw (decimals -1) or
// Fw.d, as the file writes it.
struct Slot {
  size_t record = 0;
  size_t place = 0;
  int width = 0;
  int decimals = -1;
};

// The slot of value `k` of record `r`, as the file writes its text.
Slot slot_of(size_t r, size_t k, const std::string& text) {
  const size_t point = text.find('.');
  return {r, k, static_cast<int>(text.size()), point == std::string::npos ? -1 : static_cast<int>(text.size() - point - 1)};
}

// The one field of the records where `edited` differs from `saved`: a null value where the
// saved file has a value (`to_blank`), or any other text; none where there is not one alone.
// A value that the file keeps in several places (211's a, in an I6 and in the F12.2 of a
// and a') leaves them all null: its field is the one with the fewest places before the
// point, the one that holds the least.
std::optional<Slot> changed_slot(const std::string& saved, const std::string& edited, bool to_blank) {
  const std::vector<std::string> a = lines_of(saved), b = lines_of(edited);
  const size_t n = records_in(a);
  if (records_in(b) != n) return std::nullopt;
  std::optional<Slot> found;
  for (size_t r = 0; r < n; ++r) {
    const std::vector<std::string> fa = fields_of(a[r]), fb = fields_of(b[r]);
    if (fa.size() != fb.size()) return std::nullopt;
    for (size_t k = 0; k < fa.size(); ++k) {
      if (fa[k] == fb[k]) continue;
      const bool blank = fb[k].find_first_not_of(' ') == std::string::npos;
      if (to_blank != blank || (found && !to_blank)) return std::nullopt;
      const Slot slot = slot_of(r, k, fa[k]);
      auto room = [](const Slot& s) { return s.width - (s.decimals >= 0 ? s.decimals + 1 : 0); };
      if (!found || room(slot) < room(*found)) found = slot;
    }
  }
  return found;
}

// The saved file with the value of a slot replaced by `text`, right-aligned in its field.
std::string with_value(const std::string& saved, const Slot& s, const std::string& text) {
  std::vector<std::string> lines = lines_of(saved);
  const bool comma = !lines[s.record].empty() && lines[s.record].back() == ',';
  std::vector<std::string> fields = fields_of(lines[s.record]);
  const size_t w = static_cast<size_t>(s.width);
  fields[s.place] = text.size() < w ? std::string(w - text.size(), ' ') + text : text;
  lines[s.record] = joined_fields(fields, comma);
  return joined(lines);
}

// ------------------------------------------------------------------ files edited by hand (2)

bool calculated_in(const Module& m, const ProgramRun& r, size_t from) {
  const std::string report = file_text(r.file(m.report));
  return !report.empty() && report.find(kInputError) == std::string::npos &&
         no_input_error(printed(r.transcript, from, std::string::npos));
}

// `text` right-aligned in a field as wide as `like`.
std::string aligned(const std::string& text, const std::string& like) {
  return text.size() < like.size() ? std::string(like.size() - text.size(), ' ') + text : text;
}

// How many times `what` stands in a text.
size_t times_in(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The saved case with the value of a list, a check box or a radio button edited off its
// values in the input data file: named as the dialog opens, shown as none (no item, a box
// in neither state), and refused by the press, which names it and leaves the file's bytes.
void check_off_value(const Module& m, const HostileModule& hm, const Control& c, const std::string& edited,
                     const std::string& value) {
  SCOPED_TRACE("module " + std::to_string(hm.code) + ", control " + std::to_string(c.id) + " saved as " + value);
  const std::string id = std::to_string(c.id);
  const std::string s = "menu " + std::to_string(m.menu) + "\nprint " + id + "\nbutton " + std::to_string(m.button) +
                        "\n" + prints(m, result_field);
  Snapshot unused;
  const ProgramRun r = run(m, s, unused, edited);
  ASSERT_EQ(r.status, 0) << r.transcript;
  const size_t pressed = r.transcript.find("> button ");
  EXPECT_NE(r.transcript.substr(0, pressed).find("message: "), std::string::npos) << "not named\n" << r.transcript;
  if (c.kind != ControlKind::Radio) {
    EXPECT_EQ(shown(printed(r.transcript, 0, pressed), c.id), "") << "shown as a value\n" << r.transcript;
  }
  EXPECT_NE(r.transcript.find("message: 错误！: 输入数据文件中的 ", pressed), std::string::npos)
      << "the press does not name it\n" << r.transcript;
  EXPECT_FALSE(calculated_in(m, r, pressed)) << "calculated\n" << r.transcript;
  EXPECT_EQ(read_bytes(r.file(m.input)), edited) << "written over\n" << r.transcript;
}

// A value of the saved input data file: its slot, its name, its control, whether the case
// leaves that control open to input and whether the module sets the value itself.
struct FileSlot {
  Slot slot;
  std::string name;
  const Control* control = nullptr;  // the control that shows it, if any
  bool open = false;
  bool own = false;  // the module sets it itself
};

// The values of the saved file: the values of the module's field table laid over the
// fields of the file's lines of values, in order (a record written on two lines too).
std::vector<FileSlot> file_slots(const Module& m, const std::string& saved, const std::string& states) {
  const auto values = input_file_values().find(m.input);
  if (values == input_file_values().end()) {
    ADD_FAILURE() << "no field table read " << m.input;
    return {};
  }
  const std::vector<std::string> lines = lines_of(saved);
  std::vector<Slot> slots;
  for (size_t r = 0; r < records_in(lines); ++r) {
    const std::vector<std::string> fields = fields_of(lines[r]);
    for (size_t k = 0; k < fields.size(); ++k) slots.push_back(slot_of(r, k, fields[k]));
  }
  if (slots.size() != values->second.size()) {
    ADD_FAILURE() << m.input << " holds " << slots.size() << " values, its field table " << values->second.size();
    return {};
  }
  std::vector<FileSlot> out;
  for (size_t i = 0; i < slots.size(); ++i) {
    const FileValue& v = values->second[i];
    const Control* c = v.id != 0 ? m.dialog->find(v.id) : nullptr;
    const bool open = !v.own && c != nullptr && states.find("state " + std::to_string(v.id) + ": 1\n") != std::string::npos;
    out.push_back({slots[i], v.name, c, open, v.own});
  }
  return out;
}

// The controls that a value of the file fills: its own, and the other buttons of its radio
// group.
void add_controls_of(const Module& m, const FileSlot& f, std::set<int>& ids) {
  if (f.control == nullptr) return;
  ids.insert(f.control->id);
  if (f.control->kind != ControlKind::Radio) return;
  const int group = f.control->group != 0 ? f.control->group : f.control->id;
  for (const Control& c : m.dialog->controls) {
    if (c.kind == ControlKind::Radio && (c.group != 0 ? c.group : c.id) == group) ids.insert(c.id);
  }
}

// The saved input data file as a hand may have damaged it, and what its reader names.
struct Damaged {
  Damaged(std::string what, std::string edited, std::vector<std::pair<std::string, size_t>> named = {})
      : what(std::move(what)), edited(std::move(edited)), named(std::move(named)) {}
  std::string what;
  std::string edited;
  std::vector<std::pair<std::string, size_t>> named;  // messages as the dialog opens, and how many (0: one or more)
  std::vector<std::string> pressed;  // messages of a press that is refused, each at least once
  std::set<int> damaged;             // controls of the values damaged, shown otherwise
  bool compare_shown = true;         // every other field shows the saved case
  bool kept = true;                  // the file keeps its bytes whatever the press does
  bool refused = false;              // the press is refused
  std::string or_named;              // a message that names the file otherwise, as the counts do
};

// The dialog opened over a damaged file names what `d` says, shows the saved case in every
// field whose value was not damaged, and either refuses the press, which then names what
// `d` says, or calculates the saved case's results, brief report and book byte for byte;
// the file keeps its bytes (where `d` says so, or the press refused); a calculation leaves
// no asterisks, NaN or infinity in any file of the project folder.
void check_damaged(const Module& m, const HostileModule& hm, const Outcome& base, const Damaged& d) {
  SCOPED_TRACE("module " + std::to_string(hm.code) + ", its saved input data file " + d.what);
  const std::string s = "menu " + std::to_string(m.menu) + "\n" + prints(m, input_field) + "button " +
                        std::to_string(m.button) + "\n" + prints(m, result_field);
  Snapshot unused;
  const ProgramRun r = run(m, s, unused, d.edited);
  ASSERT_EQ(r.status, 0) << r.transcript;
  const size_t pressed = r.transcript.find("> button ");
  const std::string opened = r.transcript.substr(0, pressed);
  const bool misshapen = !d.or_named.empty() && opened.find(d.or_named) != std::string::npos;
  for (const auto& [text, count] : d.named) {
    const size_t n = times_in(opened, text);
    if (misshapen) break;
    if (count == 0) {
      EXPECT_GE(n, 1u) << "not named: " << text << "\n" << r.transcript;
    } else {
      EXPECT_EQ(n, count) << "named otherwise: " << text << "\n" << r.transcript;
    }
  }
  if (d.compare_shown && !misshapen) {
    const std::map<int, std::string> fields = printed(r.transcript, 0, pressed);
    for (const auto& [id, text] : base.reopened) {
      if (d.damaged.count(id) > 0 || listed(hm.skip, id)) continue;
      EXPECT_EQ(shown(fields, id), text) << "field " << id << " shown otherwise\n" << r.transcript;
    }
  }
  const bool calculated = calculated_in(m, r, pressed);
  if (d.refused) {
    EXPECT_FALSE(calculated) << "calculated\n" << r.transcript;
  }
  if (!calculated) {
    for (const std::string& text : d.pressed) {
      EXPECT_NE(r.transcript.find(text, pressed), std::string::npos)
          << "the press does not name: " << text << "\n" << r.transcript;
    }
  }
  if (!calculated || d.kept) {
    EXPECT_EQ(read_bytes(r.file(m.input)), d.edited) << "written over\n" << r.transcript;
  }
  if (calculated && d.kept) {
    EXPECT_EQ(read_bytes(r.file(m.report)), base.first.report_bytes) << m.report << " of the saved case";
    EXPECT_EQ(read_bytes(r.file(m.book)), base.first.book_bytes) << m.book << " of the saved case";
  }
  if (!calculated) return;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(r.project(), ec)) {
    if (!e.is_regular_file()) continue;
    const auto [non_finite, asterisks] = faults_of_file(e.path(), true);
    EXPECT_EQ(non_finite, "") << e.path().filename();
    EXPECT_EQ(asterisks, "") << e.path().filename();
  }
}

// The saved file with every value of `values` written as `form` makes of it.
std::string with_values(const std::string& saved, const std::vector<const FileSlot*>& values,
                        const std::function<std::string(const FileSlot&)>& form) {
  std::string edited = saved;
  for (const FileSlot* f : values) edited = with_value(edited, f->slot, form(*f));
  return edited;
}

// Every value of the saved file that no field open to input shows, in each form that the
// dialog names as it opens: a word, where it cannot be read; off its list or its check
// box's two values, and a step below its spin box's range, where a control shows it. The
// values of each form together, those that a control holds apart from those that the
// module sets itself: each named as the dialog opens; the press refuses a value that a
// control holds, naming each, and leaves the file's bytes; one that the module sets
// itself is calculated as the saved case and the file keeps its bytes.
void check_unshown_values(const Module& m, const HostileModule& hm, const Outcome& base,
                          const std::vector<FileSlot>& slots) {
  std::vector<const FileSlot*> held, own, listed_values, ranged;
  for (const FileSlot& f : slots) {
    if (f.open || known(hm, 0, "value " + f.name)) continue;
    (f.own ? own : held).push_back(&f);
    if (f.own || f.control == nullptr) continue;
    const ControlKind k = f.control->kind;
    if (k == ControlKind::Menu || k == ControlKind::CheckBox || k == ControlKind::Radio) listed_values.push_back(&f);
    if (beyond_range(*f.control, f.control->lo - 1) && std::to_string(std::llround(f.control->lo - 1)).size() <=
                                                               static_cast<size_t>(f.slot.width)) {
      ranged.push_back(&f);
    }
  }
  const std::string file = "错误！: 输入数据文件 " + m.input + " ";
  auto word = [](const FileSlot& f) { return aligned("abc", std::string(static_cast<size_t>(f.slot.width), ' ')); };
  auto named_each = [&](const std::vector<const FileSlot*>& values, Damaged& d) {
    for (const FileSlot* f : values) {
      add_controls_of(m, *f, d.damaged);
      d.pressed.push_back("错误！: 输入数据文件中的 " + f->name + " 有误");
    }
  };
  if (!held.empty()) {
    Damaged d{"with each value that a hidden control holds written as a word", with_values(base.first.input_bytes, held, word)};
    d.named = {{file, held.size()}};
    d.refused = true;
    named_each(held, d);
    check_damaged(m, hm, base, d);
  }
  if (!own.empty()) {
    Damaged d{"with each value that the module sets itself written as a word", with_values(base.first.input_bytes, own, word)};
    d.named = {{file, own.size()}};
    for (const FileSlot* f : own) add_controls_of(m, *f, d.damaged);
    check_damaged(m, hm, base, d);
  }
  if (!listed_values.empty()) {
    Damaged d{"with each value that a hidden list, check box or radio button holds off its values",
              with_values(base.first.input_bytes, listed_values, [](const FileSlot& f) {
                const std::string v = f.control->kind == ControlKind::CheckBox ? "2" : "9999";
                return f.slot.decimals >= 0 ? v + ".0" : v;
              })};
    d.named = {{"错误！: 输入数据文件中的 ", listed_values.size()}};
    d.refused = true;
    named_each(listed_values, d);
    check_damaged(m, hm, base, d);
  }
  if (!ranged.empty()) {
    Damaged d{"with each value that a hidden spin box holds below its range",
              with_values(base.first.input_bytes, ranged,
                          [](const FileSlot& f) { return std::to_string(std::llround(f.control->lo - 1)); })};
    d.named = {{"错误！: 输入数据文件中的 ", ranged.size()}};
    d.refused = true;
    named_each(ranged, d);
    check_damaged(m, hm, base, d);
  }
}

// The saved file with a record one value longer, with each record's last value left
// out, with a slash after each record's first value, cut inside its last number, without
// its last record, cut after its first record and cut in half. Each is named as the dialog
// opens: a record longer than its fields with the file, the others value by value (a
// value missing, each value from a slash on as one that cannot be read, a missing record)
// or, where an older file's layout lacks the values, with the values taken; a last record
// without its line end as possibly cut. The values read are shown as saved, and a press
// that refuses leaves the file's bytes.
void check_records(const Module& m, const HostileModule& hm, const Outcome& base, const std::vector<FileSlot>& slots) {
  const std::string& saved = base.first.input_bytes;
  const std::vector<std::string> lines = lines_of(saved);
  const size_t n = records_in(lines);
  const std::string file = "输入数据文件 " + m.input;
  auto controls_of_line = [&](size_t r, size_t from) {
    std::set<int> ids;
    for (const FileSlot& f : slots) {
      if (f.slot.record == r && f.slot.place >= from) add_controls_of(m, f, ids);
    }
    return ids;
  };
  for (size_t k = 0; k < n; ++k) {
    const std::string record = std::to_string(k + 1);
    const std::vector<std::string> fields = fields_of(lines[k]);
    if (!known(hm, 0, "record " + record + " longer")) {
      std::vector<std::string> longer = lines;
      longer[k] += ",    1";
      Damaged d{"with record " + record + " one value longer", joined(longer), {{"错误！: " + file, 0}}};
      d.compare_shown = false;
      d.kept = false;
      check_damaged(m, hm, base, d);
    }
    const size_t comma = lines[k].find_last_of(',', lines[k].find_last_not_of(", "));
    if (comma != std::string::npos && !known(hm, 0, "record " + record + " shorter")) {
      std::vector<std::string> shorter = lines;
      shorter[k].erase(comma);
      // A value missing costs itself alone; where an older file's record lacks it on
      // purpose, the value taken in its place is named and calculated.
      Damaged d{"with record " + record + " one value short", joined(shorter), {{file, 0}}};
      d.damaged = controls_of_line(k, fields.size() - 1);
      d.kept = false;
      // The first line of a record written on two lines: the second line's values stand
      // after the last record, and the file is named with the record.
      d.or_named = " 个数据，应为 ";
      check_damaged(m, hm, base, d);
    }
    if (fields.size() > 1 && !known(hm, 0, "slash in record " + record)) {
      std::vector<std::string> slashed_fields = fields;
      slashed_fields[0] += " /";
      std::vector<std::string> slashed = lines;
      slashed[k] = joined_fields(slashed_fields, !lines[k].empty() && lines[k].back() == ',');
      Damaged d{"with a slash in record " + record, joined(slashed), {{"错误！: " + file + " 第 " + record + " 行的 ", fields.size()}}};
      // A record written on two lines whose first a slash ends leaves values after the
      // last record: the file is named with the record.
      d.or_named = " 个数据，应为 ";
      d.damaged = controls_of_line(k, 0);
      check_damaged(m, hm, base, d);
    }
  }
  if (n == 0) return;
  // Cut inside its last number (the last value of two characters or more), with no line
  // end after it.
  for (size_t r = n; r-- > 0;) {
    size_t at = 0;  // where each field of the line ends in the file
    for (size_t q = 0; q < r; ++q) at += lines[q].size() + 2;
    const std::vector<std::string> fields = fields_of(lines[r]);
    size_t cut = 0;
    size_t place = 0;
    for (size_t j = 0; j < fields.size(); ++j) {
      at += fields[j].size() + (j > 0 ? 1 : 0);
      const size_t b = fields[j].find_first_not_of(' ');
      if (b != std::string::npos && fields[j].size() - b >= 2) {
        cut = at - 1;
        place = j;
      }
    }
    if (cut == 0) continue;
    Damaged d{"cut inside its last number", saved.substr(0, cut),
              {{"提醒！: " + file + " 第 " + std::to_string(r + 1) + " 行没有行尾", 1}}};
    for (const FileSlot& f : slots) {
      if ((f.slot.record == r && f.slot.place >= place) || f.slot.record > r) add_controls_of(m, f, d.damaged);
    }
    d.kept = false;
    check_damaged(m, hm, base, d);
    break;
  }
  if (!known(hm, 0, "last record dropped")) {
    std::vector<std::string> dropped = lines;
    dropped.erase(dropped.begin() + static_cast<long>(n - 1));
    Damaged d{"without its last record", joined(dropped), {{file, 0}}};
    d.damaged = controls_of_line(n - 1, 0);
    d.kept = false;
    check_damaged(m, hm, base, d);
  }
  if (n > 1 && !known(hm, 0, "cut after record 1")) {
    Damaged d{"cut after its first record", lines[0] + "\r\n", {{file, 0}}};
    d.compare_shown = false;
    d.kept = false;
    check_damaged(m, hm, base, d);
  }
  // Named where the cut falls among the records; a file cut in its notes or name lines
  // holds its records whole.
  size_t records_end = 0;
  for (size_t k = 0; k < n; ++k) records_end += lines[k].size() + 2;
  if (!known(hm, 0, "cut in half") && saved.size() / 2 + 1 < records_end) {
    Damaged d{"cut in half", saved.substr(0, saved.size() / 2), {{file, 0}}};
    d.compare_shown = false;
    d.kept = false;
    check_damaged(m, hm, base, d);
  }
}

// The position of a radio button in its group, from 1.
int radio_position(const DialogResource& d, const Control& c) {
  const int group = c.group != 0 ? c.group : c.id;
  int pos = 0;
  for (const Control& r : d.controls) {
    if (r.kind != ControlKind::Radio || (r.group != 0 ? r.group : r.id) != group) continue;
    ++pos;
    if (r.id == c.id) return pos;
  }
  return 0;
}


// After the case was saved, at every check across fields of the module's field table,
// for each pair of its edit fields:
//   - a real typed at the other's value ± half a unit of its own last decimal shown (h'f
//     of 599.95 and 600.05 beside h 600): whatever the press does, the dialog opened
//     again does the same (a limit is tested on the value the file keeps);
//   - one refused (-1) and the other typed at the refused one's saved value: the
//     file keeps no pair that the check refuses (the dialog opened again shows the saved
//     case, or calculates what was accepted).
void check_limits_and_pairs(const Module& m, const HostileModule& hm, const Outcome& base,
                            const std::vector<const Control*>& edits) {
  const auto checks = checks_across_fields().find(m.input);
  if (checks == checks_across_fields().end()) return;
  auto edit = [&](int id) -> const Control* {
    for (const Control* c : edits) {
      if (c->id == id) return c;
    }
    return nullptr;
  };
  std::set<std::string> done;
  auto attack = [&](const Control& c, const std::string& text, const std::string& lines, int other = 0) {
    if (known(hm, c.id, text) || !done.insert(lines).second) return;
    check_run(m, hm, base, Attack{&c, text, lines, "", Expect::Anything, true, false, other});
  };
  for (const std::vector<int>& ids : checks->second) {
    for (const int ci : ids) {
      const Control* c = edit(ci);
      if (c == nullptr) continue;
      const std::string saved = shown(base.reopened, c->id);
      for (const int pi : ids) {
        const Control* p = edit(pi);
        if (p == nullptr || p == c) continue;
        const std::string set_c = "set " + std::to_string(c->id) + " ";
        const std::optional<double> x = number_shown(shown(base.reopened, p->id));
        if (c->kind == ControlKind::Real && x) {
          const int d = decimals_shown(saved);
          for (const double half : {-0.5, 0.5}) {
            char text[64];
            std::snprintf(text, sizeof text, "%.*f", d + 1, *x + half * std::pow(10.0, -d));
            attack(*c, text, set_c + text + "\n");
          }
        }
        // A size, area or strength of -1 is refused by itself (a signed field may take it).
        const std::optional<double> kept = number_shown(saved);
        if (!kept || listed(hm.signed_fields, c->id)) continue;
        const std::string partner = p->kind == ControlKind::Real ? saved : std::to_string(std::lround(*kept));
        attack(*c, "-1 beside " + std::to_string(p->id), set_c + "-1\nset " + std::to_string(p->id) + " " + partner + "\n",
               p->id);
      }
    }
  }
}

// The widest value that the field of a slot of the input data file keeps, with `fewer`
// digits less ("" where none is left): Iw 99999 (up to 2^31 - 1, an integer's most), Fw.d
// the largest REAL whose F edit fills w characters (F9.2: 999999.94, as 999999.99 is
// 1000000.00 in REAL); a negative one a digit narrower for its sign.
std::string widest_text(const Slot& s, int fewer, bool negative) {
  const int d = std::max(s.decimals, 0);
  const int room = s.width - (negative ? 1 : 0);
  const int whole = room - (s.decimals >= 0 ? d + 1 : 0) - fewer;
  if (whole < 1) return {};
  const std::string sign = negative ? "-" : "";
  if (s.decimals < 0) {
    return sign + std::to_string(whole >= 10 ? 2147483647LL : static_cast<long long>(std::pow(10.0, whole)) - 1);
  }
  float x = static_cast<float>(std::pow(10.0, whole) - std::pow(10.0, -d));
  char text[64];
  for (int step = 0; step < 64; ++step) {
    std::snprintf(text, sizeof text, "%.*f", d, static_cast<double>(x));
    // F w.0 writes the point without decimals ("99999.").
    if (static_cast<int>(std::strlen(text)) + (d == 0 ? 1 : 0) <= room) break;
    x = std::nextafter(x, 0.0f);
  }
  return sign + text;
}

// Every edit field kept in the input data file, typed at the widest value its field keeps
// after the case was saved (and at the most negative for a signed field): where the press
// calculates, no result line, brief report, book or curve file prints asterisks, and the
// dialog opened again calculates the same. A value refused is typed again with a digit
// less, down to the size of the case's own value, so that the widest value accepted is
// calculated.
void check_widest(const Module& m, const HostileModule& hm, const Outcome& base,
                  const std::vector<const Control*>& edits, const std::map<int, Slot>& layout) {
  for (const Control* c : edits) {
    const auto slot = layout.find(c->id);
    if (slot == layout.end()) continue;
    const std::optional<double> own = number_shown(shown(base.reopened, c->id));
    for (const bool negative : {false, true}) {
      if (negative && !listed(hm.signed_fields, c->id)) continue;
      for (int fewer = 0; fewer <= 3; ++fewer) {
        const std::string text = widest_text(slot->second, fewer, negative);
        if (text.empty() || (fewer > 0 && own && std::fabs(std::strtod(text.c_str(), nullptr)) < std::fabs(*own))) break;
        if (known(hm, c->id, text)) break;
        const Outcome o = check_run(m, hm, base,
                                    Attack{c, text, "set " + std::to_string(c->id) + " " + text + "\n", "",
                                           Expect::Anything, true, false});
        if (o.calculated) break;
      }
    }
  }
}

// ------------------------------------------------------------------ what the reader names

// A run of the module whose project folder holds, in place of its input data file, what
// `place` puts there: the dialog opened, then calculated once.
struct PlacedRun {
  ProgramRun run;
  std::string opened;  // the transcript up to the press
  bool calculated = false;
};

PlacedRun run_placed(const Module& m, const std::function<void(const fs::path&)>& place) {
  const std::string s =
      "menu " + std::to_string(m.menu) + "\nbutton " + std::to_string(m.button) + "\n" + prints(m, result_field);
  bool placed = false;
  PlacedRun out;
  out.run = run_in_process(s, [&](const std::string&, const fs::path& drives) {
    if (placed) return;
    placed = true;
    const ProgramRun at{0, {}, drives};
    place(at.project() / m.input);
  });
  const size_t pressed = out.run.transcript.find("> button ");
  out.opened = out.run.transcript.substr(0, pressed);
  out.calculated = calculated_in(m, out.run, pressed);
  return out;
}

// A press that calculated left no NaN, infinity or asterisks in any file of the project
// folder.
void expect_clean(const PlacedRun& r) {
  EXPECT_EQ(r.run.status, 0) << r.run.transcript;
  if (!r.calculated) return;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(r.run.project(), ec)) {
    if (!e.is_regular_file()) continue;
    const auto [non_finite, asterisks] = faults_of_file(e.path(), true);
    EXPECT_EQ(non_finite, "") << e.path().filename();
    EXPECT_EQ(asterisks, "") << e.path().filename();
  }
}

// Named as the dialog opened (`named` in a message box before the press), and clean.
void expect_named(const PlacedRun& r, const std::string& named) {
  EXPECT_NE(r.opened.find("message: 错误！: " + named), std::string::npos) << "not named\n" << r.run.transcript;
  expect_clean(r);
}

// The input data file emptied, made a folder, or one that cannot be read (where the tests
// run as root, who reads any file, a link to itself): named as the dialog opens, and a
// press that is refused leaves it as it was.
void check_no_file_to_read(const Module& m, const HostileModule& hm, const std::string& saved) {
  const std::string file = "输入数据文件 " + m.input;
  {
    // Mended: an empty file was named as an error, and then the press was refused in some
    // modules and wrote the dialog's defaults in others. It holds no value of the user's:
    // a reminder, and the dialog and its press go as on a first entry, to the byte.
    SCOPED_TRACE("module " + std::to_string(hm.code) + ", its input data file emptied");
    const PlacedRun r = run_placed(m, [](const fs::path& p) { write_bytes(p, ""); });
    const PlacedRun none = run_placed(m, [](const fs::path&) {});
    EXPECT_NE(r.opened.find("message: 提醒！: " + file + " 是空文件，显示的是默认值！\n"), std::string::npos)
        << r.run.transcript;
    EXPECT_EQ(r.opened.find("message: 错误！"), std::string::npos) << r.run.transcript;
    expect_clean(r);
    const std::string& t = r.run.transcript;
    const std::string& u = none.run.transcript;
    EXPECT_EQ(t.substr(t.find("> button ")), u.substr(u.find("> button "))) << "not as on a first entry";
    for (const std::string& f : {m.input, m.report, m.book}) {
      EXPECT_EQ(read_bytes(r.run.file(f)), read_bytes(none.run.file(f))) << f << " not as on a first entry";
    }
  }
  {
    SCOPED_TRACE("module " + std::to_string(hm.code) + ", a folder in the place of its input data file");
    const PlacedRun r = run_placed(m, [](const fs::path& p) { fs::create_directories(p); });
    expect_named(r, file + " 无法读取！");
    EXPECT_TRUE(fs::is_directory(r.run.project() / m.input)) << r.run.transcript;
  }
  {
    SCOPED_TRACE("module " + std::to_string(hm.code) + ", its input data file unreadable");
    const bool root = geteuid() == 0;
    const PlacedRun r = run_placed(m, [&](const fs::path& p) {
      if (root) {
        fs::create_symlink(p.filename(), p);
      } else {
        write_bytes(p, saved);
        fs::permissions(p, fs::perms::none);
      }
    });
    expect_named(r, file + " 无法读取！");
    const fs::path p = r.run.project() / m.input;
    if (root) {
      EXPECT_TRUE(fs::is_symlink(p)) << r.run.transcript;
    } else if (!r.calculated) {
      fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write);
      EXPECT_EQ(read_bytes(p), saved) << "written over\n" << r.run.transcript;
    }
  }
}

// ------------------------------------------------------------------ the files of a press

// What a box of a failed press says after the files and their reasons.
constexpr const char* kKept = "原有的文件都没有改动。";

// The bytes of a file of an earlier calculation, which a press must keep or replace whole.
std::string earlier_bytes(const std::string& name) { return "an earlier " + name + "\r\n"; }

// A file as it stands: its bytes and its inode (a file put in its place is another one).
struct Standing {
  std::string bytes;
  ino_t ino = 0;
  bool operator==(const Standing&) const = default;
};
Standing standing(const fs::path& p) {
  struct stat st {};
  return {read_bytes(p), ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0};
}

// The hidden files of a project folder (a name that begins with a point) but `planted`.
std::string hidden_files(const fs::path& project, const std::set<std::string>& planted = {}) {
  std::string out;
  std::error_code ec;
  for (fs::directory_iterator it(project, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.front() == '.' && planted.count(name) == 0) out += name + " ";
  }
  return out;
}

// The saved case's press with every file it writes standing from an earlier calculation
// (the input data file as saved, each other file with bytes of its own), `harm` done as
// the dialog opens: what the files are after the run, and the transcript of the press.
struct HarmedPress {
  ProgramRun run;
  std::map<std::string, Standing> before;  // each file as the press found it
  std::string pressed;                     // the transcript from the press on
};

HarmedPress harmed_press(const Module& m, const Outcome& base, const std::vector<std::string>& files,
                         const std::function<void(const fs::path& project)>& harm) {
  HarmedPress out;
  const std::string s = "menu " + std::to_string(m.menu) + "\nbutton " + std::to_string(m.button) + "\n" +
                        prints(m, result_field) + "close dialog\n";
  bool placed = false;
  out.run = run_in_process(s, [&](const std::string&, const fs::path& drives) {
    if (placed) return;
    placed = true;
    const fs::path project = ProgramRun{0, {}, drives}.project();
    for (const std::string& f : files) {
      write_bytes(project / f, f == m.input ? base.first.input_bytes : earlier_bytes(f));
      out.before[f] = standing(project / f);
    }
    harm(project);
  });
  fail_opens_for_tests("", 0);
  const size_t at = out.run.transcript.find("> button ");
  out.pressed = at == std::string::npos ? std::string() : out.run.transcript.substr(at);
  return out;
}

// Every name under a folder with its bytes (a folder as the word "folder"), but the
// transcript of a run.
std::map<std::string, std::string> everything_under(const fs::path& folder) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = fs::relative(it->path(), folder).string();
    if (name != "transcript.txt") out[name] = it->is_directory() ? "folder" : read_bytes(it->path());
  }
  return out;
}

// Files beside the project folder that a look at it must never touch, among them some
// that look like a press's hidden files and records (of this process's number).
void plant_outside(const fs::path& drives) {
  const std::string pid = std::to_string(::getpid());
  write_bytes(drives / "d" / "OUTSIDE" / "thesis.doc", "a thesis\r\n");
  write_bytes(drives / "d" / "OUTSIDE" / (".zoq-0101.TXT." + pid + ".part"), "not the project's\r\n");
  write_bytes(drives / "d" / "OUTSIDE" / (".zoq-writing." + pid), "ZOQ-COMMIT 0\n");
  write_bytes(drives / "d" / (".ZOQPROJ." + pid + ".part"), "beside the project folder\r\n");
}

// Mended: a crash between two renames of a commit (the program killed, the machine losing
// power) left a mixed case that the next opening showed without a word, and the old files
// at full size under hidden names for good; and where the project folder was moved after
// the crash (a USB stick mounted at another place), the look acted on the record's old
// absolute paths: the box said that every file was put back while the input data file
// held the new case, the only copy of the old input data file was removed, and the box
// came again at every opening. The saved case's press over the files of an earlier
// calculation, stopped dead before each step of its commit in turn (in this process,
// which from then on writes nothing more, as a dead one), on a disk that exchanges two
// names, where the program as started again finds its project folder moved (its drives
// folder renamed), and on one that holds neither that nor a hard link (exFAT), where it
// stays; after each, the program opens the dialog: every file is wholly old (its bytes
// and its inode) or every file wholly new (the bytes of the case's press), no hidden file
// is left, one box says what was found and done, truly (put back where old, written where
// new), and nothing beside the project folder is touched. The press of that opening is
// the next one stopped, over the files of an earlier calculation again; the last goes
// through and writes every file. One run for each disk; the steps of each commit are
// counted and printed. The disk that holds neither keeps no owners either, as a FAT or
// exFAT stick mounted by root with umask=0 (every file root's, as the test makes them,
// while the program takes itself for another user).
//
// Mended: on that disk every record was taken for another user's: the case stayed mixed
// and the box said so at every opening ("是另一个用户的计算留下的").
void check_commit_crashes(const Module& m, const HostileModule& hm, const Outcome& base, const ProgramRun& base_run,
                          const std::vector<std::string>& files) {
  std::map<std::string, std::string> fresh;  // each file as the case's press writes it
  for (const std::string& f : files) fresh[f] = read_bytes(base_run.project() / f);
  const std::string menu = "menu " + std::to_string(m.menu), button = "button " + std::to_string(m.button);
  std::string counted;
  for (const bool exchange : {true, false}) {
    // More presses than the commit has steps: each file's rename, exchange or link (two
    // for each where the disk cannot exchange), and the record, its mark, each old file
    // removed and the records removed.
    const int presses = static_cast<int>(files.size()) * (exchange ? 2 : 3) + 5;
    const bool moves = exchange;
    const bool owners = exchange || ::geteuid() != 0;
    run_as_user_for_tests(owners ? -1 : 4242);
    std::string s;
    for (int k = 0; k < presses; ++k) s += menu + "\n" + button + "\nclose dialog\n";
    std::map<std::string, Standing> before;
    int step = 0;          // the step at which the press under way stops (0: none)
    int steps = -1;        // the steps of a commit, once one went through
    size_t checked = 0;    // the presses stopped whose folder was opened again
    fs::path home, now;    // the drives folder as the run began, and where it is now
    std::map<std::string, std::string> outside;  // what stands beside the project folder
    std::vector<std::string> truth;  // what each stop left: "old" or "new"
    const ProgramRun r = run_in_process(s, [&](const std::string& line, const fs::path& drives) {
      if (home.empty()) {
        home = now = drives;
        plant_outside(drives);
      }
      if (line == menu) {
        // The program started again after the press before stopped dead, its project
        // folder moved meanwhile.
        if (step > 0 && !crashed_for_tests() && steps < 0) steps = step - 1;
        const bool stopped = crashed_for_tests();
        crash_at_for_tests(0);
        if (stopped && moves) {
          const fs::path to = now == home ? fs::path(home.string() + "-moved") : home;
          fs::rename(now, to);
          now = to;
          setenv("ZOQ_DRIVES", now.c_str(), 1);
        }
        if (stopped) outside = everything_under(now / "d" / "OUTSIDE");
        return;
      }
      if (line != button) return;
      const fs::path project = ProgramRun{0, {}, now}.project();
      SCOPED_TRACE("module " + std::to_string(hm.code) + ", its commit stopped before step " + std::to_string(step) +
                   (exchange ? ", the folder moved" : owners ? ", no exchange and no link" : ", no exchange, no link, no owners"));
      if (step > 0 && steps < 0) {
        // The folder as the dialog opened again after the press stopped.
        bool old = true, now_new = true;
        std::string shown;
        for (const std::string& f : files) {
          const Standing is = standing(project / f);
          old = old && is == before[f];
          now_new = now_new && is.bytes == fresh[f] && is.ino != before[f].ino;
          shown += f + (is == before[f] ? " old" : (is.bytes == fresh[f] ? " new" : " neither")) + "\n";
        }
        EXPECT_TRUE(old || now_new) << "a mixed case as the dialog opens again:\n" << shown;
        EXPECT_EQ(hidden_files(project), "") << "hidden files as the dialog opens again";
        EXPECT_EQ(everything_under(now / "d" / "OUTSIDE"), outside) << "a file outside the project folder touched";
        truth.push_back(now_new && !old ? "new" : "old");
        ++checked;
      }
      if (steps >= 0) return;
      // The next press, over the files of an earlier calculation, stops before its next step.
      for (const std::string& f : files) {
        write_bytes(project / f, f == m.input ? base.first.input_bytes : earlier_bytes(f));
        before[f] = standing(project / f);
      }
      no_exchange_for_tests(!exchange);
      no_links_for_tests(!exchange);
      crash_at_for_tests(++step);
    });
    crash_at_for_tests(0);
    no_exchange_for_tests(false);
    no_links_for_tests(false);
    run_as_user_for_tests(-1);
    const std::string trace =
        "module " + std::to_string(hm.code) +
        (exchange ? ", the folder moved" : owners ? ", no exchange and no link" : ", no exchange, no link, no owners");
    if (now != home) {
      // The run's transcript went to the drives folder where the run began.
      fs::remove_all(home);
      fs::rename(now, home);
      setenv("ZOQ_DRIVES", home.c_str(), 1);
    }
    EXPECT_GT(steps, 0) << trace << ": no commit went through in " << presses << " presses\n" << r.transcript;
    EXPECT_EQ(checked, static_cast<size_t>(std::max(steps, 0))) << trace;
    // One box as the dialog opens after each press stopped, none after the last; the box
    // says what became of the files.
    const std::string& t = r.transcript;
    size_t at = t.find("> " + menu, t.find("> close dialog"));
    for (int k = 1; k <= steps + 1 && at != std::string::npos; ++k) {
      const size_t pressed = t.find("> " + button, at);
      const std::string opening = t.substr(at, pressed - at);
      size_t boxes = 0;
      for (size_t p = opening.find("message: "); p != std::string::npos; p = opening.find("message: ", p + 1)) ++boxes;
      const bool found = k <= steps;
      EXPECT_EQ(boxes, found ? 1u : 0u) << trace << ", the opening after the press stopped before step " << k << "\n" << opening;
      if (found) {
        EXPECT_NE(opening.find("message: 警告！: 工程文件夹 D:\\ZOQPROJ\\ 中"), std::string::npos) << trace << opening;
        if (static_cast<size_t>(k) <= truth.size()) {
          const bool said_new = opening.find("都是那次计算写入的") != std::string::npos;
          const bool said_old = opening.find("都已改回那次计算之前的文件") != std::string::npos ||
                                opening.find("原有的文件都没有改动") != std::string::npos;
          EXPECT_TRUE(truth[k - 1] == "new" ? said_new && !said_old : said_old && !said_new)
              << trace << ": the files " << truth[k - 1] << ", the box untrue\n" << opening;
        }
      }
      at = t.find("> " + menu, pressed);
    }
    const fs::path project = ProgramRun{0, {}, home}.project();
    for (const std::string& f : files) EXPECT_EQ(read_bytes(project / f), fresh[f]) << trace << ": " << f << " not written";
    EXPECT_EQ(hidden_files(project), "") << trace << ": hidden files after the last press";
    counted += std::string(counted.empty() ? "" : ", ") + std::to_string(steps) +
               (exchange ? " exchanged" : owners ? " moved aside" : " moved aside, no owners");
  }
  std::printf("[ commit   ] module %d: the steps of its commit stopped in turn: %s\n", hm.code, counted.c_str());
}

// Mended: a damaged record (cut before its END, a tab turned to a space, its head word
// altered) was taken for one cut before its press had replaced anything: it and every
// hidden file were removed, the only copy of the old input data file among them, the case
// stayed mixed, and the box said that nothing had changed. The saved case's press over the
// files of an earlier calculation, stopped dead after its first file took its place, its
// record damaged in each way in turn before the program starts again: as the dialog
// opens, nothing in the project folder or beside it is moved or removed, and one box says
// that the record is damaged and names every hidden file kept. Each time the folder is
// then put back by hand; the last press goes through.
void check_damaged_records(const Module& m, const HostileModule& hm, const Outcome& base,
                           const std::vector<std::string>& files) {
  struct Damage {
    const char* name;
    std::string (*damage)(std::string);
  };
  const Damage damages[] = {
      {"cut before its END", [](std::string r) { return r.substr(0, r.rfind("END")); }},
      {"a tab turned to a space", [](std::string r) { return r.replace(r.find("\nF\t") + 2, 1, " "); }},
      {"its head word altered", [](std::string r) { return r.replace(0, 10, "ZOQ_COMMIT"); }},
  };
  const std::string menu = "menu " + std::to_string(m.menu), button = "button " + std::to_string(m.button);
  const std::string pid = std::to_string(::getpid());
  std::string s;
  for (size_t k = 0; k <= std::size(damages); ++k) s += menu + "\n" + button + "\nclose dialog\n";
  size_t round = 0;  // the damage done before the program starts again (from 1)
  std::map<std::string, std::string> crashed;  // the drives folder as the damage left it
  std::vector<std::vector<std::string>> kept;  // the hidden files each box must name
  bool damaged = false;
  const ProgramRun r = run_in_process(s, [&](const std::string& line, const fs::path& drives) {
    const fs::path project = ProgramRun{0, {}, drives}.project();
    if (round == 0 && line == menu) plant_outside(drives);
    if (line == menu && crashed_for_tests()) {
      crash_at_for_tests(0);
      const fs::path record = project / (".zoq-commit." + pid);
      damaged = fs::exists(record);
      if (damaged) write_bytes(record, damages[round - 1].damage(read_bytes(record)));
      crashed = everything_under(drives);
      kept.emplace_back();
      for (const fs::directory_entry& e : fs::directory_iterator(project)) {
        const std::string name = e.path().filename().string();
        if (name.size() > 5 && name.substr(name.size() - 5) == ".part") kept.back().push_back("D:\\ZOQPROJ\\" + name);
      }
      std::sort(kept.back().begin(), kept.back().end());
      return;
    }
    if (line != button) return;
    if (round > 0) {
      SCOPED_TRACE("module " + std::to_string(hm.code) + ", its record " + damages[round - 1].name);
      EXPECT_TRUE(damaged) << "no record of a commit after the first file took its place";
      EXPECT_EQ(everything_under(drives), crashed) << "a file moved or removed for a damaged record";
      // Put back by hand.
      for (const fs::directory_entry& e : fs::directory_iterator(project)) {
        if (e.path().filename().string().front() == '.') fs::remove(e.path());
      }
    }
    if (round == std::size(damages)) return;
    for (const std::string& f : files) write_bytes(project / f, f == m.input ? base.first.input_bytes : earlier_bytes(f));
    ++round;
    // Stopped after the first file took its place (a press of one file, as it marks its record).
    crash_at_for_tests(3);
  });
  crash_at_for_tests(0);
  const std::string& t = r.transcript;
  size_t at = t.find("> " + menu, t.find("> close dialog"));
  for (size_t k = 0; k < std::size(damages) && at != std::string::npos; ++k) {
    SCOPED_TRACE("module " + std::to_string(hm.code) + ", its record " + damages[k].name);
    const size_t pressed = t.find("> " + button, at);
    const std::string opening = t.substr(at, pressed - at);
    size_t boxes = 0;
    for (size_t p = opening.find("message: "); p != std::string::npos; p = opening.find("message: ", p + 1)) ++boxes;
    EXPECT_EQ(boxes, 1u) << opening;
    EXPECT_NE(opening.find("message: 警告！: 工程文件夹 D:\\ZOQPROJ\\ 中有一次计算在替换文件时中断（程序被关闭或断电），它留下的记录 D:\\ZOQPROJ\\.zoq-commit." +
                           pid + " 已损坏，没有据此改动任何文件。它的临时文件 "),
              std::string::npos)
        << opening;
    EXPECT_FALSE(k >= kept.size() || kept[k].empty()) << "no hidden file kept";
    for (const std::string& h : k < kept.size() ? kept[k] : std::vector<std::string>()) {
      EXPECT_NE(opening.find(h), std::string::npos) << h << " not named\n" << opening;
    }
    at = t.find("> " + menu, pressed);
  }
  // The folder put back by hand, the last press goes through.
  const size_t last = t.rfind("> button ");
  EXPECT_EQ(t.find("message: ", last), std::string::npos) << t.substr(last);
  EXPECT_EQ(hidden_files(r.project()), "");
}

// A record of a commit sealed as a press seals it (FNV-1a of every byte before its END
// line, the state byte as 0), of the user running, of the process `pid`, naming one file
// as made afresh by a press not yet marked, the bytes it holds as the new ones: a record
// that would have the file removed as a press's that is put back.
std::string forged_record(const std::string& pid, const std::string& name, const std::string& bytes) {
  const auto fnv = [](const std::string& text) {
    unsigned long long h = 14695981039346656037ull;
    for (const char c : text) {
      h ^= static_cast<unsigned char>(c);
      h *= 1099511628211ull;
    }
    return h;
  };
  const std::string text = "ZOQ-COMMIT 0\nU\t" + std::to_string(::geteuid()) + "\nP\tforged\t0\t1\t\nF\t1\t" +
                           std::to_string(bytes.size()) + "\t" + std::to_string(fnv(bytes)) + "\t0\t0\t0\t0\t" + name +
                           "\t." + name + "." + pid + ".part\t\n";
  char seal[17];
  std::snprintf(seal, sizeof seal, "%016llx", fnv(text));
  return text + "END\t" + seal + "\n";
}

// Mended: a sealed record could name any file of its folder (the seal tells damage, not a
// forgery): a user's thesis.doc, the book alone, as made afresh by a press not yet marked,
// was removed, and the box said that it was put back. Beside the files of the saved case's
// press (each as its base run wrote it), a user's file and another module's input data
// file and book; and a record as a press seals it for each file of the folder that the
// module's press does not write (those, and the data bank), and for its input data file
// alone (which no press writes alone), before the dialog opens: nothing in the project
// folder is moved or removed, and the one box as it opens names each record as one whose
// files are none that its press could write.
void check_forged_records(const Module& m, const HostileModule& hm, const ProgramRun& base_run,
                          const std::vector<std::string>& files) {
  SCOPED_TRACE("module " + std::to_string(hm.code) + ", forged records");
  const int other = hm.code == 101 ? 102 : 101;
  char input[16], book[16];
  std::snprintf(input, sizeof input, "zoq-%04d.TXT", other);
  std::snprintf(book, sizeof book, "zoq%04d.tex", other);
  const std::vector<std::string> foreign = {"BANK.YEQ", "thesis.doc", input, book, m.input};
  std::map<std::string, std::string> planted;  // the project folder as the program starts, but the data bank
  const ProgramRun r = run_in_process("menu " + std::to_string(m.menu) + "\nclose dialog\n",
                                      [&](const std::string&, const fs::path& drives) {
    if (!planted.empty()) return;
    const fs::path project = ProgramRun{0, {}, drives}.project();
    for (const std::string& f : files) write_bytes(project / f, read_bytes(base_run.project() / f));
    for (const std::string& f : {std::string("thesis.doc"), std::string(input), std::string(book)}) {
      write_bytes(project / f, "a file of the user's " + f + "\r\n");
    }
    for (size_t k = 0; k < foreign.size(); ++k) {
      const std::string pid = std::to_string(99990001 + k);
      write_bytes(project / (".zoq-commit." + pid), forged_record(pid, foreign[k], read_bytes(project / foreign[k])));
    }
    planted = everything_under(project);
    planted.erase("BANK.YEQ");
  });
  std::map<std::string, std::string> after = everything_under(r.project());
  EXPECT_TRUE(after.erase("BANK.YEQ") == 1) << "the data bank removed";
  EXPECT_EQ(after, planted) << "a file moved or removed\n" << r.transcript;
  const std::string& t = r.transcript;
  const std::string opening = t.substr(t.find("> menu "));
  size_t boxes = 0;
  for (size_t p = t.find("message: "); p != std::string::npos; p = t.find("message: ", p + 1)) ++boxes;
  EXPECT_EQ(boxes, 1u) << t;
  for (size_t k = 0; k < foreign.size(); ++k) {
    EXPECT_NE(opening.find("的记录 D:\\ZOQPROJ\\.zoq-commit." + std::to_string(99990001 + k) +
                           " 所列的文件不在这个文件夹中，或不是那次计算能写下的文件，没有据此改动任何文件。"),
              std::string::npos)
        << foreign[k] << "\n" << opening;
  }
}

// Mended: a file of a press that could not be opened cut another to nothing (the opening
// of one closed, and so put in its place, the empty file opened before it), a file made
// read-only was replaced, and a link planted at a hidden name was followed. For each file
// that the saved case's press writes: its hidden file cannot be created (a disk without a
// free inode), and it is made read-only (the check is the program's own, which binds a
// run as root): one message box names the file and the reason, no result is shown as
// new, every file keeps its bytes and its inode, and no hidden file is left. Then, in one
// run, a link to a file of its own at each file's first hidden name and at the name of
// the build before, and a folder at its second: the press calculates the saved case,
// writes each of its files, and every link, its target and the folder stand as they were.
void check_press_files(const Module& m, const HostileModule& hm, const Outcome& base, const ProgramRun& base_run) {
  std::vector<std::string> files;  // the files that the press writes
  std::error_code ec;
  for (fs::directory_iterator it(base_run.project(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (it->is_regular_file() && name != "BANK.YEQ" && name.front() != '.') files.push_back(name);
  }
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  // One box after the press, `what` the file `f` and `reason` (where given), and what was
  // kept; every file as it was, and no hidden file left.
  auto expect_kept = [&](const HarmedPress& h, const std::string& f, const std::string& reason,
                         const std::string& what = "无法打开文件 ") {
    const fs::path project = h.run.project();
    size_t boxes = 0;
    for (size_t p = h.pressed.find("message: "); p != std::string::npos; p = h.pressed.find("message: ", p + 1)) {
      const std::string box = h.pressed.substr(p, h.pressed.find('\n', p) - p);
      ++boxes;
      EXPECT_NE(box.find("错误！: " + what + "D:\\ZOQPROJ\\"), std::string::npos) << box;
      if (!f.empty()) {
        EXPECT_NE(box.find("\\" + f + "（" + reason + "） ！"), std::string::npos) << box;
      }
      EXPECT_EQ(box.substr(box.size() - std::strlen(kKept)), kKept) << box;
    }
    EXPECT_EQ(boxes, 1u) << h.pressed;
    for (const auto& [id, text] : printed(h.pressed, 0, h.pressed.find("> close dialog"))) {
      // A calculation in two stages whose second dialog is open (1001's rename refused as
      // the dialog is closed) shows no result field.
      if (text == "(no such field)") continue;
      EXPECT_NE(text.find("没有写入"), std::string::npos) << "result " << id << " shown as new\n" << h.pressed;
    }
    for (const auto& [name, was] : h.before) {
      fs::permissions(project / name, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
      EXPECT_TRUE(standing(project / name) == was) << name << " replaced\n" << h.pressed;
    }
    EXPECT_EQ(hidden_files(project), "") << h.pressed;
  };
  for (const std::string& f : files) {
    {
      SCOPED_TRACE("module " + std::to_string(hm.code) + ", no free inode for the hidden file of " + f);
      const HarmedPress h = harmed_press(m, base, files, [&](const fs::path&) { fail_opens_for_tests(f, ENOSPC); });
      expect_kept(h, f, failure_reason(ENOSPC));
    }
    {
      SCOPED_TRACE("module " + std::to_string(hm.code) + ", " + f + " made read-only");
      const HarmedPress h = harmed_press(m, base, files, [&](const fs::path& project) {
        fs::permissions(project / f, static_cast<fs::perms>(0444));
      });
      const fs::path p = h.run.project() / f;
      struct stat st {};
      EXPECT_EQ(::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u, 0444u) << f;
      expect_kept(h, f, failure_reason(EACCES));
    }
    {
      // Mended: a rename refused after others had gone through (a book of another user in
      // a folder with the sticky bit, an append-only book) left those in place.
      SCOPED_TRACE("module " + std::to_string(hm.code) + ", the rename of " + f + " refused");
      const HarmedPress h = harmed_press(m, base, files, [&](const fs::path&) { fail_renames_for_tests(f, EPERM); });
      fail_renames_for_tests("", 0);
      expect_kept(h, f, failure_reason(EPERM), "无法替换文件 ");
    }
    {
      // The same on a disk that can neither exchange two names nor hold a hard link
      // (exFAT): each old file placed before it was moved aside, and is moved back.
      SCOPED_TRACE("module " + std::to_string(hm.code) + ", the rename of " + f + " refused, no exchange and no link");
      const HarmedPress h = harmed_press(m, base, files, [&](const fs::path&) {
        fail_renames_for_tests(f, EPERM);
        no_exchange_for_tests(true);
        no_links_for_tests(true);
      });
      fail_renames_for_tests("", 0);
      no_exchange_for_tests(false);
      no_links_for_tests(false);
      expect_kept(h, f, failure_reason(EPERM), "无法替换文件 ");
    }
  }
  {
    // Mended: two presses in one folder at once could leave the files of one beside those
    // of the other. A press whose folder another process holds writes nothing, and says
    // why.
    SCOPED_TRACE("module " + std::to_string(hm.code) + ", its folder held by another press");
    std::unique_ptr<FolderHeldElsewhere> other;
    const HarmedPress h = harmed_press(m, base, files, [&](const fs::path& project) {
      other = std::make_unique<FolderHeldElsewhere>(project);
    });
    const bool held = other && other->held();
    other.reset();
    EXPECT_TRUE(held);
    expect_kept(h, "", "", "另一个计算正在写入工程文件夹 ");
  }
  check_commit_crashes(m, hm, base, base_run, files);
  check_damaged_records(m, hm, base, files);
  check_forged_records(m, hm, base_run, files);
  SCOPED_TRACE("module " + std::to_string(hm.code) + ", links and folders at the hidden names of its files");
  std::set<std::string> planted;
  const HarmedPress h = harmed_press(m, base, files, [&](const fs::path& project) {
    for (const std::string& f : files) {
      write_bytes(project / ("victim of " + f), "victim\r\n");
      for (const fs::path& at : {hidden_name_of(project / f, 0), project / ("." + f + ".part")}) {
        fs::create_symlink("victim of " + f, at);
        planted.insert(at.filename().string());
      }
      fs::create_directories(hidden_name_of(project / f, 1));
      planted.insert(hidden_name_of(project / f, 1).filename().string());
    }
  });
  const fs::path project = h.run.project();
  EXPECT_EQ(printed(h.pressed, 0, h.pressed.find("> close dialog")), base.results) << h.pressed;
  for (const std::string& f : files) {
    EXPECT_NE(read_bytes(project / f), earlier_bytes(f)) << f << " not written\n" << h.pressed;
    EXPECT_EQ(read_bytes(project / ("victim of " + f)), "victim\r\n") << f;
    EXPECT_TRUE(fs::is_symlink(hidden_name_of(project / f, 0))) << f;
    EXPECT_TRUE(fs::is_symlink(project / ("." + f + ".part"))) << f;
    EXPECT_TRUE(fs::is_directory(hidden_name_of(project / f, 1))) << f;
  }
  EXPECT_EQ(hidden_files(project, planted), "");
}

// A value named as the dialog opens is never calculated as another value nor written
// over: the press refuses it, or (one that the module sets itself) calculates the saved
// case; either way the file keeps its bytes.
void expect_saved_case_or_refused(const Module& m, const Outcome& base, const PlacedRun& run, const std::string& edited) {
  EXPECT_EQ(read_bytes(run.run.file(m.input)), edited) << "written over\n" << run.run.transcript;
  if (!run.calculated) return;
  EXPECT_EQ(read_bytes(run.run.file(m.report)), base.first.report_bytes) << m.report << " of the saved case\n"
                                                                         << run.run.transcript;
  EXPECT_EQ(read_bytes(run.run.file(m.book)), base.first.book_bytes) << m.book << " of the saved case";
}

// Every value of the saved input data file as a hand may leave it unreadable: an integer
// with a point or an exponent ("300." and "300e0", which a READ into an integer refuses),
// a word, a NUL byte, each form written into the first value of a record, then into every
// other value of it at once; and a semicolon for the comma after the record's first value.
// Each value is named as the dialog opens, with the file and its line ("输入数据文件
// zoq-0101.TXT 第 1 行的 B 无法读取！"; a semicolon that joins two values names the record's
// count instead); a press that is refused leaves the file's bytes.
void check_unreadable_values(const Module& m, const HostileModule& hm, const Outcome& base) {
  const std::string& saved = base.first.input_bytes;
  using Form = std::function<std::string(const std::string&)>;  // a value as the form writes it, or ""
  const std::vector<std::pair<std::string, Form>> forms = {
      {"a point", [](const std::string& t) { return t.find('.') == std::string::npos ? t + "." : std::string(); }},
      {"an exponent", [](const std::string& t) { return t.find('.') == std::string::npos ? t + "e0" : std::string(); }},
      {"a word", [](const std::string& t) { return aligned("abc", t); }},
      {"a NUL byte", [](const std::string& t) { return t + std::string(1, '\0'); }},
  };
  const std::vector<std::string> lines = lines_of(saved);
  const size_t n = records_in(lines);
  for (size_t r = 0; r < n; ++r) {
    const std::vector<std::string> fields = fields_of(lines[r]);
    const bool comma = !lines[r].empty() && lines[r].back() == ',';
    const std::string named = "message: 错误！: 输入数据文件 " + m.input + " 第 " + std::to_string(r + 1) + " 行的 ";
    // The record's first value alone, then every other value together: a line with no
    // number left in it would read as a line of names, and the file as cut short.
    for (const auto& [what, form] : forms) {
      for (const bool first : {true, false}) {
        std::vector<std::string> edited_fields = fields;
        size_t count = 0;
        for (size_t k = 0; k < edited_fields.size(); ++k) {
          std::string& f = edited_fields[k];
          if (f.find_first_not_of(' ') == std::string::npos) continue;  // a null value
          const std::string t = form(f);
          if (t.empty() || (k == 0) != first) continue;
          f = t;
          ++count;
        }
        if (count == 0) continue;
        SCOPED_TRACE("module " + std::to_string(hm.code) + ", " + (first ? "the first value" : "every other value") +
                     " of record " + std::to_string(r + 1) + " with " + what);
        std::vector<std::string> edited_lines = lines;
        edited_lines[r] = joined_fields(edited_fields, comma);
        const std::string edited = joined(edited_lines);
        const PlacedRun run = run_placed(m, [&](const fs::path& p) { write_bytes(p, edited); });
        size_t times = 0;
        for (size_t at = run.opened.find(named); at != std::string::npos; at = run.opened.find(named, at + 1)) ++times;
        EXPECT_EQ(times, count) << "not each value named\n" << run.run.transcript;
        expect_clean(run);
        expect_saved_case_or_refused(m, base, run, edited);
      }
    }
    if (fields.size() < 2) continue;
    SCOPED_TRACE("module " + std::to_string(hm.code) + ", record " + std::to_string(r + 1) +
                 " with a semicolon after its first value");
    std::vector<std::string> semi = lines;
    semi[r][semi[r].find(',')] = ';';
    const std::string edited = joined(semi);
    const PlacedRun run = run_placed(m, [&](const fs::path& p) { write_bytes(p, edited); });
    expect_named(run, "输入数据文件 " + m.input + " ");
    expect_saved_case_or_refused(m, base, run, edited);
  }
}

// Every value of the saved file that the module sets itself, blanked: the dialog opens
// without a word, and its press calculates the saved case and writes, in each blank's
// place, the value that the module sets: the saved file byte for byte.
//
// Mended: such a blank was named "第 N 行缺少 X！" as the dialog opened, and the press went
// on and wrote the blank back, where a blank named refuses the press everywhere else.
void check_own_values_blanked(const Module& m, const HostileModule& hm, const Outcome& base,
                              const std::vector<FileSlot>& slots) {
  std::vector<const FileSlot*> own;
  for (const FileSlot& f : slots) {
    if (f.own && !known(hm, 0, "value " + f.name)) own.push_back(&f);
  }
  if (own.empty()) return;
  SCOPED_TRACE("module " + std::to_string(hm.code) + ", each value that the module sets itself blanked");
  const std::string edited = with_values(base.first.input_bytes, own, [](const FileSlot& f) {
    return std::string(static_cast<size_t>(std::max(f.slot.width, 1)), ' ');
  });
  const PlacedRun r = run_placed(m, [&](const fs::path& p) { write_bytes(p, edited); });
  EXPECT_EQ(r.opened.find("message: "), std::string::npos) << "named as the dialog opens\n" << r.run.transcript;
  EXPECT_TRUE(r.calculated) << r.run.transcript;
  EXPECT_EQ(read_bytes(r.run.file(m.input)), base.first.input_bytes) << "not the value that the module sets\n"
                                                                      << r.run.transcript;
  EXPECT_EQ(read_bytes(r.run.file(m.report)), base.first.report_bytes) << m.report << " of the saved case";
  EXPECT_EQ(read_bytes(r.run.file(m.book)), base.first.book_bytes) << m.book << " of the saved case";
}

// Every value of the saved input data file that no field open to input shows (a field
// hidden by the case, a value the module keeps for itself), written at the widest value its
// field of the file holds, and at the most negative: the dialog opened and calculated
// prints no asterisks, NaN or infinity in any file of the project folder. A value that an
// open field shows is typed at its widest by `check_widest`, and the press checks the
// value that a file gives it as it checks the one typed.
void check_widest_in_file(const Module& m, const HostileModule& hm, const std::string& saved,
                          const std::map<int, Slot>& layout) {
  std::set<std::pair<size_t, size_t>> shown;
  for (const auto& [id, slot] : layout) shown.insert({slot.record, slot.place});
  const std::vector<std::string> lines = lines_of(saved);
  const size_t n = records_in(lines);
  for (size_t r = 0; r < n; ++r) {
    const std::vector<std::string> fields = fields_of(lines[r]);
    for (size_t k = 0; k < fields.size(); ++k) {
      const std::string& text = fields[k];
      if (shown.count({r, k}) > 0 || text.find_first_not_of(' ') == std::string::npos) continue;
      const Slot slot = slot_of(r, k, text);
      for (const bool negative : {false, true}) {
        const std::string value = widest_text(slot, 0, negative);
        if (value.empty()) continue;
        SCOPED_TRACE("module " + std::to_string(hm.code) + ", value " + std::to_string(k + 1) + " of record " +
                     std::to_string(r + 1) + " saved as " + value);
        const std::string edited = with_value(saved, slot, value);
        expect_clean(run_placed(m, [&](const fs::path& p) { write_bytes(p, edited); }));
      }
    }
  }
}

// ------------------------------------------------------------------ the saved file edited

// The saved input data file as a hand may edit it: `bytes`, and what its lines hold in the
// places of the saved file's values, by record and place (the text of each value where
// there is one to read; none where a value is missing or blank, and none for a value too
// many, which no place holds).
struct FileEdit {
  std::string shape;  // the kind of edit ("a value deleted"), by which the faults are counted
  std::string what;
  std::string bytes;
  std::vector<std::vector<std::optional<std::string>>> held;
};

// Whether the text of a value is a number, and which.
std::optional<double> number_in(const std::string& text) {
  const size_t b = text.find_first_not_of(" \r");
  if (b == std::string::npos) return std::nullopt;
  const size_t e = text.find_last_not_of(" \r");
  const std::string t = text.substr(b, e - b + 1);
  char* end = nullptr;
  const double x = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || !std::isfinite(x)) return std::nullopt;
  return x;
}

// The number that the text of a value of the file gives the variable of `slot`, or none
// where its field cannot read it (a point or an exponent in an integer, a word).
std::optional<double> number_for(const std::string& text, const Slot& slot) {
  if (slot.decimals < 0 && text.find_first_of(".eEdD") != std::string::npos) return std::nullopt;
  return number_in(text);
}

// Whether two numbers are one value at the decimals of `shown_text` (as a field shows it
// or a file writes it).
bool same_number(double x, double y, const std::string& shown_text) {
  return std::fabs(x - y) <= 0.5 * std::pow(10.0, -decimals_shown(shown_text)) + 1e-6 * std::fabs(y);
}

// The edits of the saved file: each value deleted, blanked and written twice; a value
// inserted at each place of each record; each record dropped, blanked, written twice and split
// in two lines at its middle comma; trailing text after each record's last value; a
// record after the last; and the file cut at every byte of its last record, its line end
// included.
std::vector<FileEdit> edits_of(const std::string& saved) {
  const std::vector<std::string> lines = lines_of(saved);
  const size_t n = records_in(lines);
  std::vector<std::vector<std::string>> fields(n);
  std::vector<bool> comma(n);
  for (size_t r = 0; r < n; ++r) {
    fields[r] = fields_of(lines[r]);
    comma[r] = !lines[r].empty() && lines[r].back() == ',';
  }
  const std::vector<std::string> notes(lines.begin() + static_cast<long>(n), lines.end());
  // What the first lines of values of an edited file hold in the saved records' places.
  auto held_in = [&](const std::vector<std::string>& records) {
    std::vector<std::vector<std::optional<std::string>>> held(n);
    for (size_t r = 0; r < n; ++r) {
      held[r].assign(fields[r].size(), std::nullopt);
      if (r >= records.size()) continue;
      const std::vector<std::string> f = fields_of(records[r]);
      for (size_t k = 0; k < f.size() && k < held[r].size(); ++k) {
        if (f[k].find_first_not_of(" \r") != std::string::npos) held[r][k] = f[k];
      }
    }
    return held;
  };
  auto file_of = [&](const std::vector<std::string>& records) {
    std::vector<std::string> all = records;
    all.insert(all.end(), notes.begin(), notes.end());
    return joined(all);
  };
  std::vector<std::string> saved_records(lines.begin(), lines.begin() + static_cast<long>(n));
  const auto saved_held = held_in(saved_records);

  // A READ takes a run of blanks as one blank: edits that differ only in the length of
  // their runs of blanks (a cut among a value's leading blanks) are read alike, and made
  // once.
  auto read_alike = [](const std::string& bytes) {
    std::string out;
    for (const char c : bytes) {
      if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    }
    return out;
  };
  std::vector<FileEdit> out;
  std::set<std::string> made{read_alike(saved)};
  auto add = [&](std::string shape, std::string what, std::string bytes,
                 std::vector<std::vector<std::optional<std::string>>> held) {
    if (!made.insert(read_alike(bytes)).second) return;
    out.push_back({std::move(shape), std::move(what), std::move(bytes), std::move(held)});
  };
  // A record of the saved file with its fields as `edit` leaves them.
  auto with_fields = [&](size_t r, const std::vector<std::string>& f) {
    std::vector<std::string> records = saved_records;
    records[r] = joined_fields(f, comma[r]);
    return records;
  };
  for (size_t r = 0; r < n; ++r) {
    const std::string record = "record " + std::to_string(r + 1);
    const std::vector<std::string>& f = fields[r];
    for (size_t k = 0; k < f.size(); ++k) {
      const std::string value = "value " + std::to_string(k + 1) + " of " + record;
      std::vector<std::string> e = f;
      e.erase(e.begin() + static_cast<long>(k));
      auto records = with_fields(r, e);
      add("a value deleted", "with " + value + " deleted", file_of(records), held_in(records));
      e = f;
      e[k] = std::string(f[k].size(), ' ');
      records = with_fields(r, e);
      add("a value blank", "with " + value + " blank", file_of(records), held_in(records));
      e = f;
      e.insert(e.begin() + static_cast<long>(k), f[k]);
      records = with_fields(r, e);
      add("a value written twice", "with " + value + " written twice", file_of(records), held_in(records));
    }
    for (size_t k = 0; k <= f.size(); ++k) {
      std::vector<std::string> e = f;
      e.insert(e.begin() + static_cast<long>(k), "    1");
      const auto records = with_fields(r, e);
      add("a value inserted", "with a value inserted at place " + std::to_string(k + 1) + " of " + record, file_of(records),
          held_in(records));
    }
    std::vector<std::string> records = saved_records;
    records.erase(records.begin() + static_cast<long>(r));
    add("a record dropped", "without " + record, file_of(records), held_in(records));
    records = saved_records;
    records[r] = std::string(lines[r].size(), ' ');
    add("a record blank", "with " + record + " blank", file_of(records), held_in(records));
    records = saved_records;
    records.insert(records.begin() + static_cast<long>(r), saved_records[r]);
    add("a record written twice", "with " + record + " written twice", file_of(records), held_in(records));
    if (f.size() > 1) {
      const size_t half = f.size() / 2;
      const std::vector<std::string> head(f.begin(), f.begin() + static_cast<long>(half));
      const std::vector<std::string> tail(f.begin() + static_cast<long>(half), f.end());
      records = saved_records;
      records[r] = joined_fields(head, true);
      records.insert(records.begin() + static_cast<long>(r + 1), joined_fields(tail, comma[r]));
      // A READ runs on into the next line: the split record holds the saved values.
      add("a record split", record + " split in two lines", file_of(records), saved_held);
    }
    records = saved_records;
    records[r] += "  ! note";
    add("text after a record's last value", "with text after the last value of " + record, file_of(records), saved_held);
  }
  if (n == 0) return out;
  std::vector<std::string> records = saved_records;
  records.push_back("    1,    1");
  add("a record after the last", "with a record after the last", file_of(records), saved_held);
  // Cut at every byte of the last record: from none of it to its whole line end.
  size_t from = 0;
  for (size_t r = 0; r + 1 < n; ++r) from += lines[r].size() + 2;
  for (size_t at = from; at <= from + lines[n - 1].size() + 2 && at < saved.size(); ++at) {
    const std::string cut = saved.substr(0, at);
    std::vector<std::string> cut_records(saved_records.begin(), saved_records.end() - 1);
    if (at > from) cut_records.push_back(saved.substr(from, std::min(at - from, lines[n - 1].size())));
    add("cut in its last record", "cut after " + std::to_string(at) + " bytes (" + std::to_string(at - from) + " of its last record)", cut,
        held_in(cut_records));
  }
  return out;
}

// What went wrong with an edit, by kind (the counts of a module are printed by kind).
struct EditFaults {
  std::map<std::string, size_t> kinds;
  std::map<std::string, size_t> shapes;  // the edits that fail, by their kind
  size_t edits = 0;
  size_t failed = 0;
};

// The saved case's input data file edited as `e` leaves it, the dialog opened, calculated,
// closed and opened again. Either the dialog shows the saved case without a word, and its
// press calculates the saved case's results, brief report and book and writes the saved
// file byte for byte; or a message box names the file and its line as the dialog opens:
// then each value of an edit field is shown as the edited file holds it in its place
// (none where it holds none), a press that is refused leaves the file's bytes, and one
// that calculates writes what the dialog showed (the dialog opened again shows it) and,
// for every value that no open field shows, what the edited file holds in its place: no
// value that the user did not see. No run leaves NaN or infinity in a file of the project
// folder, and none that calculates asterisks.
void check_edit(const Module& m, const HostileModule& hm, const Outcome& base, const std::vector<FileSlot>& slots,
                const FileEdit& e, EditFaults& faults) {
  const std::string menu = "menu " + std::to_string(m.menu) + "\n";
  // The labels as the module sets them (1003 names its count field "弯筋根数").
  const std::map<int, int> labels = labels_of(m);
  std::string label_prints;
  for (const auto& [field, label] : labels) label_prints += "print " + std::to_string(label) + "\n";
  const std::string s = menu + prints(m, input_field) + label_prints + "button " + std::to_string(m.button) + "\n" +
                        prints(m, result_field) + "close dialog\n";
  bool seeded = false;
  const ProgramRun r = run_in_process(s, [&](const std::string&, const fs::path& drives) {
    if (!seeded) seed(m, drives, e.bytes);
    seeded = true;
  });
  // The files as the press leaves them, once the dialog is closed (a calculation in two
  // stages keeps them open until then); bytes alone, as most runs read no text of them.
  Snapshot first;
  first.input_bytes = read_bytes(r.file(m.input));
  first.report_bytes = read_bytes(r.file(m.report));
  first.book_bytes = read_bytes(r.file(m.book));
  const std::string& t = r.transcript;
  const size_t pressed = t.find("> button ");
  const size_t close = t.find("> close dialog", pressed == std::string::npos ? 0 : pressed);
  const std::string opened = t.substr(0, pressed);
  const std::map<int, std::string> before = printed(t, 0, pressed);
  const std::map<int, std::string> results = printed(t, pressed, close);
  const bool calculated = !first.report_bytes.empty() && from_gbk(first.report_bytes).find(kInputError) == std::string::npos &&
                          no_input_error(results);

  // The messages as the dialog opens that name the file and a line of it (an empty file,
  // which has none, by its name).
  static const std::regex line_named("第 [0-9]+ 行");
  std::string messages;
  std::string own_messages;  // the others: the module's own checks of the values it read
  bool named = false;
  for (size_t p = opened.find("message: "); p != std::string::npos; p = opened.find("message: ", p + 1)) {
    const std::string box = opened.substr(p, opened.find('\n', p) - p);
    messages += box + "\n";
    if (box.find(m.input) != std::string::npos && (e.bytes.empty() || std::regex_search(box, line_named))) {
      named = true;
    } else {
      own_messages += box + "\n";
    }
  }
  // Whether the module named a field's value by the field's label (its words before the
  // first blank) as the dialog opened: a value that it corrects as it opens, and shows
  // corrected (1003's bent bars below 2 shown as 2).
  auto corrected = [&](int id) {
    const auto l = labels.find(id);
    if (l == labels.end()) return false;
    const std::string label = shown(before, l->second);
    const std::string words = label.substr(0, label.find(' '));
    return words.size() >= 2 && own_messages.find(words) != std::string::npos;
  };

  std::vector<std::string> found;  // "kind: detail"
  auto fault = [&](const std::string& kind, const std::string& detail) { found.push_back(kind + ": " + detail); };
  // A value or a record that the file holds as blanks is named and not calculated as
  // another value, nor written over: no older file's layout takes it (only a file that
  // ends before a record lacks it).
  // A value that the module sets itself, left blank, is no value missing: the dialog opens
  // without a word and the press writes the value that the module sets (the saved file).
  bool own_blanks = true;
  for (const FileSlot& f : slots) {
    const bool held = f.slot.record < e.held.size() && f.slot.place < e.held[f.slot.record].size() &&
                      e.held[f.slot.record][f.slot.place];
    if (!held && !f.own) own_blanks = false;
  }
  const bool blanks = (e.shape == "a value blank" || e.shape == "a record blank") && !own_blanks;
  if (blanks && !named) fault("blanks not named", "");
  if (blanks && calculated && first.input_bytes != e.bytes) fault("blanks written over", m.input);
  if (r.status != 0 || t.find("refused:") != std::string::npos) fault("the run failed", "status " + std::to_string(r.status));
  std::error_code ec;
  for (const fs::directory_entry& f : fs::directory_iterator(r.project(), ec)) {
    if (!f.is_regular_file()) continue;
    // Read as text only where its bytes hold the letters of a NaN or an infinity: the
    // second byte of a GBK character may be one of them. An asterisk is never one.
    const std::string bytes = read_bytes(f.path());
    if (may_hold_non_finite(bytes) && !non_finite_in(from_gbk(bytes)).empty()) {
      fault("NaN or infinity in a file", f.path().filename().string());
    }
    if (calculated && bytes.find("**") != std::string::npos) fault("asterisks in a file", f.path().filename().string());
  }

  if (!named) {
    // Read without a word: the saved case, shown, calculated and written again.
    for (const auto& [id, text] : base.reopened) {
      if (listed(hm.skip, id) || shown(before, id) == text) continue;
      fault("not named, shown otherwise than saved",
            "field " + std::to_string(id) + " \"" + shown(before, id) + "\" for \"" + text + "\"");
    }
    if (!calculated) {
      fault("not named, the press does not calculate", "");
    } else {
      for (const auto& [id, text] : base.results) {
        if (shown(results, id) != text) fault("not named, calculated otherwise", "result " + std::to_string(id));
      }
      if (first.report_bytes != base.first.report_bytes) fault("not named, calculated otherwise", m.report);
      if (first.book_bytes != base.first.book_bytes) fault("not named, calculated otherwise", m.book);
      if (first.input_bytes != base.first.input_bytes) fault("not named, written otherwise than saved", m.input);
    }
  } else {
    // Each value of an edit field that shows the file's value as it stands (the saved
    // case shows it so) is shown as the edited file holds it in its place, or empty.
    // An older file's values, named with them.
    const bool taken = !blanks && opened.find("取为") != std::string::npos;
    std::map<int, int> places;  // the places of the file that fill each control
    for (const FileSlot& f : slots) {
      if (f.control != nullptr) ++places[f.control->id];
    }
    for (const FileSlot& f : slots) {
      if (e.bytes.empty()) break;  // the dialog's own values, as on a first entry
      if (!f.open || f.control == nullptr || !edit_field(f.control->kind) || listed(hm.skip, f.control->id)) continue;
      // A control that several places fill shows one of them (211's a).
      if (places[f.control->id] > 1) continue;
      const std::string saved_text = shown(base.reopened, f.control->id);
      const std::optional<double> saved_shown = number_shown(saved_text);
      const std::optional<double> saved_value =
          number_in(fields_of(lines_of(base.first.input_bytes)[f.slot.record])[f.slot.place]);
      if (!saved_shown || !saved_value || !same_number(*saved_shown, *saved_value, saved_text)) continue;
      const std::string now = shown(before, f.control->id);
      const std::optional<std::string>& held = e.held[f.slot.record][f.slot.place];
      const std::optional<double> x = held ? number_for(*held, f.slot) : std::nullopt;
      if (held && !x) continue;  // unreadable: named value by value elsewhere
      const std::optional<double> y = number_shown(now);
      // A value that its own field refuses (a spin box's range) is named by its name and
      // shown as none.
      const bool refused = now.empty() && opened.find("中的 " + f.name + " ") != std::string::npos;
      if (x && y && corrected(f.control->id)) continue;
      if (x ? !(y && same_number(*y, *x, now)) && !refused : (!now.empty() && !taken)) {
        fault("named, a value shown otherwise than the file holds it",
              f.name + " \"" + now + "\" for " + (held ? "\"" + *held + "\"" : "none"));
      }
    }
    if (!calculated) {
      if (first.input_bytes != e.bytes) fault("named, a refused press wrote the file", m.input);
    } else {
      // The dialog opened again over what the press wrote (in a run of its own: most
      // edits need none).
      bool placed = false;
      const ProgramRun again =
          run_in_process(menu + prints(m, input_field) + "close dialog\n", [&](const std::string&, const fs::path& drives) {
            if (!placed) seed(m, drives, first.input_bytes);
            placed = true;
          });
      const std::map<int, std::string> reopened = printed(again.transcript, 0, std::string::npos);
      for (const auto& [id, text] : reopened) {
        if (!asterisks_in(text).empty()) fault("asterisks in a field opened again", std::to_string(id));
      }
      for (const auto& [id, text] : base.reopened) {
        // A number is one value at the decimals of the coarser of the two texts.
        const std::string now = shown(before, id), back = shown(reopened, id);
        const std::optional<double> x = number_shown(now), y = number_shown(back);
        const bool coarser = decimals_shown(now) <= decimals_shown(back);
        if (listed(hm.skip, id) || now == back || (x && y && same_number(*x, *y, coarser ? now : back))) continue;
        fault("named, calculated and written otherwise than shown",
              "field " + std::to_string(id) + " \"" + shown(before, id) + "\", opened again \"" +
                  shown(reopened, id) + "\"");
      }
      const std::vector<std::string> written = lines_of(first.input_bytes);
      for (const FileSlot& f : slots) {
        // An empty file holds no value of the user's: the dialog's own, as on a first entry.
        if (f.open || f.own || e.bytes.empty()) continue;
        const std::optional<std::string>& held = e.held[f.slot.record][f.slot.place];
        std::optional<double> w;
        std::string text = "none";
        if (f.slot.record < written.size()) {
          const std::vector<std::string> wf = fields_of(written[f.slot.record]);
          if (f.slot.place < wf.size()) {
            text = wf[f.slot.place];
            w = number_in(text);
          }
        }
        const std::optional<double> x = held ? number_for(*held, f.slot) : std::nullopt;
        // A value that an older file's layout lacks is named with the value taken.
        const bool taken_named = !blanks && !held && w && opened.find("取为") != std::string::npos &&
                                 opened.find(f.name + "=") != std::string::npos;
        if (!taken_named && (!x || !w || !same_number(*x, *w, text))) {
          fault("named, the press wrote a hidden value that the file does not hold",
                f.name + " written \"" + text + "\" for " + (held ? "\"" + *held + "\"" : "none"));
        }
      }
    }
  }

  ++faults.edits;
  if (found.empty()) return;
  ++faults.failed;
  std::set<std::string> kinds;
  for (const std::string& f : found) kinds.insert(f.substr(0, f.find(": ")));
  for (const std::string& k : kinds) ++faults.kinds[k];
  ++faults.shapes[e.shape];
  // The first few edits that fail in full; the rest counted.
  if (faults.failed > 12) return;
  std::string detail;
  for (const std::string& f : found) detail += "  " + f + "\n";
  ADD_FAILURE() << "module " << hm.code << ", its saved input data file " << e.what << ":\n"
                << detail << "the messages as the dialog opens:\n" << messages;
}

// Every edit of the saved case's input data file (`edits_of`) through `check_edit`; the
// count of the edits that fail, by kind, is printed and asserted zero.
void check_edits_of_saved_file(const Module& m, const HostileModule& hm, const Outcome& base,
                               const std::vector<FileSlot>& slots) {
  EditFaults faults;
  for (const FileEdit& e : edits_of(base.first.input_bytes)) check_edit(m, hm, base, slots, e, faults);
  std::string kinds;
  for (const auto& [kind, count] : faults.kinds) kinds += "\n  " + std::to_string(count) + " " + kind;
  for (const auto& [shape, count] : faults.shapes) kinds += "\n  " + std::to_string(count) + " of " + shape;
  std::printf("[  edits   ] module %d: %zu edits of its saved input data file, %zu fail%s\n", hm.code, faults.edits,
              faults.failed, kinds.c_str());
  EXPECT_EQ(faults.failed, 0u) << "module " << hm.code << ": " << faults.failed << " of " << faults.edits
                               << " edits of its saved input data file fail:" << kinds;
}

// The module of a hostile-input test: its menu item, calculate button, dialog and files.
void find_module(const HostileModule& hm, Module& m) {
  m.row = registry().find(hm.code);
  ASSERT_NE(m.row, nullptr) << "no registry row for module " << hm.code;
  m.dialog = dialog_of(m.row->item.dialog);
  ASSERT_NE(m.dialog, nullptr) << "no dialog resource " << m.row->item.dialog;
  const MenuModule* menu = menu_module(hm.code);
  ASSERT_NE(menu, nullptr);
  m.menu = menu->input;
  m.button = m.row->seq.button != 0 ? m.row->seq.button
                                    : (m.row->seq.more_buttons.empty() ? 0 : m.row->seq.more_buttons.front());
  ASSERT_NE(m.button, 0) << "no calculate button";
  m.report = std::string(rtrim(m.row->report));
  char name[16];
  std::snprintf(name, sizeof name, "zoq%04d.tex", hm.code);
  m.book = name;
  std::snprintf(name, sizeof name, "zoq-%04d.TXT", hm.code);
  m.input = name;
}

// The case without a bad value: it calculates, and its run shows which fields take input
// ("state ID: 1").
void run_base_case(const Module& m, const HostileModule& hm, ProgramRun& base_run, Outcome& base) {
  std::string states;
  for (const Control& c : m.dialog->controls) {
    if (input_field(c.kind)) states += "print state " + std::to_string(c.id) + "\nprint " + std::to_string(c.id) + "\n";
  }
  Snapshot first;
  base_run = run(m, script(m, hm.fields, "", states), first);
  ASSERT_EQ(base_run.transcript.find("refused:"), std::string::npos) << base_run.transcript;
  base = outcome(m, base_run, first);
  ASSERT_TRUE(base.calculated) << "the case of module " << hm.code << " does not calculate\n" << base_run.transcript;
  ASSERT_TRUE(base.calculated_again) << base_run.transcript;
}

}  // namespace

void expect_hostile_input_handled(const HostileModule& hm) {
  Module m;
  find_module(hm, m);
  if (testing::Test::HasFatalFailure()) return;
  ProgramRun base_run;
  Outcome base;
  run_base_case(m, hm, base_run, base);
  if (testing::Test::HasFatalFailure()) return;

  std::vector<Attack> attacks;
  auto add = [&](const Control& c, const std::string& text, const std::string& lines, Expect expect, bool typed,
                 bool first_entry = false) {
    if (known(hm, c.id, text)) return;
    std::string before = typed ? "" : "print " + std::to_string(c.id) + "\n";
    attacks.push_back({&c, text, lines, before, expect, typed, first_entry});
  };
  for (const Control& c : m.dialog->controls) {
    if (!input_field(c.kind) || c.kind == ControlKind::Text || listed(hm.skip, c.id)) continue;
    if (base_run.transcript.find("state " + std::to_string(c.id) + ": 1\n") == std::string::npos) continue;
    const std::string id = std::to_string(c.id);
    if (edit_field(c.kind)) {
      // A blank is typed on a first entry, every other value after the case was saved.
      for (const TableValue& tv : kTable) {
        if (tv.real_only && c.kind != ControlKind::Real) continue;
        const bool negative = std::string(tv.text) == "-1" && !listed(hm.signed_fields, c.id);
        // A spin box takes no value beyond its range, typed or read.
        const bool beyond = !tv.unreadable && beyond_range(c, std::strtod(tv.text, nullptr));
        const Expect e = tv.unreadable || negative || beyond ? Expect::Refused : Expect::Anything;
        add(c, tv.text, "set " + id + " " + tv.text + "\n", e, true, tv.first_entry);
      }
      // A spin box at either end of its range and a step beyond it.
      for (const std::string& text : range_ends(c)) {
        const bool in_table = std::any_of(std::begin(kTable), std::end(kTable),
                                          [&](const TableValue& tv) { return text == tv.text; });
        const Expect e = beyond_range(c, std::strtod(text.c_str(), nullptr)) ? Expect::Refused : Expect::Anything;
        if (!in_table) add(c, text, "set " + id + " " + text + "\n", e, true);
      }
      for (const TypedValue& v : hm.more) {
        if (v.field == c.id) add(c, v.text, "set " + id + " " + v.text + "\n", Expect::Anything, true);
      }
    } else if (c.kind == ControlKind::Menu) {
      // No selection: an input error with a message, never a silent default; left so
      // after the case was saved, and on a first entry as a position beyond the list,
      // which reads the same.
      const auto items = base.first.list_items.find(c.id);
      const int count = items != base.first.list_items.end() ? items->second : 0;
      add(c, "", "pick " + id + " 0\n", Expect::Refused, false);
      add(c, "beyond", "pick " + id + " " + std::to_string(count + 1) + "\n", Expect::Refused, false, true);
      add(c, "first", "pick " + id + " 1\n", Expect::Anything, false);
      if (count > 1) add(c, "last", "pick " + id + " " + std::to_string(count) + "\n", Expect::Anything, false);
    } else if (c.kind == ControlKind::CheckBox) {
      const bool on = shown(base.before, c.id) == "1";
      add(c, "turned", "check " + id + (on ? " 0\n" : " 1\n"), Expect::Anything, false);
    } else if (c.kind == ControlKind::Radio) {
      if (shown(base.before, c.id) == "1") continue;
      add(c, "chosen", "radio " + id + " " + std::to_string(radio_position(*m.dialog, c)) + "\n", Expect::Anything,
          false);
    }
  }
  ASSERT_FALSE(attacks.empty()) << "no field of module " << hm.code << " takes input";
  // Where each control keeps its value in the input data file: the field that a blank on
  // a first entry leaves null, the value that a list's item or a box turned changes.
  std::map<int, Slot> layout;
  for (const Attack& a : attacks) {
    const Outcome o = check_run(m, hm, base, a);
    if (o.first.input_bytes.empty() || layout.count(a.control->id) > 0) continue;
    const bool blank = a.first_entry && a.text.empty() && a.typed;
    if (!blank && (a.typed || a.first_entry || !o.calculated)) continue;
    const std::optional<Slot> slot = changed_slot(base.first.input_bytes, o.first.input_bytes, blank);
    if (slot) layout[a.control->id] = *slot;
  }
  // A refused press writes no file, so that a blank on a first entry shows no field: the
  // field table says where each edit field keeps its value.
  if (const auto values = input_file_values().find(m.input); values != input_file_values().end()) {
    const std::vector<std::string> lines = lines_of(base.first.input_bytes);
    for (const FileValue& v : values->second) {
      if (v.own || v.id == 0 || layout.count(v.id) > 0 || v.line < 1 || static_cast<size_t>(v.line) > lines.size()) continue;
      const std::vector<std::string> fields = fields_of(lines[static_cast<size_t>(v.line - 1)]);
      if (static_cast<size_t>(v.slot) >= fields.size()) continue;
      const size_t r = static_cast<size_t>(v.line - 1), k = static_cast<size_t>(v.slot);
      layout[v.id] = slot_of(r, k, fields[k]);
    }
  }

  // The saved case's input data file as an editor may leave it.
  check_file_read(m, hm, base, "with a UTF-8 byte-order mark", with_byte_order_mark(base.first.input_bytes));
  check_file_read(m, hm, base, "with CR line ends", with_cr_line_ends(base.first.input_bytes));
  check_shown_as_calculated(m, hm, base);
  const std::vector<FileSlot> slots = file_slots(m, base.first.input_bytes, base_run.transcript);
  check_records(m, hm, base, slots);
  check_no_file_to_read(m, hm, base.first.input_bytes);
  check_press_files(m, hm, base, base_run);
  check_unreadable_values(m, hm, base);
  check_unshown_values(m, hm, base, slots);
  check_own_values_blanked(m, hm, base, slots);

  std::vector<const Control*> edits;  // the edit fields open to input
  for (const Control& c : m.dialog->controls) {
    if (!input_field(c.kind) || c.kind == ControlKind::Text || listed(hm.skip, c.id)) continue;
    if (base_run.transcript.find("state " + std::to_string(c.id) + ": 1\n") == std::string::npos) continue;
    const auto slot = layout.find(c.id);
    if (edit_field(c.kind)) {
      edits.push_back(&c);
      // Every spin box edited in the file to either end of its range, which opens without
      // a word, and a step beyond each, which is named and refused.
      if (slot == layout.end()) continue;
      for (const std::string& value : range_ends(c)) {
        if (static_cast<int>(value.size()) > slot->second.width || known(hm, c.id, "saved as " + value)) continue;
        const std::string text = slot->second.decimals >= 0 ? value + ".0" : value;
        const std::string edited = with_value(base.first.input_bytes, slot->second, text);
        if (beyond_range(c, std::strtod(value.c_str(), nullptr))) {
          check_off_value(m, hm, c, edited, text);
          continue;
        }
        SCOPED_TRACE("module " + std::to_string(hm.code) + ", control " + std::to_string(c.id) + " saved as " + text);
        const PlacedRun r = run_placed(m, [&](const fs::path& p) { write_bytes(p, edited); });
        EXPECT_EQ(r.opened.find("message: 错误！: 输入数据文件中的 "), std::string::npos) << r.run.transcript;
      }
      continue;
    }
    // Every list, check box and radio button edited off its values in the file.
    if (slot == layout.end()) continue;
    const bool box = c.kind == ControlKind::CheckBox;
    for (const char* value : {box ? "2" : "9999", "-1"}) {
      if (known(hm, c.id, std::string("saved as ") + value)) continue;
      const std::string text = slot->second.decimals >= 0 ? value + std::string(".0") : value;
      check_off_value(m, hm, c, with_value(base.first.input_bytes, slot->second, text), text);
    }
  }

  for (const Control* c : edits) {
    if (known(hm, c->id, "kept")) continue;
    const std::string value = one_decimal_more(c->kind, shown(base.reopened, c->id));
    if (!value.empty()) check_kept_after_refusal(m, hm, *c, value);
  }
  check_limits_and_pairs(m, hm, base, edits);
  check_widest(m, hm, base, edits, layout);
  check_widest_in_file(m, hm, base.first.input_bytes, layout);
}

void expect_saved_file_edits_handled(const HostileModule& hm) {
  Module m;
  find_module(hm, m);
  if (testing::Test::HasFatalFailure()) return;
  ProgramRun base_run;
  Outcome base;
  run_base_case(m, hm, base_run, base);
  if (testing::Test::HasFatalFailure()) return;
  const std::vector<FileSlot> slots = file_slots(m, base.first.input_bytes, base_run.transcript);
  if (slots.empty()) return;
  check_edits_of_saved_file(m, hm, base, slots);
}

std::string asterisk_lines(const std::string& text) {
  std::string lines;
  size_t b = 0;
  while (b < text.size()) {
    size_t e = text.find('\n', b);
    if (e == std::string::npos) e = text.size();
    const std::string line = text.substr(b, e - b);
    if (line.find("**") != std::string::npos) lines += line + "\n";
    b = e + 1;
  }
  return lines;
}

void expect_limits_kept(const LimitsCase& c, std::initializer_list<int> printed) {
  std::string script = "menu " + std::to_string(c.menu) + "\n" + c.fields + "button " + std::to_string(c.button) + "\n";
  for (int id : printed) script += "print " + std::to_string(id) + "\n";
  ProgramRun run = run_program(script);
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(run.transcript.find("输入数据有误"), std::string::npos) << run.transcript;
  EXPECT_EQ(asterisk_lines(run.transcript.substr(run.transcript.find("> button"))), "");
  for (const std::string& name : {c.files.report, c.files.book}) {
    const std::string text = from_gbk(read_bytes(run.file(name)));
    EXPECT_EQ(asterisk_lines(text), "") << name;
    for (const char* bad : {"nan", "NaN", "inf", "Inf"}) {
      EXPECT_EQ(text.find(bad), std::string::npos) << name << " " << bad;
    }
  }
}

}  // namespace zoq::test
