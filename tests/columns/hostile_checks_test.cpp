// The axial checks, the spiral columns, the eccentric tension and compression checks and
// the precast column base under hostile input: the bad values of the shared table in
// every field of their dialogs, from a case that each module calculates.
#include <string>

#include <gtest/gtest.h>

#include "columns/basejoint.h"
#include "support/hostile.h"
#include "support/module_test.h"
#include "support/test_support.h"
#include "text/gbk.h"

namespace zoq::test::hostile_checks_test {
namespace {

const HostileModule kChecks[] = {
    // The ratio of 202's last check (1017) only shows the file's value: the press does not read it.
    {202, "set 1042 4000\nset 1015 2000\n", {}, {1017}},
    {203, "set 1057 4000\nset 1021 2000\nset 1015 3500\n"},
    // A's shown again in one decimal.
    {204, "set 1057 4000\nset 1021 2000\n", {}, {}, {}, {{1021, "2000.06"}}},
    // Dialog 128: N (or e0) and M (or M1/M2) are signed.
    {205, "set 1015 500\nset 1021 100\n", {}, {}, {1015, 1021}},
    {206, "set 1017 1300\nset 1019 200\nset 1015 200\nset 1021 100\n", {}, {}, {1015, 1021}, {{1017, "1300.06"}}},
    {209, "set 1017 1500\nset 1019 1000\nset 1015 400\nset 1021 0.5\n", {}, {}, {1015, 1021}},
    {210, "set 1017 1500\nset 1019 1000\nset 1015 800\nset 1021 1.0\n", {}, {}, {1015, 1021}},
    {222, "", {}, {}, {dlg143::kN}},  // N: compression positive, tension negative
    {223, "set 1017 1300\nset 1019 200\nset 1015 500\n"},
};

ZOQ_HOSTILE_INPUT(ColumnChecks, kChecks);

// The largest (and smallest) values that each dialog accepts, together, for the checks
// above and for the circular, annular and biaxial columns: the lines and the book hold
// every value that they give (no asterisks), whatever the verdict.
struct Limits {
  const char* name;
  int menu;
  int button;
  const char* fields;
  const char* report;
  const char* book;
};

#define SECTION_MAX "set 1086 9999\nset 1089 9999\nset 1042 999\npick 1035 13\nset 1019 99999999\n"

const Limits kLimits[] = {
    {"205 largest", 40188, 1123, SECTION_MAX "set 1015 99999999\nset 1021 99999.999\n", "单偏拉非对称筋柱.OUT", "zoq0205.tex"},
    {"206 largest", 40204, 1123, SECTION_MAX "set 1017 99999999\nset 1015 99999999\nset 1021 99999.999\n", "矩形受拉构件复核.out", "zoq0206.tex"},
    {"209 largest", 40191, 1123, SECTION_MAX "set 1017 99999999\nset 1015 99999999\nset 1021 1\nset 1057 9999999\n", "单偏压柱复核轴力.out",
     "zoq0209.tex"},
    {"210 largest", 40194, 1123, SECTION_MAX "set 1017 99999999\nset 1015 99999999\nset 1021 -1\nset 1057 9999999\n", "单偏压柱复核弯矩.out",
     "zoq0210.tex"},
    {"223 largest", 40304, 1123, SECTION_MAX "set 1017 99999999\nset 1015 99999999\n", "矩形受拉杆e0复核.out", "zoq0223.tex"},
    {"209 without bars", 40191, 1123, "set 1086 9999\nset 1089 9999\nset 1042 999\nset 1015 99999999\nset 1057 9999999\n",
     "单偏压柱复核轴力.out", "zoq0209.tex"},
    {"206 least force", 40204, 1123, "set 1086 9999\nset 1089 9999\nset 1042 999\nset 1015 0.01\nset 1021 99999.999\n",
     "矩形受拉构件复核.out", "zoq0206.tex"},
    {"205 smallest", 40188, 1123, "set 1086 50\nset 1089 50\nset 1042 1\nset 1015 0.01\nset 1021 99999.999\n",
     "单偏拉非对称筋柱.OUT", "zoq0205.tex"},
    // The areas are kept in one decimal, as the dialog shows them again.
    {"210 smallest", 40194, 1123, "set 1086 50\nset 1089 50\nset 1042 1\nset 1015 0.01\nset 1017 0.1\nset 1019 0.1\n"
     "set 1057 9999999\n", "单偏压柱复核弯矩.out", "zoq0210.tex"},
    {"202 largest", 40119, 1027, "set 1057 9999\nset 1059 9999\nset 1042 999999\npick 1035 13\nset 1015 99999999\n",
     "轴心受压柱的复核.OUT", "zoq0202.tex"},
    {"202 largest circle", 40119, 1027, "set 1057 0\nset 1059 9999\nset 1042 999999\nset 1015 99999999\n",
     "轴心受压柱的复核.OUT", "zoq0202.tex"},
    {"202 smallest", 40119, 1027, "set 1057 50\nset 1059 50\nset 1042 999999\nset 1015 0.1\n",
     "轴心受压柱的复核.OUT", "zoq0202.tex"},
    {"203 largest", 40117, 1027, "set 1059 9999\nset 1057 999999\nset 1042 999\npick 1035 13\nset 1021 99999999\nset 1015 99999999\n",
     "螺旋筋柱轴压设计.OUT", "zoq0203.tex"},
    {"222 largest", 40301, 1113, "pick 1035 6\nset 1007 9999.9\nset 1015 99999.99\n", "预制柱底受剪复核.OUT", "zoq0222.tex"},
    {"222 largest tension", 40301, 1113, "set 1007 9999.9\nset 1015 -99999.99\n", "预制柱底受剪复核.OUT", "zoq0222.tex"},
    {"214 largest", 40053, 1, "set 1042 9999\nset 1057 999\nset 1059 99999999\npick 1035 6\nset 1007 99999999\n"
     "set 1015 99999999\nset 1017 -9999999\n", "圆形短中长柱设计.OUT", "zoq0214.tex"},
    {"215 largest", 40123, 1, "set 1042 9999\nset 1057 999\nset 1059 99999999\npick 1035 6\nset 1007 99999999\n"
     "set 1015 99999999\nset 1017 -9999999\nset 1019 99999999\n", "圆形短中长柱复核.OUT", "zoq0215.tex"},
    {"221 largest", 40295, 1, "set 1042 9999\nset 1057 999\nset 1059 99999999\npick 1035 6\nset 1007 99999999\n"
     "set 1015 99999999\nset 1017 99999999\n", "圆截面细长柱配筋.OUT", "zoq0221.tex"},
    {"216 largest", 40201, 1, "set 1042 9999\nset 1057 9000\nset 1059 400\nset 1086 99999999\npick 1035 6\n"
     "set 1007 99999999\nset 1015 99999999\nset 1017 -9999999\n", "环形短中长柱设计.OUT", "zoq0216.tex"},
    {"212 largest", 40051, 1, "pick 1033 22\npick 1034 22\nset 1007 9999.99\npick 1035 6\npick 1036 3\nset 1015 99999999\n"
     "set 1017 99999999\nset 1019 -9999999\nset 1021 99999999\nset 1023 -9999999\n", "双偏压(拉)柱设计.OUT", "zoq0212.tex"},
    {"212 smallest", 40051, 1, "pick 1033 1\npick 1034 1\nset 1007 0.1\nset 1015 0.01\nset 1017 0.01\nset 1021 99999999\n",
     "双偏压(拉)柱设计.OUT", "zoq0212.tex"},
    {"220 largest", 40267, 1, "pick 1033 22\npick 1034 22\nset 1007 9999.99\npick 1035 6\npick 1036 3\nset 1015 99999999\n"
     "set 1017 99999999\nset 1019 -9999999\nset 1021 99999999\nset 1023 -9999999\n", "细长柱双偏压设计.OUT", "zoq0220.tex"},
    {"220 smallest", 40267, 1, "pick 1033 1\npick 1034 1\nset 1007 0.1\nset 1015 0.01\nset 1017 0.01\nset 1021 99999999\n",
     "细长柱双偏压设计.OUT", "zoq0220.tex"},
};

void check_limits(const Limits& c) {
  const std::string script =
      "menu " + std::to_string(c.menu) + "\n" + c.fields + "button " + std::to_string(c.button) + "\nprint 1025\n";
  ProgramRun run = run_program(script);
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(run.transcript.find("输入数据有误"), std::string::npos) << run.transcript;
  EXPECT_EQ(asterisk_lines(run.transcript.substr(run.transcript.find("> button"))), "");
  for (const std::string name : {c.report, c.book}) {
    const std::string text = from_gbk(read_bytes(run.file(name)));
    EXPECT_EQ(asterisk_lines(text), "") << name;
    for (const char* bad : {"nan", "NaN", "inf", "Inf"}) EXPECT_EQ(text.find(bad), std::string::npos) << name << " " << bad;
  }
}
ZOQ_CASE_TESTS(ColumnChecksLimits, TheLargestValuesLeaveNoAsterisks, kLimits, check_limits);

}  // namespace
}  // namespace zoq::test::hostile_checks_test

// The test files of a program are compiled together: its macros end with it.
#undef SECTION_MAX
