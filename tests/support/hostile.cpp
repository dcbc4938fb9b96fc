#include "support/hostile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "kit/resource.h"
#include "shell/menu.h"
#include "shell/registry.h"
#include "support/module_test.h"
#include "text/gbk.h"

namespace zoq::test {
namespace fs = std::filesystem;

namespace {

// The bad values; `real_only` ones read as a blank in an integer field.
struct TableValue {
  const char* text;
  bool real_only;
};

const TableValue kTable[] = {
    {"", false},           {"nan", false},         {"inf", true},  {"-inf", true}, {"0x10", false}, {"-", false},
    {"1e", true},          {"1e-45", true},        {"1e-6", true}, {"-1", false},  {"0", false},    {"99999", false},
    {"2147483647", false}, {"99999999999", false}, {"1e30", true}, {"1e39", true},  {"0.001", true},
};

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

// The "ID: text" lines of a transcript from `from` to `to`, by field (a text of several
// lines joined with line ends).
std::map<int, std::string> printed(const std::string& t, size_t from, size_t to) {
  std::map<int, std::string> out;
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

std::string file_text(const fs::path& p) { return from_gbk(read_bytes(p)); }

struct Module {
  const ModuleRow* row = nullptr;
  const DialogResource* dialog = nullptr;
  int menu = 0;
  int button = 0;
  std::string book;
  std::string report;
};

std::string script(const Module& m, const std::string& fields, const std::string& attack, const std::string& before) {
  std::string s = "menu " + std::to_string(m.menu) + "\n" + fields + attack + before;
  s += "button " + std::to_string(m.button) + "\n";
  for (const Control& c : m.dialog->controls) {
    if (c.kind == ControlKind::Result) s += "print " + std::to_string(c.id) + "\n";
  }
  s += "close dialog\nmenu " + std::to_string(m.menu) + "\n";
  for (const Control& c : m.dialog->controls) {
    if (input_field(c.kind)) s += "print " + std::to_string(c.id) + "\n";
  }
  return s;
}

struct Outcome {
  bool calculated = false;
  std::map<int, std::string> results;
  std::map<int, std::string> reopened;
};

Outcome outcome(const Module& m, const ProgramRun& run) {
  Outcome o;
  const std::string& t = run.transcript;
  const size_t button = t.find("> button " + std::to_string(m.button));
  const size_t close = t.find("> close dialog", button == std::string::npos ? 0 : button);
  const size_t reopen = t.rfind("> menu ");
  o.results = printed(t, button, close);
  o.reopened = printed(t, reopen, std::string::npos);
  const fs::path report = run.file(m.report);
  o.calculated = fs::exists(report) && file_text(report).find("输入数据有误，或超出软件能力！") == std::string::npos;
  return o;
}

}  // namespace

void expect_hostile_input_handled(const HostileModule& hm) {
  Module m;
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
  char book[16];
  std::snprintf(book, sizeof book, "zoq%04d.tex", hm.code);
  m.book = book;

  // The case without a bad value: it calculates, and shows which fields take input.
  std::string states;
  for (const Control& c : m.dialog->controls) {
    if (input_field(c.kind)) states += "print state " + std::to_string(c.id) + "\n";
  }
  const ProgramRun base_run = run_in_process(script(m, hm.fields, "", states));
  ASSERT_EQ(base_run.transcript.find("refused:"), std::string::npos) << base_run.transcript;
  const Outcome base = outcome(m, base_run);
  ASSERT_TRUE(base.calculated) << "the case of module " << hm.code << " does not calculate\n" << base_run.transcript;

  std::vector<const Control*> fields;
  for (const Control& c : m.dialog->controls) {
    if (!edit_field(c.kind) && c.kind != ControlKind::Menu) continue;
    if (std::find(hm.skip.begin(), hm.skip.end(), c.id) != hm.skip.end()) continue;
    const std::string state = "state " + std::to_string(c.id) + ": 1\n";
    if (base_run.transcript.find(state) == std::string::npos) continue;
    fields.push_back(&c);
  }
  ASSERT_FALSE(fields.empty()) << "no field of module " << hm.code << " takes input";

  for (const Control* c : fields) {
    for (const TableValue& tv : kTable) {
      if (c->kind == ControlKind::Menu) break;
      if (tv.real_only && c->kind != ControlKind::Real) continue;
      if (std::string(tv.text) == "0.001" && !hm.kept_values) continue;
      const bool known = std::any_of(hm.known.begin(), hm.known.end(), [&](const KnownFault& k) {
        return k.field == c->id && std::string(k.text) == tv.text;
      });
      if (known) continue;
      const std::string attack = "set " + std::to_string(c->id) + " " + tv.text + "\n";
      SCOPED_TRACE("module " + std::to_string(hm.code) + ", field " + std::to_string(c->id) + " = \"" + tv.text + "\"");
      const ProgramRun run = run_in_process(script(m, hm.fields, attack, ""));
      const Outcome o = outcome(m, run);
      EXPECT_EQ(run.status, 0) << run.transcript;
      EXPECT_EQ(run.transcript.find("refused:"), std::string::npos) << run.transcript;

      std::error_code ec;
      for (const fs::directory_entry& e : fs::directory_iterator(run.project(), ec)) {
        if (!e.is_regular_file()) continue;
        const std::string bad = non_finite_in(file_text(e.path()));
        EXPECT_EQ(bad, "") << e.path().filename() << " holds a non-finite value";
      }
      if (o.calculated) {
        for (const auto& [id, text] : o.results) {
          EXPECT_EQ(non_finite_in(text), "") << "result " << id;
          EXPECT_EQ(asterisks_in(text), "") << "result " << id;
        }
        for (const std::string& name : {m.report, m.book}) {
          const std::string text = file_text(run.file(name));
          EXPECT_EQ(asterisks_in(text), "") << name;
        }
      }
      if (o.calculated && hm.kept_values) {
        // A value that was calculated comes back on reopening, not as a zero that the input
        // data file made of it.
        const auto it = o.reopened.find(c->id);
        const double typed = std::strtod(tv.text, nullptr);
        const double back = it == o.reopened.end() ? 0.0 : std::strtod(it->second.c_str(), nullptr);
        EXPECT_FALSE(typed != 0.0 && back == 0.0)
            << "field " << c->id << " calculated with " << tv.text << " reopened as \""
            << (it == o.reopened.end() ? "(missing)" : it->second) << "\"";
      }
      for (const auto& [id, text] : base.reopened) {
        if (id == c->id) continue;
        const auto it = o.reopened.find(id);
        EXPECT_TRUE(it != o.reopened.end() && it->second == text)
            << "field " << id << " reopened as \"" << (it == o.reopened.end() ? "(missing)" : it->second)
            << "\" instead of \"" << text << "\"";
      }
    }
    if (c->kind == ControlKind::Menu) {
      SCOPED_TRACE("module " + std::to_string(hm.code) + ", list " + std::to_string(c->id) + " with no selection");
      const bool known =
          std::any_of(hm.known.begin(), hm.known.end(), [&](const KnownFault& k) { return k.field == c->id; });
      if (known) continue;
      const ProgramRun run = run_in_process(script(m, hm.fields, "pick " + std::to_string(c->id) + " 0\n", ""));
      const Outcome o = outcome(m, run);
      EXPECT_EQ(run.status, 0) << run.transcript;
      // A list with no selection is an input error, never a silent default.
      EXPECT_FALSE(o.calculated) << run.transcript;
      EXPECT_NE(run.transcript.find("message: "), std::string::npos) << run.transcript;
    }
  }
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

}  // namespace zoq::test
