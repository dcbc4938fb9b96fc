// GB 50010 11.2.1-2 (框支梁、框支柱及抗震等级为一级的框架梁、柱、节点，混凝土强度等级不应低于
// C30) over every module of the registry, from each module's first golden case. A module
// whose member is of seismic grade one is found from its dialog as it stands before the
// press, or from what it says of itself:
//   - a list of seismic grades (an item with "一级", and an item or a label of the dialog
//     with "抗震"): its item of grade one is picked;
//   - a check box whose caption names grade one ("9度的一级抗震等级框架"): it is ticked;
//   - a module whose brief report of its own case says "1级构造": it is of grade one
//     always.
// For each such module, with every concrete list of the dialog at C25 the result fields,
// the brief report and the book name 11.2.1; at C30 none does. Pressed on its defaults
// (a first entry, no file), no module names it. The dialog's own box for concrete below
// C25 is not the rule's and is left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "shell/registry.h"
#include "support/golden_cases.h"
#include "support/module_test.h"
#include "support/test_support.h"

namespace zoq::test::frame_concrete_test {
namespace {

constexpr const char* kClause = "11.2.1";

// Modules with a seismic grade of grade one whose member is no frame member of the clause.
struct OutOfRule {
  int module;
  const char* why;
};
const OutOfRule kOutOfRule[] = {
    {706, "a slab-column joint: a flat slab structure has no frame beams"},
    {901, "a shear wall, of which the same clause asks 不宜低于C25"},
    {903, "a coupling beam of a shear wall"},
    {906, "a coupling beam of a shear wall"},
};

const char* out_of_rule(int module) {
  for (const OutOfRule& o : kOutOfRule) {
    if (o.module == module) return o.why;
  }
  return nullptr;
}

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool has(const std::string& s, const char* what) { return s.find(what) != std::string::npos; }

const Registry& registry() {
  static const Registry r = [] {
    Registry reg;
    register_all_modules(reg);
    return reg;
  }();
  return r;
}

// The case split at its first press: the lines before it and the press.
struct SplitCase {
  std::string before;
  std::string press;
};

SplitCase split_at_press(const std::string& script) {
  SplitCase s;
  std::istringstream lines(script);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream cmd(line);
    std::string verb;
    int id = 0;
    cmd >> verb >> id;
    if (verb == "button" && registry().is_calculate_button(id)) {
      s.press = line + "\n";
      break;
    }
    s.before += line + "\n";
  }
  return s;
}

// What the dialog holds before the press: its concrete lists, the edits that make its
// member one of grade one, and its result fields.
struct FrameDialog {
  std::vector<std::pair<int, int>> c25;  // each concrete list and the position of C25
  std::vector<std::pair<int, int>> c30;
  std::string grade_one;                  // the lines that select grade one
  std::vector<int> results;
  bool offers_c25_and_c30 = true;
};

bool is_concrete_list(const std::vector<std::string>& items) {
  return !items.empty() && std::all_of(items.begin(), items.end(), [](const std::string& s) {
    return s.size() == 3 && s[0] == 'C' && std::isdigit(static_cast<unsigned char>(s[1])) != 0;
  });
}

FrameDialog dialog_of(const SplitCase& s) {
  FrameDialog found;
  run_in_process(s.before + s.press, [&](const std::string& line, const std::filesystem::path&) {
    if (line + "\n" != s.press) return;
    const Dialog* d = kit().current_dialog();
    if (d == nullptr) return;
    bool labels_say_seismic = false;
    for (const auto& [id, f] : d->fields) {
      if (f.ctl != nullptr && f.ctl->kind == ControlKind::Label && d->visible(id) &&
          (has(f.text, "抗震") || has(f.ctl->text, "抗震"))) {
        labels_say_seismic = true;
      }
    }
    for (const auto& [id, f] : d->fields) {
      if (f.ctl == nullptr || !d->visible(id)) continue;
      if (f.ctl->kind == ControlKind::Result) found.results.push_back(id);
      if (f.state != 1) continue;
      if (f.ctl->kind == ControlKind::CheckBox && (has(f.text, "一级") || has(f.ctl->text, "一级"))) {
        found.grade_one += "check " + std::to_string(id) + " 1\n";
      }
      if (f.items.empty()) continue;
      std::vector<std::string> items;
      for (const std::string& item : f.items) items.push_back(trimmed(item));
      if (is_concrete_list(items)) {
        const auto at = [&](const char* c) {
          const auto it = std::find(items.begin(), items.end(), c);
          return it == items.end() ? 0 : static_cast<int>(it - items.begin()) + 1;
        };
        if (at("C25") == 0 || at("C30") == 0) found.offers_c25_and_c30 = false;
        found.c25.push_back({id, at("C25")});
        found.c30.push_back({id, at("C30")});
        continue;
      }
      const bool seismic = labels_say_seismic || std::any_of(items.begin(), items.end(), [](const std::string& i) {
                             return has(i, "抗震");
                           });
      if (!seismic) continue;
      for (std::size_t i = 0; i < items.size(); ++i) {
        // Grade one itself, not grade one at intensity 9 where the list has both.
        if (has(items[i], "一级") && !has(items[i], "9度")) {
          found.grade_one += "pick " + std::to_string(id) + " " + std::to_string(i + 1) + "\n";
          break;
        }
      }
    }
  });
  return found;
}

// The case played as it stands says that its member is of grade one always.
bool of_grade_one_always(const PlayedCase& c) {
  const ProgramRun run = run_in_process(c.script);
  const ModuleRow* row = registry().find(c.module);
  const std::filesystem::path report = run.file(row->report);
  if (!std::filesystem::exists(report)) return false;
  for (const std::string& line : read_lines(report)) {
    if (has(line, "1级构造")) return true;
  }
  return false;
}

std::string picks(const std::vector<std::pair<int, int>>& lists) {
  std::string s;
  for (const auto& [id, position] : lists) s += "pick " + std::to_string(id) + " " + std::to_string(position) + "\n";
  return s;
}

// Where a run names the clause: its result fields, its brief report, its book.
struct Named {
  bool results = false, report = false, book = false;
  std::string transcript;
};

std::string text_of(const std::filesystem::path& p) {
  if (!std::filesystem::exists(p)) return "";
  std::string all;
  for (const std::string& line : read_lines(p)) all += line + "\n";
  return all;
}

Named named_by(int module, const std::string& script, const std::vector<int>& results) {
  std::string prints;
  for (int id : results) prints += "print " + std::to_string(id) + "\n";
  const ProgramRun run = run_in_process(script + prints);
  Named n;
  n.transcript = run.transcript;
  for (int id : results) {
    const std::string head = std::to_string(id) + ": ";
    std::istringstream lines(run.transcript);
    std::string line;
    while (std::getline(lines, line)) {
      if (line.rfind(head, 0) == 0 && has(line, kClause)) n.results = true;
    }
  }
  const std::string report = text_of(run.file(registry().find(module)->report));
  n.report = has(report, kClause);
  char book[16];
  std::snprintf(book, sizeof book, "zoq%04d.tex", module);
  n.book = has(text_of(run.file(book)), kClause);
  n.transcript += "\n--- brief report:\n" + report;
  return n;
}

void expect_rule_kept(const PlayedCase& c) {
  if (const char* why = out_of_rule(c.module)) GTEST_SKIP() << "out of the rule: " << why;
  const SplitCase s = split_at_press(c.script);
  const FrameDialog d = dialog_of(s);
  std::string grade_one = d.grade_one;
  if (grade_one.empty() && !of_grade_one_always(c)) GTEST_SKIP() << "no member of seismic grade one";
  if (d.c25.empty() || !d.offers_c25_and_c30) GTEST_SKIP() << "no concrete list with C25 and C30";
  {
    SCOPED_TRACE(c.name + " at grade one with C25");
    const Named n = named_by(c.module, s.before + grade_one + picks(d.c25) + s.press, d.results);
    EXPECT_TRUE(n.results) << n.transcript;
    EXPECT_TRUE(n.report) << n.transcript;
    EXPECT_TRUE(n.book) << n.transcript;
  }
  {
    SCOPED_TRACE(c.name + " at grade one with C30");
    const Named n = named_by(c.module, s.before + grade_one + picks(d.c30) + s.press, d.results);
    EXPECT_FALSE(n.results || n.report || n.book) << n.transcript;
  }
}

// A first entry pressed as it opens: the defaults of every module meet the rule.
void expect_defaults_meet(const PlayedCase& c) {
  const SplitCase s = split_at_press(c.script);
  const std::string menu = s.before.substr(0, s.before.find('\n') + 1);
  const Named n = named_by(c.module, menu + s.press, dialog_of({menu, s.press}).results);
  EXPECT_FALSE(n.results || n.report || n.book) << n.transcript;
}

std::string module_name(const testing::TestParamInfo<PlayedCase>& info) { return std::to_string(info.param.module); }

class FrameConcrete : public testing::TestWithParam<PlayedCase> {};

TEST_P(FrameConcrete, GradeOneFramesTakeC30AndAbove) { expect_rule_kept(GetParam()); }
TEST_P(FrameConcrete, DefaultsMeetTheRule) { expect_defaults_meet(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Modules, FrameConcrete, testing::ValuesIn(played_cases()), module_name);

}  // namespace
}  // namespace zoq::test::frame_concrete_test
