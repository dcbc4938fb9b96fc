// Module 901, the design of a shear wall pier, from the menu item to its files as a
// user goes: dialog 115, its read-back checks, the fill from the input data file, the
// preview, and the calculation with its golden files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "modules/toolkit.h"
#include "support/hostile.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "walls/wall.h"

namespace zoq::test::wall_test {
namespace {

const ModuleFiles kFiles{"剪力墙承载力计算.OUT", "zoq0901.tex", "zoq-0901.TXT"};

// A saved input data file of module 901: its two value lines and the three lines that
// are never read.
std::string input_file(const std::string& line1, const std::string& line2) {
  return line1 + "\r\n" + line2 +
         "\r\n 这是ZOQ-WAL屏幕交互输入形成的输入数据文件\r\n KH,KR,KSC,KSW,KY,IC,IS,JS,IA,IAB,JS,NF\r\n"
         " CIM,PSV,B,H,BF,HF,BFB,HFB,SCV,Lo,V,M,N,N0\r\n";
}

// ------------------------------------------------------------------ read-back checks

// The menu item and a wall height of 3 m, then `more`.
std::string typed(const Script& more) { return "menu 40080\nset 1048 3\n" + more.str(); }

const ReadBackCase kInputCases[] = {
    // Mended: the message bounds a flange only below b ("不应小于b"); a flange as wide as
    // the web is accepted (and calculated as none), one a millimetre narrower refused.
    {"flange as wide as the web",
     typed(Script().radio(dlg115::kConcreteCode, 2).set(dlg115::kB, 300).set(dlg115::kBfp, "300").set(dlg115::kHfp, "200")),
     {},
     true},
    {"flange narrower than the web",
     typed(Script().radio(dlg115::kConcreteCode, 2).set(dlg115::kB, 300).set(dlg115::kBfp, "299").set(dlg115::kHfp, "200")),
     {"message: 错误！: b'f不应小于b！"},
     false},
    {"first flange as wide as the web",
     typed(Script().radio(dlg115::kConcreteCode, 2).set(dlg115::kB, 300).set(dlg115::kBf, "300").set(dlg115::kHf, "200")),
     {},
     true},
    {"first flange narrower than the web",
     typed(Script().radio(dlg115::kConcreteCode, 2).set(dlg115::kB, 300).set(dlg115::kBf, "299").set(dlg115::kHf, "200")),
     {"message: 错误！: b'f不应小于b！"},
     false},
    // Mended: a flange given by one of its sizes is refused.
    {"second flange without thickness", typed(Script().radio(dlg115::kConcreteCode, 2).set(dlg115::kBfp, "400")),
     {"message: 错误！: b'f与h'f应同为0或同＞0！"},
     false},
    {"first flange without width", typed(Script().radio(dlg115::kConcreteCode, 2).set(dlg115::kHf, "200")),
     {"message: 错误！: bf与hf应同为0或同＞0！"},
     false},
    // Mended: the messages bound a flange only above h ("不能大于h"); h itself is accepted.
    {"flanges deeper than the wall",
     typed(Script().radio(dlg115::kConcreteCode, 2).set(dlg115::kBf, "400").set(dlg115::kHf, "1001").set(dlg115::kBfp,
                                                                                                     "400")
         .set(dlg115::kHfp, "1200")),
     {"message: 错误！: h’f不能大于h！", "message: 错误！: hf不能大于h！"},
     false},
    {"a flange as deep as the wall",
     typed(Script().radio(dlg115::kConcreteCode, 2).set(dlg115::kBfp, "400").set(dlg115::kHfp, "1000")),
     {},
     true},
    {"unequal flanges by the concrete code", typed(Script().set(dlg115::kBf, "400").set(dlg115::kHf, "200")),
     {"message: 提示！: 非对称翼缘墙请选用《高规》方法计算！"},
     false},
    {"unequal flanges by the tall-building code",
     typed(Script().radio(dlg115::kConcreteCode, 2).set(dlg115::kBf, "400").set(dlg115::kHf, "200")),
     {},
     true},
    {"narrow and short wall", typed(Script().set(dlg115::kB, 49).set(dlg115::kH, 49).set(dlg115::kA, 10).set(dlg115::kAp, 10)),
     {"message: 错误！: 输入的 b 不能小于允许值 50 mm！", "message: 错误！: 输入的 h 不能小于允许值 50 mm！"},
     false},
    {"no wall height", "menu 40080\n", {"message: 错误！: 墙高不能≤ 0 ！"}, false},
    {"C20 with 335 end bars only informs", typed(Script().pick(dlg115::kConcrete, 1).pick(dlg115::kEndBars, 3)),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"},
     true},
    {"400 end bars in C20", typed(Script().pick(dlg115::kConcrete, 1).pick(dlg115::kEndBars, 4)),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"},
     false},
    {"600 distributed bars in C20", typed(Script().pick(dlg115::kConcrete, 1).pick(dlg115::kEndBars, 3).pick(dlg115::kWebBars, 6)),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", "message: 错误！: 400级和以上钢筋不能用在低于C25混凝土中 ！"},
     false},
    {"a of zero", typed(Script().set(dlg115::kA, 0)), {"message: 错误！: 钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    {"a' of zero", typed(Script().set(dlg115::kAp, 0)), {"message: 错误！: 受压钢筋中心至混凝土近边距离不能是 0 ！"}, false},
    // Mended: a blank a and a zone of distributed bars of no height are refused.
    {"blank a", typed(Script().blank(dlg115::kA)), {"message: 错误！: 钢筋中心至混凝土近边距离不能小于 0 ！"}, false},
    {"a and a' leave no distributed bars", typed(Script().set(dlg115::kA, 250).set(dlg115::kAp, 250)),
     {"message: 错误！: a、a'太大，均匀配置纵向分布钢筋区段的高度hsw≤ 0 ！"},
     false},
    {"h - a - a' by the concrete code", typed(Script().radio(dlg115::kHswOneSide, 1).set(dlg115::kA, 250).set(dlg115::kAp, 250)),
     {},
     true},
    {"negative moment", typed(Script().set(dlg115::kM, "-5")), {"message: 错误！: 弯矩设计值不能小于 0 ！"}, false},
    {"blank shear", typed(Script().blank(dlg115::kV)), {"message: 错误！: 剪力设计值不能小于 0 ！"}, false},
    {"shear too wide for the file", typed(Script().set(dlg115::kV, "1234567890")),
     {"message: 错误！: 输入的剪力设计值太大！"},
     false},
    {"axial force too wide for the file", typed(Script().set(dlg115::kN, "-1234567890")),
     {"message: 错误！: 输入的轴向力设计值太大！"},
     false},
    // Mended: an N that the file keeps as 0 gave an eccentricity of infinity; the height
    // is written in F5.2 metres.
    {"axial force below the file's last digit", typed(Script().set(dlg115::kN, "0.001")),
     {"message: 错误！: 轴向力设计值应为 0 或其绝对值不小于 0.01 kN！"},
     false},
    {"wall 100 m high", typed(Script().set(dlg115::kHeight, "100")), {"message: 错误！: 墙高不能大于 99.99 m！"}, false},
    {"b of 10 m (the book picture writes four digits)", typed(Script().set(dlg115::kB, 10000)),
     {"message: 错误！: 输入的 b 不能大于允许值 9999 mm！"},
     false},
};

void check_read_back(const ReadBackCase& c) {
  ProgramRun run = run_program(c.fields + Script().button(dlg115::kCalculate).print(dlg::kResult).str());
  expect_read_back(run, c.messages, c.calculated, kFiles.input);
  // One box for each refused value; the informing C20 box stands alone.
  EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
}
ZOQ_READ_BACK_CASES(Wall, kInputCases, check_read_back);

// Loads as large as the input data file keeps them (F12.2): the echo of M, N and V in the
// brief report and the book grows with them instead of printing asterisks (seismic grade
// one outside the strengthened part echoes M a second time).
struct Loads {
  const char* name;
  const char* m;
  const char* n;
  const char* v;
};

const Loads kLoads[] = {{"a moment of ten million kN·m", "9999999", "1000", "0"},
                        {"an axial force of a million kN", "100", "-1500000", "0"},
                        {"a shear of ten million kN", "100", "1000", "9999999"}};

void check_load_echo(const Loads& c) {
  ProgramRun run = run_program(typed(Script()
                                         .set(dlg115::kM, c.m)
                                         .set(dlg115::kN, c.n)
                                         .set(dlg115::kV, c.v)
                                         .button(dlg115::kCalculate)
                                         .print(dlg::kResult)));
  ASSERT_EQ(run.status, 0) << run.transcript;
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  const std::string book = from_gbk(read_bytes(run.file(kFiles.book)));
  const size_t echo = report.find(" M=");
  ASSERT_NE(echo, std::string::npos) << run.transcript;
  EXPECT_EQ(asterisk_lines(report.substr(echo, report.find('\n', echo) - echo)), "") << report;
  EXPECT_EQ(book.find("M=**"), std::string::npos);
  EXPECT_EQ(book.find("N=**"), std::string::npos);
  EXPECT_EQ(book.find("V=**"), std::string::npos);
  EXPECT_EQ(book.find("/**"), std::string::npos);
}
ZOQ_CASE_TESTS(WallLoads, FilesWidthLeavesNoAsterisksInTheEcho, kLoads, check_load_echo);

TEST(WallInput, ScriptedRunOfUnequalFlangesByTheConcreteCode) {
  ProgramRun run = run_program(typed(Script()
                                   .set(dlg115::kBf, "400")
                                   .set(dlg115::kHf, "200")
                                   .radio(dlg115::kConcreteCode, 1)
                                   .button(dlg115::kCalculate)
                                   .print(dlg::kResult)));
  EXPECT_NE(run.transcript.find("message: 提示！: 非对称翼缘墙请选用《高规》方法计算！\n> print 1025\n"
                                "1025: 输入数据有误，或超出软件能力！"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(from_gbk(read_bytes(run.file(kFiles.book))).find("输入数据有误"), std::string::npos);
}

// ------------------------------------------------------------------ fill mode

TEST(WallDialog, DefaultsWithoutAFileAndTheirPreview) {
  ProgramRun run = run_program(Script()
                                   .menu(40080)
                                   .print(dlg115::kConcreteCode)
                                   .print(dlg115::kHswBothSides)
                                   .print(dlg115::kConstrained)
                                   .print(dlg115::kConcrete)
                                   .print(dlg115::kEndBars)
                                   .print(dlg115::kWebBars)
                                   .print(dlg115::kSpacing)
                                   .print(dlg115::kGrade)
                                   .print(dlg115::kImportance)
                                   .print(dlg115::kShearFactor)
                                   .print(dlg115::kA)
                                   .print(dlg115::kB)
                                   .print(dlg115::kH)
                                   .print(dlg115::kN0)
                                   .raw("print draw 1003")
                                   .set(dlg115::kB, 300)
                                   .raw("print draw 1003"));
  EXPECT_NE(run.transcript.find("1110: 1\n> print 1115\n1115: 1\n> print 1060\n1060: 1\n> print 1035\n1035: C25\n"
                                "> print 1036\n1036: 300\n> print 1040\n1040: 300\n> print 1039\n1039:  200\n"
                                "> print 1053\n1053:   一级\n> print 1037\n1037: 1.0\n> print 1054\n1054: 1.0\n"
                                "> print 1042\n1042: 100\n> print 1059\n1059: 200\n> print 1086\n1086: 1000\n"
                                "> print 1061\n1061: 0.00\n> print draw 1003\ndraw 1003: 3 items\n"),
            std::string::npos)
      << run.transcript;
  // A change in a field draws the section: 300 × 1000 at 1000/1200 units a millimetre.
  EXPECT_NE(run.transcript.find("\"  300\""), std::string::npos) << run.transcript;
}

// An edited file: γ0 1.2, seismic grade 7, spacing 250, the tall-building method and a
// flange at the first end.
const std::string kEdited = input_file(
    " 1, 0, 0, 0, 1,   30,  400,  300,  150,  100,  250, 7",
    " 1.2,  0.2500,    250,   2000,   500.,   300.,     0.,     0.,  1.2,        3.00,      150.00,      800.00,"
    "     1200.00,      900.00");

TEST(WallDialog, FillsFromTheFileAndNamesAValueOffItsList) {
  ProgramRun run = run_with_files(Script()
                                      .menu(40080)
                                      .print(dlg115::kImportance)
                                      .print(dlg115::kGrade)
                                      .print(dlg115::kSpacing)
                                      .print(dlg115::kShearFactor)
                                      .print(dlg115::kTallBuilding)
                                      .print(dlg115::kBf)
                                      .print(dlg115::kM)
                                      .print(dlg115::kRatio)
                                      .raw("print draw 1003")
                                      .button(dlg115::kCalculate),
                                  {{kFiles.input, kEdited}});
  // γ0 1.2 is near neither item: the list stays unfilled. NF 7 is no grade: the list shows
  // none (it showed grade two and was calculated so).
  EXPECT_NE(run.transcript.find("1037: \n> print 1053\n1053: \n> print 1039\n1039:  250\n> print 1054\n1054: 1.2\n"
                                "> print 1111\n1111: 1\n> print 1043\n1043: 500.\n> print 1007\n1007: 800.00\n"
                                "> print 1088\n1088: 0.2500\n> print draw 1003\ndraw 1003: 3 items\n"),
            std::string::npos)
      << run.transcript;
  // γ0 and NF are named as values their lists do not hold, and the press refuses the lists
  // without an item: nothing is calculated, and the input data file keeps the file's 1.2
  // and 7.
  EXPECT_NE(run.transcript.find("message: 错误！: 输入数据文件中的 CIM 不是下拉列表中的值！\n"
                                "message: 错误！: 输入数据文件中的 NF 不是下拉列表中的值！\n"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("> button 1\nmessage: 错误！: 输入数据文件中的 CIM 有误，请重新选择！\n"
                                "message: 错误！: 输入数据文件中的 NF 有误，请重新选择！\n"
                                "message: 错误！: 下拉列表中没有选定的项，请选择！\n"),
            std::string::npos)
      << run.transcript;
  EXPECT_EQ(boxes(run.transcript), 5u) << run.transcript;
  std::string kept = read_bytes(golden_folder("walls", "901-round-trip") / "input.TXT");
  ASSERT_NE(kept.find(" 1.0,  0.2500"), std::string::npos);
  kept.replace(kept.find(" 1.0,  0.2500"), 13, " 1.2,  0.2500");
  ASSERT_NE(kept.find(",  250, 2\r\n"), std::string::npos);
  kept.replace(kept.find(",  250, 2\r\n"), 9, ",  250, 7");
  EXPECT_EQ(read_bytes(run.file(kFiles.input)), kept);
}

// Mended: the list's 1000 mm was refused at the press; it is calculated, saved and
// restored as the list's sixth item.
TEST(WallDialog, SpacingOf1000IsCalculatedAndSaved) {
  ProgramRun run = run_program(typed(Script()
                                   .pick(dlg115::kSpacing, 6)
                                   .set(dlg115::kM, "100")
                                   .set(dlg115::kN, "1000")
                                   .button(dlg115::kCalculate)
                                   .raw("button 2")
                                   .menu(40080)
                                   .print(dlg115::kSpacing)));
  EXPECT_EQ(boxes(run.transcript), 0u) << run.transcript;
  EXPECT_NE(read_bytes(run.file(kFiles.input)).find(",  100, 1000, 1\r\n"), std::string::npos)
      << read_bytes(run.file(kFiles.input));
  EXPECT_NE(run.transcript.find("> print 1039\n1039: 1000\n"), std::string::npos) << run.transcript;
}

// ------------------------------------------------------------------ the calculation

// List positions: concrete C20 1, C25 2, C30 3, ..., C60 9, C80 13; steel 235 1, 300 2,
// 335 3, 400 4; grades "一级" 1 ... "非抗震" 5; γ0 1.0 1, 1.1 2; shear factor 1.0 1, 1.2 2.

// The fields of dialog 115 in the order that the golden runs type them, as a user fills
// the dialog.
const int kFieldOrder[] = {
    dlg115::kConcreteCode, dlg115::kB,       dlg115::kH,       dlg115::kBf,          dlg115::kHf,
    dlg115::kBfp,          dlg115::kHfp,     dlg115::kA,       dlg115::kAp,          dlg115::kRatio,
    dlg115::kConcrete,     dlg115::kEndBars, dlg115::kWebBars, dlg115::kSpacing,     dlg115::kGrade,
    dlg115::kImportance,
    dlg115::kConstrained,  dlg115::kStrengthened, dlg115::kFirstStorey, dlg115::kShearFactor, dlg115::kHeight,
    dlg115::kM,            dlg115::kN,       dlg115::kN0,      dlg115::kV,
};

// The pier that most golden runs start from: a = a' = 150 mm, distributed bars of 0.25 %,
// C30, end bars of grade 400; `more` gives what a run changes or adds. Each field is typed
// once, in the order of kFieldOrder, with its last value.
std::string pier(const Script& more) {
  const std::string base = Script()
                               .set(dlg115::kA, 150)
                               .set(dlg115::kAp, 150)
                               .set(dlg115::kRatio, "0.25")
                               .pick(dlg115::kConcrete, 3)
                               .pick(dlg115::kEndBars, 4);
  std::map<int, std::string> lines;
  std::istringstream in(base + more.str());
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string command;
    int id = 0;
    words >> command >> id;
    if (std::find(std::begin(kFieldOrder), std::end(kFieldOrder), id) == std::end(kFieldOrder))
      throw std::logic_error("field " + std::to_string(id) + " has no place in kFieldOrder");
    lines[id] = line;
  }
  std::string typed_lines;
  for (const int id : kFieldOrder) {
    if (const auto it = lines.find(id); it != lines.end()) typed_lines += it->second + "\n";
  }
  return typed(Script()) + typed_lines;
}

const GoldenCase kCases[] = {
    // The defaults: grade one outside the strengthened part, a constrained end, no shear.
    {"901-constructional",
     typed(Script().set(dlg115::kM, "100").set(dlg115::kN, "1000").set(dlg115::kV, "0")),
     {"1025: 计算得As=A\"s=0.0mm^2墙端配 8φ16;As=1608.5mm^2", "1026: 按构造配水平分布钢筋φ8@ 201;ρ=0.0025"}},
    // Grade two, strengthened and first storey, shear factor 1.2: bars from the shear.
    {"901-seismic-designed-bars",
     pier(Script()
              .set(dlg115::kB, 250)
              .set(dlg115::kH, 2500)
              .set(dlg115::kA, 200)
              .set(dlg115::kAp, 200)
              .pick(dlg115::kGrade, 2)
              .check(dlg115::kStrengthened, true)
              .check(dlg115::kFirstStorey, true)
              .pick(dlg115::kShearFactor, 2)
              .set(dlg115::kM, "3000")
              .set(dlg115::kN, "4000")
              .set(dlg115::kN0, "3000")
              .set(dlg115::kV, "800")),
     {}},
    // Non-seismic with γ0 1.1, a constructional end, a large axial force.
    {"901-small-eccentricity",
     pier(Script()
              .set(dlg115::kB, 300)
              .set(dlg115::kH, 1500)
              .set(dlg115::kRatio, "0.3")
              .pick(dlg115::kConcrete, 5)
              .pick(dlg115::kGrade, 5)
              .pick(dlg115::kImportance, 2)
              .check(dlg115::kConstrained, false)
              .check(dlg115::kStrengthened, true)
              .set(dlg115::kHeight, "4")
              .set(dlg115::kM, "600")
              .set(dlg115::kN, "9000")
              .set(dlg115::kV, "300")),
     {}},
    {"901-tension",
     pier(Script()
              .set(dlg115::kH, 2000)
              .pick(dlg115::kGrade, 3)
              .set(dlg115::kM, "800")
              .set(dlg115::kN, "-800")
              .set(dlg115::kV, "300")),
     {"1025: 计算得As=A\"s="}},
    // Mended: pure bending is calculated with N e0 = |M|, which its lines say in place of
    // the eccentricities (once a row of asterisks).
    {"901-pure-bending",
     pier(Script()
              .set(dlg115::kH, 1500)
              .pick(dlg115::kGrade, 4)
              .set(dlg115::kM, "600")
              .set(dlg115::kN, "0")
              .set(dlg115::kV, "200")),
     {" N=0, 纯弯: e0=M/N为无穷大, 取N×e=|M|=    600.00kN-m", "=\\frac{0.85\\times      600000000.+    6834362.}"}},
    {"901-shear-above-limit",
     typed(Script().set(dlg115::kM, "500").set(dlg115::kN, "1000").set(dlg115::kV, "2000")),
     {"1026: 剪力不满足截面限制条件！[V]=αβc×Fc×b×h0/0.85=378.0kN"}},
    // Equal flanges at both ends by the concrete code: the flange ladder.
    {"901-flanges",
     pier(Script()
              .set(dlg115::kH, 3000)
              .set(dlg115::kBf, "600")
              .set(dlg115::kHf, "300")
              .set(dlg115::kBfp, "600")
              .set(dlg115::kHfp, "300")
              .pick(dlg115::kConcrete, 4)
              .pick(dlg115::kGrade, 2)
              .set(dlg115::kHeight, "3.5")
              .set(dlg115::kM, "5000")
              .set(dlg115::kN, "3000")
              .set(dlg115::kN0, "2500")
              .set(dlg115::kV, "600")),
     {}},
    // Equal flange walls 600 × 160 at a constrained end of grade four (the defaults
    // otherwise: b 200, h 1000, C25, M 100, N 1000, no shear). Mended: the flange ladder's
    // row of the area kept 12 mm bars below the 14 mm that the book states (JGJ 3-2010
    // 7.2.15). Worked by hand in single precision: Ac = max(2 × 160, 600) × 160 + max(200,
    // 300) × 200 = 156000 mm², As,min = 0.008 × 156000 = 1248.0 mm² with 6 bars of 14 mm
    // at least; As* = 0 (the normal section needs none); the ladder's row for 1248 is
    // 12Φ12 (1356), which grade four's raise to 12 mm leaves; the next row with 6 bars of
    // 14 mm or more is 6Φ18, 6 × 254.47 = 1526.8 mm² (before: 12φ12; then the row's
    // rounded 1527.0, mended: the area is that of the bars).
    {"901-flanged-end-diameter",
     typed(Script()
               .set(dlg115::kBf, "600")
               .set(dlg115::kHf, "160")
               .set(dlg115::kBfp, "600")
               .set(dlg115::kHfp, "160")
               .pick(dlg115::kGrade, 4)
               .set(dlg115::kM, "100")
               .set(dlg115::kN, "1000")
               .set(dlg115::kV, "0")),
     {" 约束边缘构件, 据高规7.2.15-2条, As,min=0.008×  156000.= 1248.0mm^2",
      " 构造要求As,min=  1248.0mm^2; 根数N,min=  6; IDMIN=14",
      "1025: 计算得As=A\"s=0.0mm^2墙端配 6φ18;As=1526.8mm^2"}},
    // A compression zone shallower than 2a' with a negative M"sw; a stocky first-storey
    // wall (l0/b 7.5: φ 1.0, mended).
    {"901-shallow-zone",
     pier(Script()
              .set(dlg115::kH, 1500)
              .set(dlg115::kA, 100)
              .set(dlg115::kAp, 300)
              .set(dlg115::kRatio, "1.0")
              .pick(dlg115::kWebBars, 4)
              .pick(dlg115::kGrade, 5)
              .check(dlg115::kFirstStorey, true)
              .set(dlg115::kHeight, "1.5")
              .set(dlg115::kM, "200")
              .set(dlg115::kN, "100")
              .set(dlg115::kV, "100")),
     {"\\frac{l_0}{b_w}=\\frac{   1500.}{ 200.}\\leq 8,\\ \\varphi=1.0$"}},
    // The tall-building method: unequal flanges, the first one only in A and Be. Mended:
    // the end took the flange ladder's row of the area, 6Φ22, where grade one's constrained
    // end asks for 8 bars of 16 mm at least (JGJ 3-2010 7.2.15). Worked by hand: Ac = 600
    // × 200 + 300 × 200 = 180000 mm², As,min = 0.012 × 180000 = 2160 mm²; the first row
    // from 2160 with 8 bars or more of 16 mm or more is 12Φ16, 12 × 201.06 = 2412.7 mm²
    // (mended: the row's rounded 2412.0). Mended: 12Φ16 three a row at the plain second end
    // (a' 100) stand in four rows 66 mm apart from 24 mm, their centroid (3 × 24 + 3 × 90 + 3
    // × 156 + 3 × 222)/12 = 123 mm beyond a' (it was kept, "需a"≥123.0mm"); the fewest bars
    // first: 8Φ16 (1608.5) and 8Φ18 (2035.8) fall short of 2160, 8Φ20 hold 2513.3, three a
    // row across 200 mm (140/2 - 20 = 50 mm clear) in rows of 3, 3, 2 from 30 mm, 70 apart:
    // (90 + 300 + 340)/8 = 91.25 ≤ 100; at the flanged end five a row across 400 mm within
    // its depth of 200: 8φ20.
    {"901-hm-unequal-flanges",
     typed(Script()
               .radio(dlg115::kConcreteCode, 2)
               .set(dlg115::kBf, "400")
               .set(dlg115::kHf, "200")
               .set(dlg115::kM, "100")
               .set(dlg115::kN, "1000")
               .set(dlg115::kV, "0")),
     {" 墙端12φ16每排3根(净距≥50mm,混凝土规范9.3.1条)共4排，合力点距墙端至少123.0mm>a\"=100mm，改配 8φ20",
      "1025: 计算得As=A\"s=0.0mm^2墙端配 8φ20;As=2513.3mm^2\n", "1026: 按构造配水平分布钢筋φ8@ 201;ρ=0.0025"}},
    // A compression flange holding the whole compression zone: Mc with b'f; γ0 1.1.
    {"901-hm-zone-in-flange",
     pier(Script()
              .radio(dlg115::kConcreteCode, 2)
              .set(dlg115::kH, 3000)
              .set(dlg115::kBfp, "800")
              .set(dlg115::kHfp, "400")
              .pick(dlg115::kGrade, 5)
              .pick(dlg115::kImportance, 2)
              .set(dlg115::kM, "4000")
              .set(dlg115::kN, "1500")
              .set(dlg115::kV, "400")),
     {}},
    // x above h'f: the second depth and Mc by 7.2.8-4; grade three.
    {"901-hm-zone-below-flange",
     pier(Script()
              .radio(dlg115::kConcreteCode, 2)
              .set(dlg115::kH, 3000)
              .set(dlg115::kBf, "500")
              .set(dlg115::kHf, "200")
              .set(dlg115::kBfp, "500")
              .set(dlg115::kHfp, "200")
              .pick(dlg115::kGrade, 3)
              .set(dlg115::kM, "6000")
              .set(dlg115::kN, "4000")
              .set(dlg115::kN0, "3000")
              .set(dlg115::kV, "500")),
     {}},
    {"901-hm-small-eccentricity",
     pier(Script()
              .radio(dlg115::kConcreteCode, 2)
              .set(dlg115::kB, 250)
              .set(dlg115::kH, 1500)
              .set(dlg115::kRatio, "0.3")
              .pick(dlg115::kConcrete, 5)
              .pick(dlg115::kGrade, 3)
              .set(dlg115::kM, "500")
              .set(dlg115::kN, "7000")
              .set(dlg115::kV, "300")),
     {"; FZ="}},
    {"901-hm-small-eccentricity-flange",
     pier(Script()
              .radio(dlg115::kConcreteCode, 2)
              .set(dlg115::kH, 1500)
              .set(dlg115::kBfp, "500")
              .set(dlg115::kHfp, "250")
              .set(dlg115::kRatio, "0.3")
              .pick(dlg115::kConcrete, 5)
              .pick(dlg115::kGrade, 5)
              .set(dlg115::kM, "300")
              .set(dlg115::kN, "7000")
              .set(dlg115::kV, "300")),
     {"分母第1项为："}},
    // A flanged wall whose compression zone lies within the flange (C30, 400/300, a = a'
    // 150, non-seismic; b'f = bf = 800, h'f = hf = 500). Mended: the section is a
    // rectangle b'f wide for the force and the moment alike. Worked by hand in single
    // precision: ω 0.842, Asw 1200; the flange equation gives ξ 0.138 (x 392.7 <= h'f),
    // the rectangle ξ = (5100000 + 1.375 × 270 × 1200)/(14.3 × 800 × 2850 + 961875) =
    // 0.165, x 470.9; e = 1668.6 + 1500 - 150 = 3018.6; Msw -301.60 kN·m, Mc 14083.62
    // kN·m; As = (5100000 × 3018.6 - 14083618816 + 301599232)/(360 × 2700) = 1659.4 mm²
    // (before: Mc of the web alone 2980.02 kN·m and As 13145.6 mm², beyond the flanged
    // end's bars). The flange ladder's 12Φ14 hold 12 × 153.94 = 1847.3 mm² (mended: the
    // row's rounded 1846.0).
    {"901-zone-in-flange",
     pier(Script()
              .set(dlg115::kH, 3000)
              .set(dlg115::kBf, "800")
              .set(dlg115::kHf, "500")
              .set(dlg115::kBfp, "800")
              .set(dlg115::kHfp, "500")
              .pick(dlg115::kGrade, 5)
              .check(dlg115::kConstrained, false)
              .set(dlg115::kM, "8000")
              .set(dlg115::kN, "5100")
              .set(dlg115::kV, "0")),
     {" x= 470.9 mm; ξ=0.165≤ξb,是大偏心受压", " Msw=  -301.60; Mc= 14083.62 kN-m", " A\"s=      1659.4 mm^2",
      "1025: 计算得As=A\"s=1659.4mm^2墙端配12φ14;As=1847.3mm^2"}},
    // The same wall under N 3000 and M 6000: the flange equation gives a negative depth
    // (ξ -0.093). Mended: the depth of the x < 2a' path is that of the rectangle b'f
    // wide. Worked by hand: ξ = 3445500/33565875 = 0.103, x 292.5 < 2a' = 300; e' = 2100
    // - 1500 + 150 = 750, M"sw 327.29 kN·m, As = (3000000 × 750 - 327290624)/(360 ×
    // 2700) = 1978.1 mm² (unchanged: this path takes no depth). 10Φ16 hold 10 × 201.06 =
    // 2010.6 mm² (mended: the flange ladder's rounded 2011.0).
    {"901-flange-depth-below-2a",
     pier(Script()
              .set(dlg115::kH, 3000)
              .set(dlg115::kBf, "800")
              .set(dlg115::kHf, "500")
              .set(dlg115::kBfp, "800")
              .set(dlg115::kHfp, "500")
              .pick(dlg115::kGrade, 5)
              .check(dlg115::kConstrained, false)
              .set(dlg115::kM, "6000")
              .set(dlg115::kN, "3000")
              .set(dlg115::kV, "0")),
     {" x= 292.5 mm<2a\"= 300 mm; ξ=0.103≤ξb,是大偏心受压", "1025: 计算得As=A\"s=1978.1mm^2墙端配10φ16;As=2010.6mm^2"}},
    // Small eccentricity by the concrete code (b 300, h 2000, a = a' 150, C40, 400/300,
    // ρ 0.25 %, N 9000, M 2500, non-seismic). Mended: the iteration goes on until two
    // depths differ by less than 0.5 mm. Worked by hand in single precision: ξ 0.820,
    // x1 1238.080; the steps give A's 3002.3, 2265.9, 2146.1, 2125.9, 2122.5 mm² and x2
    // 1378.324, 1405.686, 1410.479, 1411.297, 1411.436; As 2122.5 mm² (before: 2265.9
    // mm², the A's of the second step, which came within 50 mm).
    {"901-small-eccentricity-settles",
     pier(Script()
              .set(dlg115::kB, 300)
              .set(dlg115::kH, 2000)
              .pick(dlg115::kConcrete, 5)
              .pick(dlg115::kGrade, 5)
              .check(dlg115::kConstrained, false)
              .set(dlg115::kM, "2500")
              .set(dlg115::kN, "9000")
              .set(dlg115::kV, "0")),
     {" X2=          1411.436; ξ1=   0.763", "1025: 计算得As=A\"s=2122.5mm^2墙端配10φ18;As=2544.7mm^2"}},
    // The tall-building method with a = 200 and a' = 100 (b 200, h 2000, C30, 400/300,
    // ρ 0.25 %, N 2000, M 2000, non-seismic). Mended: e is taken to the tension steel,
    // e = ei + h/2 - a. Worked by hand in single precision: Asw 700, x = (2000000 +
    // 189000)/(2860 + 157.5) = 725.4, e = 1066.7 + 1000 - 200 = 1866.7, Mc 2981992960,
    // Msw 26603172, As = (2000000 × 1866.7 - 2981992960 + 26603172)/(360 × 1700) = 1271.1
    // mm² (before: e 1966.7 and As 1597.9 mm²).
    {"901-hm-e-to-the-tension-steel",
     pier(Script()
              .radio(dlg115::kConcreteCode, 2)
              .set(dlg115::kH, 2000)
              .set(dlg115::kA, 200)
              .set(dlg115::kAp, 100)
              .pick(dlg115::kGrade, 5)
              .check(dlg115::kConstrained, false)
              .set(dlg115::kM, "2000")
              .set(dlg115::kN, "2000")
              .set(dlg115::kV, "0")),
     {"$e=e_i+h_w/2-a_s= 1066.7+   2000/2- 200= 1866.7mm$", "1025: 计算得As=A\"s=1271.1mm^2墙端配 6φ18;As=1526.8mm^2"}},
    // Eccentric tension beyond ten bars of 50 mm (b 200, h 1000, C25, 300/300, ρ 0.25 %,
    // N -12000, M 100, non-seismic: the ladder of 4Φ12 ends at 10Φ18). Mended: the group
    // is not given; the steel does not fit. Worked by hand in single precision: k =
    // 0.5 + 8.333/800, B -22385.2, C -3380278.0, As = 22535.2 mm², which needs bars of
    // 53.6 mm (before: 10φ18, 2544.7 mm²).
    {"901-end-bars-beyond-50",
     typed(Script()
               .set(dlg115::kRatio, "0.25")
               .pick(dlg115::kGrade, 5)
               .check(dlg115::kConstrained, false)
               .set(dlg115::kM, "100")
               .set(dlg115::kN, "-12000")
               .set(dlg115::kV, "0")),
     {"1025: As=     22535.2,纵筋量太大，截面放不下。"}},
    // A long constrained wall of grade three, strengthened, μN 0.45 (b 200, h 8000, C30,
    // HRB400, a = a' 150, ρ 0.25 %). Mended: the shaded zone of a plain end was 200 × 400
    // whatever the wall's length. Worked by hand: μN = 10296000/(14.3 × 1600000) = 0.45 >
    // 0.4, so lc = 0.20 hw = 1600 (GB 50010 Table 11.7.18) and the shaded length max(200,
    // 800, 400) = 800; Ac = 160000 mm², As,min = 0.01 Ac = 1600.0 mm² with 6 bars of 14 mm
    // at least; the ladder from 6Φ14 gives 8Φ16, 1608.5 mm² (before: Ac 80000, As,min
    // 800.0, 6φ14 of 923.6). No shear: the constructional bars φ8@201 (mended: φ8@202,
    // from 101 mm² for the pair's 100.5: 100.53/(0.0025 × 200) = 201.06).
    {"901-constrained-end-by-lc",
     pier(Script()
              .set(dlg115::kH, 8000)
              .pick(dlg115::kGrade, 3)
              .check(dlg115::kStrengthened, true)
              .set(dlg115::kM, "3000")
              .set(dlg115::kN, "6000")
              .set(dlg115::kN0, "10296")
              .set(dlg115::kV, "0")),
     {" 高规7.2.15-16阴影面积AZD=  160000. mm^2", " 构造要求As,min=  1600.0mm^2; 根数N,min=  6; IDMIN=14",
      "As=1608.5mm^2", "1026: 按构造配水平分布钢筋φ8@ 201;ρ=0.0025"}},
    // The axial ratio just above Table 11.7.18's 0.4 (the wall of 901-constrained-end-by-lc
    // with N0 9160). Mended: "轴压比 0.40>0.40". Worked by hand: μN = 9160000/(14.3 × 200 ×
    // 8000) = 0.40035 > 0.4, lc = 0.20 × 8000 = 1600 mm: "轴压比 0.4003>0.4000".
    {"901-axial-ratio-just-above-limit",
     pier(Script()
              .set(dlg115::kH, 8000)
              .pick(dlg115::kGrade, 3)
              .check(dlg115::kStrengthened, true)
              .set(dlg115::kM, "3000")
              .set(dlg115::kN, "6000")
              .set(dlg115::kN0, "9160")
              .set(dlg115::kV, "0")),
     {" 约束边缘构件长度lc=0.20hw=   1600.mm(混凝土规范表11.7.18,轴压比 0.4003>0.4000), 阴影区长度lc/2=   800.mm"}},
    // b 250, h 3000, C55, 235 bars, a = a' 100, grade one, constrained, M 0, N -100. Worked
    // by hand: the end in axial tension holds Table 8.5.1's max(0.20 %, 45 × 1.96/210 =
    // 0.420 %) of the whole section, 3150.0 mm²; grade one's constrained end asks 8 bars of
    // 16 mm at least (JGJ 3-2010 7.2.15), so 7φ25 and 6φ28, whose centroids lie within 100
    // mm, are too few. 8φ22 (3041.1) and 10φ20 (3141.6) fall short; 8φ25 stand three a row
    // across 250 mm (175/2 - 25 = 62.5 mm clear), rows of 3, 3, 2 at 37.5, 112.5 and 187.5:
    // (112.5 + 337.5 + 375)/8 = 103.1 mm > 100; 10φ22 (119.4), 12φ20 (135) and more lie
    // further in. Mended: "需a≥103.1mm", which the field cannot take and which left a" at
    // 100; at a = a' 104 the area is the table's as before and 8φ25 fit: "需a≥104mm,a"≥104mm".
    {"901-end-group-least-count",
     typed(Script()
               .set(dlg115::kB, 250)
               .set(dlg115::kH, 3000)
               .pick(dlg115::kConcrete, 8)
               .pick(dlg115::kEndBars, 1)
               .set(dlg115::kA, 100)
               .set(dlg115::kAp, 100)
               .set(dlg115::kM, "0")
               .set(dlg115::kN, "-100")),
     {" 墙端 8φ25每排3根(净距≥50mm,混凝土规范9.3.1条)共3排，合力点距墙端至少103.1mm>a=100mm，不满足，需a≥104mm,a\"≥104mm",
      "1025: 计算得As=A\"s=202.4mm^2墙端配 8φ25;As=3927.0mm^2;合力点不满足,需a≥104mm,a\"≥104mm"}},
    // Grade two under tension with the gravity load's ratio 0.65 (b 200, h 1000, C25, N
    // -100, N0 1547). Mended: the limit of 11.7.16 was skipped in tension. Worked by hand:
    // μN = 1547000/(11.9 × 200000) = 0.65 > 0.6.
    {"901-axial-ratio-in-tension",
     typed(Script().pick(dlg115::kGrade, 2).set(dlg115::kM, "100").set(dlg115::kN, "-100").set(dlg115::kN0, "1547")
               .set(dlg115::kV, "0")),
     {" 二、三级抗震等级，轴压比= 0.65 >0.6了"}},
    // Grade two, b 200, h 3000, s 100, N 1000, M 100, V 890 (C30, a 150, 400/300). Mended:
    // the horizontal bars began at 6 mm. Worked by hand: hw0 2850, λ 0.04 taken as 1.5,
    // Vc = 0.4 × 1.43 × 200 × 2850 + 0.1 × 1000000 = 426040 N; Ash = (0.85 × 890000 -
    // 426040) × 100/(0.8 × 270 × 2850) = 53.68 mm², above the least 0.0025 × 100 × 200 =
    // 50; two bars of 6 mm (56.6) would hold it, GB 50010 11.7.15 asks 8 mm: 2φ8, 100.6
    // mm², ρ 0.0050 (before: 2φ6, 56.6 mm², ρ 0.0028).
    {"901-least-diameter-8",
     pier(Script()
              .set(dlg115::kH, 3000)
              .pick(dlg115::kSpacing, 1)
              .pick(dlg115::kGrade, 2)
              .set(dlg115::kM, "100")
              .set(dlg115::kN, "1000")
              .set(dlg115::kV, "890")),
     {"算得Ash=    53.7; 考虑配筋率要求后Ash=    53.7mm^2", " 据混凝土规范11.7.15条，水平分布筋直径不应小于8mm，取φ8",
      "1026: 配2φ 8水平分布筋Ash= 100.6mm^2;s=100mm;ρ= 0.0050"}},
    // A constructional element of grade one with μN 0.25 (b 200, h 1000, C25, N0 595).
    // Mended: Table 11.7.17's limit was passed without a word; then it was named and the
    // constructional bars given all the same (6φ14, 923.6 mm²). Worked by hand: μN =
    // 595000/(11.9 × 200000) = 0.25 > 0.2 (GB 50010 11.7.17, intensities 7 and 8), so the
    // element is constrained: its plain end takes lc = 0.15 hw (μN 0.25 ≤ 0.3, Table
    // 11.7.18), 150 mm, and the shaded zone 200 × max(200, 75, 400) = 80000 mm²; As,min =
    // 0.012 × 80000 = 960.0 mm² with 8 bars of 16 mm at least (JGJ 3-2010 7.2.15), the
    // ladder of 8Φ16 gives 8φ16, 1608.5 mm². The ratio of the vertical bars typed, 0, is
    // below 11.7.14's 0.25 % ("应"): the second result line says it too.
    {"901-constructional-above-limit",
     typed(Script().check(dlg115::kConstrained, false).set(dlg115::kM, "100").set(dlg115::kN, "1000")
               .set(dlg115::kN0, "595").set(dlg115::kV, "0")),
     {" 一级抗震等级，轴压比= 0.25 >0.2，据混凝土规范11.7.17条，底部加强部位及相邻的上一层应设置约束边缘构件，取约束边缘构件配筋",
      " 约束边缘构件, 据高规7.2.15-2条, As,min=0.012×   80000.=  960.0mm^2",
      "1025: 计算得As=A\"s=0.0mm^2墙端配 8φ16;As=1608.5mm^2;取约束边缘构件\n",
      "1026: 按构造配水平分布钢筋φ8@ 201;ρ=0.0025;竖向分布筋应按ρsv=0.25%配置"}},
    // End bars that do not fit their a (b 200, h 1000, a = a' 25, C25, 300/300, ρ 0.25 %,
    // grade one, constrained, M 1000, N 1000, no shear). Mended: the group was taken
    // whatever its a (10φ18, cover 16 mm), then held to its cover alone (12φ16, as though
    // all twelve stood in one row at a). Worked by hand: the section asks As = 2243.2 mm²,
    // above As,min = 0.012 × 80000 = 960; the ladder of 8Φ16 gives 10Φ18 (2545), whose
    // cover 25 - 9 = 16 mm is below its 18 mm (GB 50010 8.2.1-1: a ≥ 1.5 d). Across 200 mm
    // three bars of 18 mm stand 1.5 d from the faces and (200 - 54)/2 - 18 = 55 ≥ 50 mm
    // apart (9.3.1-1; four: 30.7); four rows 68 mm apart from 27 mm: (3 × 27 + 3 × 95 + 3 ×
    // 163 + 231)/10 = 108.6 mm. Every group of ten bars or more of 16 mm or more (grade
    // one's constrained element) takes more than one row of three, its centroid beyond 25
    // mm: not met, the cover and the centroid. Mended: the a named, 108.6 mm, could not be
    // typed and did not mend: at a = a' 109 the section asks more (h0 891, lever 782) and
    // 10φ20 stand three a row 70 mm apart from 30 mm, (3 × 30 + 3 × 100 + 3 × 170 + 240)/10
    // = 114.0 mm beyond 109; and the second end, a' 25, was not named. At a = a' 114 the
    // design's group, 10φ20, has its centroid at 114.0: both are named, "需a≥114mm,a"≥114mm".
    {"901-end-bars-cover",
     typed(Script()
               .set(dlg115::kA, 25)
               .set(dlg115::kAp, 25)
               .set(dlg115::kRatio, "0.25")
               .set(dlg115::kM, "1000")
               .set(dlg115::kN, "1000")
               .set(dlg115::kV, "0")),
     {" 纵筋保护层a-d/2= 16.0mm<d=18mm，不满足混凝土规范8.2.1条，需a≥114mm,a\"≥114mm",
      " 墙端10φ18每排3根(净距≥50mm,混凝土规范9.3.1条)共4排，合力点距墙端至少108.6mm>a=25mm，不满足，需a≥114mm,a\"≥114mm",
      "1025: 计算得As=A\"s=2243.2mm^2墙端配10φ18;As=2544.7mm^2;保护层,合力点不满足,需a≥114mm,a\"≥114mm"}},
    // A group that cannot stand where the calculation puts it (b 200, h 2000, a = a' 200,
    // C25, 300/300, grade four, constructional, not strengthened, Lo 3 m, M 8000, N 1500,
    // V 100). Worked by hand: As = 13776.7 mm² (large eccentricity, x 535.7 mm); the
    // ladder of 4Φ12 ends at 10Φ18, enlarged to 10φ50 (√(4 × 13776.7/(3.1416 × 10)) = 41.9
    // → 50), 19635.0 mm². Across 200 mm one bar of 50 mm with its cover of 50 on both
    // faces (two would stand 200 - 150 = 50 mm apart, centre to centre: touching); ten
    // rows 100 mm apart from 75 mm: the centroid 75 + 4.5 × 100 = 525 mm from the end, not
    // the 200 of h0 = h - a (before: 10φ50 and nothing said). More, thinner bars do no
    // better: thirty of 25 mm at least, two a row 75 mm apart in fifteen rows (562.5), 24φ28
    // in twelve (471), 18φ32 in nine (376), 14φ36 in seven (312), 12φ40 one a row: not met,
    // with the a of 525 mm. Mended: 525 mm was named, which the dialog refuses (hsw = 2000 -
    // 2 × (525 + 525) < 0), and a larger a asks more steel still: no a mends, the wall is to
    // be thicker. Mended: "应加大墙厚" named no thickness, and a group one bar across is no
    // group (no hoop ties it, GB 50010 11.7.18): two bars of 50 mm stand across 4 × 50 + 50 =
    // 250 mm at least (each its cover of 50 mm, 50 mm clear). Worked again at b 250 (by hand
    // at a = a' 200: As 13776.7 still takes 10φ50, two a row in five rows 100 apart from 75,
    // centroid (75 + 175 + 275 + 375 + 475)/5 = 275 mm > 200) and then at a = a' 275 (the
    // section asks 15225.1 mm², the ladder's 10Φ18 enlarged to 10φ50 again, centroid 275
    // within 275): it fits, and nothing is said not met there. The result line drops the
    // area given (in both files) for the whole remedy.
    {"901-end-group-beyond-a",
     typed(Script()
               .set(dlg115::kH, 2000)
               .set(dlg115::kA, 200)
               .set(dlg115::kAp, 200)
               .pick(dlg115::kGrade, 4)
               .check(dlg115::kConstrained, false)
               .set(dlg115::kM, "8000")
               .set(dlg115::kN, "1500")
               .set(dlg115::kV, "100")),
     {" 墙端纵筋φ50: 墙厚b=200mm<4d+50=250mm(每排两根,各有保护层d,净距50mm)，不满足混凝土规范8.2.1条、9.3.1条，需b≥250mm,a≥275mm,a\"≥275mm",
      "1025: 计算得As=A\"s=13776.7mm^2墙端配10φ50;保护层,净距不满足,需b≥250mm,a≥275mm,a\"≥275mm"}},
    // The end in small eccentric tension held to Table 8.5.1 (b 200, h 3000, a = a' 100,
    // C40, 400/300, grade four, constructional, not strengthened, M 200, N -500, no shear).
    // Worked by hand: e0 = 200000/500 = 400 mm ≤ h/2 - a = 1400, N lies between the ends;
    // no distributed bars (ρ 0): AsT = 0.85 × 500000 × (0.5 + 400/(2900 - 100))/360 = 758.9
    // mm²; JGJ 3-2010 Table 7.2.16 asks 0.004 × 80000 = 320; GB 50010 Table 8.5.1 asks of
    // each side in tension max(0.20 %, 45 × 1.71/360 = 0.214 %) of the whole section (note
    // 4, small eccentric tension), 0.0021375 × 600000 = 1282.5 mm²; the ladder of 4Φ12
    // gives 6Φ18, 1526.8 mm², three a row across 200 mm in two rows, centroid 27 + 68/2 =
    // 61 mm within a 100 (before: 4φ16 of 804.2, below the table).
    {"901-tension-end-least-ratio",
     typed(Script()
               .set(dlg115::kH, 3000)
               .pick(dlg115::kConcrete, 5)
               .pick(dlg115::kEndBars, 4)
               .pick(dlg115::kGrade, 4)
               .check(dlg115::kConstrained, false)
               .set(dlg115::kM, "200")
               .set(dlg115::kN, "-500")
               .set(dlg115::kV, "0")),
     {" 受拉端据混凝土规范表8.5.1, ρmin=max(0.20%,45ft/fy)=max(0.20%,45×1.71/360)=0.214%, As,min=ρmin×A=0.214%×  600000.= 1282.5mm^2",
      "1025: 计算得As=A\"s=758.9mm^2墙端配 6φ18;As=1526.8mm^2"}},
    // The list's spacing of 1000 mm: the bars of a metre of the wall's height, without
    // seismic design (b 200, h 2000, C30, a 150, 400/300, M 500, N 1000, V 600). Mended:
    // the press refused it. Worked by hand: hw0 1850, λ = 500000/(600 × 1850) = 0.45 taken
    // as 1.5; Vc = 0.5 × 1.43 × 200 × 1850 + 0.13 × 1000000 = 394550 N; Ash = (600000 -
    // 394550) × 1000/(270 × 1850) = 411.3 mm² per 1000 mm, above 0.002 × 1000 × 200 = 400;
    // 2φ18, 509.0 mm², ρ 0.0025, and the reminder that the bars are laid 300 mm apart at
    // most (GB 50010 9.4.4).
    {"901-spacing-per-metre",
     pier(Script()
              .set(dlg115::kH, 2000)
              .pick(dlg115::kSpacing, 6)
              .pick(dlg115::kGrade, 5)
              .set(dlg115::kM, "500")
              .set(dlg115::kN, "1000")
              .set(dlg115::kV, "600")),
     {" 提示：水平分布筋间距s=1000mm>300mm，上列为每1000mm墙高的水平分布筋，据混凝土规范9.4.4条，间距不宜大于300mm",
      "1026: 配2φ18水平分布筋Ash= 509.0mm^2;s=1000mm;ρ= 0.0025"}},
    // GB 50010 11.7.12-1: a seismic wall of grades one and two is "不应小于" 160 mm thick
    // (b 140, grade two, h 1000, C25, M 100, N 1000, V 100). Mended: it was designed
    // without a word (6φ16 at the ends, 2φ8@200). Worked by hand: 140 < 160, the design
    // stops after the inputs.
    {"901-grade-two-below-160",
     typed(Script().set(dlg115::kB, 140).pick(dlg115::kGrade, 2).set(dlg115::kM, "100").set(dlg115::kN, "1000")
               .set(dlg115::kV, "100")),
     {" 墙厚b= 140mm<160mm，据混凝土规范11.7.12条，二级抗震等级剪力墙墙厚不应小于160mm，请加大墙厚！",
      "1025: 墙厚b= 140mm，不应小于160mm(混凝土规范11.7.12条)，请加大墙厚！"}},
    // The same in the bottom strengthened part, 200 mm at the least (b 180, grade two).
    // Worked by hand: 180 < 200, the design stops.
    {"901-strengthened-below-200",
     typed(Script().set(dlg115::kB, 180).pick(dlg115::kGrade, 2).check(dlg115::kStrengthened, true)
               .set(dlg115::kM, "100").set(dlg115::kN, "1000").set(dlg115::kV, "100")),
     {" 墙厚b= 180mm<200mm，据混凝土规范11.7.12条，二级抗震等级剪力墙底部加强部位墙厚不应小于200mm，请加大墙厚！",
      "1025: 墙厚b= 180mm，不应小于200mm(混凝土规范11.7.12条)，请加大墙厚！"}},
    // A wall of 200 in the strengthened part of grade two, without flanges, 3 m high: 11.7.12-1
    // asks ("不宜") a twelfth of the storey height where neither end has an end column or a
    // flange wall. Worked by hand: 3000/12 = 250.0 > 200, a reminder, and the design goes
    // on as before.
    {"901-storey-height-share",
     typed(Script().pick(dlg115::kGrade, 2).check(dlg115::kStrengthened, true).set(dlg115::kM, "100")
               .set(dlg115::kN, "1000").set(dlg115::kV, "100")),
     {" 提示：墙厚b= 200mm<层高的1/12= 250.0mm，据混凝土规范11.7.12条，二级抗震等级剪力墙底部加强部位墙端无端柱或翼墙时墙厚不宜小于层高的1/12"}},
    // A wall too thin for two bars across, whose thickness named alone left the next
    // verdict (b 140, h 1000, a = a' 100, C25, 300/300, non-seismic, a constrained box, M
    // 3000, N 500, no shear). Mended: "保护层不满足,需b≥150.mm" (one bar of 50 with its
    // cover), and at b 150 "合力点不满足,应加大墙厚". Worked by hand: As = 13156.0 mm² (large
    // eccentricity, x 300.1 mm); the ladder of 4Φ12 ends at 10Φ18, enlarged to 10φ50
    // (√(4 × 13156.0/(3.1416 × 10)) = 40.9), 19635.0 mm²; two of 50 mm stand across 4 × 50 +
    // 50 = 250 mm at least. At b 250 they stand two a row in five rows 100 apart from 75
    // (centroid 275 mm), and a = a' 275 leaves no hsw (1000 - 2 × 550 < 0); at b 350 three a
    // row ((350 - 150)/2 - 50 = 50 mm clear), rows 3, 3, 3, 1 at 75, 175, 275, 375:
    // (225 + 525 + 825 + 375)/10 = 195.0 mm. At b 350, a = a' 195 the section asks 17390.2
    // mm², 10φ50 again (√(4 × 17390.2/(3.1416 × 10)) = 47.1), centroid 195 within 195:
    // nothing is said not met there, in one step.
    {"901-thickness-named-with-its-a",
     typed(Script()
               .set(dlg115::kB, 140)
               .set(dlg115::kA, 100)
               .set(dlg115::kAp, 100)
               .pick(dlg115::kGrade, 5)
               .set(dlg115::kM, "3000")
               .set(dlg115::kN, "500")
               .set(dlg115::kV, "0")),
     {" 墙端纵筋φ50: 墙厚b=140mm<4d+50=250mm(每排两根,各有保护层d,净距50mm)，不满足混凝土规范8.2.1条、9.3.1条，需b≥350mm,a≥195mm,a\"≥195mm",
      "1025: 计算得As=A\"s=13156.0mm^2墙端配10φ50;保护层,净距不满足,需b≥350mm,a≥195mm,a\"≥195mm"}},
    // "应加大墙厚" at a = a' 10, whose cover fails at any thickness (b 250, h 1000, C25,
    // 300/300, grade four, a constrained box, M 3000, N 500, no shear). Mended: "保护层,合力
    // 点不满足,应加大墙厚". Worked by hand: As = 9002.4 mm², the ladder of 6Φ14 ends at 8Φ25,
    // enlarged to 8φ40 (√(4 × 9002.4/(3.1416 × 8)) = 37.9); cover 10 - 20 = -10 mm < 40;
    // two a row across 250 ((250 - 120) - 40 = 90 mm clear, three 25), four rows 90 apart
    // from 60: centroid 195 mm. At a = a' 195 the section asks 14781.7 mm², 8φ50, two a row
    // in four rows 100 apart from 75 (centroid 225 mm), and at a = a' 225 16480.1 mm², which
    // the end does not hold (no a mends); the wall thicker with its a: at b 350, a = a' 163 the
    // section asks 13303.3 mm², the ladder's 8Φ25 enlarged to 8φ50 (√(4 × 13303.3/(3.1416 ×
    // 8)) = 46.0), three a row ((350 - 150)/2 - 50 = 50 mm clear), rows 3, 3, 2 at 75, 175,
    // 275: (225 + 525 + 550)/8 = 162.5 mm within 163, its cover 163 - 25 ≥ 50: nothing is
    // said not met there.
    {"901-thicker-wall-with-its-a",
     typed(Script()
               .set(dlg115::kB, 250)
               .set(dlg115::kA, 10)
               .set(dlg115::kAp, 10)
               .pick(dlg115::kGrade, 4)
               .set(dlg115::kM, "3000")
               .set(dlg115::kN, "500")
               .set(dlg115::kV, "0")),
     {" 纵筋保护层a-d/2=-10.0mm<d=40mm，不满足混凝土规范8.2.1条，需b≥350mm,a≥163mm,a\"≥163mm",
      "1025: 计算得As=A\"s=9002.4mm^2墙端配 8φ40;保护层,合力点不满足,需b≥350mm,a≥163mm,a\"≥163mm"}},
    // The end group in the ladders' order where the ladder's does not stand (b 250, h 4000,
    // a = a' 100, C25, 300/300, grade one, constrained, M 500, N -500, no shear). Worked by
    // hand: the end in tension holds Table 8.5.1's max(0.20 %, 45 × 1.27/270 = 0.212 %) of
    // 1000000 mm², 2116.7 mm², with 8 bars of 16 mm at least; the ladder's 10φ18 stand three
    // a row (196/3 - 18 = 47.3 < 50 for four), rows 3, 3, 3, 1 at 27, 95, 163, 231: centroid
    // 108.6 mm > 100. Of the groups that hold 2116.7 mm² the least steel is 12φ16, 2412.7 mm²
    // (8φ18 2035.8 falls short), four a row ((250 - 48)/3 - 16 = 51.3 mm clear) in three rows
    // at 24, 90, 156: centroid 90 mm within 100. Mended: the fewest bars first took 8φ20,
    // 2513.3 mm², 100.6 mm² more steel, where the ladders take the least steel.
    {"901-end-group-least-steel",
     typed(Script()
               .set(dlg115::kB, 250)
               .set(dlg115::kH, 4000)
               .set(dlg115::kA, 100)
               .set(dlg115::kAp, 100)
               .set(dlg115::kM, "500")
               .set(dlg115::kN, "-500")
               .set(dlg115::kV, "0")),
     {" 墙端10φ18每排3根(净距≥50mm,混凝土规范9.3.1条)共4排，合力点距墙端至少108.6mm>a=100mm，改配12φ16",
      "1025: 计算得As=A\"s=1201.3mm^2墙端配12φ16;As=2412.7mm^2"}},
    {"901-hm-pure-bending",
     pier(Script()
              .radio(dlg115::kConcreteCode, 2)
              .set(dlg115::kH, 1500)
              .pick(dlg115::kGrade, 4)
              .set(dlg115::kM, "600")
              .set(dlg115::kN, "0")
              .set(dlg115::kV, "200")),
     {"$N=0$,\\ 纯弯:\\ $e_0=M/N$为无穷大,\\ 取$Ne=|M|=    600.00kN\\bullet m$",
      "=\\frac{0.85\\times      600000000.+    74785680.-   154278144.}"}},
};

void golden_run(const GoldenCase& c) {
  ProgramRun run = run_program(c.fields + Script()
                                              .button(dlg115::kCalculate)
                                              .print(dlg::kResult)
                                              .print(dlg::kResult2)
                                              .print(dlg115::kReport)
                                              .str());
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_EQ(boxes(run.transcript), 0u) << run.transcript;
  expect_shows(run.transcript + from_gbk(read_bytes(run.file(kFiles.book))), c.expect);
  expect_golden_files(run, golden_folder("walls", c.name), kFiles);
}
ZOQ_GOLDEN_CASES(Wall, "walls", kCases, golden_run);

// Lines that depend on one value each: the axial compression ratio, the shear span
// ratio, the constructional bars of a thin wall. Each case names the lines its brief
// report must hold and those it must not.
struct LineCase {
  const char* name;
  std::string fields;
  std::vector<const char*> shows;
  std::vector<const char*> lacks;
};

// C25, b 200, h 1000: fc A = 11.9 × 200000 N, so μN = N0 / 2380 kN.
const LineCase kLineCases[] = {
    {"grade one, ratio 0.45",
     typed(Script().set(dlg115::kM, "100").set(dlg115::kN, "1000").set(dlg115::kN0, "1071")),
     {" 如果是9度地震设防一级抗震等级，轴压比= 0.45 >0.4了"},
     {">0.5了"}},
    {"grade one, ratio 0.55",
     typed(Script().set(dlg115::kM, "100").set(dlg115::kN, "1000").set(dlg115::kN0, "1309")),
     {" 一级抗震等级，轴压比= 0.55 >0.5了"},
     {">0.4了"}},
    {"grade three, ratio 0.61",
     typed(Script().pick(dlg115::kGrade, 3).set(dlg115::kM, "100").set(dlg115::kN, "1000").set(dlg115::kN0, "1452")),
     {" 二、三级抗震等级，轴压比= 0.61 >0.6了"},
     {}},
    {"grade four, ratio 0.9",
     typed(Script().pick(dlg115::kGrade, 4).set(dlg115::kM, "100").set(dlg115::kN, "1000").set(dlg115::kN0, "2142")),
     {},
     {"轴压比= "}},
    {"grade one in the strengthened part",
     typed(Script().check(dlg115::kStrengthened, true).set(dlg115::kM, "100").set(dlg115::kN, "1000")),
     {},
     {"1.2倍"}},
    // λ = 450 kN·m / (200 kN × 0.9 m) = 2.5: the lower limit of seismic design.
    {"seismic shear span ratio 2.5",
     typed(Script().set(dlg115::kM, "450").set(dlg115::kN, "1000").set(dlg115::kV, "200")),
     {" [V]=0.15βc×Fc×b×h0/γRE=0.15×", " λ>2.2, 取λ=2.2"},
     {"[V]=0.20"}},
    {"seismic shear span ratio 2.6",
     typed(Script().set(dlg115::kM, "468").set(dlg115::kN, "1000").set(dlg115::kV, "200")),
     {" [V]=0.20βc×Fc×b×h0/γRE=0.20×"},
     {}},
    // λ = 1.4 is used as 1.5 while the brief report shows the ratio itself.
    {"shear span ratio 1.4",
     typed(Script().set(dlg115::kM, "252").set(dlg115::kN, "1000").set(dlg115::kV, "200")),
     {" λ<1.5, 取λ=1.5", " M/(Vh0)=  1.40 计算用的λ= 1.50"},
     {}},
    {"first storey",
     typed(Script().check(dlg115::kFirstStorey, true).set(dlg115::kM, "100").set(dlg115::kN, "1000")),
     {"=1/{1+0.002[(   3000./ 200.)-8]^2}= 0.911"},
     {}},
    {"thin wall of grade four",
     typed(Script().set(dlg115::kB, 160).pick(dlg115::kGrade, 4).set(dlg115::kM, "100").set(dlg115::kN, "1000")),
     {" 按构造配水平分布钢筋φ8@ 300; ρ=0.0021"},
     {}},
    // Mended: without seismic design γ0 V is compared with Vc: 1.1 × 150 kN is above the
    // concrete share, so bars are designed.
    {"gamma0 V above the concrete share",
     typed(Script()
               .pick(dlg115::kGrade, 5)
               .pick(dlg115::kImportance, 2)
               .set(dlg115::kM, "100")
               .set(dlg115::kN, "0")
               .set(dlg115::kV, "130")),
     {" Ash/s=(Vw-Vc)/(Fyvh0)"},
     {"按构造配水平分布钢筋"}},
    // Mended: the limits of the axial ratio on N0 are those of the gravity load, whatever
    // the sign of N (11.7.16).
    {"grade two in tension, ratio 0.59",
     typed(Script().pick(dlg115::kGrade, 2).set(dlg115::kM, "100").set(dlg115::kN, "-100").set(dlg115::kN0, "1404")),
     {},
     {">0.6了"}},
    {"grade one in tension, ratio 0.55",
     typed(Script().set(dlg115::kM, "100").set(dlg115::kN, "-100").set(dlg115::kN0, "1309")),
     {" 一级抗震等级，轴压比= 0.55 >0.5了"},
     {}},
    // Mended: a constructional element above the ratios of Table 11.7.17 (0.1 grade one at
    // intensity 9, 0.2 grade one, 0.3 grades two and three) is named; μN = N0 / 2380 kN.
    // Intensity 9, which the dialog does not take, is a reminder (mended: it read as a
    // verdict).
    {"constructional, grade one, ratio 0.09",
     typed(Script().check(dlg115::kConstrained, false).set(dlg115::kM, "100").set(dlg115::kN, "1000")
               .set(dlg115::kN0, "214.2")),
     {},
     {"11.7.17"}},
    {"constructional, grade one, ratio 0.15",
     typed(Script().check(dlg115::kConstrained, false).set(dlg115::kM, "100").set(dlg115::kN, "1000")
               .set(dlg115::kN0, "357")),
     {" 提示：如果是9度地震设防一级抗震等级，轴压比= 0.15 >0.1，据混凝土规范11.7.17条，底部加强部位及相邻的上一层应设置约束边缘构件"},
     {}},
    {"constructional, grade one, ratio 0.20",
     typed(Script().check(dlg115::kConstrained, false).set(dlg115::kM, "100").set(dlg115::kN, "1000")
               .set(dlg115::kN0, "476")),
     {"如果是9度地震设防一级抗震等级，轴压比= 0.20 >0.1"},
     {" >0.2，"}},
    {"constructional, grade one, ratio 0.25",
     typed(Script().check(dlg115::kConstrained, false).set(dlg115::kM, "100").set(dlg115::kN, "1000")
               .set(dlg115::kN0, "595")),
     {" 一级抗震等级，轴压比= 0.25 >0.2，据混凝土规范11.7.17条"},
     {"如果是9度地震设防一级抗震等级，轴压比= 0.25 >0.1"}},
    {"constructional, grade three, ratio 0.29",
     typed(Script().pick(dlg115::kGrade, 3).check(dlg115::kConstrained, false).set(dlg115::kM, "100")
               .set(dlg115::kN, "1000").set(dlg115::kN0, "690.2")),
     {},
     {"11.7.17"}},
    {"constructional, grade three, ratio 0.31, in tension",
     typed(Script().pick(dlg115::kGrade, 3).check(dlg115::kConstrained, false).set(dlg115::kM, "100")
               .set(dlg115::kN, "-100").set(dlg115::kN0, "737.8")),
     {" 二、三级抗震等级，轴压比= 0.31 >0.3，据混凝土规范11.7.17条，底部加强部位及相邻的上一层应设置约束边缘构件"},
     {}},
    {"constrained, grade three, ratio 0.31",
     typed(Script().pick(dlg115::kGrade, 3).set(dlg115::kM, "100").set(dlg115::kN, "1000").set(dlg115::kN0, "737.8")),
     {},
     {"11.7.17"}},
    {"constructional, grade four, ratio 0.9",
     typed(Script().pick(dlg115::kGrade, 4).check(dlg115::kConstrained, false).set(dlg115::kM, "100")
               .set(dlg115::kN, "1000").set(dlg115::kN0, "2142")),
     {},
     {"11.7.17"}},
    // Mended: vertical distributed bars below the least ratio of 11.7.14 (9.4.4) are given
    // at it; the typed ratio is what the calculation counts, on the safe side.
    {"vertical bars of 0.24 % at grade three",
     typed(Script().pick(dlg115::kGrade, 3).set(dlg115::kRatio, "0.24").set(dlg115::kM, "100").set(dlg115::kN, "1000")),
     {" 竖向分布筋配筋率ρsv=0.2400%<0.25%，据混凝土规范11.7.14条，竖向分布筋应按ρsv=0.25%配置(计算中按输入值计入，偏于安全)"},
     {}},
    {"vertical bars of 0.25 % at grade three",
     typed(Script().pick(dlg115::kGrade, 3).set(dlg115::kRatio, "0.25").set(dlg115::kM, "100").set(dlg115::kN, "1000")),
     {},
     {"竖向分布筋配筋率"}},
    {"vertical bars of 0.20 % without seismic design",
     typed(Script().pick(dlg115::kGrade, 5).set(dlg115::kRatio, "0.2").set(dlg115::kM, "100").set(dlg115::kN, "1000")),
     {},
     {"竖向分布筋配筋率"}},
    {"vertical bars of 0.19 % without seismic design",
     typed(Script().pick(dlg115::kGrade, 5).set(dlg115::kRatio, "0.19").set(dlg115::kM, "100").set(dlg115::kN, "1000")),
     {" 竖向分布筋配筋率ρsv=0.1900%<0.20%，据混凝土规范9.4.4条，竖向分布筋宜按ρsv=0.20%配置(计算中按输入值计入，偏于安全)"},
     {}},
};

void check_lines(const LineCase& c) {
  ProgramRun run = run_program(c.fields + Script().button(dlg115::kCalculate).str());
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  for (const char* s : c.shows) EXPECT_NE(report.find(s), std::string::npos) << s << "\n" << report;
  for (const char* s : c.lacks) EXPECT_EQ(report.find(s), std::string::npos) << s << "\n" << report;
}
ZOQ_CASE_TESTS(WallLines, OneValueEach, kLineCases, check_lines);

// GB 50010 11.7.12-1, the least thickness of a seismic wall: grades one and two 160 mm,
// 200 mm in their bottom strengthened part, grades three and four 140 mm ("不应小于":
// the design stops below it); no such rule without seismic design (9.4). At 140, 160 and
// 200 mm and a millimetre either side, every grade with and without the strengthened
// box; a wall 1 m high keeps the storey height's shares (a twelfth at most, 83 mm) out of
// the way. The expectation is formed here from the clause.
struct ThicknessCase {
  std::string name;
  int grade;  // list position: 1-4 grades one to four, 5 non-seismic
  bool strengthened;
  int b;
};

std::vector<ThicknessCase> thickness_cases() {
  std::vector<ThicknessCase> cases;
  for (int grade = 1; grade <= 5; ++grade) {
    for (const bool strengthened : {false, true}) {
      for (const int at : {140, 160, 200}) {
        for (const int b : {at - 1, at, at + 1}) {
          cases.push_back({"grade " + std::to_string(grade) + (strengthened ? " strengthened" : "") + " b " +
                               std::to_string(b),
                           grade, strengthened, b});
        }
      }
    }
  }
  return cases;
}
const std::vector<ThicknessCase> kThicknesses = thickness_cases();

void check_thickness(const ThicknessCase& c) {
  const ProgramRun run = run_in_process(Script()
                                            .menu(40080)
                                            .set(dlg115::kHeight, "1")
                                            .set(dlg115::kB, c.b)
                                            .pick(dlg115::kGrade, c.grade)
                                            .check(dlg115::kStrengthened, c.strengthened)
                                            .set(dlg115::kM, "100")
                                            .set(dlg115::kN, "1000")
                                            .set(dlg115::kV, "100")
                                            .button(dlg115::kCalculate)
                                            .print(dlg::kResult)
                                            .str());
  const int least = c.grade <= 2 ? (c.strengthened ? 200 : 160) : c.grade <= 4 ? 140 : 0;
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  const bool stops = c.b < least;
  char b[8];
  std::snprintf(b, sizeof b, "%4d", c.b);
  const std::string result =
      std::string("1025: 墙厚b=") + b + "mm，不应小于" + std::to_string(least) + "mm(混凝土规范11.7.12条)，请加大墙厚！";
  EXPECT_EQ(run.transcript.find(result) != std::string::npos, stops) << run.transcript;
  EXPECT_EQ(report.find("11.7.12") != std::string::npos, stops) << report;
  // The design goes on to the end steel and the shear exactly where the wall is thick
  // enough.
  EXPECT_EQ(report.find(" 构造要求As,min=") != std::string::npos, !stops) << report;
  EXPECT_EQ(report.find(" 按混凝土规范11.7.3条") != std::string::npos, !stops) << report;
}
ZOQ_CASE_TESTS(WallThickness, LeastOf11_7_12, kThicknesses, check_thickness);

// The storey height's shares of 11.7.12-1 ("不宜": a reminder, the design goes on): a
// twentieth at grades one and two, a twenty-fifth at three and four (their strengthened
// part too), a sixteenth in the strengthened part of one and two, a twelfth there where
// neither end has an end column or a flange wall; none without seismic design. A wall of
// 250 mm, its height at 250 times the share and 10 mm either side. Flanged walls have a
// flange wall of 600 × 300 at both ends.
struct ShareCase {
  const char* name;
  int grade;
  bool strengthened;
  bool flanges;
  const char* height;  // m
};

const ShareCase kShares[] = {
    {"grade one, 5.00 m", 1, false, false, "5.00"},
    {"grade one, 5.01 m", 1, false, false, "5.01"},
    {"grade two, flanged, 4.99 m", 2, false, true, "4.99"},
    {"grade two, flanged, 5.01 m", 2, false, true, "5.01"},
    {"grade three, 6.25 m", 3, false, false, "6.25"},
    {"grade three, 6.26 m", 3, false, false, "6.26"},
    {"grade four strengthened, 6.25 m", 4, true, false, "6.25"},
    {"grade four strengthened, 6.26 m", 4, true, false, "6.26"},
    {"grade one strengthened, flanged, 4.00 m", 1, true, true, "4.00"},
    {"grade one strengthened, flanged, 4.01 m", 1, true, true, "4.01"},
    {"grade two strengthened, 2.99 m", 2, true, false, "2.99"},
    {"grade two strengthened, 3.00 m", 2, true, false, "3.00"},
    {"grade two strengthened, 3.01 m", 2, true, false, "3.01"},
    {"non-seismic, 20 m", 5, true, false, "20"},
};

void check_share(const ShareCase& c) {
  Script fields;
  fields.menu(40080).set(dlg115::kHeight, c.height).set(dlg115::kB, 250).set(dlg115::kH, 3000);
  if (c.flanges) {
    fields.set(dlg115::kBf, "600").set(dlg115::kHf, "300").set(dlg115::kBfp, "600").set(dlg115::kHfp, "300");
  }
  fields.pick(dlg115::kGrade, c.grade).check(dlg115::kStrengthened, c.strengthened).set(dlg115::kM, "100")
      .set(dlg115::kN, "1000").set(dlg115::kV, "100").button(dlg115::kCalculate);
  const ProgramRun run = run_in_process(fields.str());
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  int share = 0;
  if (c.grade <= 2) share = c.strengthened ? (c.flanges ? 16 : 12) : 20;
  if (c.grade == 3 || c.grade == 4) share = 25;
  const double storey = std::stod(c.height) * 1000.0;
  const bool reminded = share > 0 && 250.0 * share < storey;
  EXPECT_EQ(report.find(" 提示：墙厚b=") != std::string::npos, reminded) << report;
  if (reminded) {
    EXPECT_NE(report.find("墙厚不宜小于层高的1/" + std::to_string(share)), std::string::npos) << report;
  }
  EXPECT_NE(report.find(" 按混凝土规范11.7.3条"), std::string::npos) << report;
}
ZOQ_CASE_TESTS(WallThicknessShare, StoreyHeightOf11_7_12, kShares, check_share);

// The shaded zone of a plain constrained end over lc/2 below, at and above 400 mm, on
// both sides of the axial ratio that divides Table 11.7.18 (grade one 0.3, grades two
// and three 0.4), against grade four and a constructional element that the table has
// no row for (b 200, C25: fc = 11.9, A = 200 h). The expectation is formed here from the
// clause: As,min = ratio × b × max(b, lc/2, 400), lc = 0.15 hw up to the limit, 0.20 hw
// above it; JGJ 3-2010 7.2.15 and Table 7.2.16 give the ratios.
struct EndZoneCase {
  const char* name;
  int grade;          // list position: 1-4 grades one to four
  bool constrained;
  int h;
  double mu;          // μN that N0 is typed for
};

const EndZoneCase kEndZones[] = {
    {"grade three, factor 0.20, lc/2 399", 3, true, 3990, 0.45},
    {"grade three, factor 0.20, lc/2 400", 3, true, 4000, 0.45},
    {"grade three, factor 0.20, lc/2 401", 3, true, 4010, 0.45},
    {"grade three, factor 0.15, lc/2 399", 3, true, 5320, 0.35},
    {"grade three, factor 0.15, lc/2 405", 3, true, 5400, 0.35},
    {"grade two, factor 0.15, lc/2 600", 2, true, 8000, 0.25},
    {"grade two, factor 0.20, lc/2 800", 2, true, 8000, 0.45},
    {"grade one, factor 0.15, lc/2 450", 1, true, 6000, 0.25},
    {"grade one, factor 0.20, lc/2 600", 1, true, 6000, 0.35},
    {"grade four keeps 400", 4, true, 8000, 0.45},
    {"constructional keeps 400", 2, false, 8000, 0.25},
};

void check_end_zone(const EndZoneCase& c) {
  const double b = 200.0;
  const double fc = 11.9;
  const double n0 = std::round(c.mu * fc * b * c.h / 10.0) / 100.0;  // kN, as typed
  char typed_n0[32];
  std::snprintf(typed_n0, sizeof typed_n0, "%.2f", n0);
  const ProgramRun run = run_in_process(typed(Script()
                                                  .set(dlg115::kH, c.h)
                                                  .pick(dlg115::kGrade, c.grade)
                                                  .check(dlg115::kStrengthened, true)
                                                  .check(dlg115::kConstrained, c.constrained)
                                                  .set(dlg115::kM, "100")
                                                  .set(dlg115::kN, "1000")
                                                  .set(dlg115::kN0, typed_n0)
                                                  .set(dlg115::kV, "0")
                                                  .button(dlg115::kCalculate)));
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  const double mu = n0 * 1000.0 / (fc * b * c.h);
  double length = 400.0;
  if (c.constrained && c.grade <= 3) {
    const double limit = c.grade == 1 ? 0.3 : 0.4;
    length = std::max(length, (mu > limit ? 0.20 : 0.15) * c.h / 2.0);
  }
  const double ratios_constrained[] = {0.012, 0.01, 0.01, 0.008};
  const double ratios_strengthened[] = {0.01, 0.008, 0.006, 0.005};
  const double ratio = c.constrained ? ratios_constrained[c.grade - 1] : ratios_strengthened[c.grade - 1];
  const std::string key = " 构造要求As,min=";
  const size_t at = report.find(key);
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_NEAR(std::stod(report.substr(at + key.size())), ratio * b * length, 0.05) << report;
  EXPECT_EQ(report.find("约束边缘构件长度lc=") != std::string::npos, length > 400.0) << report;
}
ZOQ_CASE_TESTS(WallEndZone, ShadedLengthOfTable11_7_18, kEndZones, check_end_zone);

// GB 50010 11.7.17 (JGJ 3-2010 7.2.14): grades one to three whose axial ratio passes
// Table 11.7.17's (0.2 at grade one, 0.3 at grades two and three; strictly above) take a
// constrained boundary element in the bottom strengthened part and the storey above, in
// place of a constructional one; grade four (no row) and a ratio at or below the limit
// keep the box. μN a step of 0.01 below, at and above each limit, with either box (b 200,
// h 1000, C25: μN = N0 / 2380 kN; the shaded zone 200 × 400 = 80000 mm² for both kinds,
// lc/2 being below 400). The least end steel expected is formed here from JGJ 3-2010
// 7.2.15 (constrained) and Table 7.2.16 (constructional, the strengthened part).
struct ConstrainedCase {
  std::string name;
  int grade;  // 1-4
  bool box;   // the constrained box checked
  int step;   // -1, 0, +1 hundredths of μN about the limit
};

std::vector<ConstrainedCase> constrained_cases() {
  std::vector<ConstrainedCase> cases;
  for (int grade = 1; grade <= 4; ++grade) {
    for (const bool box : {false, true}) {
      for (const int step : {-1, 0, 1}) {
        cases.push_back({"grade " + std::to_string(grade) + (box ? " constrained" : " constructional") + " limit " +
                             (step < 0 ? "- 0.01" : step > 0 ? "+ 0.01" : ""),
                         grade, box, step});
      }
    }
  }
  return cases;
}
const std::vector<ConstrainedCase> kConstrainedCases = constrained_cases();

void check_constrained(const ConstrainedCase& c) {
  const double limit = c.grade == 1 ? 0.2 : 0.3;  // grade four has none; its cases take 0.3
  const int hundredths = static_cast<int>(std::lround(limit * 100.0)) + c.step;
  char n0[16];
  std::snprintf(n0, sizeof n0, "%.1f", hundredths * 23.8);  // μN × 2380 kN
  const ProgramRun run = run_in_process(typed(Script()
                                                  .pick(dlg115::kGrade, c.grade)
                                                  .check(dlg115::kConstrained, c.box)
                                                  .check(dlg115::kStrengthened, true)
                                                  .set(dlg115::kM, "100")
                                                  .set(dlg115::kN, "1000")
                                                  .set(dlg115::kN0, n0)
                                                  .set(dlg115::kV, "0")
                                                  .button(dlg115::kCalculate)
                                                  .print(dlg::kResult)));
  const bool by_rule = !c.box && c.grade <= 3 && c.step > 0;
  const bool constrained = c.box || by_rule;
  const double ratios_constrained[] = {0.012, 0.01, 0.01, 0.008};
  const double ratios_strengthened[] = {0.01, 0.008, 0.006, 0.005};
  const double ratio = constrained ? ratios_constrained[c.grade - 1] : ratios_strengthened[c.grade - 1];
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  const std::string key = " 构造要求As,min=";
  const size_t at = report.find(key);
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_NEAR(std::stod(report.substr(at + key.size())), ratio * 80000.0, 0.05) << report;
  EXPECT_EQ(report.find(constrained ? " 约束边缘构件, 据高规7.2.15-2条" : " 构造边缘构件, 据高规表7.2.16") != std::string::npos,
            true)
      << report;
  EXPECT_EQ(report.find("应设置约束边缘构件，取约束边缘构件配筋") != std::string::npos, by_rule) << report;
  EXPECT_EQ(run.transcript.find(";取约束边缘构件") != std::string::npos, by_rule) << run.transcript;
}
ZOQ_CASE_TESTS(WallConstrained, ByTable11_7_17, kConstrainedCases, check_constrained);

// The group of the ends as GB 50010 places it (h 1000 or as given, a = a', C25, 300/300,
// ρ 0.25 %, grade one, constrained, V 0): its bars hold the area asked for (the larger of
// As and As,min); placed in rows across the wall, each bar 1.5 d from the faces (8.2.1-1),
// the bars of a row and the rows 50 mm clear (9.3.1-1), the first row 1.5 d from the end,
// its centroid lies within a, or the result line says what is not met: the cover where a
// < 1.5 d, the a that the centroid needs where the group takes more than one row. a of 12
// to 40 mm, and the walls of 167.3 whose ten bars of 40 and 50 mm stand in rows far
// beyond their a.
struct CoverCase {
  const char* name;
  int b, h, a;
  const char* m;
  const char* n;
};

const CoverCase kCovers[] = {
    {"a 12", 200, 1000, 12, "1000", "1000"},    {"a 23", 200, 1000, 23, "1000", "1000"},
    {"a 24", 200, 1000, 24, "1000", "1000"},    {"a 25", 200, 1000, 25, "1000", "1000"},
    {"a 27", 200, 1000, 27, "1000", "1000"},    {"a 33", 200, 1000, 33, "1000", "1000"},
    {"a 40", 200, 1000, 40, "1000", "1000"},    {"a 100", 200, 1000, 100, "1000", "1000"},
    {"a 150", 200, 2000, 150, "3000", "500"},   {"b 160, a 150, M 4500", 160, 1500, 150, "4500", "500"},
    {"b 200, a 200, M 8000", 200, 2000, 200, "8000", "1500"}, {"b 400, a 150", 400, 2000, 150, "4000", "500"},
};

// The result line of the wall of a case at a = a' and the thickness b (the case's own, or
// a remedy's).
std::string cover_run(const CoverCase& c, int a, int b) {
  const ProgramRun run = run_in_process(typed(Script()
                                                  .set(dlg115::kB, b)
                                                  .set(dlg115::kH, c.h)
                                                  .set(dlg115::kA, a)
                                                  .set(dlg115::kAp, a)
                                                  .set(dlg115::kRatio, "0.25")
                                                  .set(dlg115::kM, c.m)
                                                  .set(dlg115::kN, c.n)
                                                  .set(dlg115::kV, "0")
                                                  .button(dlg115::kCalculate)
                                                  .print(dlg::kResult)));
  const size_t at = run.transcript.find("1025: ");
  return at == std::string::npos ? run.transcript : run.transcript.substr(at, run.transcript.find('\n', at) - at);
}

void check_cover(const CoverCase& c) {
  const ProgramRun run = run_in_process(typed(Script()
                                                  .set(dlg115::kB, c.b)
                                                  .set(dlg115::kH, c.h)
                                                  .set(dlg115::kA, c.a)
                                                  .set(dlg115::kAp, c.a)
                                                  .set(dlg115::kRatio, "0.25")
                                                  .set(dlg115::kM, c.m)
                                                  .set(dlg115::kN, c.n)
                                                  .set(dlg115::kV, "0")
                                                  .button(dlg115::kCalculate)
                                                  .print(dlg::kResult)));
  const std::string key = "1025: 计算得As=A\"s=";
  const size_t at = run.transcript.find(key);
  ASSERT_NE(at, std::string::npos) << run.transcript;
  const std::string line = run.transcript.substr(at, run.transcript.find('\n', at) - at);
  const size_t bars = line.find("墙端配");
  ASSERT_NE(bars, std::string::npos) << line;
  const std::string group = line.substr(bars + std::string("墙端配").size());
  const int n = std::stoi(group);
  const int d = std::stoi(group.substr(group.find("φ") + std::string("φ").size()));
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  // The area given, from the result line, or the brief report's where the words of a
  // remedy take its room there.
  const size_t given = line.find(";As=");
  const size_t given_report = report.find(",As=", report.find(",墙端配"));
  const double area = given != std::string::npos ? std::stod(line.substr(given + 4))
                                                 : std::stod(report.substr(given_report + std::string(",As=").size()));
  const double as_req = std::max(std::stod(line.substr(key.size())),
                                 std::stod(report.substr(report.find(" 构造要求As,min=") + std::string(" 构造要求As,min=").size())));
  EXPECT_NEAR(area, n * 3.1416 * d * d / 4.0, 0.05) << line;
  EXPECT_GE(area + 0.05, as_req) << line;
  // The rows: as many bars across as keep 1.5 d to the faces and 50 mm clear, two at least
  // (a bar at each face, in the corners of the boundary element's hoops). Where two do not
  // stand across, that is said, with the thickness (and the a) that mend it when typed.
  const double span = c.b - 3.0 * d;
  const int across = span + 1e-9 >= d + 50.0 ? 1 + static_cast<int>(std::floor(span / (d + 50.0) + 1e-9)) : 1;
  if (across < 2) {
    EXPECT_NE(line.find("净距不满足"), std::string::npos) << line;
    const size_t need = line.find("需b≥");
    ASSERT_NE(need, std::string::npos) << line;
    const int b = std::stoi(line.substr(need + std::string("需b≥").size()));
    const size_t at_a = line.find(",a≥", need);
    const int a = at_a == std::string::npos ? c.a : std::stoi(line.substr(at_a + std::string(",a≥").size()));
    EXPECT_GE(b, 4 * d + 50) << line;
    const std::string again = cover_run(c, a, b);
    EXPECT_EQ(again.find("不满足"), std::string::npos) << line << "\n" << again;
    EXPECT_NE(again.find("墙端配"), std::string::npos) << again;
    return;
  }
  double moment = 0.0;
  int rows = 0;
  for (int left = n; left > 0; left -= across, ++rows) moment += std::min(left, across) * (1.5 * d + rows * (d + 50.0));
  const double centroid = moment / n;
  const bool cover = c.a >= 1.5 * d;
  EXPECT_EQ(line.find("保护层") == std::string::npos, cover) << line;
  EXPECT_EQ(line.find("合力点不满足") != std::string::npos, centroid > c.a) << line;
  if (!(centroid > c.a)) return;
  // The remedy names both ends of the symmetric wall, in whole millimetres, and mends when
  // typed: the design at that a takes a group that fits. Where no a mends, the thickness
  // that does with it.
  const size_t thicker = line.find("需b≥");
  if (thicker != std::string::npos) {
    const int b = std::stoi(line.substr(thicker + std::string("需b≥").size()));
    const size_t at_a = line.find(",a≥", thicker);
    const int a = at_a == std::string::npos ? c.a : std::stoi(line.substr(at_a + std::string(",a≥").size()));
    const std::string again = cover_run(c, a, b);
    EXPECT_EQ(again.find("不满足"), std::string::npos) << line << "\n" << again;
    return;
  }
  const size_t need = line.find("需a≥");
  ASSERT_NE(need, std::string::npos) << line;
  const int a = std::stoi(line.substr(need + std::string("需a≥").size()));
  char both[64];
  std::snprintf(both, sizeof both, "需a≥%dmm,a\"≥%dmm", a, a);
  EXPECT_NE(line.find(both), std::string::npos) << line;
  EXPECT_GE(a, centroid - 1e-9) << line;
  const std::string again = cover_run(c, a, c.b);
  EXPECT_EQ(again.find("不满足"), std::string::npos) << line << "\n" << again;
  EXPECT_NE(again.find("墙端配"), std::string::npos) << again;
}
ZOQ_CASE_TESTS(WallCover, EndBarsWithinTheirA, kCovers, check_cover);

// GB 50010 Table 8.5.1 on the end in tension of a wall in bending or in tension (N ≤ 0),
// max(0.20 %, 45 ft/fy) (b 200, a = a' 100, C40, 400/300, grade four, constructional, no
// shear: 45 × 1.71/360 = 0.214 %), on the area of the table's note 4: the whole section
// in small eccentric tension, less the compression flange (b'f - b) h'f in pure bending
// and large eccentric tension. A wall in compression, large eccentricity or small, is a
// compression member: no line, its ends held by the wall clauses. The group holds the
// area that the line asks.
struct TensionEndCase {
  const char* name;
  std::string fields;
  const char* area;  // the area's figures in the line; nullptr: no line
};

const TensionEndCase kTensionEnds[] = {
    {"small eccentric tension: the whole section",
     Script().set(dlg115::kH, 3000).set(dlg115::kM, "200").set(dlg115::kN, "-500").str(), "ρmin×A=0.214%×  600000.= 1282.5"},
    {"small eccentric tension of a flanged wall: the whole section, the flange too",
     Script().radio(dlg115::kConcreteCode, 2).set(dlg115::kH, 3000).set(dlg115::kBfp, "600").set(dlg115::kHfp, "200")
         .set(dlg115::kM, "10").set(dlg115::kN, "-500").str(),
     "ρmin×A=0.214%×  680000.= 1453.5"},
    {"large eccentric tension: less the compression flange",
     Script().radio(dlg115::kConcreteCode, 2).set(dlg115::kH, 3000).set(dlg115::kBfp, "600").set(dlg115::kHfp, "200")
         .set(dlg115::kM, "3000").set(dlg115::kN, "-500").str(),
     "ρmin×[A-(b\"f-b)h\"f]=0.214%×(  680000.- 80000.)= 1282.5"},
    {"pure bending: less the compression flange",
     Script().radio(dlg115::kConcreteCode, 2).set(dlg115::kH, 3000).set(dlg115::kBfp, "600").set(dlg115::kHfp, "200")
         .set(dlg115::kM, "3000").set(dlg115::kN, "0").str(),
     "ρmin×[A-(b\"f-b)h\"f]=0.214%×(  680000.- 80000.)= 1282.5"},
    {"large eccentric compression: a compression member",
     Script().set(dlg115::kH, 3000).set(dlg115::kM, "2000").set(dlg115::kN, "1000").str(), nullptr},
    {"small eccentric compression: a compression member",
     Script().set(dlg115::kH, 2000).set(dlg115::kM, "500").set(dlg115::kN, "6000").str(), nullptr},
};

void check_tension_end(const TensionEndCase& c) {
  const ProgramRun run = run_in_process(typed(Script()
                                                  .pick(dlg115::kConcrete, 5)
                                                  .pick(dlg115::kEndBars, 4)
                                                  .pick(dlg115::kGrade, 4)
                                                  .check(dlg115::kConstrained, false)
                                                  .set(dlg115::kV, "0")) +
                                        c.fields + Script().button(dlg115::kCalculate).print(dlg::kResult).str());
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  const std::string key = " 受拉端据混凝土规范表8.5.1, ρmin=max(0.20%,45ft/fy)=max(0.20%,45×1.71/360)=0.214%, As,min=";
  const size_t at = report.find(key);
  EXPECT_EQ(at != std::string::npos, c.area != nullptr) << report;
  if (c.area == nullptr || at == std::string::npos) return;
  EXPECT_EQ(report.find(c.area, at), at + key.size()) << report;
  const std::string result = run.transcript.substr(run.transcript.find("1025: "));
  const double area = std::stod(result.substr(result.find(";As=") + 4));
  EXPECT_GE(area + 0.05, 1282.5) << result;
}
ZOQ_CASE_TESTS(WallTensionEnd, ByTable8_5_1, kTensionEnds, check_tension_end);

// The horizontal bars begin at 8 mm (GB 50010 11.7.15) on both sides of the Ash that two
// bars of 6 mm hold (56.6 mm²): grade two, b 200, h 3000, s 100 (C30, a 150), V from the
// least ratio's 50 mm² to well above. The diameter expected is the least of 8 mm and up
// whose two bars hold the Ash the report gives; the line of the raise stands where two
// bars of 6 mm would have held it.
struct DiameterCase {
  const char* name;
  const char* v;
};

const DiameterCase kDiameters[] = {
    {"the least ratio governs", "700"}, {"Ash 53.7", "890"}, {"Ash at 6 mm's 56.6", "911"},
    {"Ash above 6 mm's", "912"},        {"Ash 68.9", "1000"},
};

void check_diameter(const DiameterCase& c) {
  const ProgramRun run = run_in_process(pier(Script()
                                                 .set(dlg115::kH, 3000)
                                                 .pick(dlg115::kSpacing, 1)
                                                 .pick(dlg115::kGrade, 2)
                                                 .set(dlg115::kM, "100")
                                                 .set(dlg115::kN, "1000")
                                                 .set(dlg115::kV, c.v)) +
                                        Script().button(dlg115::kCalculate).str());
  const std::string report = from_gbk(read_bytes(run.file(kFiles.report)));
  const std::string key = "考虑配筋率要求后Ash=";
  const size_t at = report.find(key);
  ASSERT_NE(at, std::string::npos) << report;
  const double ash = std::stod(report.substr(at + key.size()));
  int expected = 0;
  for (int d : {8, 10, 12, 14, 16}) {
    if (2.0 * 3.14159265 * d * d / 4.0 >= ash) {
      expected = d;
      break;
    }
  }
  char bars[32];
  std::snprintf(bars, sizeof bars, " 配2φ%2d水平分布筋", expected);
  EXPECT_NE(report.find(bars), std::string::npos) << bars << "\n" << report;
  EXPECT_EQ(report.find("水平分布筋直径不应小于8mm") != std::string::npos, ash <= 56.6) << report;
}
ZOQ_CASE_TESTS(WallBars, HorizontalBarsFrom8mm, kDiameters, check_diameter);

// A short wall under a nearly axial force (b 200, h 800, a 100, a' 150, ρ 0.1 %, N 1000,
// M 20): the depths of the small-eccentricity iteration swing between 683 and 796 mm
// without settling. Mended: after 100 steps the A's of the last one was the design; the
// calculation now stops and says so.
TEST(WallSection, AnIterationThatDoesNotSettleStopsTheCalculation) {
  ProgramRun run = run_program(typed(Script()
                                         .set(dlg115::kH, 800)
                                         .set(dlg115::kAp, 150)
                                         .set(dlg115::kRatio, "0.1")
                                         .pick(dlg115::kEndBars, 4)
                                         .pick(dlg115::kGrade, 5)
                                         .check(dlg115::kConstrained, false)
                                         .set(dlg115::kM, "20")
                                         .set(dlg115::kN, "1000")
                                         .set(dlg115::kV, "100")
                                         .button(dlg115::kCalculate)
                                         .print(dlg::kResult)
                                         .print(dlg::kResult2)));
  ASSERT_EQ(run.status, 0) << run.transcript;
  EXPECT_NE(run.transcript.find("1025: 迭代不收敛，不能求得A\"s，请修改截面后再算\n> print 1026\n1026: \n"),
            std::string::npos)
      << run.transcript;
  const std::vector<std::string> report = read_lines(run.file(kFiles.report));
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report.back(), " 迭代100次后x2与x1仍相差0.5mm以上，不能求得A\"s，停止计算");
  const std::vector<std::string> book = read_lines(run.file(kFiles.book));
  ASSERT_GE(book.size(), 2u);
  EXPECT_EQ(book[book.size() - 2], "迭代100次后$x_2$与$x_1$仍相差0.5mm以上,\\ 不能求得$A\"_s$,\\ 停止计算\\\\[9pt]");
  EXPECT_EQ(book.back(), "\\end{document}");
}

TEST(WallDialog, ScriptedRunToTheViewItem) {
  ProgramRun run = run_program(typed(Script()
                                         .set(dlg115::kM, "100")
                                         .set(dlg115::kN, "1000")
                                         .set(dlg115::kV, "0")
                                         .button(dlg115::kCalculate)
                                         .print(dlg::kResult2)
                                         .button(dlg::kPaneButton)
                                         .print(dlg::kPaneButton)
                                         .button(dlg::kClose)
                                         .menu(40081)
                                         .raw("print window")));
  EXPECT_NE(run.transcript.find("1026: 按构造配水平分布钢筋φ8@ 201;ρ=0.0025"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("1124: 关闭简报"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("window: 查看详细结果：剪力墙承载力计算.out\n|  b=  200; h=   1000;"), std::string::npos)
      << run.transcript;
}

}  // namespace
}  // namespace zoq::test::wall_test
