// GB 50010 4.1.2 (采用强度等级400MPa及以上的钢筋时，混凝土强度等级不应低于C25) over every
// module of the registry: each module's first golden case that calculates, with its
// concrete list and each list of bar grades that its dialog shows open to input found
// in the dialog as it stands before the press (bars, stirrups, ties, meshes alike). For
// each such list, with every other bar list at a grade below 400:
//   - C20 with the bars at 400 is refused with the box of the rule, once;
//   - C25 with bars at 500, C25 with bars at 400 and C20 with bars below 400 are taken
//     without the box, and calculated;
// and no run names the old rule of C30 for bars of 500. The rule holds where the bars are
// used: a list of bars that an input may leave out (may_be_left_out) is held so with its
// bars given, and C20 with that list at 400 and its bars left out is taken and calculated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "beams/bending_dialog.h"
#include "beams/endshear.h"
#include "beams/shear.h"
#include "kit/kit.h"
#include "shell/registry.h"
#include "support/golden_cases.h"
#include "support/module_test.h"
#include "support/script.h"

namespace zoq::test::bar_grades_test {
namespace {

constexpr const char* kRuleBox = "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！";
constexpr const char* kOldRule = "500级和以上钢筋不能用在低于C30混凝土中";
constexpr const char* kInputError = "1025: 输入数据有误，或超出软件能力！";

// Runs where C25 or the grade is refused for a reason of the module's own, not of 4.1.2.
struct OwnRefusal {
  int module;
  const char* grade;  // the bar grade of the run
  const char* why;
};
const OwnRefusal kOwnRefusals[] = {
    {1201, "500", "the fatigue check takes bars and stirrups of 335 and 400 only, and C30 and above"},
    {1201, "400", "the fatigue check takes C30 and above"},
};

bool refused_by_module(int module, const std::string& grade) {
  return std::any_of(std::begin(kOwnRefusals), std::end(kOwnRefusals),
                     [&](const OwnRefusal& r) { return r.module == module && grade == r.grade; });
}

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The bars that an input of the module may leave out, by their grade list: the lines that
// leave them out and those that give them, whatever the golden case gives. Read from every
// read-back that checks 4.1.2: the compression bars of the flanged beams (A's 0, with a'
// 0), the bent-up bars of 109 and 110 (a count of 0), the stirrups of the check 110 (legs
// 0) and the slab bars of 115 (no slab). Every other list is of bars that the member always
// has, or that its design gives.
struct MayBeLeftOut {
  int module;
  int list;
  std::string left_out;
  std::string given;
};
const std::vector<MayBeLeftOut>& may_be_left_out() {
  static const std::vector<MayBeLeftOut> table = [] {
    const std::string no_asp = Script().set(dlg105::kAsp, "0").set(dlg105::kAp, 0);
    const std::string asp = Script().set(dlg105::kAsp, "300").set(dlg105::kAp, 40);
    const std::string no_bent = Script().set(dlg106::kBentCount, 0), bent = Script().set(dlg106::kBentCount, 2);
    return std::vector<MayBeLeftOut>{
        {105, dlg105::kSteelP, no_asp, asp},
        {106, dlg105::kSteelP, no_asp, asp},
        {107, dlg105::kSteelP, no_asp, asp},
        {108, dlg105::kSteelP, no_asp, asp},
        {109, dlg106::kBentSteel, no_bent, bent},
        {110, dlg106::kBentSteel, no_bent, bent},
        {110, dlg106::kStirrupSteel, Script().set(dlg106::kLegs, 0), Script().set(dlg106::kLegs, 2)},
        {115, dlg117::kSlabSteel, Script().set(dlg117::kSlab, 0), Script().set(dlg117::kSlab, 120)},
    };
  }();
  return table;
}

const MayBeLeftOut* may_be_left_out(int module, int list) {
  for (const MayBeLeftOut& m : may_be_left_out()) {
    if (m.module == module && m.list == list) return &m;
  }
  return nullptr;
}

// A list of the dialog: its field and its items as shown.
struct GradeList {
  int id = 0;
  std::vector<std::string> items;
  // The position (from 1) of an item; 0 where the list lacks it.
  int position(const std::string& item) const {
    const auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? 0 : static_cast<int>(it - items.begin()) + 1;
  }
};

bool is_concrete_list(const std::vector<std::string>& items) {
  return !items.empty() && std::all_of(items.begin(), items.end(), [](const std::string& s) {
    return s.size() == 3 && s[0] == 'C' && std::isdigit(static_cast<unsigned char>(s[1])) != 0 &&
           std::isdigit(static_cast<unsigned char>(s[2])) != 0;
  });
}

bool is_bar_grade_list(const std::vector<std::string>& items) {
  static const std::set<std::string> grades = {"235", "300", "335", "400", "500", "600"};
  return std::find(items.begin(), items.end(), "400") != items.end() &&
         std::all_of(items.begin(), items.end(), [](const std::string& s) { return grades.count(s) != 0; });
}

// The case split at its press: the lines before it and the press.
struct SplitCase {
  std::string before;
  std::string press;
};

SplitCase split_at_press(const std::string& script) {
  static const Registry registry = [] {
    Registry r;
    register_all_modules(r);
    return r;
  }();
  SplitCase s;
  std::istringstream lines(script);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream cmd(line);
    std::string verb;
    int id = 0;
    cmd >> verb >> id;
    if (verb == "button" && registry.is_calculate_button(id)) {
      s.press = line + "\n";
      break;
    }
    s.before += line + "\n";
  }
  return s;
}

// The concrete list and the bar-grade lists that the dialog shows open to input before
// the press.
struct DialogLists {
  std::vector<GradeList> concrete;
  std::vector<GradeList> bars;
};

DialogLists lists_of(const PlayedCase& c) {
  const SplitCase s = split_at_press(c.script);
  DialogLists found;
  run_in_process(s.before + s.press, [&](const std::string& line, const std::filesystem::path&) {
    if (line + "\n" != s.press) return;
    const Dialog* d = kit().current_dialog();
    if (d == nullptr) return;
    for (const auto& [id, f] : d->fields) {
      if (f.items.empty() || f.state != 1 || !d->visible(id)) continue;
      std::vector<std::string> items;
      for (const std::string& item : f.items) items.push_back(trimmed(item));
      if (is_concrete_list(items)) found.concrete.push_back({id, items});
      if (is_bar_grade_list(items)) found.bars.push_back({id, items});
    }
  });
  return found;
}

// The lowest grade of a list below 400 that every module takes: 335 where the list has it.
std::string grade_below_400(const GradeList& l) {
  if (l.position("335") != 0) return "335";
  return l.items.front();
}

void expect_rule_kept(const PlayedCase& c) {
  const DialogLists lists = lists_of(c);
  if (lists.concrete.empty() || lists.bars.empty()) GTEST_SKIP() << "no concrete and bar grades";
  const SplitCase s = split_at_press(c.script);
  std::set<int> left_out_run;
  for (const GradeList& bars : lists.bars) {
    struct Run {
      const char* concrete;
      std::string grade;
      bool refused;
    };
    const MayBeLeftOut* optional = may_be_left_out(c.module, bars.id);
    const std::string given = optional != nullptr ? optional->given : "";
    const Run runs[] = {
        {"C20", "400", true},
        {"C25", "500", false},
        {"C25", "400", false},
        {"C20", grade_below_400(bars), false},
        {"C20", "400", false},  // the bars left out (where an input may)
    };
    for (const Run& r : runs) {
      const bool left_out = &r == &runs[std::size(runs) - 1];
      if (left_out && optional == nullptr) continue;
      // Every concrete of the member (a precast beam and its cast-in-place layer) alike.
      const bool offered = std::all_of(lists.concrete.begin(), lists.concrete.end(),
                                       [&](const GradeList& l) { return l.position(r.concrete) != 0; });
      const int grade = bars.position(r.grade);
      if (!offered || grade == 0) continue;  // the dialog does not offer it
      std::string script = s.before + (left_out ? optional->left_out : given);
      for (const GradeList& l : lists.concrete) {
        script += "pick " + std::to_string(l.id) + " " + std::to_string(l.position(r.concrete)) + "\n";
      }
      for (const GradeList& other : lists.bars) {
        const int at = other.id == bars.id ? grade : other.position(grade_below_400(other));
        script += "pick " + std::to_string(other.id) + " " + std::to_string(at) + "\n";
      }
      script += s.press + "print 1025\n";
      SCOPED_TRACE(c.name + ": list " + std::to_string(bars.id) + ", " + r.concrete + " with " + r.grade +
                   (left_out ? ", its bars left out" : ""));
      const std::string t = run_in_process(script).transcript;
      if (left_out) left_out_run.insert(bars.id);
      std::size_t boxes_of_rule = 0;
      for (auto at = t.find(kRuleBox); at != std::string::npos; at = t.find(kRuleBox, at + 1)) ++boxes_of_rule;
      EXPECT_EQ(boxes_of_rule, r.refused ? 1u : 0u) << t;
      EXPECT_EQ(t.find(kOldRule), std::string::npos) << t;
      if (r.refused || !refused_by_module(c.module, r.grade)) {
        EXPECT_EQ(t.find(kInputError) != std::string::npos, r.refused) << t;
      }
    }
  }
  // Every list of the module that an input may leave out is found in its dialog and run
  // without its bars: a list that moved or left the dialog would pass unseen.
  for (const MayBeLeftOut& m : may_be_left_out()) {
    if (m.module != c.module) continue;
    EXPECT_EQ(left_out_run.count(m.list), 1u) << c.name << ": list " << m.list << " not run with its bars left out";
  }
}

class BarGrades : public testing::TestWithParam<PlayedCase> {};

TEST_P(BarGrades, BarsOf400AndAboveTakeC25AndAbove) { expect_rule_kept(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Modules, BarGrades, testing::ValuesIn(played_cases()),
                         [](const testing::TestParamInfo<PlayedCase>& info) { return std::to_string(info.param.module); });

}  // namespace
}  // namespace zoq::test::bar_grades_test
