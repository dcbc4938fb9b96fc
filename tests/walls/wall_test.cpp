// Module 901, the design of a shear wall pier, from the menu item to its files as a
// user goes: dialog 115, its read-back checks, the fill from the input data file, the
// preview, and the calculation with its golden files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/toolkit.h"
#include "support/module_test.h"
#include "support/script.h"
#include "text/gbk.h"
#include "walls/wall.h"

namespace zoq::test {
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

struct InputCase {
  const char* name;
  std::string fields;                // typed after the defaults and a wall height of 3 m
  std::vector<const char*> messages;  // the boxes, in order
  bool calculated;                   // false: the input-error book
};

// The menu item and a wall height of 3 m, then `more`.
std::string typed(const Script& more) { return "menu 40080\nset 1048 3\n" + more.str(); }

const InputCase kInputCases[] = {
    {"flange as wide as the web",
     typed(Script().radio(dlg115::kConcreteCode, 2).set(dlg115::kB, 300).set(dlg115::kBfp, "300").set(dlg115::kHfp, "200")),
     {"message: 错误！: b'f不应小于b！"},
     false},
    {"first flange as wide as the web",
     typed(Script().radio(dlg115::kConcreteCode, 2).set(dlg115::kB, 300).set(dlg115::kBf, "300").set(dlg115::kHf, "200")),
     {"message: 错误！: b'f不应小于b！"},
     false},
    // Mended: a flange given by one of its sizes is refused.
    {"second flange without thickness", typed(Script().radio(dlg115::kConcreteCode, 2).set(dlg115::kBfp, "400")),
     {"message: 错误！: b'f与h'f应同为0或同＞0！"},
     false},
    {"first flange without width", typed(Script().radio(dlg115::kConcreteCode, 2).set(dlg115::kHf, "200")),
     {"message: 错误！: bf与hf应同为0或同＞0！"},
     false},
    {"flanges deeper than the wall",
     typed(Script().radio(dlg115::kConcreteCode, 2).set(dlg115::kBf, "400").set(dlg115::kHf, "1000").set(dlg115::kBfp,
                                                                                                     "400")
         .set(dlg115::kHfp, "1200")),
     {"message: 错误！: h’f不能大于h！", "message: 错误！: hf不能大于h！"},
     false},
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
    {"C20 only informs", typed(Script().pick(dlg115::kConcrete, 1).pick(dlg115::kEndBars, 4)),
     {"message: 错误！: 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"},
     true},
    {"500 end bars in C25", typed(Script().pick(dlg115::kEndBars, 5)),
     {"message: 错误！: 500级和以上钢筋不能用在低于C30混凝土中 ！"},
     false},
    {"600 distributed bars in C25", typed(Script().pick(dlg115::kWebBars, 6)),
     {"message: 错误！: 500级和以上钢筋不能用在低于C30混凝土中 ！"},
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
    {"b too wide for the file", typed(Script().set(dlg115::kB, 12345678)),
     {"message: 错误！: 输入的 b 不能大于允许值 9999999 mm！"},
     false},
};

TEST(WallInput, ChecksOfTheReadBack) {
  for (const InputCase& c : kInputCases) {
    SCOPED_TRACE(c.name);
    ProgramRun run = run_program(c.fields + Script().button(dlg115::kCalculate).print(dlg::kResult).str());
    expect_read_back(run, c.messages, c.calculated, kFiles.input);
    // One box for each refused value; the informing C20 box stands alone.
    EXPECT_EQ(boxes(run.transcript), c.messages.size()) << run.transcript;
  }
}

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

TEST(WallDialog, DefaultsWithoutAFileAndNoPreview) {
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
                                "> print 1061\n1061: 0.00\n> print draw 1003\ndraw 1003: 0 items\n"),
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

TEST(WallDialog, FillsFromTheFileAndReadsUnknownValuesAsTheListDefaults) {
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
  // γ0 1.2 is near neither item: the list stays unfilled. NF 7 shows grade two.
  EXPECT_NE(run.transcript.find("1037: \n> print 1053\n1053:   二级\n> print 1039\n1039:  250\n> print 1054\n1054: 1.2\n"
                                "> print 1111\n1111: 1\n> print 1043\n1043: 500.\n> print 1007\n1007: 800.00\n"
                                "> print 1088\n1088: 0.2500\n> print draw 1003\ndraw 1003: 3 items\n"),
            std::string::npos)
      << run.transcript;
  EXPECT_EQ(boxes(run.transcript), 0u) << run.transcript;
  // The unfilled list reads back as 1.0, the grade as its position 2.
  EXPECT_TRUE(matches_golden(run.file(kFiles.input), golden_folder("walls", "901-round-trip") / "input.TXT"));
}

TEST(WallDialog, SpacingOf1000IsSavedAndRestored) {
  ProgramRun run = run_program(typed(Script()
                                   .pick(dlg115::kSpacing, 6)
                                   .button(dlg115::kCalculate)
                                   .raw("button 2")
                                   .menu(40080)
                                   .print(dlg115::kSpacing)));
  EXPECT_NE(read_bytes(run.file(kFiles.input)).find(",  100, 1000, 1\r\n"), std::string::npos);
  EXPECT_NE(run.transcript.find("1039: 1000"), std::string::npos) << run.transcript;
}

}  // namespace
}  // namespace zoq::test
