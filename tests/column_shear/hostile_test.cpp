// The column shear under hostile input: the bad values of the shared table in every
// field that modules 501-503 leave open on dialog 131, each from a case of its golden runs.
#include <string>

#include "support/hostile.h"
#include "support/module_test.h"

namespace zoq::test::hostile_test {
namespace {

// Dialog 131: b 400, h 600, a 40, Hn 2.4 m, C30, ties of grade 300, non-seismic, N 500 kN.
#define COLUMN "set 1059 400\nset 1086 600\nset 1042 40\nset 1007 2.4\npick 1035 3\npick 1036 2\npick 1037 5\nset 1015 500\n"

// N (1015) is signed: a tension is negative.
const HostileModule kColumnShear[] = {
    // 501 in seismic grade 1 (the axial ratio enters the ties): V 300 kN.
    {501, COLUMN "pick 1037 1\nset 1021 300\n", {}, {}, {1015}},
    // The worked check of 502: 2 legs of 8 mm at 150.
    {502, COLUMN "pick 1039 3\nset 1057 2\nset 1021 150\n", {}, {}, {1015}},
    // 503 at 45° in seismic grade 2: Vx = Vy = 150 kN; b of 61 beside a of 40 leaves no
    // core between the bars.
    {503, COLUMN "pick 1037 2\nset 1017 150\nset 1021 150\n", {}, {}, {1015}, {{1059, "61"}}},
};

ZOQ_HOSTILE_INPUT(ColumnShear, kColumnShear);

// A section whose core between the bars vanishes, b or h not greater than 2a (a circle's
// D not greater than twice its cover c), typed into the case of each module: refused at
// the press with its message, and nothing calculated. 503 with b of 61 and a of 40 gave
// a volumetric ratio of hundreds of per cent for a core of -19 mm.
const ReadBackCase kVanishingCore[] = {
    {"503 b of 61 with a of 40", 40241, COLUMN "pick 1037 2\nset 1017 1\nset 1021 1\nset 1059 61\n",
     {"message: 错误！: 截面宽度 b 必须大于 2a ！"}, false},
    {"503 h of 80 with a of 40", 40241, COLUMN "pick 1037 2\nset 1017 1\nset 1021 1\nset 1086 80\n",
     {"message: 错误！: 截面高度 h 必须大于 2a ！"}, false},
    {"502 b of 80 with a of 40", 40218, COLUMN "pick 1039 3\nset 1057 2\nset 1021 150\nset 1059 80\n",
     {"message: 错误！: 截面宽度 b 必须大于 2a ！"}, false},
    {"502 circle of 300 with c of 150", 40218,
     COLUMN "pick 1039 3\nset 1057 2\nset 1021 150\nset 1059 0\nset 1086 300\nset 1042 150\n",
     {"message: 错误！: 圆截面直径 D 必须大于 2 倍保护层厚度 c ！"}, false},
    {"501 circle of 300 with c of 150", 40217,
     COLUMN "pick 1037 1\nset 1021 100\nset 1059 0\nset 1086 300\nset 1042 150\n",
     {"message: 错误！: 圆截面直径 D 必须大于 2c+12 mm（箍筋核心区）！"}, false},
};

void check_vanishing_core(const ReadBackCase& c) {
  const ProgramRun run = run_in_process("menu " + std::to_string(c.menu) + "\n" + c.fields + "button 1\nprint 1025\n");
  const char* input = c.menu == 40217 ? "zoq-0501.TXT" : c.menu == 40218 ? "zoq-0502.TXT" : "zoq-0503.TXT";
  expect_read_back(run, c, input);
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(ColumnShearCore, kVanishingCore, check_vanishing_core);

// The largest values that dialog 131 accepts, and the sections at its ends (the largest
// rectangle and circle, the least core of ties: 61 mm with a of 30, the core of the
// ties' ratio (b - 60)(h - 60) of 1 mm²), each with the forces that reach most lines:
// every value of the result lines, the brief report and the book prints whole.
#define SECTION(b, h) "set 1059 " #b "\nset 1086 " #h "\nset 1042 40\nset 1007 2.4\npick 1035 3\npick 1036 2\n"
#define LEAST_CORE "set 1059 61\nset 1086 61\nset 1042 30\nset 1007 2.4\npick 1035 3\npick 1036 2\n"
#define FILES_501 {"柱单向受剪的设计.OUT", "zoq0501.tex", "zoq-0501.TXT"}
#define FILES_502 {"柱单向受剪的复核.OUT", "zoq0502.tex", "zoq-0502.TXT"}
#define FILES_503 {"柱受剪承载力设计.OUT", "zoq0503.tex", "zoq-0503.TXT"}

const LimitsCase kLimits[] = {
    // N and V of 99999999 kN (the file keeps 100000000.00) in seismic grade one.
    {"501 largest forces", 40217, 1, COLUMN "pick 1037 1\nset 1015 99999999\nset 1021 99999999\n", FILES_501},
    // The largest section carries the least shear on its concrete alone.
    {"501 largest section", 40217, 1, SECTION(9998, 9999) "pick 1037 5\nset 1015 99999999\nset 1021 0.01\n", FILES_501},
    {"501 largest section in tension", 40217, 1, SECTION(9999, 9999) "pick 1037 1\nset 1015 -9999999\nset 1021 0.01\n",
     FILES_501},
    {"501 largest circle", 40217, 1, SECTION(0, 9999) "pick 1037 1\nset 1015 99999999\nset 1021 0.01\n", FILES_501},
    // A core of ties of 1 mm × 1 mm: the volumetric ratio of the least ties is thousands of
    // per cent.
    {"501 least core", 40217, 1, LEAST_CORE "pick 1037 1\nset 1015 0\nset 1021 0.01\n", FILES_501},
    // 502: 9 legs of 16 mm at 10 mm.
    {"502 largest tension", 40218, 1,
     SECTION(9999, 9999) "pick 1037 1\nset 1015 -9999999\nset 1021 10\npick 1039 7\nset 1057 9\n", FILES_502},
    {"502 largest circle", 40218, 1,
     SECTION(0, 9999) "pick 1037 1\nset 1015 99999999\nset 1021 10\npick 1039 7\nset 1057 9\n", FILES_502},
    {"502 least core", 40218, 1,
     LEAST_CORE "pick 1037 1\nset 1015 0\nset 1021 10\npick 1039 7\nset 1057 9\n", FILES_502},
    {"503 least core", 40241, 1, LEAST_CORE "pick 1037 1\nset 1015 0\nset 1017 1\nset 1021 1\n", FILES_503},
    {"503 largest forces", 40241, 1,
     SECTION(9999, 9999) "pick 1037 1\nset 1015 99999999\nset 1017 99999999\nset 1021 99999999\n", FILES_503},
};

ZOQ_CASE_TESTS(ColumnShearLimits, TheLargestValuesLeaveNoAsterisks, kLimits, expect_limits_kept);

}  // namespace
}  // namespace zoq::test::hostile_test

// The test files of a program are compiled together: its macros end with it.
#undef COLUMN
#undef SECTION
#undef LEAST_CORE
#undef FILES_501
#undef FILES_502
#undef FILES_503
