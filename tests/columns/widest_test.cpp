// Modules 210 and 225 at the widest values that their input data files keep: an axial
// force near 10⁹ kN (F12.2), fy 9999.9 (F7.1) and the strongest concrete (fc 35.9 of C80 in
// module 225, which refuses an fc beyond it). Every value of the result lines, the brief
// report, the book and the curve files prints whole.
#include <filesystem>
#include <ostream>
#include <string>

#include "support/hostile.h"
#include "text/gbk.h"

namespace zoq::test::widest_test {
namespace {

// 210: b 400, h 600, a 40, lc 3000, C80, bars of 400, As = A's = 1000, N, M1/M2 1, the
// seismic box. The moment N e0 in N·mm of the book is of 20 digits and more.
#define CHECK_210(N, seismic)                                                                                  \
  "set 1086 400\nset 1089 600\nset 1042 40\nset 1057 3000\npick 1035 13\npick 1036 4\nset 1017 1000\n"         \
  "set 1019 1000\nset 1015 " #N "\nset 1021 1\ncheck 1060 " #seismic "\n"

const LimitsCase kWidest210[] = {
    {"210 largest axial force", 40194, 1123, CHECK_210(999999936, 0),
     {"单偏压柱复核弯矩.out", "zoq0210.tex", "zoq-0210.TXT"}},
    {"210 largest axial force with seismic action", 40194, 1123, CHECK_210(999999936, 1),
     {"单偏压柱复核弯矩.out", "zoq0210.tex", "zoq-0210.TXT"}},
};

void widest(const LimitsCase& c) { expect_limits_kept(c, {1025}); }

ZOQ_CASE_TESTS(CheckWidest, EveryValuePrintsWhole, kWidest210, widest);

// 225: the M-N curve of the largest section on the coarsest mesh, or of a small one, with
// fc at the most that the dialog takes (C80's 35.9) and fy at the most that its field keeps.
// The curve files (force1NM.DAT with FC and Fy in F4.1 and F4.0, the rows of N and M) and the
// report hold no asterisks.
struct CurveCase {
  const char* name;
  const char* fields;
};
void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

const CurveCase kWidestCurves[] = {
    {"225 strongest concrete and steel",
     "set 1059 25\nset 1042 3\nset 1057 3\nset 1007 35.9\nset 1015 9999.9\n"},
    {"225 strongest steel", "set 1059 25\nset 1042 3\nset 1057 3\nset 1007 14.3\nset 1015 9999.9\n"},
    {"225 largest section of the strongest concrete",
     "pick 1033 22\npick 1034 22\npick 1035 7\nset 1059 25\npick 1037 12\npick 1039 12\nset 1042 3\nset 1057 3\n"
     "set 1007 35.9\nset 1015 9999.9\n"},
};

void curves_whole(const CurveCase& c) {
  const ProgramRun run = run_program(std::string("menu 40307\n") + c.fields + "button 1\nprint 1025\n");
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_NE(run.transcript.find("1025: 计算结束"), std::string::npos) << run.transcript;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(run.project())) {
    const std::string name = entry.path().filename().string();
    if (name == "BANK.YEQ") continue;
    ++files;
    EXPECT_EQ(asterisk_lines(from_gbk(read_bytes(entry.path()))), "") << name;
  }
  EXPECT_GE(files, 4);
}

ZOQ_CASE_TESTS(CurveWidest, EveryValuePrintsWhole, kWidestCurves, curves_whole);

}  // namespace
}  // namespace zoq::test::widest_test

// The test files of a program are compiled together: its macros end with it.
#undef CHECK_210
